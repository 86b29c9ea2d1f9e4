/*
 * Builds a two-label row and passes text and colour through to it. init creates the labels before
 * it returns the row; from then on each setter keeps its value in a member and shows it on the
 * label, so the getters answer without asking the label.
 */
#include "Business/Quotation/VW/detail/PXMNewHorizonDetailHeaderAlignLabelView.h"

#include "Extension/UILabel+Category.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"

namespace {

// A price wider than its place shrinks down to this share of its font
// rather than lose digits: a cut price reads as another price.
constexpr double kAlignPriceMinimumScale = 0.5;

}  // namespace

// The constructor creates no labels, so setupViews has to run before any setter, as the setters
// dereference them.
std::shared_ptr<PXMNewHorizonDetailHeaderAlignLabelView> PXMNewHorizonDetailHeaderAlignLabelView::init() {
    auto pair = std::make_shared<PXMNewHorizonDetailHeaderAlignLabelView>(Key{});
    pair->setupViews();
    return pair;
}

void PXMNewHorizonDetailHeaderAlignLabelView::setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    textColor_ = theme.titleColor;
    titleL_ = createACustomStyleLabelWithText("", ui::Font::system(15), theme.subtitleColor, ui::TextAlignment::right);
    priceL_ = createACustomStyleLabelWithText("", ui::Font::system(15), theme.titleColor, ui::TextAlignment::left);
    priceL_->setAdjustsFontSizeToFitWidth(true);
    priceL_->setMinimumScaleFactor(kAlignPriceMinimumScale);
    addSubview(titleL_);
    addSubview(priceL_);
    ui::ConstraintMaker::makeConstraints(*titleL_, [&](ui::ConstraintMaker& make) {
        make.left().top().bottom().equalTo(*this);
    });
    // The title has no width of its own. In a row 148 points wide the price takes the last 60, the
    // gap 5 and the title the remaining 83.
    ui::ConstraintMaker::makeConstraints(*priceL_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*titleL_)).offset(kGap);
        make.right().top().bottom().equalTo(*this);
        make.width().equalTo(kPriceWidth);
    });
}

void PXMNewHorizonDetailHeaderAlignLabelView::setTitle(const std::string& title) {
    title_ = title;
    titleL_->setText(title);
}

void PXMNewHorizonDetailHeaderAlignLabelView::setPrice(const std::string& price) {
    price_ = price;
    priceL_->setText(price);
}

// Before the first call the colour is the theme's title colour, stored by setupViews to match the
// label.
void PXMNewHorizonDetailHeaderAlignLabelView::setTextColor(const ui::Color& color) {
    textColor_ = color;
    priceL_->setTextColor(color);
}
