/*
 * Shows a fixed deposit amount in a disabled text field and previews what it costs through a
 * channel at a rate. The text field is the source of the calculation: setModel writes the amount
 * there, and p_calcuteRateAndFee reads it back when updateChanneRate brings a rate and a channel.
 * setModel does not recalculate, so it has to come before updateChanneRate for the preview to
 * match. previewWithAmount is free of view state and leaves the arithmetic to
 * PXMTopUpAmountTVCL::chargesOf, and pxm_initUI must have built the views before the other
 * instance methods run.
 */
#include "Business/Other/Quel/VW/Quel/PXMTopUpFirstTopUpAmountTVCL.h"

#include "Business/Other/Quel/Manager/PXMTopUpHelper.h"
#include "Business/Other/Quel/VW/Quel/PXMQuelFirstDepositCashBackView.h"
#include "Business/Other/Quel/VW/Quel/PXMTopUpAmountTVCL.h"
#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kFixedAmountInset = 15;
constexpr double kFixedAmountCorner = 8;
constexpr double kFixedAmountTitleTop = 10;
constexpr double kFixedAmountTitleHeight = 20;
constexpr double kFixedAmountFieldTop = 5;
constexpr double kFixedAmountFieldHeight = 35;
constexpr double kFixedAmountLineHeight = 1;
constexpr double kFixedAmountLineAlpha = 0.1;
constexpr double kFixedAmountStripTop = 15;
constexpr double kFixedAmountNameTop = 10;
constexpr double kFixedAmountGap = 2;
constexpr double kFixedAmountInfoTop = 5;
constexpr double kFixedAmountBottom = 10;
constexpr double kFixedAmountSymbolWidth = 40;
constexpr double kFixedAmountSymbolHeight = 25;

}  // namespace

std::optional<PXMTopUpFirstTopUpAmountTVCL::Preview> PXMTopUpFirstTopUpAmountTVCL::previewWithAmount(
    const std::string& amount, const std::optional<PXMChannelDTO>& channel,
    const std::optional<PXMChannelRateDTO>& rate) {
    // Both are dereferenced below, so this check has to stay first.
    if (!channel || !rate) return std::nullopt;
    const std::string usd = PXMMarketUtil::USDCurrencyString();
    // An empty field is computed as "0", so chargesOf is not handed an empty string from here.
    const auto money = PXMTopUpAmountTVCL::chargesOf(amount.empty() ? "0" : amount, *channel, *rate);
    Preview preview;
    // A crypto channel gets the conversion caption, while other channel types get the caption for
    // the amount actually paid.
    preview.nameText = BundleEx::localized(channel->u_Type() == PXMTopUpHelper::kChannelCrypto
                                               ? "USDT_ConvertUsdt"
                                               : "Deposit_ActualAmountPaid");
    preview.infoText = money.feeLine;
    // The conversion is left out when the rate is already in dollars. With a total of 102.00, a
    // local total of 734.40 and the currency CNY, it reads "102.00", the dollar code,
    // "=734.40CNY". It follows the fee line directly, as no separator is added here. A rate
    // without a currency also counts as different from dollars and ends after the local figure.
    if (rate->currency != usd) {
        preview.infoText += money.total.value_or("") + usd + "=" + money.local.value_or("") + rate->currency.value_or("");
    }
    // Without a currency the amount text stays empty, so a figure is not shown without its unit. A
    // currency with no computable local total gives the currency alone.
    if (rate->currency) preview.amountText = money.local.value_or("") + *rate->currency;
    return preview;
}

void PXMTopUpFirstTopUpAmountTVCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& content = *contentView();
    content.setBackgroundColor(theme.backgroundColor);
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.backgroundColor);
    container_->layer()->setCornerRadius(kFixedAmountCorner);
    pxm_addChildView(content, container_);
    // The card is inset by 15 at the top and sides. Its bottom is tied to the row at low priority,
    // so a row height that does not yet fit the contents yields instead of conflicting with the
    // constraints inside the card.
    pxm_createMasonries(*container_, [&content](ui::ConstraintMaker& make) {
        make.left().top().equalTo(content).offset(kFixedAmountInset);
        make.right().equalTo(content).offset(-kFixedAmountInset);
        make.bottom().equalTo(content).priority(ui::LayoutPriority::defaultLow);
    });
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setFont(ui::Font::system(15));
    titleLabel_->setTextColor(theme.titleColor);
    titleLabel_->setText(BundleEx::localized("Deposit_Amount"));
    textField_ = std::make_shared<PXMActionDisabledTextField>();
    textField_->setTextAlignment(ui::TextAlignment::left);
    textField_->setFont(ui::Font::system(18, ui::FontWeight::medium));
    textField_->setTextColor(theme.titleColor);
    // The amount is fixed by the model, so the user cannot edit the field that the calculation
    // reads.
    textField_->setEnabled(false);
    // The dollar sign is a side view and not part of the field's text. That keeps text() a bare
    // amount that can go straight to previewWithAmount.
    auto symbol = std::make_shared<ui::Label>(ui::Rect{0, 0, kFixedAmountSymbolWidth, kFixedAmountSymbolHeight});
    symbol->setText("$ ");
    symbol->setFont(ui::Font::system(20, ui::FontWeight::bold));
    symbol->setTextColor(theme.titleColor);
    textField_->setLeftView(symbol);
    textField_->setLeftViewMode(ui::TextField::ViewMode::always);
    auto line = std::make_shared<ui::View>();
    line->setBackgroundColor(theme.subtitleColor.withAlpha(kFixedAmountLineAlpha));
    cashBackView_ = PXMQuelFirstDepositCashBackView::create();
    amountNameLabel_ = std::make_shared<ui::Label>();
    amountNameLabel_->setFont(ui::Font::system(13));
    amountNameLabel_->setTextColor(theme.titleColor);
    // A caption to start with; the first successful preview replaces it according to the channel
    // type.
    amountNameLabel_->setText(BundleEx::localized("Deposit_ActualAmountPaid"));
    amountLabel_ = std::make_shared<ui::Label>();
    amountLabel_->setFont(ui::Font::system(13, ui::FontWeight::bold));
    amountLabel_->setTextColor(theme.errorTipColor);
    infoLabel_ = std::make_shared<ui::Label>();
    infoLabel_->setFont(ui::Font::system(11));
    infoLabel_->setTextColor(theme.subtitleColor);
    // Zero lets the text wrap over as many lines as the fee and conversion need.
    infoLabel_->setNumberOfLines(0);
    ui::View& card = *container_;
    // The casts give the braced list a single element type, which the loop needs to compile. The
    // views must be in the card before the constraints below relate them to it and to one another.
    for (const std::shared_ptr<ui::View>& view :
         {std::static_pointer_cast<ui::View>(titleLabel_), std::static_pointer_cast<ui::View>(textField_), line,
          std::static_pointer_cast<ui::View>(cashBackView_), std::static_pointer_cast<ui::View>(amountNameLabel_),
          std::static_pointer_cast<ui::View>(amountLabel_), std::static_pointer_cast<ui::View>(infoLabel_)}) {
        pxm_addChildView(card, view);
    }
    // From here the constraints form one chain from the card's top to its bottom, and that chain
    // gives the card its height. A view added in between has to be linked into it.
    pxm_createMasonries(*titleLabel_, [&card](ui::ConstraintMaker& make) {
        make.left().equalTo(card).offset(kFixedAmountInset);
        make.right().equalTo(card).offset(-kFixedAmountInset);
        make.top().equalTo(card).offset(kFixedAmountTitleTop);
        make.height().equalTo(kFixedAmountTitleHeight);
    });
    pxm_createMasonries(*textField_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*titleLabel_);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kFixedAmountFieldTop);
        make.height().equalTo(kFixedAmountFieldHeight);
    });
    pxm_createMasonries(*line, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*titleLabel_);
        make.top().equalTo(ui::bottomAnchor(*textField_));
        make.height().equalTo(kFixedAmountLineHeight);
    });
    pxm_createMasonries(*cashBackView_, [&card, &line](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*line)).offset(kFixedAmountStripTop);
        make.left().equalTo(card).offset(kFixedAmountInset);
        make.right().equalTo(card).offset(-kFixedAmountInset);
        make.height().equalTo(PXMQuelFirstDepositCashBackView::kHeight);
    });
    pxm_createMasonries(*amountNameLabel_, [this](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*cashBackView_)).offset(kFixedAmountNameTop);
        make.left().equalTo(*titleLabel_);
    });
    // The amount follows its caption on the same line. Its right side is a limit and not a fixed
    // edge, so a short amount stays next to the caption and a long one stops 15 before the card's
    // edge.
    pxm_createMasonries(*amountLabel_, [this, &card](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*amountNameLabel_)).offset(kFixedAmountGap);
        make.centerY().equalTo(*amountNameLabel_);
        make.right().lessThanOrEqualTo(card).offset(-kFixedAmountInset);
    });
    pxm_createMasonries(*infoLabel_, [this, &card](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*amountNameLabel_)).offset(kFixedAmountInfoTop);
        make.left().right().equalTo(*titleLabel_);
        // Closes the chain: the card ends 10 under the info text and grows as that text wraps.
        make.bottom().equalTo(card).offset(-kFixedAmountBottom);
    });
}

void PXMTopUpFirstTopUpAmountTVCL::setModel(const std::optional<PXMFirstTopUpNoviceRechargeDTO>& model) {
    model_ = model;
    // Returning here keeps the amount on display, and a later updateChanneRate still computes from
    // it.
    if (!model) return;
    // Money that is missing empties the field, which the preview then computes as 0.
    textField_->setText(model->money.value_or(""));
    cashBackView_->setModel(model);
}

void PXMTopUpFirstTopUpAmountTVCL::setBonusTag(const std::optional<std::string>& bonusTag) {
    cashBackView_->setBonusTag(bonusTag);
}

void PXMTopUpFirstTopUpAmountTVCL::updateChanneRate(const std::optional<PXMChannelRateDTO>& rateModel,
                                                    const std::optional<PXMChannelDTO>& channelModel) {
    // Both values are stored before calculating, so a new rate is not combined with the previous
    // channel.
    rateModel_ = rateModel;
    channelModel_ = channelModel;
    p_calcuteRateAndFee();
}

void PXMTopUpFirstTopUpAmountTVCL::p_calcuteRateAndFee() {
    const auto preview = previewWithAmount(textField_->text(), channelModel_, rateModel_);
    if (!preview) {
        // Without a channel or a rate only the info text is emptied; the caption and the amount
        // keep their last text, and no new layout is asked for.
        infoLabel_->setText("");
        return;
    }
    const auto& theme = PXMThemeManager::sharedManager();
    amountNameLabel_->setTextColor(theme.titleColor);
    amountNameLabel_->setText(preview->nameText);
    infoLabel_->setTextColor(theme.subtitleColor);
    infoLabel_->setText(preview->infoText);
    amountLabel_->setText(preview->amountText);
    // The info text may now take more or fewer lines, so the table has to measure the row again.
    // This comes after the texts are set, as the height depends on them.
    relayoutInEnclosingTable(*this);
}
