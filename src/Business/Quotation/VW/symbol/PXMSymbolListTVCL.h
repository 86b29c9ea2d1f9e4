#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "core/NotificationCenter.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class DateFormatter;
class PXMLabel;
class PXMMarketLineVW;
struct PXMSymbolDTO;
namespace ui {
class ImageView;
class Label;
}  // namespace ui

// The row of the custom-columns list style. Left: the symbol code with the
// leverage chip, under it the quote time or the description (with the tag
// chip). Middle: the mini trend line (update-time mode) or the day change
// (description mode). Right: the bid and ask boxes with the spread between
// them and the day's high and low under them. A corner badge marks a closed
// market. What shows follows the five column settings, read at every fill
// and on every settings change. A tap on a price box goes to the owner with
// the side; a long press opens the quick order ticket on the sell side.
class PXMSymbolListTVCL : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;
    // Side 0 for the ask box (buy), 1 for the bid box (sell).
    using SideTapBlock = std::function<void(int64_t side)>;

    static double tableViewRowHeight() { return 69; }
    // "HH:mm:ss" in the device's time zone, shared by every row that shows a quote time.
    static const DateFormatter& formatter();
    // The quote time (milliseconds since 1970) through formatter().
    static std::string quoteTimeText(double milliseconds);

    // A none symbol leaves the row as it was.
    virtual void setSymbolModel(std::shared_ptr<PXMSymbolDTO> symbolModel);
    const std::shared_ptr<PXMSymbolDTO>& symbolModel() const { return symbolModel_; }
    SideTapBlock onSideTapBlock;

    // Applies the display settings to what the row shows.
    void p_reload();
    void handleTagAndLevel();

    void pxm_initUI() override;

    const std::shared_ptr<ui::View>& container() const { return container_; }
    const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<ui::Label>& descLabel() const { return descLabel_; }
    const std::shared_ptr<ui::Label>& riseFallL() const { return riseFallL_; }
    const std::shared_ptr<PXMLabel>& spreadL() const { return spreadL_; }
    const std::shared_ptr<PXMLabel>& minPriceL() const { return minPriceL_; }
    const std::shared_ptr<PXMLabel>& maxPriceL() const { return maxPriceL_; }
    const std::shared_ptr<ui::ImageView>& aImageView() const { return aImageView_; }
    const std::shared_ptr<PXMMarketLineVW>& lineView() const { return lineView_; }
    const std::shared_ptr<PXMLabel>& levelLabel() const { return levelLabel_; }
    const std::shared_ptr<PXMLabel>& tagLabel() const { return tagLabel_; }
    const std::shared_ptr<PXMLabel>& askLabel() const { return askLabel_; }
    const std::shared_ptr<PXMLabel>& bidLabel() const { return bidLabel_; }

private:
    void buildParts();
    void layoutParts();
    void placeDescription(bool afterTag);
    void applyBoxBackgrounds();
    std::string secondLineText() const;

    std::shared_ptr<PXMSymbolDTO> symbolModel_;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::Label> nameLabel_;
    std::shared_ptr<ui::Label> descLabel_;
    std::shared_ptr<ui::Label> riseFallL_;
    std::shared_ptr<PXMLabel> spreadL_;
    std::shared_ptr<PXMLabel> minPriceL_;
    std::shared_ptr<PXMLabel> maxPriceL_;
    std::shared_ptr<ui::ImageView> aImageView_;
    std::shared_ptr<PXMMarketLineVW> lineView_;
    std::shared_ptr<PXMLabel> levelLabel_;
    std::shared_ptr<PXMLabel> tagLabel_;
    std::shared_ptr<PXMLabel> askLabel_;
    std::shared_ptr<PXMLabel> bidLabel_;
    core::NotificationCenter::Token settingsObserver_;
    core::NotificationCenter::Token commonListObserver_;
};
