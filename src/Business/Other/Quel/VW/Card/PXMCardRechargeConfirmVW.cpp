#include "Business/Other/Quel/VW/Card/PXMCardRechargeConfirmVW.h"

#include "Business/Base/PXMAlertController.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/TitleValue/PXMTTitleValueVW.h"
#include "Business/Other/Quel/DTO/PXMChannelRateDTO.h"
#include "Business/Other/Quel/Network/PXMCardNetwork.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMAnalytics.h"
#include "Info/PXMThemeManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kConfirmCorner = 6;
constexpr double kConfirmTitleTop = 15;
constexpr double kConfirmSide = 15;
constexpr double kConfirmRowGap = 10;
constexpr double kConfirmStackedRowHeight = 44;
constexpr double kConfirmBoxTop = 15;
constexpr double kConfirmBoxInset = 10;
constexpr double kConfirmBoxRowHeight = 20;
constexpr double kConfirmBoxRowGap = 5;
constexpr double kConfirmButtonsTop = 20;
constexpr double kConfirmButtonHeight = 40;
constexpr double kConfirmTitleFont = 16;
constexpr double kConfirmButtonFont = 15;
constexpr int16_t kConfirmFeeFirstScale = 4;
constexpr int16_t kConfirmMoneyScale = 2;
constexpr const char* kConfirmPercentFactor = "0.01";
constexpr const char* kConfirmPaidEvent = "deposit";
constexpr const char* kConfirmCardChannel = "CREDITCARD";

std::string confirmDecimal(PXMPriceOperationType type, const std::optional<std::string>& one, const ValueText& two,
                    int16_t scale) {
    return calculateTwoPriceOperationWithType(type, one.value_or(""), two, scale).value_or("");
}

// The order number of a payment answer: the data as text or as a whole
// number; nothing when the answer carries none.
std::optional<std::string> paidOrderNo(const PXMResponseResult& result) {
    const auto* data = result.rawData();
    if (!data) return std::nullopt;
    if (data->is_string() && !data->get<std::string>().empty()) return data->get<std::string>();
    if (data->is_number_integer()) return std::to_string(data->get<int64_t>());
    return std::nullopt;
}

}  // namespace

PXMCardRechargeConfirmVW::Figures PXMCardRechargeConfirmVW::figuresWith(
    const PXMChannelDTO& channel, const PXMCardDTO& card, const std::optional<std::string>& amount,
    const std::optional<PXMChannelRateDTO>& rateModel) {
    const std::string usd = PXMMarketUtil::USDCurrencyString();
    const std::string firstPass =
        confirmDecimal(PXMPriceOperationType::Multiply, amount, channel.commission, kConfirmFeeFirstScale);
    const std::string fee =
        confirmDecimal(PXMPriceOperationType::Multiply, firstPass, kConfirmPercentFactor, kConfirmMoneyScale);
    const std::string total = confirmDecimal(PXMPriceOperationType::Add, fee, amount, kConfirmMoneyScale);
    const auto rate = rateModel ? rateModel->rate : std::nullopt;
    const int16_t digits = rateModel ? static_cast<int16_t>(rateModel->digits) : kConfirmMoneyScale;
    const std::string local = confirmDecimal(PXMPriceOperationType::Multiply, total, rate, digits);
    const std::string currency = rateModel ? rateModel->currency.value_or("") : "";

    Figures figures;
    figures.amount = PXMMarketUtil::currencyString(amount, "0.00");
    figures.issuer = card.issuingAuthority.value_or("");
    figures.feeTitle = BundleEx::localized("Remit_Fee") + "(" + channel.commission.value_or("") + "%)";
    figures.fee = fee + usd;
    figures.total = total + usd;
    figures.showsRate = currency != usd;
    figures.rate = figures.showsRate ? total + usd + "=" + local + currency : "";
    return figures;
}

std::shared_ptr<PXMCardRechargeConfirmVW> PXMCardRechargeConfirmVW::showCardRechargeConfirmView(
    const PXMChannelDTO& channel, const PXMCardDTO& cardModel, const std::optional<std::string>& amount,
    const std::optional<PXMChannelRateDTO>& rateModel, bool addPackage,
    const std::shared_ptr<ui::ViewController>& onController, SuccessBlock onSuccessBlock) {
    auto sheet = create<PXMCardRechargeConfirmVW>(channel, cardModel, amount, addPackage, std::move(onSuccessBlock));
    sheet->fillWith(figuresWith(channel, cardModel, amount, rateModel));
    sheet->showAlertViewStyleOnParentController(onController);
    return sheet;
}

