#include "Business/Other/Quel/VW/Card/PXMCardRechargeConfirmVW.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/TitleValue/PXMTTitleValueVW.h"
#include "Business/Other/Quel/DTO/PXMChannelRateDTO.h"
#include "Business/Other/Quel/Manager/PXMTopUpHelper.h"
#include "Business/Other/Quel/Network/PXMCardNetwork.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMAnalytics.h"
#include "Info/PXMThemeManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Label.h"

namespace {

constexpr double kConfirmSide = 15;
constexpr double kConfirmStackedRowHeight = 44;
constexpr double kConfirmTitleFont = 16;
constexpr int16_t kConfirmFeeFirstScale = 4;
constexpr int16_t kConfirmMoneyScale = 2;
constexpr const char* kConfirmPercentFactor = "0.01";
constexpr const char* kConfirmPaidEvent = "deposit";
constexpr const char* kConfirmCardChannel = "CREDITCARD";

std::string confirmDecimal(PXMPriceOperationType type, const std::optional<std::string>& one, const ValueText& two,
                    int16_t scale) {
    return calculateTwoPriceOperationWithType(type, one.value_or(""), two, scale).value_or("");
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

void PXMCardRechargeConfirmVW::setupViews() {
    PXMConfirmSheetSTVW::setupViews();
    amountView_ = PXMTTitleValueVW::initWithFrame({}, PXMTitleValueDirectionVertical);
    cardIssureView_ = PXMTTitleValueVW::initWithFrame({}, PXMTitleValueDirectionVertical);
    feeView_ = PXMTTitleValueVW::initWithFrame({}, PXMTitleValueDirectionHorizontal);
    rechageAmountView_ = PXMTTitleValueVW::initWithFrame({}, PXMTitleValueDirectionHorizontal);
    rateView_ = PXMTTitleValueVW::initWithFrame({}, PXMTitleValueDirectionHorizontal);
    buildSheet({BundleEx::localized("Card_Recharge_AlertTitle"),
                ui::Font::system(kConfirmTitleFont, ui::FontWeight::medium), kConfirmSide, kConfirmStackedRowHeight},
               {amountView_, cardIssureView_, {feeView_, rechageAmountView_, rateView_}});
}

void PXMCardRechargeConfirmVW::fillWith(const Figures& figures) {
    amountView_->setTitle(BundleEx::localized("Card_Recharge_Amount"), figures.amount);
    cardIssureView_->setTitle(BundleEx::localized("Card_Recharge_Option"), figures.issuer);
    feeView_->setTitle(figures.feeTitle, figures.fee);
    rechageAmountView_->setTitle(PXMTopUpHelper::depositAmountWithFeeTitle(), figures.total);
    if (figures.showsRate) {
        rateView_->setTitle(BundleEx::localized("Card_Recharge_Rate"), figures.rate);
        return;
    }
    rateView_->setTitle("", "");
    gpt_adjustMasonries(*rateView_, [](ui::ConstraintMaker& make) { make.height().equalTo(0); });
}

void PXMCardRechargeConfirmVW::submit() {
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
    submissionEnded();
    if (!result.isSuccess()) {
        showAnswerMessage(result.responseMessage().value_or(""));
        return;
    }
    PXMAnalytics::logEvent(kConfirmPaidEvent,
                           nlohmann::ordered_json{{"amount", amount_.value_or("")}, {"channel", kConfirmCardChannel}});
    // The card data is no longer needed once paid.
    cardModel_ = PXMCardDTO{};
    if (onSuccessBlock_) onSuccessBlock_(numberInAnswer(result));
    dismissHUDLoading(*this);
    doDismissAlertAndSheetView();
}
