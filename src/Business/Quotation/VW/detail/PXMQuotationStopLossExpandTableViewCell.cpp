/*
 * Lays out the expanded limit row and keeps its price, amount and profit rate consistent. Whether
 * aimAmount_ is set decides the direction: without it updateAsk() derives the amount from the
 * form's price, with it the price from the amount. The typing callbacks only switch that state and
 * notify the form; the figures are worked out in updateAsk(), where quote and order arrive
 * together, with PXMSLTPFigures doing the arithmetic.
 */
#include "Business/Quotation/VW/detail/PXMQuotationStopLossExpandTableViewCell.h"

#include "Business/Common/View/PXMSwitch.h"
#include "Business/Quotation/VW/detail/PXMSLTPFigures.h"
#include "Business/Quotation/VW/detail/input/PXMSLTPEditField.h"
#include "Extension/NSString+Decimal.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Decimal.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/window/Screen.h"

namespace {

constexpr double kRateFontSize = 12;
constexpr double kFieldSideInset = 15;
constexpr double kFieldsSpareWidth = 60;
constexpr const char* kMoneySymbol = "$";

// Compares as a decimal, so "0" and "0.00" both count as zero.
bool isZeroValue(const std::string& value) { return Decimal::fromString(value).isZero(); }

}  // namespace

// The base set-up runs first, because the title, content view and switch used below are inherited.
void PXMQuotationStopLossExpandTableViewCell::pxm_initUI() {
    PXMMarketStopLossTVCL::pxm_initUI();
    const auto& content = contentView();
    // The row holds both fields and the fields hold these callbacks, so the callbacks refer to the
    // row weakly; a strong reference would keep row and fields alive through each other.
    priceField_ = PXMSLTPEditField::viewWithTitle(
        BundleEx::localized("Deal_Price"), false,
        core::weakCallback(this, [](PXMQuotationStopLossExpandTableViewCell& row, const std::string& value) {
            row.onPriceTyped(value);
        }));
    amountField_ = PXMSLTPEditField::viewWithTitle(
        BundleEx::localized("Deposit_Amount"), true,
        core::weakCallback(this, [](PXMQuotationStopLossExpandTableViewCell& row, const std::string& value) {
            row.onAmountTyped(value);
        }));
    content->addSubview(priceField_);
    content->addSubview(amountField_);
    content->addSubview(rateLabel());

    // Remade, not added to, so that no earlier constraint on the title competes with this
    // position.
    ui::ConstraintMaker::remakeConstraints(*nameLabel(), [&content](ui::ConstraintMaker& make) {
        make.left().equalTo(*content).offset(kTitleLeft);
        make.top().equalTo(*content).offset(kTitleTop);
    });
    // On a screen 390 wide each field gets (390 - 60) / 2 = 165. With 15 at either side, 30
    // remains between the two fields in a row of that width.
    const double fieldWidth = (ui::Screen::main().shorterSide() - kFieldsSpareWidth) / 2;
    ui::ConstraintMaker::makeConstraints(*priceField_, [this, &content, fieldWidth](ui::ConstraintMaker& make) {
        make.left().equalTo(*content).offset(kFieldSideInset);
        make.top().equalTo(ui::bottomAnchor(*nameLabel())).offset(kFieldsTop);
        make.width().equalTo(fieldWidth);
        make.height().equalTo(kFieldHeight);
    });
    ui::ConstraintMaker::makeConstraints(*amountField_, [this, &content, fieldWidth](ui::ConstraintMaker& make) {
        make.right().equalTo(*content).offset(-kFieldSideInset);
        make.top().equalTo(*priceField_);
        make.width().equalTo(fieldWidth);
        make.height().equalTo(kFieldHeight);
    });
    // Tying the label to the content's bottom closes the vertical chain that gives the row its
    // height: below the title that is 15 + 25 + 10 + 16 + 20 = 86. Without the bottom constraint
    // nothing here would set the height.
    ui::ConstraintMaker::makeConstraints(*rateLabel(), [this, &content](ui::ConstraintMaker& make) {
        make.left().equalTo(*nameLabel());
        make.top().equalTo(ui::bottomAnchor(*priceField_)).offset(kRateTop);
        make.height().equalTo(kRateHeight);
        make.bottom().equalTo(*content).offset(-kRateBottom);
    });
    mySwitch()->setOn(true);
}

// Created on first use, so the set-up and outside callers share one label whichever asks first.
// The colour set here lasts until showProfitRate() picks one for the figure.
const std::shared_ptr<ui::Label>& PXMQuotationStopLossExpandTableViewCell::rateLabel() {
    if (!rateLabel_) {
        rateLabel_ = std::make_shared<ui::Label>();
        rateLabel_->setFont(ui::Font::system(kRateFontSize));
        rateLabel_->setTextColor(PXMThemeManager::sharedManager().increasePriceColor);
    }
    return rateLabel_;
}

