/*
 * Puts the amount and the bonus title into one attributed string, so a single label shows both,
 * and sets a second label with fixed text under it. setupViews builds the labels after the base
 * class has done its own set-up; layoutSubviews places them from top to bottom.
 */
#include "Business/Other/Invite/VW/poster/PXMPosterVW3.h"

#include "Extension/NSMutableAttributedString+Kelvaro.h"
#include "Extension/NSString+Kelvaro.h"
#include "Info/BundleEx.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"

namespace {

constexpr double kPoster3Side = 20;
constexpr double kPoster3Top = 52;
constexpr double kPoster3PromiseGap = 20;
// The promises are the same in every language.
constexpr const char* kPoster3Promises = "Act on opportunity / Analyze with precision / Maximize your Assets";

}  // namespace

std::string PXMPosterVW3::amountText(const std::optional<std::string>& totalWelcomeBonus) {
    // The amount is neither parsed nor rounded: "1000.50" gives "$1000.50", and an empty string
    // gives a bare "$" just as a missing one does.
    return "$" + totalWelcomeBonus.value_or("");
}

void PXMPosterVW3::setupViews() {
    PXMPosterVW::setupViews();
    mainImageView()->setImage(ui::Image::named("icon_poster_3"));
    // Kept in a variable because the text appended below and the text handed to changeWithText
    // must be the same, upper case included, for the style to land on the title.
    const std::string title = uppercaseString(BundleEx::localized("Home_Novice_Bonus"));
    ui::AttributedString text(amountText(totalWelcomeBonus()) + "\n" + title);
    ui::TextAttributes titleStyle;
    titleStyle.font = ui::Font::system(22, ui::FontWeight::heavy);
    titleStyle.foregroundColor = ui::Color::white();
    changeWithText(text, title, titleStyle);
    label_ = std::make_shared<ui::Label>();
    label_->setFont(ui::Font::system(45, ui::FontWeight::heavy));
    label_->setTextColor(*ui::Color::fromHex("FFD14D"));
    label_->setTextAlignment(ui::TextAlignment::center);
    label_->setNumberOfLines(0);
    label_->setAdjustsFontSizeToFitWidth(true);
    label_->setAttributedText(text);
    addSubview(label_);

    ui::ParagraphStyle spaced;
    spaced.alignment = ui::TextAlignment::center;
    spaced.lineSpacing = 5;
    ui::TextAttributes promises;
    promises.paragraphStyle = spaced;
    label1_ = std::make_shared<ui::Label>();
    label1_->setFont(ui::Font::system(13, ui::FontWeight::medium));
    label1_->setTextColor(ui::Color::white());
    label1_->setTextAlignment(ui::TextAlignment::center);
    label1_->setNumberOfLines(0);
    label1_->setAttributedText(ui::AttributedString(kPoster3Promises, promises));
    addSubview(label1_);
}

void PXMPosterVW3::layoutSubviews() {
    PXMPosterVW::layoutSubviews();
    // The first label's bottom edge fixes the second one's top: a bottom of 160 puts the promises
    // at 180.
    const double bottom = placeLabel(*label_, kPoster3Side, kPoster3Side, kPoster3Top);
    placeLabel(*label1_, kPoster3Side, kPoster3Side, bottom + kPoster3PromiseGap);
}
