#include "Business/Other/Quel/VW/Quel/PXMTopUpAmountTVCL.h"

#include "Business/Other/Quel/Manager/PXMTopUpHelper.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMQuickTopUpInputGridCL.h"
#include "Business/Other/Quel/VW/Quel/PXMTopUpGridCL.h"
#include "Extension/NSMutableAttributedString+Kelvaro.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/NSString+Extension.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/collection/CollectionView.h"
#include "ui/collection/CollectionViewFlowLayout.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

using Op = PXMPriceOperationType;

constexpr double kCardInset = 15;
constexpr double kTopUpAmountCardCorner = 8;
constexpr double kTopUpAmountTitleTop = 10;
constexpr double kTitleHeight = 20;
constexpr double kGridTop = 12;
constexpr double kTileTop = 15;
constexpr double kBottom = 20;
constexpr double kNameTop = 10;
constexpr double kNameHeight = 17;
constexpr double kAmountGap = 2;
constexpr double kInfoTop = 5;
constexpr double kInfoWidthInset = 26 + 30;
constexpr uint32_t kTopUpAmountErrorRgb = 0xFF3B30;

bool isEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

// An amount in the channel's own currency: grouped to the cent and followed
// by the currency's code, never behind a dollar sign ("152,250.00NGN").
std::string localMoneyText(const std::optional<std::string>& amount, const std::optional<std::string>& currency) {
    return PXMMarketUtil::currencyString(amount, "--", "") + currency.value_or("");
}

std::string bonusLine(const std::optional<std::string>& value, const char* wordKey) {
    return addSymbol(PXMMarketUtil::currencyString(value)) + " " + BundleEx::localized(wordKey);
}

// The reward of a percent of the amount, to the cent.
std::optional<std::string> reward(const std::string& amount, const std::optional<std::string>& percent) {
    const auto share = calculateTwoPriceOperationWithType(Op::Multiply, percent, std::string("0.01"));
    return calculateTwoPriceOperationWithType(Op::Multiply, amount, ValueText(share), 2, Decimal::RoundingMode::Plain,
                                              std::string());
}

}  // namespace

bool PXMTopUpAmountTVCL::isWithinLimits(const std::string& amount, const std::optional<PXMChannelDTO>& channel) {
    if (!channel || !channel->limitMaxMoney || !isAboveZeroDecimalText(*channel->limitMaxMoney)) return true;
    const std::string value = amount.empty() ? "0" : amount;
    const std::string minimum = isEmpty(channel->limitMinMoney) ? "0" : *channel->limitMinMoney;
    return PXMMarketUtil::compare(value, minimum) >= 0 && PXMMarketUtil::compare(value, channel->limitMaxMoney) <= 0;
}

std::optional<PXMTopUpAmountTVCL::Preview> PXMTopUpAmountTVCL::previewWithAmount(
    const std::string& amount, bool tileSelected, const std::optional<PXMChannelDTO>& channel,
    const std::optional<PXMChannelRateDTO>& rate, const std::optional<PXMFirstTopUpNoviceRechargeDTO>& tier) {
    if (!channel || !rate) return std::nullopt;
    Preview preview;
    if (amount.empty() && !tileSelected) return preview;
    if (!isWithinLimits(amount, channel)) {
        preview.status = kStatusOutOfLimits;
        preview.nameText = BundleEx::localized("Deposit_LimitTip");
        preview.nameIsError = true;
        return preview;
    }
    const std::string usd = PXMMarketUtil::USDCurrencyString();
    preview.status = kStatusPreview;
    preview.nameText = BundleEx::localized(channel->u_Type() == PXMTopUpHelper::kChannelCrypto
                                               ? "USDT_ConvertUsdt"
                                               : "Deposit_ActualAmountPaid");
    const Charges money = chargesOf(amount, *channel, *rate);
    std::string info = money.feeLine;
    if (rate->currency != usd) {
        info += money.total.value_or("") + usd + "=" + localMoneyText(money.local, rate->currency);
    }
    const auto addLine = [&info](const std::string& line) { info += "\n" + line; };
    if (tier) {
        if (tier->bonus && isAboveZeroDecimalText(*tier->bonus)) addLine(bonusLine(tier->bonus, "Bonus_CashBack"));
        if (tier->cashReward && isAboveZeroDecimalText(*tier->cashReward)) {
            addLine(bonusLine(tier->cashReward, "Bonus_Cash_Bonus"));
        }
    } else {
        if (channel->rewardCashback && isAboveZeroDecimalText(*channel->rewardCashback)) {
            addLine(bonusLine(reward(amount, channel->rewardCashback), "Bonus_CashBack"));
        }
        if (channel->rewardCashbonus && isAboveZeroDecimalText(*channel->rewardCashbonus)) {
            addLine(bonusLine(reward(amount, channel->rewardCashbonus), "Bonus_Cash_Bonus"));
        }
    }
    preview.infoText = info;
    if (rate->currency) preview.amountText = localMoneyText(money.local, rate->currency);
    return preview;
}