PXMCardRechargeConfirmVW::PXMCardRechargeConfirmVW(const PXMChannelDTO& channel, const PXMCardDTO& card,
                                                   std::optional<std::string> amount, bool addPackage,
                                                   SuccessBlock onSuccessBlock)
    : channelModel_(channel),
      cardModel_(card),
      amount_(std::move(amount)),
      addPackage_(addPackage),
      onSuccessBlock_(std::move(onSuccessBlock)) {}

bool PXMCardRechargeConfirmVW::backgoundTapDismissEnable() const {
    return !isPaying_ && PXMBaseAlertSTVW::backgoundTapDismissEnable();
}

void PXMCardRechargeConfirmVW::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    layer()->setCornerRadius(kConfirmCorner);
    setClipsToBounds(true);

    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText(BundleEx::localized("Card_Recharge_AlertTitle"));
    titleLabel_->setFont(ui::Font::system(kConfirmTitleFont, ui::FontWeight::medium));
    titleLabel_->setTextColor(theme.titleColor);
    titleLabel_->setTextAlignment(ui::TextAlignment::center);
    titleLabel_->setNumberOfLines(0);
    amountView_ = PXMTTitleValueVW::initWithFrame({}, PXMTitleValueDirectionVertical);
    cardIssureView_ = PXMTTitleValueVW::initWithFrame({}, PXMTitleValueDirectionVertical);
    maskBgView_ = std::make_shared<ui::View>();
    maskBgView_->setBackgroundColor(theme.darkBackgroundColor);
    feeView_ = PXMTTitleValueVW::initWithFrame({}, PXMTitleValueDirectionHorizontal);
    rechageAmountView_ = PXMTTitleValueVW::initWithFrame({}, PXMTitleValueDirectionHorizontal);
    rateView_ = PXMTTitleValueVW::initWithFrame({}, PXMTitleValueDirectionHorizontal);
    const auto makeButton = [&](const char* key) {
        auto button = std::make_shared<ui::Button>();
        button->setTitle(BundleEx::localized(key), ui::ControlState::normal);
        button->setTitleColor(theme.titleColor, ui::ControlState::normal);
        button->setTitleColor(theme.subtitleColor, ui::ControlState::disabled);
        button->titleLabel()->setFont(ui::Font::system(kConfirmButtonFont));
        return button;
    };
    cancelButton_ = makeButton("Btn_Cancel");
    confirmButton_ = makeButton("Btn_Confirm");
    cancelButton_->addTarget(core::weakCallback(this, [](PXMCardRechargeConfirmVW& self, auto&&...) {
                                 self.p_cancelAction();
                             }),
                             ui::ControlEvents::touchUpInside);
    confirmButton_->addTarget(core::weakCallback(this, [](PXMCardRechargeConfirmVW& self, auto&&...) {
                                  self.p_confirmAction();
                              }),
                              ui::ControlEvents::touchUpInside);
    for (const auto& child : std::initializer_list<std::shared_ptr<ui::View>>{
             titleLabel_, amountView_, cardIssureView_, maskBgView_, cancelButton_, confirmButton_}) {
        pxm_addChildView(*this, child);
    }
    pxm_addChildView(*maskBgView_, feeView_);
    pxm_addChildView(*maskBgView_, rechageAmountView_);
    pxm_addChildView(*maskBgView_, rateView_);

    pxm_createMasonries(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.top().equalTo(*this).offset(kConfirmTitleTop);
        make.left().equalTo(*this).offset(kConfirmSide);
        make.right().equalTo(*this).offset(-kConfirmSide);
    });
    pxm_createMasonries(*amountView_, [this](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kConfirmRowGap);
        make.left().right().equalTo(*titleLabel_);
        make.height().equalTo(kConfirmStackedRowHeight);
    });
    pxm_createMasonries(*cardIssureView_, [this](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*amountView_)).offset(kConfirmRowGap);
        make.left().right().height().equalTo(*amountView_);
    });
    pxm_createMasonries(*maskBgView_, [this](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*cardIssureView_)).offset(kConfirmBoxTop);
        make.left().right().equalTo(*this);
    });
    ui::View& box = *maskBgView_;
    pxm_createMasonries(*feeView_, [&box](ui::ConstraintMaker& make) {
        make.top().equalTo(box).offset(kConfirmBoxInset);
        make.left().equalTo(box).offset(kConfirmSide);
        make.right().equalTo(box).offset(-kConfirmSide);
        make.height().equalTo(kConfirmBoxRowHeight);
    });
    pxm_createMasonries(*rechageAmountView_, [this](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*feeView_)).offset(kConfirmBoxRowGap);
        make.left().right().height().equalTo(*feeView_);
    });
    pxm_createMasonries(*rateView_, [this, &box](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*rechageAmountView_)).offset(kConfirmBoxRowGap);
        make.left().right().equalTo(*feeView_);
        make.height().equalTo(kConfirmBoxRowHeight);
        make.bottom().equalTo(box).offset(-kConfirmBoxInset);
    });
    pxm_createMasonries(*cancelButton_, [this](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*maskBgView_)).offset(kConfirmButtonsTop);
        make.left().bottom().equalTo(*this);
        make.height().equalTo(kConfirmButtonHeight);
    });
    pxm_createMasonries(*confirmButton_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*cancelButton_));
        make.right().bottom().equalTo(*this);
        make.top().height().width().equalTo(*cancelButton_);
    });
}

