/*
 * Lays out and fills the order summary row and runs its payment countdown. A new record is stored
 * first, then the labels are filled, and the layout switches between a form with the time left and
 * one without it. While the order waits for payment, a repeating timer recomputes the time left
 * from the stored record and the monotonic clock at each tick instead of counting down a number of
 * its own. When the time is up the timer is dropped before the owner's end block runs. Both copy
 * buttons read the stored record too.
 */
#include "Business/Other/Quel/VW/Confirm/PXMRemitOrderInfoCL.h"

#include "Business/Common/TitleValue/PXMTTitleValueVW.h"
#include "Business/Other/Quel/Manager/PXMTopUpHelper.h"
#include "Business/Other/Quel/VW/Confirm/PXMRemitCopyButton.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UIButton+OCNEdgeInset.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/Clock.h"
#include "core/RunLoop.h"
#include "core/Timer.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"

#include <cstdio>

namespace {

// Serves both as the timer's interval and as the one second that shownSpan takes off, so the two
// stay in step.
constexpr int64_t kTickMs = 1000;
constexpr double kAmountTop = 15;
constexpr double kAmountFont = 22;
constexpr double kTipGap = 5;
constexpr double kTipFont = 12;
constexpr double kTimeFont = 14;
constexpr double kTimeImageGap = 5;
constexpr double kRowGap = 15;
constexpr double kRowHeight = 30;
constexpr double kRowFont = 13;
constexpr double kCopyGap = 10;
constexpr double kCopyHeight = 16;
constexpr double kBottomGap = 10;
const ui::Color kAmountRed{1, 0, 0, 1};
const ui::Color kTimeGreen{2 / 255.0, 155 / 255.0, 13 / 255.0, 1};

// Makes one title and value line with the title muted on the left and the value in full colour on
// the right. The caller sets the texts and the constraints.
std::shared_ptr<PXMTTitleValueVW> makeRow() {
    const auto& theme = PXMThemeManager::sharedManager();
    auto row = PXMTTitleValueVW::initWithFrame({}, PXMTitleValueDirectionHorizontal);
    row->titleLabel()->setFont(ui::Font::system(kRowFont));
    row->titleLabel()->setTextColor(theme.titleColor.withAlpha(0.6));
    row->titleLabel()->setTextAlignment(ui::TextAlignment::left);
    row->valueLabel()->setFont(ui::Font::system(kRowFont));
    row->valueLabel()->setTextColor(theme.titleColor);
    row->valueLabel()->setTextAlignment(ui::TextAlignment::right);
    return row;
}

// The rate is put in as it comes, already in percent: "1.5" gives the fee title followed by
// "(1.5%)".
std::string feeTitle(const std::optional<std::string>& rate) {
    return BundleEx::localized("Remit_Fee") + "(" + rate.value_or("") + "%)";
}

}  // namespace

// Stops a countdown that is still running when the row goes away.
PXMRemitOrderInfoCL::~PXMRemitOrderInfoCL() {
    if (myTimer_) myTimer_->invalidate();
}

// Part seconds are dropped. 3,599,999 ms is 3599 seconds and gives "59:59"; 3,661,000 ms is 3661
// seconds and gives "1:01:01". Minutes and seconds are padded to two digits, hours are not.
std::string PXMRemitOrderInfoCL::countdownText(int64_t milliseconds) {
    const int64_t seconds = milliseconds > 0 ? milliseconds / 1000 : 0;
    const int64_t hours = seconds / 3600;
    char text[32];
    // In the other branch hours is 0, so seconds / 60 stays below 60 and needs no remainder.
    if (hours > 0) {
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(hours),
                      static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    } else {
        std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                      static_cast<long long>(seconds % 60));
    }
    return text;
}

// Both u_arrivedMs and nowMs must come from the same monotonic clock. With 90,000 ms remaining at
// arrival and 10,000 ms passed since, the span is 90,000 - 10,000 - 1,000 = 79,000 ms, shown as
// "01:19".
std::optional<int64_t> PXMRemitOrderInfoCL::shownSpan(const PXMBaseRemitDTO& record, int64_t nowMs) {
    if (record.u_remitStatus != PXMTopUpHelper::kStatusOrder || !(record.remainingTime > 0)) return std::nullopt;
    const int64_t elapsed = nowMs - record.u_arrivedMs;
    const int64_t span = static_cast<int64_t>(record.remainingTime) - elapsed - kTickMs;
    // A span of exactly 0 is still shown, as "00:00". A record that arrives with less than a
    // second left gives none at once.
    if (span < 0) return std::nullopt;
    return span;
}

// Adds the fee to orderRecharge as decimal text, with 2 as the number of places. A missing fee
// goes in as empty text, and a sum that can't be computed comes back as an empty string.
std::string PXMRemitOrderInfoCL::depositAmount(const PXMBaseRemitDTO& record) {
    return calculateTwoPriceOperationWithType(PXMPriceOperationType::Add, record.orderRecharge,
                                              ValueText(record.handingFee.value_or("")), 2)
        .value_or("");
}

void PXMRemitOrderInfoCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& content = *contentView();
    symbolLabel_ = std::make_shared<ui::Label>();
    symbolLabel_->setTextAlignment(ui::TextAlignment::center);
    symbolTipLabel_ = std::make_shared<ui::Label>();
    symbolTipLabel_->setText(BundleEx::localized("Remit_RemaingPayTime"));
    symbolTipLabel_->setFont(ui::Font::system(kTipFont));
    symbolTipLabel_->setTextColor(theme.titleColor.withAlpha(0.8));
    symbolTimeButton_ = std::make_shared<ui::Button>();
    symbolTimeButton_->setImage(ui::Image::named("icon_remit_timer"), ui::ControlState::normal);
    symbolTimeButton_->setTitleColor(kTimeGreen, ui::ControlState::normal);
    symbolTimeButton_->titleLabel()->setFont(ui::Font::system(kTimeFont));
    // The button serves just to set an icon beside the time, so it takes no taps.
    symbolTimeButton_->setUserInteractionEnabled(false);
    symbolCopyButton_ = makeRemitCopyButton();
    orderNumCopyButton_ = makeRemitCopyButton();
    orderNumberView_ = makeRow();
    feeView_ = makeRow();
    amountView_ = makeRow();
    rateView_ = makeRow();
    orderNumberView_->setTitle(BundleEx::localized("Remit_OrderNo"), "");
    feeView_->setTitle(BundleEx::localized("Remit_Fee"), "");
    amountView_->setTitle(PXMTopUpHelper::depositAmountWithFeeTitle(), "");
    rateView_->setTitle(BundleEx::localized("Remit_Rate"), "");
    // Both buttons share one handler, which tells them apart by the sender's address. The row owns
    // the buttons, so their callbacks hold the row weakly to avoid a cycle.
    for (const auto& button : {symbolCopyButton_, orderNumCopyButton_}) {
        button->addTarget(core::weakCallback(this, [](PXMRemitOrderInfoCL& self, ui::Control& sender, auto&&...) {
                              self.p_onCopyButtonAction(static_cast<const ui::Button&>(sender));
                          }),
                          ui::ControlEvents::touchUpInside);
    }
    // All views go into the content view before any constraint is made, because constraints
    // between two views need a common ancestor.
    for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{
             symbolLabel_, symbolCopyButton_, symbolTipLabel_, symbolTimeButton_, orderNumberView_, orderNumCopyButton_,
             feeView_, amountView_, rateView_}) {
        pxm_addChildView(content, view);
    }
    const double side = theme.xPadding;
    pxm_createMasonries(*symbolLabel_, [&content](ui::ConstraintMaker& make) {
        make.centerX().equalTo(content);
        make.top().equalTo(content).offset(kAmountTop);
    });
    pxm_createMasonries(*symbolCopyButton_, [this, &content, side](ui::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-side);
        make.centerY().equalTo(*symbolLabel_);
        make.height().equalTo(kCopyHeight);
    });
    pxm_createMasonries(*symbolTipLabel_, [this, &content](ui::ConstraintMaker& make) {
        make.centerX().equalTo(content);
        make.top().equalTo(ui::bottomAnchor(*symbolLabel_)).offset(kTipGap);
    });
    pxm_createMasonries(*symbolTimeButton_, [this, &content](ui::ConstraintMaker& make) {
        make.centerX().equalTo(content);
        make.top().equalTo(ui::bottomAnchor(*symbolTipLabel_)).offset(kTipGap);
    });
    // Takes its width from the amount's copy button, so the two line up as one column at the right
    // edge.
    pxm_createMasonries(*orderNumCopyButton_, [this, &content, side](ui::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-side);
        make.centerY().equalTo(*orderNumberView_);
        make.height().equalTo(kCopyHeight);
        make.width().equalTo(*symbolCopyButton_);
    });
    // Starts in the layout without a countdown; setInfoModel chooses again for each record. The
    // order number's right edge refers to its copy button, which is why that button is already in
    // place.
    placeOrderNumber(false);
    // The fee row hangs below the copy button and not below the order number row. The 16-point
    // button is centred on the 30-point row, so it ends at 15 + 8 = 23 and the fee row starts 7
    // points before the order number row ends.
    std::shared_ptr<ui::View> above = orderNumCopyButton_;
    for (const auto& row : {feeView_, amountView_, rateView_}) {
        pxm_createMasonries(*row, [this, &above](ui::ConstraintMaker& make) {
            make.left().height().equalTo(*orderNumberView_);
            make.right().equalTo(ui::rightAnchor(*orderNumCopyButton_));
            make.top().equalTo(ui::bottomAnchor(*above));
        });
        // Moves on after this row's constraints are made, so the next row is placed below this
        // one.
        above = row;
    }
    // Closes the chain of constraints from the top of the content view to its bottom, which lets
    // the row's height follow from its contents.
    pxm_createMasonries(*rateView_, [&content](ui::ConstraintMaker& make) {
        make.bottom().equalTo(content).offset(-kBottomGap);
    });
    symbolTipLabel_->setHidden(true);
    symbolTimeButton_->setHidden(true);
}