PXMTopUpAmountTVCL::Charges PXMTopUpAmountTVCL::chargesOf(const std::string& amount, const PXMChannelDTO& channel,
                                                          const PXMChannelRateDTO& rate) {
    const auto plain = Decimal::RoundingMode::Plain;
    Charges money;
    const auto feeFull = calculateTwoPriceOperationWithType(Op::Multiply, amount, channel.commission);
    money.fee = calculateTwoPriceOperationWithType(Op::Divide, feeFull, ValueText("100.0"), 2, plain, std::string());
    money.total = calculateTwoPriceOperationWithType(Op::Add, amount, ValueText(money.fee), 2, plain, std::string());
    // A rate that is no number converts to nothing, which reads "--".
    if (rate.rate && isPlainDecimalText(*rate.rate)) {
        money.local = calculateTwoPriceOperationWithType(Op::Multiply, money.total, ValueText(rate.rate),
                                                         static_cast<int16_t>(rate.digits), plain, std::string());
    }
    if (channel.commission && isAboveZeroDecimalText(*channel.commission)) {
        money.feeLine = BundleEx::localized("Remit_Fee") + "(" + *channel.commission + "%):" + money.fee.value_or("") +
                        PXMMarketUtil::USDCurrencyString() + "\n";
    }
    return money;
}

double PXMTopUpAmountTVCL::gridHeightForCount(std::size_t count) {
    if (count == 0) return 0;
    const auto rows = static_cast<double>((count - 1) / 3 + 1);
    return PXMTopUpGridCL::kHeight * rows + kGridSpacing * (rows - 1);
}

ui::AttributedString PXMTopUpAmountTVCL::itemText(const std::string& amount, const std::optional<std::string>& symbol,
                                                  const std::optional<PXMChannelRateDTO>& rate, bool selected) {
    const auto& theme = PXMThemeManager::sharedManager();
    const std::string first = symbol.value_or("") + amount;
    const bool usable = rate && rate->rate && isAboveZeroDecimalText(*rate->rate);
    if (symbol == "$" || !usable) return ui::AttributedString(first);
    const auto dollars = calculateTwoPriceOperationWithType(Op::Divide, amount, ValueText(rate->rate), 2,
                                                            Decimal::RoundingMode::Plain, std::string());
    const std::string second = "=$" + dollars.value_or("");
    ui::AttributedString text(first + "\n" + second,
                              ui::TextAttributes{.foregroundColor = selected ? theme.mainColor : theme.titleColor});
    changeWithText(text, second,
                   ui::TextAttributes{.font = CommonKit::numberFontWithFontName("Roboto-Regular", 13),
                                      .foregroundColor = selected ? theme.mainColor : theme.lightTitleColor});
    return text;
}

void PXMTopUpAmountTVCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    customAmountBlock_ = core::weakCallback(this, [](PXMTopUpAmountTVCL& self,
                                                     const std::optional<PXMFirstTopUpNoviceRechargeDTO>& record) {
        self.onCustomAmount(record);
    });
    ui::View& content = *contentView();
    content.setBackgroundColor(theme.backgroundColor);
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.backgroundColor);
    container_->layer()->setCornerRadius(kTopUpAmountCardCorner);
    pxm_addChildView(content, container_);
    pxm_createMasonries(*container_, [&content](ui::ConstraintMaker& make) {
        make.left().top().equalTo(content).offset(kCardInset);
        make.right().equalTo(content).offset(-kCardInset);
        make.bottom().equalTo(content);
    });
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setFont(ui::Font::system(13));
    titleLabel_->setTextColor(theme.titleColor);
    titleLabel_->setText(BundleEx::localized("Deposit_TopUpAmount"));
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->setItemSize(PXMTopUpGridCL::collectionViewCellItemSize());
    layout->setMinimumLineSpacing(kGridSpacing);
    layout->setMinimumInteritemSpacing(kGridSpacing);
    collection_ = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
    collection_->setBackgroundColor(ui::Color::white());
    collection_->setScrollEnabled(false);
    PXMBaseCVCL::registerCellClass<PXMTopUpGridCL>(*collection_);
    const auto self = core::weakSelf(this).lock();
    collection_->setDataSource(self);
    collection_->setDelegate(self);
    inputV_ = PXMQuickTopUpInputGridCL::create();
    inputV_->setTag(kTileTag);
    inputV_->setWeakSuperView(self);
    amountNameLabel_ = std::make_shared<ui::Label>();
    amountNameLabel_->setFont(ui::Font::system(12));
    amountNameLabel_->setTextColor(theme.titleColor);
    amountNameLabel_->setText(BundleEx::localized("Deposit_ActualAmountPaid"));
    amountLabel_ = std::make_shared<ui::Label>();
    amountLabel_->setFont(CommonKit::numberFontWithFontName("Roboto-Regular", 13));
    amountLabel_->setTextColor(theme.mainColor);
    infoLabel_ = std::make_shared<ui::Label>();
    infoLabel_->setFont(ui::Font::system(12));
    infoLabel_->setTextColor(theme.subtitleColor);
    infoLabel_->setNumberOfLines(0);
    for (const std::shared_ptr<ui::View>& view :
         {std::static_pointer_cast<ui::View>(titleLabel_), std::static_pointer_cast<ui::View>(collection_),
          std::static_pointer_cast<ui::View>(inputV_), std::static_pointer_cast<ui::View>(amountNameLabel_),
          std::static_pointer_cast<ui::View>(amountLabel_), std::static_pointer_cast<ui::View>(infoLabel_)}) {
        pxm_addChildView(*container_, view);
    }
    pxm_createMasonries(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*container_).offset(kCardInset);
        make.right().equalTo(*container_).offset(-kCardInset);
        make.top().equalTo(*container_).offset(kTopUpAmountTitleTop);
        make.height().equalTo(kTitleHeight);
    });
    p_reloadCollection();
    updateStatus(kStatusNone);
}

void PXMTopUpAmountTVCL::applyLimits() {
    if (!channelModel_) return;
    inputV_->setMaxDeposit(channelModel_->limitMaxMoney);
    inputV_->setMinDeposit(channelModel_->limitMinMoney);
    const bool disabled = channelModel_->amountList && channelModel_->amountList->customAmountDisable;
    inputV_->setUserInteractionEnabled(!disabled);
    inputV_->setHidden(disabled);
}

void PXMTopUpAmountTVCL::updateChannelModel(const std::optional<PXMChannelDTO>& channelModel) {
    channelModel_ = channelModel;
    applyLimits();
    p_reloadCollection();
}

void PXMTopUpAmountTVCL::updateChanneRate(const std::optional<PXMChannelRateDTO>& rateModel,
                                          const std::optional<PXMChannelDTO>& channelModel) {
    rateModel_ = rateModel;
    channelModel_ = channelModel;
    applyLimits();
    if (!inputV_->text().empty()) p_calcuteRateAndFee();
    else updateStatus(kStatusNone);
    p_reloadCollection();
}

void PXMTopUpAmountTVCL::p_calcuteRateAndFee() {
    const auto& theme = PXMThemeManager::sharedManager();
    const auto preview =
        previewWithAmount(inputV_->text(), inputV_->isSelected(), channelModel_, rateModel_, firstRechargeModel_);
    if (!preview) {
        infoLabel_->setText("");
        return;
    }
    if (preview->status != kStatusNone) {
        amountNameLabel_->setText(preview->nameText);
        amountNameLabel_->setTextColor(preview->nameIsError ? ui::Color::fromRgbValue(kTopUpAmountErrorRgb) : theme.titleColor);
    }
    amountLabel_->setText(preview->amountText);
    infoLabel_->setText(preview->infoText);
    infoLabel_->setTextColor(theme.subtitleColor);
    updateStatus(preview->status);
}

void PXMTopUpAmountTVCL::p_reloadCollection() {
    selectIndex_ = -1;
    // Emptying the tile reports no amount, so the screen forgets the last one.
    inputV_->setText("");
    inputV_->unselect();
    const std::size_t count = channelModel_ && channelModel_->amountList ? channelModel_->amountList->amount.size() : 0;
    const double height = gridHeightForCount(count);
    gpt_recreateMasonries(*collection_, [this, height](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*titleLabel_);
        make.height().equalTo(height);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(height > 0 ? kGridTop : 0);
    });
    collection_->reloadData();
    p_reLayout();
}

