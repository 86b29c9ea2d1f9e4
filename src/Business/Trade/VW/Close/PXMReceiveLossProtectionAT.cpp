/*
 * Builds an alert with a title, a signed amount and one button, and reports the tap through the
 * caller's block. The factory stores the amount and the block before p_setupViews runs, since the
 * amount label takes its text there. Constraints chained from the top edge to the bottom one give
 * the alert its height, while widthAdaptePercent fixes its width.
 */
#include "Business/Trade/VW/Close/PXMReceiveLossProtectionAT.h"

#include "Extension/NSString+Extension.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr double kLossAlertSide = 15;
constexpr double kLossAlertTitleTop = 28;
constexpr double kLossAlertTitleWidth = 250;
constexpr double kLossAlertAmountTop = 34;
constexpr double kLossAlertButtonSide = 25;
constexpr double kLossAlertButtonTop = 48;
constexpr double kLossAlertButtonHeight = 42;
constexpr double kLossAlertBottom = 30;

std::shared_ptr<ui::Label> lossAlertLabel(const std::string& text, double size, const ui::Color& color) {
    auto label = std::make_shared<ui::Label>();
    label->setText(text);
    label->setFont(ui::Font::system(size, ui::FontWeight::semibold));
    label->setTextColor(color);
    label->setTextAlignment(ui::TextAlignment::center);
    // Zero means no limit on lines, so a long translation wraps and the alert grows with it.
    label->setNumberOfLines(0);
    return label;
}

}  // namespace

std::shared_ptr<PXMReceiveLossProtectionAT> PXMReceiveLossProtectionAT::viewWithAmount(const std::string& amount,
                                                                                       ReceiveBlock receiveBlock) {
    return make<PXMReceiveLossProtectionAT>(amount, std::move(receiveBlock));
}

std::string PXMReceiveLossProtectionAT::amountText(const std::string& amount) {
    // The amount is formatted first and signed after, so the sign stands before the currency
    // symbol, as in "+$12.50".
    return addSymbol(PXMMarketUtil::currencyString(amount));
}

// The width is asked for as a share of the screen's shorter side, so the fixed 280 is divided by
// it: on a 375 screen the share is about 0.747, which gives 280 again.
double PXMReceiveLossProtectionAT::widthAdaptePercent() const { return kWidth / zt_shorterSide(); }

void PXMReceiveLossProtectionAT::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    titleLabel_ = lossAlertLabel(BundleEx::localized("Loss_Protection"), 17, theme.titleColor);
    contentLabel_ = lossAlertLabel(amountText(amount_), 25, theme.increasePriceColor);
    button_ = createANormalStyleButtonWithTitle(BundleEx::localized("Btn_Receive_And_Trade"));
    addSubview(titleLabel_);
    addSubview(contentLabel_);
    addSubview(button_);
    ui::ConstraintMaker::makeConstraints(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kLossAlertSide);
        make.right().equalTo(*this).offset(-kLossAlertSide);
        make.top().equalTo(*this).offset(kLossAlertTitleTop);
        // 250 plus the two margins of 15 is exactly kWidth; change one of the three and the others
        // must follow, or the constraints conflict.
        make.width().equalTo(kLossAlertTitleWidth);
    });
    ui::ConstraintMaker::makeConstraints(*contentLabel_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*titleLabel_);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kLossAlertAmountTop);
    });
    ui::ConstraintMaker::makeConstraints(*button_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kLossAlertButtonSide);
        make.right().equalTo(*this).offset(-kLossAlertButtonSide);
        make.height().equalTo(kLossAlertButtonHeight);
        make.top().equalTo(ui::bottomAnchor(*contentLabel_)).offset(kLossAlertButtonTop);
        // Tying the button to the bottom edge closes the vertical chain: 28 + 34 + 48 + 42 + 30 =
        // 182 points plus the heights of the two labels.
        make.bottom().equalTo(*this).offset(-kLossAlertBottom);
    });
    // The block is read from the alert at the tap, and the handler holds the alert weakly because
    // the alert owns the button.
    handleButtonSingleTapEvent(*button_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMReceiveLossProtectionAT& self, auto&&...) {
                                   // The claim goes only once the alert is gone.
                                   self.doDismissAlertAndSheetView(self.receiveBlock_);
                               }));
}
