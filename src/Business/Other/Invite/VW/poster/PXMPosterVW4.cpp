/*
 * Turns the bonus into a whole-dollar figure, formats it into a localized sentence and colours
 * just that figure red, with a second label for the gifts below. setupViews calls amountText once
 * and uses its result twice; layoutSubviews stacks the two labels, the lower one starting from the
 * bottom of the upper.
 */
#include "Business/Other/Invite/VW/poster/PXMPosterVW4.h"

#include "Extension/NSMutableAttributedString+Kelvaro.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/NSString+Format.h"
#include "Info/BundleEx.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"

namespace {

constexpr double kPoster4Left = 15;
constexpr double kPoster4AmountRight = 45;
constexpr double kPoster4GiftsRight = 15;
constexpr double kPoster4Top = 35;
constexpr double kPoster4GiftsGap = 6;
constexpr const char* kPoster4TextRgb = "560E09";

}  // namespace

std::string PXMPosterVW4::amountText(const std::optional<std::string>& totalWelcomeBonus) {
    // A missing amount, an empty one and one with "null" anywhere in it are replaced by "0" before
    // the arithmetic.
    const bool usable = totalWelcomeBonus && !totalWelcomeBonus->empty() &&
                        totalWelcomeBonus->find("null") == std::string::npos;
    // Adding "0" leaves the value as it is; the call is made for its last argument, which asks for
    // 0 decimals, so "99.5" comes back as "100".
    const auto whole = calculateTwoPriceOperationWithType(PXMPriceOperationType::Add, std::string("0"),
                                                          usable ? *totalWelcomeBonus : std::string("0"), 0);
    // An absent result or the text "NaN" also ends as "$0", so neither reaches the poster.
    return "$" + (whole && *whole != "NaN" ? *whole : std::string("0"));
}

void PXMPosterVW4::setupViews() {
    PXMPosterVW::setupViews();
    mainImageView()->setImage(ui::Image::named("icon_poster_4"));
    const std::string amount = amountText(totalWelcomeBonus());
    ui::ParagraphStyle spaced;
    spaced.lineSpacing = 5;
    ui::TextAttributes base;
    base.paragraphStyle = spaced;
    ui::AttributedString text(stringWithFormat(BundleEx::localized("Poster_New_Can_Get"), {amount}), base);
    ui::TextAttributes red;
    red.foregroundColor = ui::Color::fromHex("B80506");
    // The amount must be the very string formatted in above, dollar sign included, or the red
    // would not find its place.
    changeWithText(text, amount, red);
    label1_ = std::make_shared<ui::Label>();
    label1_->setFont(ui::Font::system(30, ui::FontWeight::heavy));
    label1_->setTextColor(*ui::Color::fromHex(kPoster4TextRgb));
    label1_->setNumberOfLines(2);
    label1_->setAdjustsFontSizeToFitWidth(true);
    label1_->setAttributedText(text);
    addSubview(label1_);
    label4_ = std::make_shared<ui::Label>();
    label4_->setFont(ui::Font::system(14, ui::FontWeight::medium));
    label4_->setTextColor(*ui::Color::fromHex(kPoster4TextRgb));
    label4_->setNumberOfLines(0);
    label4_->setText(BundleEx::localized("Poster_Extra_Gifts"));
    addSubview(label4_);
}

void PXMPosterVW4::layoutSubviews() {
    PXMPosterVW::layoutSubviews();
    const double bottom = placeLabel(*label1_, kPoster4Left, kPoster4AmountRight, kPoster4Top);
    placeLabel(*label4_, kPoster4Left, kPoster4GiftsRight, bottom + kPoster4GiftsGap);
}
