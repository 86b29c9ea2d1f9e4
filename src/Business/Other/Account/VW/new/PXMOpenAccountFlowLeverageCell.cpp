#include "Business/Other/Account/VW/new/PXMOpenAccountFlowLeverageCell.h"

#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kLeverageTileMargins = 40;
constexpr double kLeverageTileGaps = 30;
constexpr double kLeverageTileHeight = 40;
constexpr double kLeverageTileFont = 17;
constexpr double kLeverageTileCorner = 4;
constexpr uint32_t kLeverageTileTextRgb = 0x758391;
constexpr uint32_t kLeverageTileFillRgb = 0xF5F5F5;
constexpr uint32_t kLeverageTileSelectedRgb = 0xECF0FA;

}  // namespace

ui::Size PXMOpenAccountFlowLeverageCell::collectionViewCellItemSize() {
    return {(zt_shorterSide() - kLeverageTileMargins - kLeverageTileGaps) / 3 - 1, kLeverageTileHeight};
}

void PXMOpenAccountFlowLeverageCell::pxm_initUI() {
    PXMBaseCVCL::pxm_initUI();
    contentView()->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    textLabel_ = std::make_shared<ui::Label>();
    textLabel_->setFont(ui::Font::system(kLeverageTileFont, ui::FontWeight::medium));
    textLabel_->setTextAlignment(ui::TextAlignment::center);
    textLabel_->setBackgroundColor(ui::Color::fromRgbValue(kLeverageTileFillRgb));
    textLabel_->layer()->setCornerRadius(kLeverageTileCorner);
    textLabel_->layer()->setBorderWidth(1);
    textLabel_->setClipsToBounds(true);
    pxm_addChildView(*contentView(), textLabel_);
    pxm_createMasonries(*textLabel_, [this](ui::ConstraintMaker& make) { make.edges().equalTo(*contentView()); });
    setSelectFlag(false);
}

void PXMOpenAccountFlowLeverageCell::setText(const std::string& text) { textLabel_->setText(text); }

void PXMOpenAccountFlowLeverageCell::setSelectFlag(bool selected) {
    selectFlag_ = selected;
    const auto& theme = PXMThemeManager::sharedManager();
    const ui::Color fill = ui::Color::fromRgbValue(kLeverageTileFillRgb);
    contentView()->setBackgroundColor(selected ? ui::Color::fromRgbValue(kLeverageTileSelectedRgb) : fill);
    textLabel_->layer()->setBorderColor(selected ? theme.mainColor : fill);
    textLabel_->setTextColor(selected ? theme.mainColor : ui::Color::fromRgbValue(kLeverageTileTextRgb));
}