void PXMQuotationStopLossExpandTableViewCell::updateAsk(
    const std::optional<std::string>& ask, const std::optional<std::string>& bid,
    const std::optional<std::string>& pendingPrice, int64_t side, bool isTakProfit, bool isPending,
    const std::optional<std::string>& settingValue, const std::optional<std::string>& limitLevel,
    const std::optional<std::string>& step, uint64_t priceScale, const std::optional<std::string>& lots,
    const std::optional<std::string>& contractSize, const std::optional<std::string>& rate,
    const std::optional<std::string>& margin) {
    // Done before the branch below, so an update that changes the side already runs with the price
    // fixed. An amount chosen for a BUY is not turned into a price for a SELL.
    if (side != side_ && aimAmount_) aimAmount_.reset();
    side_ = side;

    PXMSLTPFigures figures;
    figures.ask = ask;
    figures.bid = bid;
    figures.pendingPrice = pendingPrice;
    figures.side = side;
    figures.isTakeProfit = isTakProfit;
    figures.isPending = isPending;
    figures.settingValue = settingValue;
    figures.limitLevel = limitLevel;
    figures.priceScale = static_cast<int64_t>(priceScale);
    figures.lots = lots;
    figures.contractSize = contractSize;
    figures.rate = rate;
    figures.margin = margin;
    const auto range = figures.allowedRange();

    if (!aimAmount_) {
        if (!priceField_->isEditing()) priceField_->setText(settingValue.value_or(""));
        const auto profit = figures.expectedProfit();
        if (!amountField_->isEditing())
            amountField_->setText(PXMMarketUtil::currencyString(profit, PXMMarketUtil::kEmptyAmount, kMoneySymbol));
        showProfitRate(figures, profit);
        // The upper bound comes first, then the lower. A ">=" range runs from its limit to the
        // largest value the field takes, a "<=" range from the lowest price to its limit.
        priceField_->updateMax(range.atLeast ? PXMSLTPEditField::largestValue() : range.limit,
                               range.atLeast ? range.limit : figures.lowestPrice(), static_cast<int64_t>(priceScale),
                               step.value_or(""));
    } else {
        // Without lots, contract size or rate no price reaches the amount: the
        // form's price stays and the field says so. A price held to the
        // allowed level shows what the order makes there instead of the amount.
        const auto target = figures.heldTarget(aimAmount_);
        const auto amount = target ? target->amount : aimAmount_;
        if (!amountField_->isEditing()) {
            amountField_->setText(
                PXMMarketUtil::currencyString(amount, target ? PXMMarketUtil::kEmptyAmount : "0.00", kMoneySymbol));
        }
        if (!priceField_->isEditing()) priceField_->setText(target ? target->price : PXMMarketUtil::kEmptyAmount);
        // The form hears of the price only when it differs from the one it passed in. If it
        // answers with an update carrying the new price, the two compare equal and the exchange
        // ends there.
        if (target && PXMMarketUtil::compare(target->price, settingValue) != 0 && onValueChangeBlock_)
            onValueChangeBlock_(target->price);
        showProfitRate(figures, amount);
    }
    nameLabel()->setText(titleText(isTakProfit) + " " + range.relation() + " " + range.limit);
}

// Takes the amount the row has settled on, so after a price was held to the limit the rate belongs
// to the held price and not to the typed amount. Without a rate the placeholder appears in the
// subdued colour.
void PXMQuotationStopLossExpandTableViewCell::showProfitRate(const PXMSLTPFigures& figures,
                                                             const std::optional<std::string>& amount) {
    const auto& theme = PXMThemeManager::sharedManager();
    const std::string caption = BundleEx::localized("Genius_Profit_Rate") + ": ";
    if (const auto percent = figures.profitRatePercent(amount)) {
        rateLabel()->setTextColor(PXMMarketUtil::figureColor(percent, theme.titleColor));
        rateLabel()->setText(caption + *percent + "%");
    } else {
        rateLabel()->setTextColor(theme.subtitleColor);
        rateLabel()->setText(caption + PXMMarketUtil::kEmptyAmount);
    }
}

// Typing 50 in a stop-loss row stores -50, in a take-profit row 50; a zero is stored as typed.
// Setting aimAmount_ makes the following updates derive the price, so the block is called last,
// once that state is in place.
void PXMQuotationStopLossExpandTableViewCell::onAmountTyped(const std::string& value) {
    // A stop loss is a loss: the typed amount counts below zero.
    aimAmount_ = !isTakeProfit_ && !isZeroValue(value)
                     ? calculateTwoPriceOperationWithType(PXMPriceOperationType::Multiply, value, "-1")
                     : std::optional<std::string>(value);
    if (!amountField_->isEditing())
        amountField_->setText(PXMMarketUtil::currencyString(aimAmount_, PXMMarketUtil::kEmptyAmount, kMoneySymbol));
    if (onAimValueChangeBlock_) onAimValueChangeBlock_();
}

// The amount is dropped before the form is told: an update made from within the block must already
// find the price fixed, or it would replace the typed price with one derived from the old amount.
void PXMQuotationStopLossExpandTableViewCell::onPriceTyped(const std::string& value) {
    aimAmount_.reset();
    if (onValueChangeBlock_) onValueChangeBlock_(value);
}
