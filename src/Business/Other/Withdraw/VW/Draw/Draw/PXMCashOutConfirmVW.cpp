#include "Business/Other/Withdraw/VW/Draw/Draw/PXMCashOutConfirmVW.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertController.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/TitleValue/PXMTTitleValueVW.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Withdraw/Network/PXMCashOutNetwork.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMAnalytics.h"
#include "Info/PXMThemeManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Utf16.h"
#include "core/WeakSelf.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kDrawConfirmCorner = 6;
constexpr double kDrawConfirmTitleTop = 15;
constexpr double kDrawConfirmRowGap = 10;
constexpr double kDrawConfirmPanelTop = 15;
constexpr double kDrawConfirmPanelInset = 10;
constexpr double kDrawConfirmPanelRowHeight = 20;
constexpr double kDrawConfirmPanelRowGap = 5;
constexpr double kDrawConfirmButtonsTop = 20;
constexpr double kDrawConfirmButtonHeight = 40;
constexpr std::size_t kDrawConfirmTailLength = 4;
constexpr unsigned kDrawConfirmPrimaryAction = 1;
constexpr const char* kDrawConfirmEvent = "withdraw";
constexpr const char* kDrawConfirmDepositPath = "/account/recharge";

// The withdrawal's number in a successful answer: the data as text or as a
// whole number; nothing for anything else.
std::optional<std::string> drawConfirmWithdrawNo(const PXMResponseResult& result) {
    const auto* data = result.rawData();
    if (!data) return std::nullopt;
    if (data->is_string() && !data->get<std::string>().empty()) return data->get<std::string>();
    if (data->is_number_integer()) return std::to_string(data->get<int64_t>());
    return std::nullopt;
}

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
    const std::string tail = quote.cardNo && !quote.cardNo->empty() ? "(" + accountTail(*quote.cardNo) + ")" : "";
    figures.account = bank.empty() || tail.empty() ? bank + tail : bank + "\n" + tail;
    figures.fee = quote.fee.value_or("0") + usd;
    figures.rate = quote.withdrawActualMoney.value_or("") + usd + "=" + quote.receiveMoney.value_or("") + currency;
    figures.received = quote.receiveMoney.value_or("") + " " + currency;
    figures.showsFee = quote.fee && isAboveZeroDecimalText(*quote.fee);
    return figures;
}

std::shared_ptr<PXMCashOutConfirmVW> PXMCashOutConfirmVW::showDrawConfirmView(
    const PXMCashOutCalcuteDTO& quote, const std::optional<std::string>& amount,
    const std::optional<std::string>& channelId, const std::shared_ptr<ui::ViewController>& onController,
    SuccessBlock onSuccessBlock) {
    auto sheet = create<PXMCashOutConfirmVW>(quote, amount, channelId, std::move(onSuccessBlock));
    sheet->weakSuperController_ = onController;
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

bool PXMCashOutConfirmVW::backgoundTapDismissEnable() const {
    return !isSubmitting_ && PXMBaseAlertSTVW::backgoundTapDismissEnable();
}

void PXMCashOutConfirmVW::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    const auto& theme = PXMThemeManager::sharedManager();
    const double side = theme.xPadding;
    setBackgroundColor(theme.backgroundColor);
    layer()->setCornerRadius(kDrawConfirmCorner);
    setClipsToBounds(true);

    maskBgView_ = std::make_shared<ui::View>();
    maskBgView_->setBackgroundColor(theme.darkBackgroundColor);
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
    cardIssureView_ = stacked("Card_Recharge_Option");
    cardIssureView_->valueLabel()->setNumberOfLines(0);
    rechageAmountView_ = beside("WithDraw_ActureReceived");
    rateView_ = beside("Card_Recharge_Rate");
    feeView_ = beside("Remit_Fee");

    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setFont(ui::Font::system(17));
    titleLabel_->setTextColor(theme.titleColor);
    titleLabel_->setNumberOfLines(0);
    titleLabel_->setTextAlignment(ui::TextAlignment::center);
    titleLabel_->setText(BundleEx::localized("WithDraw_Confirm_Title"));

    const auto makeButton = [&theme](const char* key) {
        auto button = std::make_shared<ui::Button>();
        button->setTitle(BundleEx::localized(key), ui::ControlState::normal);
        button->setTitleColor(theme.titleColor, ui::ControlState::normal);
        button->setTitleColor(theme.subtitleColor, ui::ControlState::disabled);
        button->titleLabel()->setFont(ui::Font::system(15));
        return button;
    };
    cancelButton_ = makeButton("Btn_Cancel");
    confirmButton_ = makeButton("Btn_Confirm");
    cancelButton_->addTarget(core::weakCallback(this, [](PXMCashOutConfirmVW& self, auto&&...) {
                                 self.p_cancelAction();
                             }),
                             ui::ControlEvents::touchUpInside);
    confirmButton_->addTarget(core::weakCallback(this, [](PXMCashOutConfirmVW& self, auto&&...) {
                                  self.p_confirmAction();
                              }),
                              ui::ControlEvents::touchUpInside);
    for (const auto& child : std::initializer_list<std::shared_ptr<ui::View>>{
             maskBgView_, amountView_, cardIssureView_, titleLabel_, cancelButton_, confirmButton_}) {
        pxm_addChildView(*this, child);
    }
    for (const auto& row : {rechageAmountView_, rateView_, feeView_}) pxm_addChildView(*maskBgView_, row);

    pxm_createMasonries(*titleLabel_, [this, side](ui::ConstraintMaker& make) {
        make.top().equalTo(*this).offset(kDrawConfirmTitleTop);
        make.left().equalTo(*this).offset(side);
        make.right().equalTo(*this).offset(-side);
    });
    pxm_createMasonries(*amountView_, [this](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*this);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kDrawConfirmRowGap);
        make.left().right().equalTo(*titleLabel_);
    });
    pxm_createMasonries(*cardIssureView_, [this](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*this);
        make.top().equalTo(ui::bottomAnchor(*amountView_)).offset(kDrawConfirmRowGap);
        make.width().equalTo(*amountView_);
    });
    pxm_createMasonries(*maskBgView_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*this);
        make.top().equalTo(ui::bottomAnchor(*cardIssureView_)).offset(kDrawConfirmPanelTop);
    });
    ui::View& panel = *maskBgView_;
    pxm_createMasonries(*feeView_, [&panel, side](ui::ConstraintMaker& make) {
        make.top().equalTo(panel).offset(kDrawConfirmPanelInset);
        make.left().equalTo(panel).offset(side);
        make.right().equalTo(panel).offset(-side);
        make.height().equalTo(kDrawConfirmPanelRowHeight);
    });
    pxm_createMasonries(*rateView_, [this](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*feeView_)).offset(kDrawConfirmPanelRowGap);
        make.left().right().height().equalTo(*feeView_);
    });
    pxm_createMasonries(*rechageAmountView_, [this, &panel](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*rateView_)).offset(kDrawConfirmPanelRowGap);
        make.left().right().height().equalTo(*rateView_);
        make.bottom().equalTo(panel).offset(-kDrawConfirmPanelInset);
    });
    pxm_createMasonries(*cancelButton_, [this](ui::ConstraintMaker& make) {
        make.left().bottom().equalTo(*this);
        make.right().equalTo(ui::centerXAnchor(*this));
        make.top().equalTo(ui::bottomAnchor(*maskBgView_)).offset(kDrawConfirmButtonsTop);
        make.height().equalTo(kDrawConfirmButtonHeight);
    });
    pxm_createMasonries(*confirmButton_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*cancelButton_));
        make.right().bottom().equalTo(*this);
        make.height().equalTo(*cancelButton_);
    });
}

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
    ui::View& panel = *maskBgView_;
    gpt_recreateMasonries(*rateView_, [&panel, side](ui::ConstraintMaker& make) {
        make.top().equalTo(panel).offset(kDrawConfirmPanelInset);
        make.left().equalTo(panel).offset(side);
        make.right().equalTo(panel).offset(-side);
        make.height().equalTo(kDrawConfirmPanelRowHeight);
    });
}

