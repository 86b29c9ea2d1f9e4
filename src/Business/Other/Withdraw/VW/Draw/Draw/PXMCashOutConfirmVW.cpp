/*
 * Turns a withdrawal quote into display texts, shows them in a confirm sheet and submits the
 * withdrawal from there. showDrawConfirmView is the way in: it creates the sheet, fills the rows
 * with the texts from figuresWith and presents it. The rows are made in setupViews, so fillWith
 * needs that to have run. submit sends the stored amount and channel, and submissionAnswered sorts
 * the answer into success, deposit first, or a message on the sheet.
 */
#include "Business/Other/Withdraw/VW/Draw/Draw/PXMCashOutConfirmVW.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertController.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/TitleValue/PXMTTitleValueVW.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Withdraw/Network/PXMCashOutNetwork.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMAnalytics.h"
#include "Info/PXMThemeManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Utf16.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr std::size_t kDrawConfirmTailLength = 4;
constexpr unsigned kDrawConfirmPrimaryAction = 1;
constexpr const char* kDrawConfirmEvent = "withdraw";
constexpr const char* kDrawConfirmDepositPath = "/account/recharge";

}  // namespace

std::string PXMCashOutConfirmVW::accountTail(const std::string& cardNo) {
    return utf16::lastUnits(cardNo, kDrawConfirmTailLength);
}

PXMCashOutConfirmVW::Figures PXMCashOutConfirmVW::figuresWith(const PXMCashOutCalcuteDTO& quote,
                                                              const std::optional<std::string>& amount) {
    const std::string usd = PXMMarketUtil::USDCurrencyString();
    const std::string currency = quote.receiveCurrency.value_or("");
    Figures figures;
    figures.amount = PXMMarketUtil::currencyString(amount, "0.00");
    // A quote may lack the bank or the number: the row shows the part it has.
    const std::string bank = quote.cardBank.value_or("");
    // An absent number and an empty one both give no tail, so the row never shows bare
    // parentheses; 12345678 gives "(5678)".
    const std::string tail = quote.cardNo && !quote.cardNo->empty() ? "(" + accountTail(*quote.cardNo) + ")" : "";
    // The line break goes in only between two non-empty parts. With one part missing, bank + tail
    // is simply the other one, and with both missing the row is empty.
    figures.account = bank.empty() || tail.empty() ? bank + tail : bank + "\n" + tail;
    figures.fee = quote.fee.value_or("0") + usd;
    // Absent amounts become empty text here, unlike the fee's "0", while the currency texts and
    // the equals sign stay in place.
    figures.rate = quote.withdrawActualMoney.value_or("") + usd + "=" + quote.receiveMoney.value_or("") + currency;
    figures.received = quote.receiveMoney.value_or("") + " " + currency;
    // Decided by the quote's own fee, not by the "0" put in for an absent one: "3.5" shows the
    // row, "0" or no fee hides it.
    figures.showsFee = quote.fee && isAboveZeroDecimalText(*quote.fee);
    return figures;
}

std::shared_ptr<PXMCashOutConfirmVW> PXMCashOutConfirmVW::showDrawConfirmView(
    const PXMCashOutCalcuteDTO& quote, const std::optional<std::string>& amount,
    const std::optional<std::string>& channelId, const std::shared_ptr<ui::ViewController>& onController,
    SuccessBlock onSuccessBlock) {
    // The constructor takes the quote, amount and channel by value, so the sheet can still submit
    // them after the caller's references have ended.
    auto sheet = create<PXMCashOutConfirmVW>(quote, amount, channelId, std::move(onSuccessBlock));
    // Filled before it is shown, so the sheet comes up with its texts and, without a fee, with the
    // rate row already moved.
    sheet->fillWith(figuresWith(quote, amount));
    sheet->showAlertViewStyleOnParentController(onController);
    return sheet;
}

PXMCashOutConfirmVW::PXMCashOutConfirmVW(PXMCashOutCalcuteDTO quote, std::optional<std::string> amount,
                                         std::optional<std::string> channelId, SuccessBlock onSuccessBlock)
    : calcuteModel_(std::move(quote)),
      amount_(std::move(amount)),
      channelId_(std::move(channelId)),
      onSuccessBlock_(std::move(onSuccessBlock)) {}

void PXMCashOutConfirmVW::setupViews() {
    PXMConfirmSheetSTVW::setupViews();
    const auto& theme = PXMThemeManager::sharedManager();
    // Title above value, both centred, for the two rows that stand outside the panel.
    const auto stacked = [&theme](const char* titleKey) {
        auto row = PXMTTitleValueVW::initWithFrame({}, PXMTitleValueDirectionVertical);
        row->titleLabel()->setTextAlignment(ui::TextAlignment::center);
        row->titleLabel()->setTextColor(theme.subtitleColor);
        row->titleLabel()->setFont(ui::Font::system(18));
        row->valueLabel()->setTextAlignment(ui::TextAlignment::center);
        row->valueLabel()->setTextColor(theme.titleColor);
        row->titleLabel()->setText(BundleEx::localized(titleKey));
        return row;
    };
    // Title on the left and value on the right, for the rows inside the panel.
    const auto beside = [&theme](const char* titleKey) {
        auto row = PXMTTitleValueVW::initWithFrame({}, PXMTitleValueDirectionHorizontal);
        row->titleLabel()->setTextAlignment(ui::TextAlignment::left);
        row->titleLabel()->setTextColor(theme.titleColor);
        row->titleLabel()->setFont(ui::Font::system(13));
        row->valueLabel()->setTextAlignment(ui::TextAlignment::right);
        row->valueLabel()->setTextColor(theme.titleColor);
        row->titleLabel()->setText(BundleEx::localized(titleKey));
        return row;
    };
    amountView_ = stacked("Card_Recharge_Amount");
    // The row names the bank account the money goes to; the card deposit's
    // "card issuer" title would call it a card.
    cardIssureView_ = stacked("WithDraw_Confirm_Account");
    // The account text can be two lines, bank and tail. Zero means no line limit, so the tail is
    // not cut off.
    cardIssureView_->valueLabel()->setNumberOfLines(0);
    feeView_ = beside("Remit_Fee");
    rateView_ = beside("Remit_Rate");
    rechageAmountView_ = beside("WithDraw_ActureReceived");
    // The nested list holds the panel's rows from the top down. fillWith counts on the fee row
    // coming first and the rate row next when it closes the gap.
    buildSheet({BundleEx::localized("WithDraw_Confirm_Title"), ui::Font::system(17), theme.xPadding, std::nullopt},
               {amountView_, cardIssureView_, {feeView_, rateView_, rechageAmountView_}});
}

