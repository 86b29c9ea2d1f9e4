#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Quotation/DTO/PXMTrackingListDTO.h"
#include "core/NotificationCenter.h"

#include <memory>

namespace ui {
class Button;
class Label;
}  // namespace ui

// One event of the market-fluctuation timeline: its time, a dot in the
// direction colour on the connector that runs through the rows, the symbol
// with a bell that subscribes the user to its fluctuation alerts, a rapid
// rise or fall line and the move in per cent. A long press opens the quick
// order ticket (buy on a rise, sell on a fall); a tap is the list's.
//
// The bell works only for a signed-in user: signed out it opens the sign-in
// screen and changes nothing. Signed in, the bell and its record flip at
// once; the server's refusal (or a failure) turns both back and shows the
// server's message. An accepted change is posted for every row of the same
// symbol; a new subscription may then offer the fluctuation push switch.
// The record is the list's: the row writes the bell state into it.
class PXMTrackingFluctuationListCL : public PXMBaseTVCL {
public:
    static constexpr const char* kMarketFluctuationSubscribeStatedChangedNotification =
        "kMarketFluctuationSubscribeStatedChangedNotification";
    static constexpr const char* kSubscribeType = "MARKET_FLUCTUATION";
    static constexpr const char* kTimeFormat = "MM-dd\nHH:mm:ss";

    using PXMBaseTVCL::PXMBaseTVCL;

    static double tableViewRowHeight() { return 80; }

    void setModel(std::shared_ptr<PXMTrackingListDTO> model);
    const std::shared_ptr<PXMTrackingListDTO>& model() const { return model_; }
    void handleTopLine(bool show);
    void handleBottomLine(bool show);
    // The bell's tap.
    void p_subscribeAction();

    const std::shared_ptr<ui::Label>& timeLabel() const { return timeLabel_; }
    const std::shared_ptr<ui::View>& line() const { return line_; }
    const std::shared_ptr<ui::View>& bottomLine() const { return bottomLine_; }
    const std::shared_ptr<ui::View>& cycleInView() const { return cycleInView_; }
    const std::shared_ptr<ui::Label>& symbolLabel() const { return symbolLabel_; }
    const std::shared_ptr<ui::Button>& subscribeButton() const { return subscribeButton_; }
    const std::shared_ptr<ui::Label>& contentLabel() const { return contentLabel_; }
    const std::shared_ptr<ui::Label>& chgLabel() const { return chgLabel_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;
    void layoutSubviews() override;

private:
    void p_handleNotification(const core::Notification& notification);
    void p_updateSymbolSubscribeStatus(bool status);
    void showSubscribed(bool subscribed);

    std::shared_ptr<PXMTrackingListDTO> model_;
    std::shared_ptr<ui::Label> timeLabel_;
    std::shared_ptr<ui::View> line_;
    std::shared_ptr<ui::View> bottomLine_;
    std::shared_ptr<ui::View> cycleOutView_;
    std::shared_ptr<ui::View> cycleInView_;
    std::shared_ptr<ui::Label> symbolLabel_;
    std::shared_ptr<ui::Button> subscribeButton_;
    std::shared_ptr<ui::Label> contentLabel_;
    std::shared_ptr<ui::Label> chgLabel_;
    core::NotificationCenter::Token subscribeObserver_;
};