void PXMCardRechargeConfirmVW::fillWith(const Figures& figures) {
    amountView_->setTitle(BundleEx::localized("Card_Recharge_Amount"), figures.amount);
    cardIssureView_->setTitle(BundleEx::localized("Card_Recharge_Option"), figures.issuer);
    feeView_->setTitle(figures.feeTitle, figures.fee);
    rechageAmountView_->setTitle(BundleEx::localized("Deposit_TopUpAmount"), figures.total);
    if (figures.showsRate) {
        rateView_->setTitle(BundleEx::localized("Card_Recharge_Rate"), figures.rate);
        return;
    }
    rateView_->setTitle("", "");
    gpt_adjustMasonries(*rateView_, [](ui::ConstraintMaker& make) { make.height().equalTo(0); });
}

void PXMCardRechargeConfirmVW::p_cancelAction() { doDismissAlertAndSheetView(); }

void PXMCardRechargeConfirmVW::setPaying(bool paying) {
    isPaying_ = paying;
    cancelButton_->setEnabled(!paying);
    confirmButton_->setEnabled(!paying);
    if (const auto presenter = alertPresenter()) presenter->setDismissesOnBackgroundTap(backgoundTapDismissEnable());
}

void PXMCardRechargeConfirmVW::p_confirmAction() {
    if (isPaying_) return;
    setPaying(true);
    showHUDLoading(*this);
    // The completion holds the sheet, so the answer is handled whatever became of the screen.
    auto self = std::static_pointer_cast<PXMCardRechargeConfirmVW>(shared_from_this());
    const auto completion = [self](const PXMResponseResult& result) { self->paymentAnswered(result); };
    if (cardModel_.isSavedCard()) {
        PXMCardNetwork::cardRechargeWithChannelId(channelModel_.channelId, amount_, cardModel_.idField, nullptr,
                                                  completion);
        return;
    }
    const PXMCardPrivacyInfoDTO holder = cardModel_.privacyInfo.value_or(PXMCardPrivacyInfoDTO{});
    PXMCardNetwork::cardRechargeWithChannelId(channelModel_.channelId, amount_, cardModel_.cardNo, holder.firstName,
                                              holder.lastName, holder.expiryYear, holder.expiryMonth,
                                              cardModel_.issuingAuthority, holder.cvv2, addPackage_, nullptr,
                                              completion);
}

void PXMCardRechargeConfirmVW::paymentAnswered(const PXMResponseResult& result) {
    setPaying(false);
    if (!result.isSuccess()) {
        const std::string message = result.responseMessage().value_or("");
        const auto parent = controller();
        // Gone from the screen (its screen was closed): the screen that opened it says why.
        if (!alertPresenter() && parent && parent->isViewLoaded()) {
            showHUDMessage(*parent->view(), message);
            return;
        }
        showHUDMessage(*this, message);
        return;
    }
    PXMAnalytics::logEvent(kConfirmPaidEvent,
                           nlohmann::ordered_json{{"amount", amount_.value_or("")}, {"channel", kConfirmCardChannel}});
    // The card data is no longer needed once paid.
    cardModel_ = PXMCardDTO{};
    if (onSuccessBlock_) onSuccessBlock_(paidOrderNo(result));
    dismissHUDLoading(*this);
    doDismissAlertAndSheetView();
}