// Called once per sheet, since hiding the fee row is one-way: nothing here shows it again or puts
// the rate row back.
void PXMCashOutConfirmVW::fillWith(const Figures& figures) {
    amountView_->valueLabel()->setText(figures.amount);
    cardIssureView_->valueLabel()->setText(figures.account);
    feeView_->valueLabel()->setText(figures.fee);
    rateView_->valueLabel()->setText(figures.rate);
    rechageAmountView_->valueLabel()->setText(figures.received);
    if (figures.showsFee) return;
    // Without a fee the rate row takes the fee row's place at the top.
    feeView_->setHidden(true);
    const double side = PXMThemeManager::sharedManager().xPadding;
    ui::View& panel = *panelView();
    // Recreating replaces the row's earlier constraints instead of adding to them, so top, both
    // sides and height all have to be stated again.
    gpt_recreateMasonries(*rateView_, [&panel, side](ui::ConstraintMaker& make) {
        make.top().equalTo(panel).offset(kPanelInset);
        make.left().equalTo(panel).offset(side);
        make.right().equalTo(panel).offset(-side);
        make.height().equalTo(kPanelRowHeight);
    });
}

void PXMCashOutConfirmVW::submit() {
    // The completion holds the sheet, so the answer is handled whatever became of the screen.
    auto self = std::static_pointer_cast<PXMCashOutConfirmVW>(shared_from_this());
    // The amount goes out as the caller gave it, not as the row shows it: a row reading $1,000.00
    // has a currency sign and a separator that are for display only.
    PXMCashOutNetwork::doDrawWithMoney(amount_, channelId_, nullptr,
                                       [self](const PXMResponseResult& result) { self->submissionAnswered(result); });
}

void PXMCashOutConfirmVW::submissionAnswered(const PXMResponseResult& result) {
    // Comes before the branches so that each kind of answer ends the submission.
    submissionEnded();
    const std::string message = result.responseMessage().value_or("");
    if (result.isSuccess()) {
        PXMAnalytics::logEvent(kDrawConfirmEvent, nlohmann::ordered_json{{"amount", amount_.value_or("")}});
        // The reload's result is ignored: neither the caller's block nor the closing of the sheet
        // waits for it.
        PXMMetaTraderACTManager::shardManager().getMTAccountCapitalOnCompletionBlock([](bool) {});
        // The caller hears of the success before the sheet starts to close. An empty block is
        // allowed and skipped.
        if (onSuccessBlock_) onSuccessBlock_(numberInAnswer(result));
        dismissHUDLoading(*this);
        doDismissAlertAndSheetView();
        return;
    }
    const int64_t code = result.responseCode();
    if (code == kCodeDepositFirst || code == kCodeDepositFirstToo) {
        dismissHUDLoading(*this);
        // Taken before the dismissal starts, and held weakly so that the waiting block does not
        // keep a closed screen alive. If the screen goes meanwhile, lock() gives null and the
        // alert is shown without a parent.
        const std::weak_ptr<ui::ViewController> parent = controller();
        // Without a presenter there is no dismissal to wait for, so the alert is shown at once.
        if (!alertPresenter()) {
            showDepositFirstAlert(message, parent.lock());
            return;
        }
        // The alert waits for the sheet's dismissal to finish. The block carries its own copy of
        // the message, because result is only a reference for the length of this call.
        doDismissAlertAndSheetView([message, parent] { showDepositFirstAlert(message, parent.lock()); });
        return;
    }
    showAnswerMessage(message);
}

// Static because it can run once the sheet has closed: it works from the message and the parent
// alone and touches no member.
void PXMCashOutConfirmVW::showDepositFirstAlert(const std::string& message,
                                               const std::shared_ptr<ui::ViewController>& parent) {
    const auto alert = PXMAlertVW::viewWithTitle(
        std::nullopt, message,
        {PXMAlertAction::actionWithTitle(BundleEx::localized("First_Deposit_Later"), 0),
         PXMAlertAction::actionWithTitle(BundleEx::localized("First_Deposit_DepositNow"), kDrawConfirmPrimaryAction, [] {
             PXMRouter::openURLString(
                 PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, kDrawConfirmDepositPath));
         })});
    // Without the screen that showed the sheet, the alert goes over the screen on top.
    alert->showAlertViewStyleOnParentController(parent);
}
