/*
 * Shows one fluctuation event as a timeline row and carries its alert subscription to the server
 * and back. Setting the model fills the views and requests a layout, which measures the texts from
 * the right edge inwards. A bell tap changes the button and the shared record first, then sends
 * the request; a failure undoes both, and a success is broadcast so that other rows can follow.
 * Since a row can be given another record while a request runs, the reply works on the record,
 * symbol and host captured at the start.
 */
#include "Business/Quotation/VW/tracking/PXMTrackingFluctuationListCL.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Home/Manager/PXMFluctuationPushPrompt.h"
#include "Business/Home/Network/PXMMainpageNetwork.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIView+Common.h"
#include "Info/BundleEx.h"
#include "Extension/UILabel+Category.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/PXMDateFormatter.h"
#include "Util/PXMSymbolSideModel.h"
#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

// Must stay parseable as a colour: pxm_initUI dereferences the result without a fallback.
constexpr const char* kConnectorRgb = "F1F1F1";
constexpr double kFluctuationEdge = 20;
constexpr double kTimeWidth = 50;
constexpr double kTimeHeight = 34;
constexpr double kConnectorLeft = 84;
constexpr double kDotTop = 20;
constexpr double kOuterDot = 12;
constexpr double kInnerDot = 8;
constexpr double kSymbolGap = 12;
constexpr double kSymbolHeight = 19;
constexpr double kBellGap = 5;
constexpr double kBellSide = 16;
constexpr double kContentGap = 6;
constexpr double kChangeTop = 30;
constexpr double kChangeHeight = 19;


}  // namespace

void PXMTrackingFluctuationListCL::pxm_initUI() {
    PXMBaseTVCL::pxm_initUI();
    const auto& theme = PXMThemeManager::sharedManager();
    // The token is kept in a member and the callback holds the cell weakly, so the subscription
    // doesn't keep the cell alive.
    subscribeObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        kMarketFluctuationSubscribeStatedChangedNotification, nullptr,
        core::weakCallback(this, [](PXMTrackingFluctuationListCL& cell, const core::Notification& notification) {
            cell.p_handleNotification(notification);
        }));
    const auto weak = core::weakSelf(this);
    // The block reads the model at the moment of the press, so it follows whatever record the row
    // shows then. Side 0 is a buy and 1 a sell; without a model or symbol it returns null.
    addLongPressToShowQuickTranscationWithBlock(contentView(), [weak]() -> std::shared_ptr<PXMSymbolSideModel> {
        const auto cell = weak.lock();
        if (!cell || !cell->model_ || !cell->model_->symbol) return nullptr;
        return PXMSymbolSideModel::modelWithSymbol(*cell->model_->symbol, cell->model_->u_direction ? 0 : 1);
    });
    timeLabel_ =
        createACustomStyleLabelWithText(std::nullopt, ui::Font::system(12),
                                        theme.titleColor, ui::TextAlignment::center);
    timeLabel_->setText("00:00:00");
    // Zero lifts the line limit, which the time needs: kTimeFormat puts the date and the clock on
    // two lines.
    timeLabel_->setNumberOfLines(0);
    timeLabel_->setAdjustsFontSizeToFitWidth(true);
    line_ = std::make_shared<ui::View>();
    bottomLine_ = std::make_shared<ui::View>();
    for (const auto& connector : {line_, bottomLine_}) connector->setBackgroundColor(*ui::Color::fromHex(kConnectorRgb));
    cycleOutView_ = std::make_shared<ui::View>();
    cycleOutView_->layer()->setCornerRadius(kOuterDot / 2);
    cycleInView_ = std::make_shared<ui::View>();
    cycleInView_->layer()->setCornerRadius(kInnerDot / 2);
    // The inner dot is a child of the outer one, so its frame is in the outer dot's coordinates
    // and it moves along with it.
    cycleOutView_->addSubview(cycleInView_);
    symbolLabel_ =
        createACustomStyleLabelWithText(std::nullopt, ui::Font::system(16, ui::FontWeight::semibold),
                                        theme.titleColor, ui::TextAlignment::left);
    subscribeButton_ = std::make_shared<ui::Button>();
    subscribeButton_->setImage(ui::Image::named("icon_calendar_alert"), ui::ControlState::normal);
    subscribeButton_->setImage(ui::Image::named("icon_calendar_alerted"), ui::ControlState::selected);
    // The cell owns the button, so a strong capture of the cell here would be a reference cycle.
    handleButtonSingleTapEvent(*subscribeButton_, ui::ControlEvents::touchUpInside,
                               [weak](ui::Button&) {
                                   if (const auto cell = weak.lock()) cell->p_subscribeAction();
                               });
    contentLabel_ =
        createACustomStyleLabelWithText(std::nullopt, ui::Font::system(13),
                                        theme.subtitleColor, ui::TextAlignment::left);
    contentLabel_->setNumberOfLines(0);
    chgLabel_ =
        createACustomStyleLabelWithText(std::nullopt, ui::Font::system(16, ui::FontWeight::medium),
                                        theme.subtitleColor, ui::TextAlignment::right);
    // The element type is spelled out because the members are pointers to different view classes,
    // from which no common type can be deduced.
    for (const std::shared_ptr<ui::View>& view : std::initializer_list<std::shared_ptr<ui::View>>{
             timeLabel_, line_, bottomLine_, cycleOutView_, symbolLabel_, subscribeButton_, contentLabel_, chgLabel_}) {
        contentView()->addSubview(view);
    }
}