void PXMTopUpAmountTVCL::updateStatus(int64_t status) {
    status_ = status;
    const bool named = status != kStatusNone;
    const bool previewed = status == kStatusPreview;
    amountNameLabel_->setHidden(!named);
    amountLabel_->setHidden(!previewed);
    infoLabel_->setHidden(!previewed);
    ui::View& card = *container_;
    gpt_recreateMasonries(*inputV_, [&](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*titleLabel_);
        make.top().equalTo(ui::bottomAnchor(*collection_)).offset(kTileTop);
        make.height().equalTo(PXMQuickTopUpInputGridCL::kHeight);
        if (!named) make.bottom().equalTo(card).offset(-kBottom);
    });
    gpt_recreateMasonries(*amountNameLabel_, [&](ui::ConstraintMaker& make) {
        if (!named) return;
        make.top().equalTo(ui::bottomAnchor(*inputV_)).offset(kNameTop);
        make.height().equalTo(kNameHeight);
        make.left().equalTo(*titleLabel_);
        if (!previewed) {
            make.right().equalTo(*titleLabel_);
            make.bottom().equalTo(card).offset(-kBottom);
        }
    });
    gpt_recreateMasonries(*amountLabel_, [&](ui::ConstraintMaker& make) {
        if (!previewed) return;
        make.left().equalTo(ui::rightAnchor(*amountNameLabel_)).offset(kAmountGap);
        make.centerY().equalTo(*amountNameLabel_);
        make.right().lessThanOrEqualTo(card).offset(-kCardInset);
    });
    // The info text's height as measured at the row's width in portrait, one
    // point more so that its last line is never clipped.
    const double infoHeight = infoLabel_->sizeThatFits({zt_shorterSide() - kInfoWidthInset, 0}).height + 1;
    gpt_recreateMasonries(*infoLabel_, [&](ui::ConstraintMaker& make) {
        if (!previewed) return;
        make.top().equalTo(ui::bottomAnchor(*amountNameLabel_)).offset(kInfoTop);
        make.left().right().equalTo(*titleLabel_);
        make.height().equalTo(infoHeight);
        make.bottom().equalTo(card).offset(-kBottom);
    });
    p_reLayout();
}

void PXMTopUpAmountTVCL::p_reLayout() { relayoutInEnclosingTable(*this); }

void PXMTopUpAmountTVCL::onCustomAmount(const std::optional<PXMFirstTopUpNoviceRechargeDTO>& record) {
    p_calcuteRateAndFee();
    if (!onAmountChangeBlock_) return;
    onAmountChangeBlock_(record ? record->money : std::nullopt);
}

void PXMTopUpAmountTVCL::unselectAll() {
    if (const auto tile = std::dynamic_pointer_cast<PXMQuickTopUpInputGridCL>(contentView()->viewWithTag(kTileTag))) {
        tile->unselect();
    }
    selectIndex_ = -1;
    collection_->reloadData();
}

void PXMTopUpAmountTVCL::handleError(bool) { p_calcuteRateAndFee(); }

int PXMTopUpAmountTVCL::numberOfItemsInSection(ui::CollectionView&, int) {
    if (!channelModel_ || !channelModel_->amountList) return 0;
    return static_cast<int>(channelModel_->amountList->amount.size());
}

std::shared_ptr<ui::CollectionViewCell> PXMTopUpAmountTVCL::cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                                   const ui::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<PXMTopUpGridCL>(
        collectionView.dequeueReusableCell(PXMBaseCVCL::collectionViewCellID<PXMTopUpGridCL>(), indexPath));
    const auto& list = *channelModel_->amountList;
    const bool selected = indexPath.item() == selectIndex_;
    cell->setSelectFlag(selected);
    cell->setAttr(itemText(list.amount[static_cast<std::size_t>(indexPath.item())], list.currencySymbol, rateModel_,
                           selected));
    return cell;
}

void PXMTopUpAmountTVCL::didSelectItemAtIndexPath(ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
    inputV_->unselect();
    selectIndex_ = indexPath.item();
    collectionView.reloadData();
    // A list whose dollar amounts fall short of its amounts gives no amount
    // for the tiles without one, rather than a value read past the list.
    const auto dollars = channelModel_->amountList->amountInUSDAt(static_cast<std::size_t>(selectIndex_));
    inputV_->setText(dollars.value_or(""));
}
