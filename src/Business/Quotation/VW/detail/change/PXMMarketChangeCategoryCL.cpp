/*
 * Measures, builds and fills one category chip. The size functions and the label take the same
 * font from chipFont, so a measured width fits the text that is drawn. pxm_initUI has to run
 * before a model is set, because both setters write straight to the label and the dot it creates.
 * Each setter leaves text colour and dot to showSelection.
 */
#include "Business/Quotation/VW/detail/change/PXMMarketChangeCategoryCL.h"

#include "Business/Quotation/Model/PXMCategorySymbolDTO.h"
#include "Extension/NSString+TextSize.h"
#include "Extension/UILabel+Category.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/view/Layer.h"

#include <limits>

namespace {

// In a chip of 24 the title takes the upper 17 and the dot the lowest 4, which leaves a gap of 3
// between them.
constexpr double kTitleHeight = 17;
constexpr double kDotSize = 4;
constexpr double kNormalWidthExtra = 1;
// A fixed allowance: the count itself is not measured, so "(7)" and "(120)" get the same 25, and
// an unselected chip gets it too.
constexpr double kCountWidthExtra = 25;

ui::Font chipFont() { return ui::Font::system(13, ui::FontWeight::medium); }

double measuredNameWidth(const PXMCategorySymbolDTO& model) {
    // The huge width keeps the name on one line; a real limit could wrap it and give a width that
    // is too small.
    const ui::Size unbounded{std::numeric_limits<float>::max(), PXMMarketChangeCategoryCL::kChipHeight};
    return boundingRectWithfont(model.categoryName.value_or(""), chipFont(), unbounded).width;
}

}  // namespace

ui::Size PXMMarketChangeCategoryCL::calculateNormalSizeWithModel(const PXMCategorySymbolDTO& model) {
    return {measuredNameWidth(model) + kNormalWidthExtra, kChipHeight};
}

ui::Size PXMMarketChangeCategoryCL::calculateSizeWithModel(const PXMCategorySymbolDTO& model) {
    return {measuredNameWidth(model) + kCountWidthExtra, kChipHeight};
}

void PXMMarketChangeCategoryCL::pxm_initUI() {
    PXMBaseCVCL::pxm_initUI();
    const auto& theme = PXMThemeManager::sharedManager();
    titleL_ = createACustomStyleLabelWithText("", chipFont(), theme.titleColor, ui::Color::clear(),
                                              ui::TextAlignment::center);
    dotView_ = std::make_shared<ui::View>();
    dotView_->setBackgroundColor(theme.mainColor);
    dotView_->layer()->setCornerRadius(kDotSize / 2);
    dotView_->setClipsToBounds(true);
    ui::View& content = *contentView();
    content.addSubview(titleL_);
    content.addSubview(dotView_);
    ui::ConstraintMaker::makeConstraints(*titleL_, [&](ui::ConstraintMaker& make) {
        make.left().right().top().equalTo(content);
        make.height().equalTo(kTitleHeight);
    });
    ui::ConstraintMaker::makeConstraints(*dotView_, [&](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{kDotSize, kDotSize});
        make.centerX().bottom().equalTo(content);
    });
}

void PXMMarketChangeCategoryCL::setNormalModel(std::shared_ptr<PXMCategorySymbolDTO> model) {
    normalModel_ = std::move(model);
    // A null model is stored, but the chip goes on showing its former text and dot.
    if (!normalModel_) return;
    titleL_->setText(normalModel_->categoryName.value_or(""));
    showSelection(normalModel_->selectFlag);
}

void PXMMarketChangeCategoryCL::setModel(std::shared_ptr<PXMCategorySymbolDTO> model) {
    model_ = std::move(model);
    if (!model_) return;
    const std::string name = model_->categoryName.value_or("");
    // With 12 symbols, a category named "Metals" reads "Metals(12)" when selected and "Metals"
    // otherwise.
    titleL_->setText(model_->selectFlag ? name + "(" + std::to_string(model_->symbolList.size()) + ")" : name);
    showSelection(model_->selectFlag);
}

void PXMMarketChangeCategoryCL::showSelection(bool selected) {
    const auto& theme = PXMThemeManager::sharedManager();
    titleL_->setTextColor(selected ? theme.titleColor : theme.subtitleColor);
    dotView_->setHidden(!selected);
}