// Hangs the order number, and with it all rows below, under the time while counting or directly
// under the amount otherwise. Hiding the tip and the time does not free their space, since hidden
// views keep their constraints. The old constraints are replaced as a whole because the top edge
// is tied to a different view.
void PXMRemitOrderInfoCL::placeOrderNumber(bool counting) {
    ui::View& content = *contentView();
    const double side = PXMThemeManager::sharedManager().xPadding;
    ui::View& above = counting ? static_cast<ui::View&>(*symbolTimeButton_) : *symbolLabel_;
    gpt_recreateMasonries(*orderNumberView_, [this, &content, &above, side](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(side);
        make.top().equalTo(ui::bottomAnchor(above)).offset(kRowGap);
        make.height().equalTo(kRowHeight);
        make.right().equalTo(ui::leftAnchor(*orderNumCopyButton_)).offset(-kCopyGap);
    });
}

// Can be called again for each refill. If the record's time has already run out, the end block
// runs before this method returns.
void PXMRemitOrderInfoCL::setInfoModel(const PXMBaseRemitDTO& infoModel) {
    // Kept as a copy because later timer ticks and taps on the copy buttons read it.
    infoModel_ = infoModel;
    const auto& theme = PXMThemeManager::sharedManager();
    const ui::Font amountFont = ui::Font::system(kAmountFont, ui::FontWeight::medium);
    ui::AttributedString amount(infoModel.currencyType.value_or("") + " ",
                                ui::TextAttributes{.font = amountFont, .foregroundColor = theme.titleColor});
    amount.append(ui::AttributedString(infoModel.orderMoney.value_or(""),
                                       ui::TextAttributes{.font = amountFont, .foregroundColor = kAmountRed}));
    symbolLabel_->setAttributedText(amount);
    const std::string usd = PXMMarketUtil::USDCurrencyString();
    const std::string sum = depositAmount(infoModel);
    orderNumberView_->setTitle(BundleEx::localized("Remit_OrderNo"), infoModel.remittanceNo.value_or(""));
    feeView_->setTitle(feeTitle(infoModel.handingFeeRate), infoModel.handingFee.value_or("") + usd);
    amountView_->setTitle(PXMTopUpHelper::depositAmountWithFeeTitle(), sum + usd);
    // Sets the deposit amount with the fee equal to the money to transfer: with orderMoney "740"
    // and currencyType "CNY" the text ends in "=740CNY".
    rateView_->setTitle(BundleEx::localized("Remit_Rate"), sum + usd + "=" + infoModel.orderMoney.value_or("") +
                                                               infoModel.currencyType.value_or(""));
    // The same two conditions that shownSpan checks first. It does not look at the time passed, so
    // a record that ran out since its arrival still counts here and is ended by the first tick.
    const bool counting = infoModel.remainingTime > 0 && infoModel.u_remitStatus == PXMTopUpHelper::kStatusOrder;
    placeOrderNumber(counting);
    symbolTipLabel_->setHidden(!counting);
    symbolTimeButton_->setHidden(!counting);
    if (counting) p_startTimer();
    else p_destoryTimer();
}

// Replaces a running timer, so a refilled row never has two of them ticking.
void PXMRemitOrderInfoCL::p_startTimer() {
    if (myTimer_) p_destoryTimer();
    myTimer_ = core::Timer::schedule(kTickMs, true, weak_from_this(),
                                     core::weakCallback(this, [](PXMRemitOrderInfoCL& self, core::Timer&) {
                                         self.p_handleTimer();
                                     }));
    // Shows the time at once instead of a second later. It must come after myTimer_ is set, so
    // that a span that has already run out can drop the new timer.
    p_handleTimer();
}

void PXMRemitOrderInfoCL::p_handleTimer() {
    if (!infoModel_) return;
    const auto span = shownSpan(*infoModel_, core::RunLoop::main().clock().monotonicMs());
    if (!span) {
        // Dropped before the block runs, so isCounting() is already false inside it and no further
        // tick can run the block again for this start.
        p_destoryTimer();
        if (onTimerEndBlock_) {
            // The block may replace itself or reload the table that holds this row.
            const auto block = onTimerEndBlock_;
            block();
        }
        // Nothing of the row is touched after the block, which may have changed or released it.
        return;
    }
    symbolTimeButton_->setTitle(countdownText(*span), ui::ControlState::normal);
    // Repeated at each tick because the title's width changes, for example from "1:00:00" to
    // "59:59".
    zt_horizontalCenterImageAndTitle(*symbolTimeButton_, kTimeImageGap);
}

void PXMRemitOrderInfoCL::p_destoryTimer() {
    if (!myTimer_) return;
    myTimer_->invalidate();
    // isCounting() goes by this pointer, so stopping the timer has to clear it as well.
    myTimer_.reset();
}

// The amount is copied without its currency, unlike the label that shows both. Before the first
// record there is nothing to copy.
void PXMRemitOrderInfoCL::p_onCopyButtonAction(const ui::Button& sender) {
    if (!infoModel_) return;
    if (&sender == symbolCopyButton_.get()) copyRemitTextToPasteboard(infoModel_->orderMoney.value_or(""));
    else copyRemitTextToPasteboard(infoModel_->remittanceNo.value_or(""));
}