void PXMCashOutConfirmVW::p_cancelAction() {
    if (isSubmitting_) return;
    doDismissAlertAndSheetView();
}

void PXMCashOutConfirmVW::setSubmitting(bool submitting) {
    isSubmitting_ = submitting;
    cancelButton_->setEnabled(!submitting);
    confirmButton_->setEnabled(!submitting);
    if (const auto presenter = alertPresenter()) presenter->setDismissesOnBackgroundTap(backgoundTapDismissEnable());
}

void PXMCashOutConfirmVW::p_confirmAction() {
    if (isSubmitting_) return;
    setSubmitting(true);
    showHUDLoading(*this);
    // The completion holds the sheet, so the answer is handled whatever became of the screen.
    auto self = std::static_pointer_cast<PXMCashOutConfirmVW>(shared_from_this());
    PXMCashOutNetwork::doDrawWithMoney(amount_, channelId_, nullptr,
                                       [self](const PXMResponseResult& result) { self->submissionAnswered(result); });
}

void PXMCashOutConfirmVW::submissionAnswered(const PXMResponseResult& result) {
    setSubmitting(false);
    const std::string message = result.responseMessage().value_or("");
    if (result.isSuccess()) {
        PXMAnalytics::logEvent(kDrawConfirmEvent, nlohmann::ordered_json{{"amount", amount_.value_or("")}});
        PXMMetaTraderACTManager::shardManager().getMTAccountCapitalOnCompletionBlock([](bool) {});
        if (onSuccessBlock_) onSuccessBlock_(drawConfirmWithdrawNo(result));
        dismissHUDLoading(*this);
        doDismissAlertAndSheetView();
        return;
    }
    const int64_t code = result.responseCode();
    if (code == kCodeDepositFirst || code == kCodeDepositFirstToo) {
        dismissHUDLoading(*this);
        const std::weak_ptr<ui::ViewController> parent = weakSuperController_;
        if (!alertPresenter()) {
            showDepositFirstAlert(message, parent.lock());
            return;
        }
        doDismissAlertAndSheetView([message, parent] { showDepositFirstAlert(message, parent.lock()); });
        return;
    }
    const auto parent = weakSuperController_.lock();
    if (!alertPresenter() && parent && parent->isViewLoaded()) {
        showHUDMessage(*parent->view(), message);
        return;
    }
    showHUDMessage(*this, message);
}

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
