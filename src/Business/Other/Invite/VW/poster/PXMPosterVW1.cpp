/*
 * Puts one centred label over its artwork, with the three trading terms joined into a single
 * attributed text. setupViews composes the text once from localized strings; layoutSubviews gives
 * the label its width and fitting height through the base's placeLabel.
 */
#include "Business/Other/Invite/VW/poster/PXMPosterVW1.h"

#include "Extension/NSString+Kelvaro.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"

#include <algorithm>

namespace {

constexpr double kPoster1Side = 19;
constexpr double kPoster1Top = 60;

}  // namespace

void PXMPosterVW1::setupViews() {
    // The base has to run first, as it creates the image view used on the next line.
    PXMPosterVW::setupViews();
    mainImageView()->setImage(ui::Image::named("icon_poster_1"));
    ui::ParagraphStyle centred;
    centred.alignment = ui::TextAlignment::center;
    centred.lineSpacing = 5;
    ui::TextAttributes base;
    base.font = ui::Font::system(24, ui::FontWeight::heavy);
    base.foregroundColor = PXMThemeManager::sharedManager().themeTextColor;
    base.paragraphStyle = centred;
    // Both variants start as copies of base, so they keep its centring and line spacing and differ
    // just in colour or font.
    ui::TextAttributes gold = base;
    gold.foregroundColor = ui::Color::fromHex("FFC87F");
    ui::TextAttributes small = base;
    small.font = ui::Font::system(14, ui::FontWeight::medium);

    std::string spreads = BundleEx::localized("Poster_Low_Spreads1");
    // Line breaks inside the localized text are removed, so that the spreads follow the fee and
    // comma as running text. The one break put in here comes before the profits line.
    std::erase(spreads, '\n');
    ui::AttributedString text(BundleEx::localized("Poster_No_Fee") + BundleEx::localized("Common_Comma_Join"), base);
    text.append(toAttrMWith(spreads, base, gold));
    text.append(ui::AttributedString("\n" + BundleEx::localized("Poster_High_Profits"), small));

    label1_ = std::make_shared<ui::Label>();
    label1_->setNumberOfLines(0);
    label1_->setAttributedText(text);
    addSubview(label1_);
}

void PXMPosterVW1::layoutSubviews() {
    PXMPosterVW::layoutSubviews();
    placeLabel(*label1_, kPoster1Side, kPoster1Side, kPoster1Top);
}
