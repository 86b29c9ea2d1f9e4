#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "core/NotificationCenter.h"

#include <memory>

class PXMLabel;
struct PXMSymbolDTO;
namespace ui {
class ImageView;
class Label;
}  // namespace ui

// The row of the change list style: symbol code and description with the
// tag and leverage chips, the bid and its quote time, and the day change on
// a chip coloured by its sign. With the flash setting on, a bind whose bid
// text differs from the one shown flashes a gradient in the rise or fall
// colour that fades in half a second. A long press opens the quick order
// ticket on the sell side. Taps are the list's. The host binds the symbol
// on every reload and after each quote of a visible row.
class PXMSymbolListStyleChangeCL : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    static double tableViewRowHeight() { return 54; }

    // A none symbol leaves the row as it was.
    virtual void setSymbolModel(std::shared_ptr<PXMSymbolDTO> symbolModel);
    const std::shared_ptr<PXMSymbolDTO>& symbolModel() const { return symbolModel_; }
    // The chips of the bound symbol, from the common symbol list.
    void handleTagAndLevel();

    void pxm_initUI() override;

    const std::shared_ptr<ui::View>& container() const { return container_; }
    const std::shared_ptr<ui::View>& riseGradient() const { return riseGradient_; }
    const std::shared_ptr<ui::View>& fallGradient() const { return fallGradient_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& descLabel() const { return descLabel_; }
    const std::shared_ptr<PXMLabel>& tagLabel() const { return tagLabel_; }
    const std::shared_ptr<PXMLabel>& levelLabel() const { return levelLabel_; }
    const std::shared_ptr<ui::ImageView>& closeImageView() const { return closeImageView_; }
    const std::shared_ptr<PXMLabel>& chgLabel() const { return chgLabel_; }
    const std::shared_ptr<ui::Label>& bidLabel() const { return bidLabel_; }
    const std::shared_ptr<ui::Label>& timeLabel() const { return timeLabel_; }
    const std::shared_ptr<ui::View>& longTapHandleView() const { return longTapHandleView_; }

private:
    std::shared_ptr<ui::View> makeGradient(const ui::Color& color) const;
    void layoutParts();
    void placeDescription(bool afterTag);

    std::shared_ptr<PXMSymbolDTO> symbolModel_;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::View> riseGradient_;
    std::shared_ptr<ui::View> fallGradient_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> descLabel_;
    std::shared_ptr<PXMLabel> tagLabel_;
    std::shared_ptr<PXMLabel> levelLabel_;
    std::shared_ptr<ui::ImageView> closeImageView_;
    std::shared_ptr<PXMLabel> chgLabel_;
    std::shared_ptr<ui::Label> bidLabel_;
    std::shared_ptr<ui::Label> timeLabel_;
    std::shared_ptr<ui::View> longTapHandleView_;
    core::NotificationCenter::Token commonListObserver_;
};
