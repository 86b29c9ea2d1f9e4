/*
 * Turns the account's capital and the held-back risk amount into a withdrawable figure, and checks
 * the typed amount against it. A capital change, a new risk amount, a check and withdraw-all each
 * go through p_calcuteAvaiableAmount(), which refreshes the stored figure, its label, the tile's
 * cap and the bonus line together. The line under the tile has a current state and a remembered
 * non-error state: updateTip() moves it up to an error, reset() brings it back, and both end in
 * showTip(), which asks the owner to reload. pxm_initUI() has to run before the methods that touch
 * the views, because it creates them.
 */
#include "Business/Other/Withdraw/VW/Draw/Draw/PXMCashOutAmountTVCL.h"

#include "Business/Common/TitleValue/PXMTTitleValueVW.h"
#include "Business/Other/Account/PXMMetaTraderCapitalDTO.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMQuickTopUpInputGridCL.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/event/TapGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/AttributedString.h"
#include "ui/view/Layer.h"

namespace {

using Op = PXMPriceOperationType;

constexpr double kDrawAmountInset = 15;
constexpr double kDrawAmountCorner = 8;
constexpr double kDrawAmountLowPriority = 250;
constexpr double kDrawAmountTileTop = 10;
constexpr double kDrawAmountTipInset = 25;
constexpr double kDrawAmountGap = 10;
constexpr double kDrawAmountBoxCorner = 5;
constexpr double kDrawAmountBoxHeight = 50;
// Four insets of 15 (the card's margins and the boxes' insets within it) plus the gap of 10
// between the boxes.
constexpr double kDrawAmountBoxesInset = 60 + 10;
constexpr double kDrawAmountBottom = 18;
constexpr uint32_t kDrawAmountBoxRgb = 0xF8F8F8;
constexpr uint32_t kDrawAmountBonusRgb = 0x0253B1;

// The "--" placeholder is no number, so it bypasses the currency formatting.
std::string drawAmountFigure(const std::string& value) {
    return value == PXMCashOutAmountTVCL::kNoFigure ? value : PXMMarketUtil::currencyString(value);
}

}  // namespace

// Undoes the addDelegate() of pxm_initUI(), while the row's members still exist.
PXMCashOutAmountTVCL::~PXMCashOutAmountTVCL() { PXMMetaTraderACTManager::shardManager().removeDelegate(this); }

// With balance 1000, free margin 900, credit 200 and risk 50, the balance allows 950 and the
// margin 900 - 200 - 50 = 650, so the result is "650".
std::string PXMCashOutAmountTVCL::availableAmount(const std::shared_ptr<const PXMMetaTraderCapitalDTO>& capital,
                                                  const std::optional<std::string>& risk) {
    const std::optional<std::string> none;
    const auto& balance = capital ? capital->balance : none;
    const auto& freeMargin = capital ? capital->freeMargin : none;
    const auto& credit = capital ? capital->creadit : none;
    const std::string held = risk.value_or("0");
    const auto byBalance = calculateTwoPriceOperationWithType(Op::Subtract, balance, held);
    const auto byMargin = calculateTwoPriceOperationWithType(
        Op::Subtract, calculateTwoPriceOperationWithType(Op::Subtract, freeMargin, credit), held);
    const std::string smaller = PXMMarketUtil::compare(byBalance, byMargin) > 0 ? byMargin.value_or("0")
                                                                                : byBalance.value_or("0");
    // A balance of 30 with 50 held back gives -20, which becomes "0", so callers get no negative
    // amount.
    return decimalOrZero(smaller).isNegative() ? "0" : smaller;
}

std::string PXMCashOutAmountTVCL::allWithdrawalText(const std::string& available) {
    // Multiplying by 1 leaves the amount alone and serves to apply two decimals and rounding down:
    // "123.456" becomes "123.45". Rounded up, 123.46 would exceed the available amount and fail
    // checkIsValidInputValue().
    return calculateTwoPriceOperationWithType(Op::Multiply, std::string("1"), ValueText(available), 2,
                                              Decimal::RoundingMode::Down, std::string())
        .value_or("0.00");
}

void PXMCashOutAmountTVCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& content = *contentView();
    content.setBackgroundColor(theme.backgroundColor);
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.backgroundColor);
    container_->layer()->setCornerRadius(kDrawAmountCorner);
    container_->setClipsToBounds(true);
    pxm_addChildView(content, container_);
    pxm_createMasonries(*container_, [&content](ui::ConstraintMaker& make) {
        make.left().top().equalTo(content).offset(kDrawAmountInset);
        make.right().equalTo(content).offset(-kDrawAmountInset);
        // The low priority lets the card's bottom edge give way while the row has a height that
        // does not fit its content.
        make.bottom().equalTo(content).priority(kDrawAmountLowPriority);
    });
    // buildBoxes() hangs its views from errorTipLabel_ and input_, which buildAvailableLine()
    // creates, so the order is fixed.
    buildAvailableLine();
    buildBoxes();
    // shared_from_this() needs the row to be owned by a shared_ptr already, so this cannot run
    // from a constructor. The row registers after the views are built because a capital change
    // writes to them. The calculation that follows shows the capital already known, without
    // waiting for a change.
    const auto self = std::static_pointer_cast<PXMCashOutAmountTVCL>(shared_from_this());
    PXMMetaTraderACTManager::shardManager().addDelegate(self);
    p_calcuteAvaiableAmount();
}

void PXMCashOutAmountTVCL::buildAvailableLine() {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& card = *container_;
    captionLabel_ = createACustomStyleLabelWithText(BundleEx::localized("WithDraw_Avaiable") + ": ",
                                                    ui::Font::system(13), theme.titleColor, ui::TextAlignment::left);
    avaiableAmountLabel_ =
        createACustomStyleLabelWithText(std::string(), ui::Font::system(13), theme.titleColor, ui::TextAlignment::left);
    pxm_addChildView(card, captionLabel_);
    pxm_addChildView(card, avaiableAmountLabel_);
    pxm_createMasonries(*captionLabel_, [&card](ui::ConstraintMaker& make) {
        make.left().top().equalTo(card).offset(kDrawAmountInset);
    });
    pxm_createMasonries(*avaiableAmountLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*captionLabel_));
        make.centerY().equalTo(*captionLabel_);
    });

    input_ = PXMQuickTopUpInputGridCL::create();
    input_->setTag(kTileTag);
    input_->setWeakSuperView(std::static_pointer_cast<PXMCashOutAmountTVCL>(shared_from_this()));
    pxm_addChildView(card, input_);
    pxm_createMasonries(*input_, [this, &card](ui::ConstraintMaker& make) {
        make.left().equalTo(card).offset(kDrawAmountInset);
        make.right().equalTo(card).offset(-kDrawAmountInset);
        make.height().equalTo(PXMQuickTopUpInputGridCL::kHeight);
        make.top().equalTo(ui::bottomAnchor(*captionLabel_)).offset(kDrawAmountTileTop);
    });
    allButton_ = std::make_shared<ui::Button>(ui::ButtonType::system);
    allButton_->titleLabel()->setFont(ui::Font::system(14));
    allButton_->setTitleColor(theme.mainColor, ui::ControlState::normal);
    allButton_->setTitle(BundleEx::localized("WithDraw_AllWithdrawal"), ui::ControlState::normal);
    // The row owns the button, so a strong capture here would keep the row alive through its own
    // child.
    allButton_->addTarget(
        core::weakCallback(this, [](PXMCashOutAmountTVCL& self, auto&&...) { self.p_onAllAction(); }),
        ui::ControlEvents::touchUpInside);
    allButton_->sizeToFit();
    ui::View& tile = *input_;
    // The button is a child of the tile, not of the card, and is centred on the tile's height.
    pxm_addChildView(tile, allButton_);
    pxm_createMasonries(*allButton_, [&tile](ui::ConstraintMaker& make) {
        make.right().equalTo(tile).offset(-kDrawAmountInset);
        make.centerY().equalTo(tile);
    });

    // This first text is not stored in tipString_; the next showTip() replaces it with whatever is
    // stored there.
    errorTipLabel_ = createACustomStyleLabelWithText(BundleEx::localized("WithDraw_LimitTip"), ui::Font::system(11),
                                                     theme.subtitleColor, ui::TextAlignment::left);
    errorTipLabel_->setNumberOfLines(0);
    // A wrapping label needs its width to work out its height. On a screen 375 wide that is 375 -
    // 2 * (15 + 25) = 295, the same width its left and right constraints give it.
    errorTipLabel_->setPreferredMaxLayoutWidth(zt_shorterSide() - 2 * (kDrawAmountInset + kDrawAmountTipInset));
    pxm_addChildView(card, errorTipLabel_);
    pxm_createMasonries(*errorTipLabel_, [this, &card](ui::ConstraintMaker& make) {
        make.left().equalTo(card).offset(kDrawAmountTipInset);
        make.right().equalTo(card).offset(-kDrawAmountTipInset);
        make.top().equalTo(ui::bottomAnchor(*input_)).offset(kDrawAmountGap);
    });
}

