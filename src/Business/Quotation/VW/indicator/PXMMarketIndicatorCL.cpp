/*
 * Fills a table cell with one centred label and remembers the text and selected flag last given.
 * The label is made in pxm_initUI, so setText must not run before it. setSelectFlag paints the
 * background in both states, so a cell used again for another row keeps no old highlight.
 */
#include "Business/Quotation/VW/indicator/PXMMarketIndicatorCL.h"

#include "Extension/UILabel+Category.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"

namespace {

constexpr const char* kSelectedRowHex = "EEF1FA";
constexpr double kTitleInset = 5;

}  // namespace

void PXMMarketIndicatorCL::pxm_initUI() {
    PXMBaseTVCL::pxm_initUI();
    titleL_ = createACustomStyleLabelWithText("", ui::Font::system(15, ui::FontWeight::medium),
                                              PXMThemeManager::sharedManager().titleColor, ui::TextAlignment::center);
    // A long code shrinks to fit between the insets instead of being cut off.
    titleL_->setAdjustsFontSizeToFitWidth(true);
    contentView()->addSubview(titleL_);
    ui::ConstraintMaker::makeConstraints(*titleL_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*contentView()).offset(kTitleInset);
        make.right().equalTo(*contentView()).offset(-kTitleInset);
        make.top().bottom().equalTo(*contentView());
    });
}

void PXMMarketIndicatorCL::setText(const std::string& text) {
    text_ = text;
    titleL_->setText(text);
}

void PXMMarketIndicatorCL::setSelectFlag(bool selectFlag) {
    selectFlag_ = selectFlag;
    contentView()->setBackgroundColor(selectFlag ? *ui::Color::fromHex(kSelectedRowHex) : ui::Color::white());
}
