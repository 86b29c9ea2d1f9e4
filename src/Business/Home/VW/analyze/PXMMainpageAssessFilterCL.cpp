/*
 * Draws one category chip and tells the strip how large it must be. pxm_initUI builds the label,
 * which setModel and setSelectFlag then write to, so it has to run before either of them. Text and
 * selection are set separately, and a reused chip needs both calls.
 */
#include "Business/Home/VW/analyze/PXMMainpageAssessFilterCL.h"

#include "Extension/NSString+TextSize.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

#include <limits>

namespace {

constexpr const char* kAssessChipSelectedRgb = "FBF6F6";
constexpr double kAssessChipMeasureHeight = 24;
constexpr double kAssessChipPadding = 16;

}  // namespace

ui::Size PXMMainpageAssessFilterCL::itemSizeWithModel(const PXMCategoryDTO& model) {
    // The unbounded width keeps the name on one line, so the measured width is that of the whole
    // text.
    const ui::Size room{std::numeric_limits<float>::max(), kAssessChipMeasureHeight};
    // A name measuring 30 wide gives a chip of 30 + 1 + 16 = 47 by 20.
    const double text = boundingRectWithfont(model.categoryName.value_or(""), ui::Font::system(12), room).width;
    return {text + 1 + kAssessChipPadding, kHeight};
}

void PXMMainpageAssessFilterCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    contentView()->layer()->setCornerRadius(2);
    contentView()->setClipsToBounds(true);
    contentView()->setBackgroundColor(theme.backgroundColor);
    textL_ = std::make_shared<ui::Label>();
    textL_->setFont(ui::Font::system(13, ui::FontWeight::medium));
    textL_->setTextAlignment(ui::TextAlignment::center);
    textL_->setTextColor(theme.lightTitleColor);
    contentView()->addSubview(textL_);
}

void PXMMainpageAssessFilterCL::layoutSubviews() {
    PXMBaseCVCL::layoutSubviews();
    textL_->setFrame(contentView()->bounds());
}

void PXMMainpageAssessFilterCL::setModel(const PXMCategoryDTO& model) {
    model_ = model;
    textL_->setText(model_.categoryName.value_or(""));
}

void PXMMainpageAssessFilterCL::setSelectFlag(bool selectFlag) {
    selectFlag_ = selectFlag;
    const auto& theme = PXMThemeManager::sharedManager();
    textL_->setTextColor(selectFlag ? theme.mainColor : theme.lightTitleColor);
    // The parsed colour is dereferenced unchecked, so the constant must stay a valid hex colour.
    contentView()->setBackgroundColor(selectFlag ? *ui::Color::fromHex(kAssessChipSelectedRgb) : theme.backgroundColor);
}