// The title label, on top, carries the figure and the value label, below it, the caption. That is
// why updateFee() writes to titleLabel() and setFeeCaption() to valueLabel().
std::shared_ptr<PXMTTitleValueVW> PXMCashOutAmountTVCL::viewWithTitle(const std::string& title,
                                                                      const std::string& content) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto config = std::make_shared<PXMTitleValueViewConfig>();
    config->titleLabelXpadding = kDrawAmountInset;
    config->valueLabelXpadding = kDrawAmountInset;
    auto view = PXMTTitleValueVW::initWithFrame({}, PXMTitleValueDirectionVertical, config);
    view->titleLabel()->setText(title);
    view->titleLabel()->setTextColor(theme.titleColor);
    view->titleLabel()->setFont(CommonKit::numberFontWithFontName("Roboto-Medium", 15));
    view->titleLabel()->setTextAlignment(ui::TextAlignment::left);
    view->valueLabel()->setText(content);
    view->valueLabel()->setTextColor(theme.lightTitleColor);
    view->valueLabel()->setFont(ui::Font::system(11));
    view->valueLabel()->setTextAlignment(ui::TextAlignment::left);
    return view;
}

void PXMCashOutAmountTVCL::buildBoxes() {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& card = *container_;
    // On a screen 375 wide each box gets (375 - 70) / 2 = 152.5. In the card of 345 they span 15
    // to 167.5 and 177.5 to 330.
    const double boxWidth = (zt_shorterSide() - kDrawAmountBoxesInset) / 2;
    // Sets what both boxes share: width, height and top. Each still lacks a horizontal position,
    // which the separate left and right constraints add below.
    const auto makeBox = [&card, boxWidth, this]() {
        auto box = std::make_shared<ui::View>();
        box->setBackgroundColor(ui::Color::fromRgbValue(kDrawAmountBoxRgb));
        box->layer()->setCornerRadius(kDrawAmountBoxCorner);
        box->setClipsToBounds(true);
        pxm_addChildView(card, box);
        pxm_createMasonries(*box, [this, boxWidth](ui::ConstraintMaker& make) {
            make.width().equalTo(boxWidth);
            make.height().equalTo(kDrawAmountBoxHeight);
            make.top().equalTo(ui::bottomAnchor(*errorTipLabel_)).offset(kDrawAmountGap);
        });
        return box;
    };
    feeBox_ = makeBox();
    realAmountBox_ = makeBox();
    pxm_createMasonries(*feeBox_, [&card](ui::ConstraintMaker& make) {
        make.left().equalTo(card).offset(kDrawAmountInset);
    });
    pxm_createMasonries(*realAmountBox_, [&card](ui::ConstraintMaker& make) {
        make.right().equalTo(card).offset(-kDrawAmountInset);
    });
    feeView_ = viewWithTitle(kNoFigure, BundleEx::localized("Remit_Fee"));
    feeView_->titleLabel()->setTextColor(theme.mainColor);
    realAmountView_ = viewWithTitle(kNoFigure, BundleEx::localized("WithDraw_ActureReceived") + "($)");
    for (const auto& [box, view] : {std::pair{feeBox_, feeView_}, std::pair{realAmountBox_, realAmountView_}}) {
        ui::View& holder = *box;
        pxm_addChildView(holder, view);
        // A left inset of 15 together with the centring fixes the width as well: in a box of 152.5
        // the view is 122.5 wide, with 15 points free on either side.
        pxm_createMasonries(*view, [&holder](ui::ConstraintMaker& make) {
            make.left().equalTo(holder).offset(kDrawAmountInset);
            make.centerX().centerY().equalTo(holder);
        });
    }

    auto separator = std::make_shared<ui::View>();
    separator->setBackgroundColor(theme.separatorColor);
    pxm_addChildView(card, separator);
    pxm_createMasonries(*separator, [this, &theme](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*input_);
        // Hanging from the fee box alone is enough, since both boxes have the same top and height.
        make.top().equalTo(ui::bottomAnchor(*feeBox_)).offset(kDrawAmountGap);
        make.height().equalTo(theme.separatorHeight);
    });
    cashBonusLabel_ = createACustomStyleLabelWithText(std::string(), ui::Font::system(13),
                                                      ui::Color::fromRgbValue(kDrawAmountBonusRgb),
                                                      ui::TextAlignment::left);
    cashBonusLabel_->setNumberOfLines(0);
    // Two card margins and two label insets of 15 each: 315 on a screen 375 wide.
    cashBonusLabel_->setPreferredMaxLayoutWidth(zt_shorterSide() - 4 * kDrawAmountInset);
    // Lets the label receive the touches that the tap recognizer below waits for.
    cashBonusLabel_->setUserInteractionEnabled(true);
    ui::ViewGestureRecognizers::add(cashBonusLabel_,
                                    std::make_shared<ui::TapGestureRecognizer>(core::weakCallback(
                                        this, [](PXMCashOutAmountTVCL& self, ui::GestureRecognizer&) {
                                            self.p_onCheckReasonAction();
                                        })));
    pxm_addChildView(card, cashBonusLabel_);
    pxm_createMasonries(*cashBonusLabel_, [&card, &separator](ui::ConstraintMaker& make) {
        make.left().equalTo(card).offset(kDrawAmountInset);
        make.right().equalTo(card).offset(-kDrawAmountInset);
        make.top().equalTo(ui::bottomAnchor(*separator)).offset(kDrawAmountGap);
        // Closes the chain from the caption down to the bonus line, so the card's height follows
        // its texts. A notice that wraps onto another line therefore changes the row's height.
        // With no bonus text, the gaps around the label remain.
        make.bottom().equalTo(card).offset(-kDrawAmountBottom);
    });
}