void PXMTrackingFluctuationListCL::layoutSubviews() {
    PXMBaseTVCL::layoutSubviews();
    const ui::Size size = contentView()->bounds().size;
    // The half point centres the dot on the one-point connector: 84 + 0.5 - 6 = 78.5, so its
    // middle is at 84.5.
    const double dotLeft = kConnectorLeft + 0.5 - kOuterDot / 2;
    cycleOutView_->setFrame({dotLeft, kDotTop, kOuterDot, kOuterDot});
    cycleInView_->setFrame({(kOuterDot - kInnerDot) / 2, (kOuterDot - kInnerDot) / 2, kInnerDot, kInnerDot});
    // The connector is two pieces that stop at the dot, 0 to 20 and 32 to the bottom, so each can
    // be hidden on its own. In a row 80 high the lower piece is 48 long.
    line_->setFrame({kConnectorLeft, 0, 1, kDotTop});
    bottomLine_->setFrame({kConnectorLeft, kDotTop + kOuterDot, 1, std::max(0.0, size.height - kDotTop - kOuterDot)});
    timeLabel_->setFrame({kFluctuationEdge, kDotTop + kOuterDot / 2 - kTimeHeight / 2, kTimeWidth, kTimeHeight});
    // The change is measured first, because the texts on the left get only the room it leaves.
    const double changeWidth = chgLabel_->sizeThatFits({size.width, kChangeHeight}).width;
    const double changeLeft = size.width - kFluctuationEdge - changeWidth;
    chgLabel_->setFrame({changeLeft, kChangeTop, changeWidth, kChangeHeight});
    const double textLeft = dotLeft + kOuterDot + kSymbolGap;
    // For a width of 375 and a change 60 wide, changeLeft is 295 and textLeft 102.5, which leaves
    // 295 - 12 - 102.5 = 180.5.
    const double textRoom = std::max(0.0, changeLeft - kSymbolGap - textLeft);
    // The symbol gives way to the bell: with 180.5 of room it may take at most 180.5 - 5 - 16 =
    // 159.5. Below 21 of room this turns negative, hence the clamps where it is used.
    const double symbolWidth =
        std::min(symbolLabel_->sizeThatFits({size.width, kSymbolHeight}).width, textRoom - kBellGap - kBellSide);
    symbolLabel_->setFrame({textLeft, kDotTop - 2, std::max(0.0, symbolWidth), kSymbolHeight});
    subscribeButton_->setFrame({textLeft + std::max(0.0, symbolWidth) + kBellGap,
                                kDotTop - 2 + (kSymbolHeight - kBellSide) / 2, kBellSide, kBellSide});
    const double contentTop = kDotTop - 2 + kSymbolHeight + kContentGap;
    // The height is measured at the final width, since the text wraps over as many lines as it
    // needs.
    const double contentHeight = contentLabel_->sizeThatFits({textRoom, size.height}).height;
    contentLabel_->setFrame({textLeft, contentTop, textRoom, contentHeight});
}

