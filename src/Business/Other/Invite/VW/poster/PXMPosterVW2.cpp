/*
 * Stacks a logo with the app's name, the welcome amount and two bulleted lines over its artwork.
 * setupViews makes the views after the base has run, with the amount taken from the record the
 * base holds. bulletLabel turns a localized text with marked words into a label that highlights
 * them. layoutSubviews works from top to bottom, each text starting below the measured end of the
 * one before, so longer translations push the later lines down.
 */
#include "Business/Other/Invite/VW/poster/PXMPosterVW2.h"

#include "Extension/NSMutableAttributedString+Kelvaro.h"
#include "Extension/NSString+Format.h"
#include "Info/BundleEx.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/BitmapContext.h"
#include "ui/text/TextAttachment.h"

namespace {

constexpr double kPoster2Side = 19;
constexpr double kPoster2LogoTop = 30;
constexpr double kPoster2LogoSide = 36;
constexpr double kPoster2NameGap = 6;
constexpr double kPoster2AmountGap = 28;
constexpr double kPoster2FirstLineGap = 20;
constexpr double kPoster2SecondLineGap = 15;
constexpr double kPoster2BulletSide = 6;
constexpr const char* kPoster2TextRgb = "001a42";

// The result of fromHex is dereferenced without a test, so the constant has to stay a valid hex
// colour.
ui::Color poster2TextColor() { return *ui::Color::fromHex(kPoster2TextRgb); }

// The square bullet of the two lines, raised 2 points above the baseline.
ui::AttributedString poster2Bullet() {
    const auto square = ui::BitmapContext::render({kPoster2BulletSide, kPoster2BulletSide}, 3,
                                                  [](ui::GraphicsContext& context) {
                                                      context.setFillColor(poster2TextColor());
                                                      context.fillRect({0, 0, kPoster2BulletSide, kPoster2BulletSide});
                                                  });
    // The bullet is an image inside the text, so it moves with the first line and needs no view or
    // layout of its own.
    return ui::AttributedString::attachment(
        ui::TextAttachment::image(square, {0, 2, kPoster2BulletSide, kPoster2BulletSide}));
}

}  // namespace

std::string PXMPosterVW2::amountText(const std::optional<std::string>& totalWelcomeBonus) {
    // The currency is added here, after whatever currencyString answers, and so also follows the
    // text for a missing amount.
    return PXMMarketUtil::currencyString(totalWelcomeBonus, "--", "") + " USD";
}

std::shared_ptr<ui::Label> PXMPosterVW2::bulletLabel(const std::string& key) const {
    const std::string localized = BundleEx::localized(key);
    ui::TextAttributes base;
    base.font = ui::Font::system(15, ui::FontWeight::semibold);
    base.foregroundColor = poster2TextColor();
    ui::AttributedString text = poster2Bullet();
    // The text shown has its marks removed, while the loop below takes the marked words from the
    // localized string, which still has them. Looking them up in the stripped text would find
    // nothing to highlight.
    text.append(ui::AttributedString(" " + CommonKit::removeImportantTagIn(localized), base));
    ui::TextAttributes marked;
    marked.foregroundColor = ui::Color::fromHex("004EFF");
    marked.font = CommonKit::numberFontWithFontName("Roboto-Bold", 22);
    // Each marked word is matched by its text and gets a new colour and a larger font; the words
    // around it keep base. A text without marks leaves the loop idle and stays in one style.
    for (const auto& word : CommonKit::findImportantTextIn(localized)) changeWithText(text, word, marked);
    auto label = std::make_shared<ui::Label>();
    label->setNumberOfLines(0);
    label->setFont(*base.font);
    label->setTextColor(poster2TextColor());
    label->setAttributedText(text);
    return label;
}

void PXMPosterVW2::setupViews() {
    // Has to come first: it creates the image view used next, and it adds the artwork before the
    // logo and texts that lie over it.
    PXMPosterVW::setupViews();
    mainImageView()->setImage(ui::Image::named("icon_poster_2"));
    logoImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_logo_new"));
    addSubview(logoImageView_);
    appNameLabel_ = std::make_shared<ui::Label>();
    appNameLabel_->setText(CommonKit::appName());
    appNameLabel_->setFont(CommonKit::numberFontWithFontName("ArialRoundedMTBold", 20));
    appNameLabel_->setTextColor(*ui::Color::fromHex("001B45"));
    addSubview(appNameLabel_);
    label1_ = std::make_shared<ui::Label>();
    label1_->setNumberOfLines(0);
    label1_->setFont(CommonKit::numberFontWithFontName("HarmonyOS_Sans_Bold", 27));
    label1_->setTextColor(poster2TextColor());
    label1_->setText(stringWithFormat(BundleEx::localized("Poster_New_Can_Get"), {amountText(totalWelcomeBonus())}));
    addSubview(label1_);
    label2_ = bulletLabel("Poster_Low_Margin");
    addSubview(label2_);
    label3_ = bulletLabel("Poster_High_Leverage");
    addSubview(label3_);
}

void PXMPosterVW2::layoutSubviews() {
    PXMPosterVW::layoutSubviews();
    logoImageView_->setFrame({kPoster2Side, kPoster2LogoTop, kPoster2LogoSide, kPoster2LogoSide});
    const double nameLeft = kPoster2Side + kPoster2LogoSide + kPoster2NameGap;
    // The name may use what remains to the right margin: it starts at 19 + 36 + 6 = 61, which
    // leaves 325 - 61 - 19 = 245.
    const ui::Size name = appNameLabel_->sizeThatFits({bounds().size.width - nameLeft - kPoster2Side, 0});
    appNameLabel_->setFrame(
        {nameLeft, kPoster2LogoTop + (kPoster2LogoSide - name.height) / 2, name.width, name.height});
    // The amount starts at 30 + 36 + 28 = 94. If it is 64 high it ends at 158, and the first
    // bulleted line starts at 178.
    const double amountBottom =
        placeLabel(*label1_, kPoster2Side, kPoster2Side, kPoster2LogoTop + kPoster2LogoSide + kPoster2AmountGap);
    const double marginBottom = placeLabel(*label2_, kPoster2Side, kPoster2Side, amountBottom + kPoster2FirstLineGap);
    // The last label's bottom edge is not needed, as nothing is placed under it.
    placeLabel(*label3_, kPoster2Side, kPoster2Side, marginBottom + kPoster2SecondLineGap);
}