// Reads the capital from the manager afresh on each call and returns the new figure, so that
// callers can compare with it straight away.
std::string PXMCashOutAmountTVCL::p_calcuteAvaiableAmount() {
    setAvaiableAmount(availableAmount(PXMMetaTraderACTManager::shardManager().capitalModel(), risk_));
    if (risk_ && isAboveZeroDecimalText(*risk_)) {
        ui::AttributedString text(BundleEx::localized("Bonus_Cash_Bonus") + ": " +
                                  PXMMarketUtil::currencyString(risk_));
        text.append(ui::AttributedString(" " + BundleEx::localized("WithDraw_RiskAmount_Unavailable") + ">>",
                                         ui::TextAttributes{.font = ui::Font::system(13)}));
        cashBonusLabel_->setAttributedText(text);
    } else {
        // No risk amount, or one of zero, clears the line, so an earlier bonus text does not
        // linger.
        cashBonusLabel_->setText(std::string());
    }
    return avaiableAmount_;
}

// Keeps the exact amount for comparisons and formats it for the label alone; the tile gets the
// exact amount as its cap.
void PXMCashOutAmountTVCL::setAvaiableAmount(const std::string& amount) {
    avaiableAmount_ = amount;
    avaiableAmountLabel_->setText(PXMMarketUtil::currencyString(amount));
    input_->setMax2(amount);
}

void PXMCashOutAmountTVCL::updateMin(const std::optional<std::string>& min, const std::optional<std::string>& max) {
    // The limits change as a pair: if either is missing, the earlier ones stay in force in the row
    // and in the tile.
    if (!min || !max) return;
    min_ = *min;
    max_ = max;
    input_->setMaxDeposit(max);
    input_->setMinDeposit(min);
    input_->handlePlaceholder(BundleEx::localized("WithDraw_Limit") + PXMMarketUtil::currencyString(min) + "-" +
                              PXMMarketUtil::currencyString(max));
}

void PXMCashOutAmountTVCL::handleDepositDesc(const std::optional<std::string>& desc,
                                             const std::optional<std::string>& risk) {
    // The risk is stored first because the calculation reads risk_. Passing none drops the earlier
    // amount, whereas an empty or missing description leaves the line under the tile as it is.
    risk_ = risk;
    p_calcuteAvaiableAmount();
    if (desc && !desc->empty()) updateTip(*desc, kTipNotice);
}

