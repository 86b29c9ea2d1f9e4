/*
 * Puts a multi-line hint under the field that the base row builds, and works out how tall the row
 * must be to hold it. The height comes from a static method, so a table can ask for it before a
 * row exists, and it has to be given the same text that setBottomText later shows. The hint's
 * colour alone carries the error state.
 */
#include "Business/Other/Withdraw/VW/Auth/PXMCashOutAuthInputBottomTextCL.h"

#include "Business/Common/TextFieldAnimation/PXMTextFieldAnimationVW.h"
#include "Extension/NSString+TextSize.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"

#include <limits>

namespace {

// The field ends at 6 + 43 = 49, so the hint starts at 51. A hint measured at 24 gives a row of 55
// + 24 + 3 = 82 and ends at 75, which leaves 7 points below it.
constexpr double kBottomTextTop = 2;
constexpr double kBottomTextExtra = 1 + 2;

}  // namespace

double PXMCashOutAuthInputBottomTextCL::calculateRowHeightWithBottomText(const std::string& bottomText) {
    // This must stay the width the label gets from its constraints, or the text would wrap
    // differently from what was measured.
    const double width = cardWidth() - 2 * PXMThemeManager::sharedManager().xPadding;
    const double measured = boundingRectWithfont(bottomText, ui::Font::system(kHintFontSize),
                                                 {width, std::numeric_limits<double>::max()})
                                .height;
    return PXMCashOutAuthInputNormalCL::tableViewRowHeight() + measured + kBottomTextExtra;
}

void PXMCashOutAuthInputBottomTextCL::pxm_initUI() {
    PXMCashOutAuthInputNormalCL::pxm_initUI();
    bottomTextL_ = createACustomStyleLabelWithText(std::nullopt, ui::Font::system(kHintFontSize),
                                                   PXMThemeManager::sharedManager().subtitleColor,
                                                   ui::TextAlignment::left);
    // Zero means no line limit, so the label can wrap as the measurement assumes.
    bottomTextL_->setNumberOfLines(0);
    pxm_addChildView(*contentView(), bottomTextL_);
    const auto& field = animationView();
    pxm_createMasonries(*bottomTextL_, [&field](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*field);
        make.top().equalTo(ui::bottomAnchor(*field)).offset(kBottomTextTop);
    });
}

void PXMCashOutAuthInputBottomTextCL::setBottomText(const std::string& bottomText) {
    bottomText_ = bottomText;
    bottomTextL_->setText(bottomText);
}

void PXMCashOutAuthInputBottomTextCL::showRedText() {
    bottomTextL_->setTextColor(PXMThemeManager::sharedManager().errorTipColor);
}

void PXMCashOutAuthInputBottomTextCL::showGreyText() {
    bottomTextL_->setTextColor(PXMThemeManager::sharedManager().subtitleColor);
}

// The base row calls this before the model's handler, so a handler that finds the new text wrong
// can call showRedText and the red stays.
void PXMCashOutAuthInputBottomTextCL::textChangedPreviewAction() {
    PXMCashOutAuthInputNormalCL::textChangedPreviewAction();
    showGreyText();
}