void PXMTrackingFluctuationListCL::setModel(std::shared_ptr<PXMTrackingListDTO> model) {
    model_ = std::move(model);
    // A null model leaves the old texts on screen, but the bell, the long press and the
    // notifications then do nothing.
    if (!model_) return;
    const auto& theme = PXMThemeManager::sharedManager();
    const ui::Color color = model_->u_direction ? theme.increasePriceColor : theme.decreasePriceColor;
    symbolLabel_->setText(model_->symbol.value_or(""));
    contentLabel_->setText(BundleEx::localized(model_->u_direction ? "Symbol_Rapid_Rise" : "Symbol_Rapid_Fall"));
    contentLabel_->setTextColor(color);
    cycleOutView_->setBackgroundColor(color.withAlpha(0.1));
    cycleInView_->setBackgroundColor(color);
    chgLabel_->setText(model_->u_changeText());
    chgLabel_->setTextColor(color);
    timeLabel_->setText(PXMDateFormatter::stringFromTimeInteval(model_->createTime, kTimeFormat, false));
    // The bell is always taken from the record, so a reused row doesn't keep the state of its
    // previous event.
    subscribeButton_->setSelected(model_->subscribeStatus);
    setNeedsLayout();
}

void PXMTrackingFluctuationListCL::handleTopLine(bool show) { line_->setHidden(!show); }

void PXMTrackingFluctuationListCL::handleBottomLine(bool show) { bottomLine_->setHidden(!show); }

// Changes the button and the record together, so that filling the row again from the same record
// shows the same state. It sends and posts nothing, which lets the notification handler call it
// without starting another round.
void PXMTrackingFluctuationListCL::showSubscribed(bool subscribed) {
    subscribeButton_->setSelected(subscribed);
    if (model_) model_->subscribeStatus = subscribed;
}

void PXMTrackingFluctuationListCL::p_subscribeAction() {
    if (!model_) return;
    if (!PXMUserManager::sharedManager().isLogin()) {
        // Nothing is sent, so nothing changes.
        PXMRouter::openURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, PXMRouter::kLoginPath));
        return;
    }
    // The wanted state is the opposite of what the button shows now; it must be read before
    // showSubscribed changes it.
    const bool status = !subscribeButton_->isSelected();
    showSubscribed(status);
    p_updateSymbolSubscribeStatus(status);
}

// Needs a model, which p_subscribeAction has checked. The status passed in is the one already
// shown, so undoing it means setting its negation.
void PXMTrackingFluctuationListCL::p_updateSymbolSubscribeStatus(bool status) {
    const auto host = CommonKit::currentViewController();
    if (host && host->isViewLoaded()) showHUDLoading(*host->view());
    // The reply closes the loading indicator on the controller where it was opened, even if
    // another one is current by then, and skips it if that controller is gone.
    std::weak_ptr<ui::ViewController> weakHost = host;
    const std::string symbol = model_->symbol.value_or("");
    // Identifies the record the request was made for, without keeping it alive; by the time of the
    // reply model_ may point to another one.
    const std::weak_ptr<PXMTrackingListDTO> record = model_;
    PXMMainpageNetwork::updateCommonSwitchWithSymbol(
        symbol, kSubscribeType, status,
        [weak = core::weakSelf(this), weakHost, record, symbol, status](const PXMResponseResult& result) {
            const auto shown = weakHost.lock();
            if (shown && shown->isViewLoaded()) dismissHUDLoading(*shown->view());
            if (!result.isSuccess()) {
                // Refused or failed: the record, and the row while it still shows it, go back.
                if (const auto kept = record.lock()) kept->subscribeStatus = !status;
                const auto cell = weak.lock();
                // Without this comparison a reused row would show the undone state of a different
                // event.
                if (cell && cell->model_ == record.lock()) cell->subscribeButton_->setSelected(!status);
                const auto& message = result.responseMessage();
                if (shown && shown->isViewLoaded() && message && !message->empty()) {
                    showHUDMessage(*shown->view(), *message);
                }
                return;
            }
            // Posted only after success, with the symbol captured at the start. This row may
            // receive it too, which is harmless because it sets the state already shown.
            core::NotificationCenter::defaultCenter().post(kMarketFluctuationSubscribeStatedChangedNotification,
                                                           nullptr, {{"symbolCode", symbol}, {"status", status}});
            if (status) PXMFluctuationPushPrompt::showIfPushOff(shown);
        });
}

void PXMTrackingFluctuationListCL::p_handleNotification(const core::Notification& notification) {
    const auto& info = notification.userInfo;
    if (!model_ || !info.is_object()) return;
    const auto symbol = info.find("symbolCode");
    const auto status = info.find("status");
    // The end checks come before the type checks, as the iterators may not be dereferenced
    // otherwise. A payload with a missing or mistyped field is ignored.
    if (symbol == info.end() || !symbol->is_string() || status == info.end() || !status->is_boolean()) return;
    // A model without a symbol matches nothing here, not even an empty text, because an unset
    // optional never equals a string.
    if (symbol->get<std::string>() != model_->symbol) return;
    showSubscribed(status->get<bool>());
}
