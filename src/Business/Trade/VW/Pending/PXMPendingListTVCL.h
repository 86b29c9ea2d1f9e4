#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Trade/VW/PXMTradeSymbolTagLine.h"
#include "core/NotificationCenter.h"

#include <functional>
#include <memory>

class PXMLabel;
class PXMTitleValueNewView;
struct PXMMetaTraderPendingDTO;
namespace ui {
class Button;
class Label;
}  // namespace ui

// One pending order as a card: symbol and lots with the side badge, the
// symbol's tag line, the pending price beside the live current price
// (coloured by its last move), stop loss, take profit, the order time, and
// the change and cancel buttons, whose taps go to the blocks the page sets.
// A tap on the title or side opens the symbol's quote detail; a long press
// opens the quick ticket on the order's symbol and side. A field the server
// left out shows "--".
class PXMPendingListTVCL : public PXMBaseTVCL {
public:
    using ActionBlock = std::function<void()>;

    static constexpr double kRowHeight = 176;
    static double tableViewRowHeight() { return kRowHeight; }

    using PXMBaseTVCL::PXMBaseTVCL;

    void pxm_initUI() override;
    void layoutSubviews() override;

    // Renders every part of the row; no record only stores it.
    void setPendingModel(const std::shared_ptr<PXMMetaTraderPendingDTO>& pendingModel);
    // The live path of a row already showing its record: only the current
    // price and its colour are rendered again.
    void refreshQuote();
    const std::shared_ptr<PXMMetaTraderPendingDTO>& pendingModel() const { return pendingModel_; }
    void setOnUpdatePendingBlock(ActionBlock block) { onUpdatePendingBlock_ = std::move(block); }
    void setOnClosePendingBlock(ActionBlock block) { onClosePendingBlock_ = std::move(block); }
    void p_onSettingAction();
    void p_onCloseAction();

    const std::shared_ptr<ui::View>& container() const { return container_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<PXMLabel>& sideLabel() const { return sideLabel_; }
    const PXMTradeSymbolTagLine& tagLine() const { return tagLine_; }
    const std::shared_ptr<PXMTitleValueNewView>& pendingPriceView() const { return pendingPriceView_; }
    const std::shared_ptr<PXMTitleValueNewView>& currentPriceView() const { return currentPriceView_; }
    const std::shared_ptr<ui::Label>& slLabel() const { return slLabel_; }
    const std::shared_ptr<ui::Label>& tpLabel() const { return tpLabel_; }
    const std::shared_ptr<ui::Label>& timeLabel() const { return timeLabel_; }
    const std::shared_ptr<ui::Button>& settingButton() const { return settingButton_; }
    const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }

private:
    void makeButtons();
    void p_updateTagLeverageAndDesc();
    void renderCurrentPrice();

    std::shared_ptr<PXMMetaTraderPendingDTO> pendingModel_;
    ActionBlock onUpdatePendingBlock_;
    ActionBlock onClosePendingBlock_;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::View> band_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<PXMLabel> sideLabel_;
    PXMTradeSymbolTagLine tagLine_;
    std::shared_ptr<PXMTitleValueNewView> pendingPriceView_;
    std::shared_ptr<PXMTitleValueNewView> currentPriceView_;
    std::shared_ptr<ui::Label> slLabel_;
    std::shared_ptr<ui::Label> tpLabel_;
    std::shared_ptr<ui::View> line_;
    std::shared_ptr<ui::Label> timeLabel_;
    std::shared_ptr<ui::Button> settingButton_;
    std::shared_ptr<ui::Button> closeButton_;
    core::NotificationCenter::Token symbolListObserver_;
};