void PXMCashOutAmountTVCL::setFeeCaption(const std::string& caption) { feeView_->valueLabel()->setText(caption); }

void PXMCashOutAmountTVCL::updateFee(const std::string& fee, const std::string& actualAmount) {
    feeView_->titleLabel()->setText(drawAmountFigure(fee));
    realAmountView_->titleLabel()->setText(drawAmountFigure(actualAmount));
}

void PXMCashOutAmountTVCL::showTip() {
    const auto& theme = PXMThemeManager::sharedManager();
    errorTipLabel_->setText(tipString_);
    errorTipLabel_->setTextColor(tipType_ == kTipError ? theme.redColor : theme.subtitleColor);
    // Called after the label has its new text, so a reload measures the right height.
    // checkIsValidInputValue() reaches this point on each of its paths, so a block that called it
    // again would recurse without end.
    if (reloadBlock_) reloadBlock_();
}

void PXMCashOutAmountTVCL::updateTip(const std::string& text, uint64_t type) {
    // A lower type changes nothing: with an error (2) on show, a notice (1) is turned away. An
    // equal type passes, so a new error replaces the text of the last one.
    if (type < tipType_) return;
    tipString_ = text;
    tipType_ = type;
    // Errors are left out of the remembered state, which gives reset() something to go back to.
    if (type != kTipError) {
        lastTipNotError_ = text;
        lastTipTypeNotError_ = type;
    }
    showTip();
}

// Sets the state directly, because updateTip() would refuse the step down from error to notice.
// After notice A and then an error, this shows A again.
void PXMCashOutAmountTVCL::reset() {
    tipString_ = lastTipNotError_;
    tipType_ = lastTipTypeNotError_;
    showTip();
}

bool PXMCashOutAmountTVCL::checkIsValidInputValue() {
    const std::string& text = input_->text();
    // An empty field is not valid but is no error either, so the line goes back to its last
    // notice.
    if (text.empty()) {
        reset();
        return false;
    }
    // Both limits are inclusive. With limits 100 to 500 and 300 available, 50 fails here, 400
    // passes here but fails the next check, and 300 passes both.
    if (PXMMarketUtil::compare(text, min_) < 0 ||
        (max_ && isAboveZeroDecimalText(*max_) && PXMMarketUtil::compare(text, max_) > 0)) {
        updateTip(BundleEx::localized("WithDraw_LimitTip"), kTipError);
        return false;
    }
    // Recalculates instead of using the stored figure, so the check goes by the capital the
    // manager holds now.
    if (PXMMarketUtil::compare(text, p_calcuteAvaiableAmount()) > 0) {
        updateTip(BundleEx::localized("WithDraw_Amout_MaxLimtErrorMsg"), kTipError);
        return false;
    }
    reset();
    return true;
}

// The caller says whether there is an error but not which one, so the text is chosen by comparing
// with the stored amount. With 300 available, an error on 400 shows the text about the available
// amount, and one on 250 the text about the limits.
void PXMCashOutAmountTVCL::handleError(bool error) {
    if (!error) {
        reset();
        return;
    }
    const bool aboveAvailable = PXMMarketUtil::compare(input_->text(), avaiableAmount_) >= 0;
    updateTip(BundleEx::localized(aboveAvailable ? "WithDraw_Amout_MaxLimtErrorMsg" : "WithDraw_LimitTip"), kTipError);
}

void PXMCashOutAmountTVCL::unselectAll() { input_->unselect(); }

void PXMCashOutAmountTVCL::p_onAllAction() {
    const std::string text = allWithdrawalText(p_calcuteAvaiableAmount());
    // Clears an old error before the text is set. The other way round, it would wipe out an error
    // that the check of the new text had just put up.
    reset();
    // The tile shows the text and reports it, and the screen checks it.
    input_->setText(text);
}

void PXMCashOutAmountTVCL::p_onCheckReasonAction() {
    if (checkReasonBlock_) checkReasonBlock_();
}

// The capital passed in is not used: the calculation asks the manager, so the manager's own model
// must be up to date before it calls. An amount already typed is not checked again here; just the
// figure, the cap and the bonus line change.
void PXMCashOutAmountTVCL::onMTAccountManagerCapitalChanged(const std::shared_ptr<const PXMMetaTraderCapitalDTO>&) {
    p_calcuteAvaiableAmount();
}
