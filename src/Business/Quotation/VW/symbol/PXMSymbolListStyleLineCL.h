#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <memory>
#include <optional>
#include <string>

class PXMLabel;
class PXMMarketLineVW;
struct PXMSymbolDTO;
namespace ui {
class ImageView;
class Label;
}  // namespace ui

// The row of the trend-line list style: the symbol code with the day change
// (price and percent) on the first line; below it the mini trend line of the
// recent closes beside the bid and ask tiles, each tinted by its side's last
// move. A corner badge marks a closed market. A long press opens the quick
// order ticket on the sell side; taps are the list's.
class PXMSymbolListStyleLineCL : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    static double tableViewRowHeight() { return 90; }
    // bid − previous close at the symbol's price decimals, in decimal, with
    // "+" above zero, then a space and the change in percent: "+0.00500 0.45%".
    static std::string changeText(const PXMSymbolDTO& symbol);

    // A none symbol leaves the row as it was.
    virtual void setSymbolModel(std::shared_ptr<PXMSymbolDTO> symbolModel);
    const std::shared_ptr<PXMSymbolDTO>& symbolModel() const { return symbolModel_; }

    void pxm_initUI() override;

    const std::shared_ptr<ui::View>& container() const { return container_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& chgLabel() const { return chgLabel_; }
    const std::shared_ptr<PXMLabel>& askLabel() const { return askLabel_; }
    const std::shared_ptr<PXMLabel>& bidLabel() const { return bidLabel_; }
    const std::shared_ptr<PXMMarketLineVW>& lineView() const { return lineView_; }
    const std::shared_ptr<ui::ImageView>& closeImageView() const { return closeImageView_; }

private:
    void layoutParts();
    void fillTile(PXMLabel& tile, const char* captionKey, const std::optional<std::string>& price,
                  int64_t riseType) const;

    std::shared_ptr<PXMSymbolDTO> symbolModel_;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> chgLabel_;
    std::shared_ptr<PXMLabel> askLabel_;
    std::shared_ptr<PXMLabel> bidLabel_;
    std::shared_ptr<PXMMarketLineVW> lineView_;
    std::shared_ptr<ui::ImageView> closeImageView_;
};
