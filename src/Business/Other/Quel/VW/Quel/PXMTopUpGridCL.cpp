/*
 * Draws a grid tile as one bordered label filling the cell, with setSelectFlag as the single place
 * that colours its background, border and text.
 */
#include "Business/Other/Quel/VW/Quel/PXMTopUpGridCL.h"

#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

#include <cmath>

namespace {

constexpr double kMargins = 30 + 30 + 30;
constexpr double kTopUpGridCLCorner = 4;
constexpr double kSelectedAlpha = 0.1;
constexpr uint32_t kBorderRgb = 0xE5E5E5;

}  // namespace

ui::Size PXMTopUpGridCL::collectionViewCellItemSize() {
    // Rounding down keeps three tiles and the margins within the shorter side. At 375 the width is
    // (375 - 90) / 3 = 95; at 320 it is 76 instead of 76.67, which leaves 2 points over.
    return {std::floor((zt_shorterSide() - kMargins) / 3), kHeight};
}

void PXMTopUpGridCL::pxm_initUI() {
    textL_ = std::make_shared<ui::Label>();
    textL_->setTextAlignment(ui::TextAlignment::center);
    textL_->setFont(ui::Font::system(16, ui::FontWeight::bold));
    textL_->setNumberOfLines(0);
    textL_->layer()->setCornerRadius(kTopUpGridCLCorner);
    textL_->layer()->setBorderWidth(PXMThemeManager::sharedManager().separatorHeight);
    textL_->setClipsToBounds(true);
    pxm_addChildView(*contentView(), textL_);
    pxm_createMasonries(*textL_, [this](ui::ConstraintMaker& make) { make.edges().equalTo(*contentView()); });
    // Gives the new label its unselected colours. It has to come after textL_ is created, because
    // setSelectFlag uses the label unchecked.
    setSelectFlag(false);
}

void PXMTopUpGridCL::setSelectFlag(bool selectFlag) {
    selectFlag_ = selectFlag;
    const auto& theme = PXMThemeManager::sharedManager();
    textL_->setBackgroundColor(selectFlag ? theme.mainColor.withAlpha(kSelectedAlpha) : ui::Color::white());
    textL_->layer()->setBorderColor(selectFlag ? theme.mainColor : ui::Color::fromRgbValue(kBorderRgb));
    textL_->setTextColor(selectFlag ? theme.mainColor : theme.titleColor);
}

void PXMTopUpGridCL::setAttr(const ui::AttributedString& attr) { textL_->setAttributedText(attr); }
