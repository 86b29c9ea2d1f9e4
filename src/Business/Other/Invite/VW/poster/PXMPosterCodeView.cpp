/*
 * Builds the poster footer from the signed-in user's data and draws the invite link as a QR code.
 * create sets up the subviews once with the user's texts and a default title; setLink and setTitle
 * may then replace the code and the title. The code arrives through a callback that does not keep
 * the footer alive. layoutSubviews fixes the avatar at the left and the code at the right, and
 * gives the texts the space between them.
 */
#include "Business/Other/Invite/VW/poster/PXMPosterCodeView.h"

#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/NSMutableAttributedString+Kelvaro.h"
#include "Extension/NSString+Format.h"
#include "Extension/UIImage+NEAQRCode.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/WeakSelf.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kPosterAvatarSide = 38;
constexpr double kPosterAvatarLeft = 12;
constexpr double kPosterCodeSide = 48;
constexpr double kPosterCodeRight = 15;
constexpr double kPosterTextGap = 8;
constexpr double kPosterNameHeight = 19;
constexpr double kPosterTitleGap = 4;
constexpr const char* kPosterMaskedPhoneRgb = "972712";

}  // namespace

std::shared_ptr<PXMPosterCodeView> PXMPosterCodeView::create() {
    auto footer = std::make_shared<PXMPosterCodeView>();
    footer->p_setupViews();
    return footer;
}

void PXMPosterCodeView::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setFrame({0, 0, kWidth, kHeight});
    setBackgroundColor(ui::Color::clear());
    backgroundImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_invite_share_sawtooth_bg"));
    addSubview(backgroundImageView_);

    const auto user = PXMUserManager::sharedManager().user();
    avatarImageView_ = std::make_shared<ui::ImageView>();
    avatarImageView_->setContentMode(ui::ContentMode::scaleAspectFill);
    avatarImageView_->setClipsToBounds(true);
    // Half the side as radius, together with the clipping above, turns the square photo into a
    // circle.
    avatarImageView_->layer()->setCornerRadius(kPosterAvatarSide / 2);
    // With nobody signed in there is no photo address to pass, and the default picture is given as
    // the placeholder.
    ui::setRemoteImage(avatarImageView_, user ? user->profilePhoto : std::nullopt,
                       ui::Image::named("icon_default_profile_photo"));
    addSubview(avatarImageView_);

    container_ = std::make_shared<ui::View>();
    addSubview(container_);
    nameLabel_ = std::make_shared<ui::Label>();
    nameLabel_->setFont(ui::Font::system(16, ui::FontWeight::medium));
    nameLabel_->setTextColor(theme.titleColor);
    // A long nickname with the number shrinks rather than losing the number's end.
    nameLabel_->setAdjustsFontSizeToFitWidth(true);
    nameLabel_->setMinimumScaleFactor(0.6);
    // A missing user or number reaches the formatter as an empty string, so the label is built the
    // same way in each case.
    const std::string masked = CommonKit::phoneMarkedFormatterWith(user && user->mobile ? *user->mobile : "");
    ui::AttributedString name((user && user->nickname ? *user->nickname : "") + " " + masked);
    ui::TextAttributes phone;
    phone.foregroundColor = ui::Color::fromHex(kPosterMaskedPhoneRgb);
    // Recolours the part of the name that matches the masked number. It has to be given the very
    // string joined in above; the nickname keeps the label's colour, as phone sets nothing but a
    // foreground colour.
    changeWithText(name, masked, phone);
    nameLabel_->setAttributedText(name);
    container_->addSubview(nameLabel_);

    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setFont(ui::Font::system(12));
    titleLabel_->setTextColor(theme.lightTitleColor);
    titleLabel_->setNumberOfLines(2);
    // Stands until setTitle replaces it. The app's name fills the placeholder in the localized
    // text.
    titleLabel_->setText("🎉" + stringWithFormat(BundleEx::localized("Poster_Share_Title"), {CommonKit::appName()}));
    container_->addSubview(titleLabel_);

    codeImageView_ = std::make_shared<ui::ImageView>();
    // The background gives the code a visible frame while it has no image.
    codeImageView_->setBackgroundColor(theme.backgroundColor);
    addSubview(codeImageView_);
}

void PXMPosterCodeView::setLink(const std::string& link) {
    // The old code is taken away first, so a poster never shows the former link's code while the
    // new one is being drawn.
    codeImageView_->setImage(nullptr);
    const auto& theme = PXMThemeManager::sharedManager();
    gd_QRCodeImageWithQRCodeImageSize(kPosterCodeSide, ui::Color::black(), theme.backgroundColor, nullptr, link,
                                      core::weakCallback(this, [](PXMPosterCodeView& self, const ui::ImagePtr& code) {
                                          self.codeImageView_->setImage(code);
                                      }));
}

void PXMPosterCodeView::setTitle(const std::string& title) { titleLabel_->setText(title); }

void PXMPosterCodeView::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Size size = bounds().size;
    backgroundImageView_->setFrame(bounds());
    const double avatarTop = (size.height - kPosterAvatarSide) / 2;
    avatarImageView_->setFrame({kPosterAvatarLeft, avatarTop, kPosterAvatarSide, kPosterAvatarSide});
    codeImageView_->setFrame(
        {size.width - kPosterCodeRight - kPosterCodeSide, (size.height - kPosterCodeSide) / 2, kPosterCodeSide, kPosterCodeSide});
    const double left = kPosterAvatarLeft + kPosterAvatarSide + kPosterTextGap;
    // At the full 325 width the code starts at 325 - 15 - 48 = 262 and the texts at 12 + 38 + 8 =
    // 58, which leaves them 262 - 8 - 58 = 196.
    const double width = codeImageView_->frame().minX() - kPosterTextGap - left;
    // Measured at the width the label gets, so that a title of one line and one of two both keep
    // the block centred.
    const double title = titleLabel_->sizeThatFits({width, 0}).height;
    const double height = kPosterNameHeight + kPosterTitleGap + title;
    // Centres the two texts on the avatar's middle. At height 96 that is 29 + 19 = 48: a title 15
    // high makes a block of 38 starting at 29, and one 30 high a block of 53 starting at 21.5.
    container_->setFrame({left, avatarTop + kPosterAvatarSide / 2 - height / 2, width, height});
    nameLabel_->setFrame({0, 0, width, kPosterNameHeight});
    titleLabel_->setFrame({0, kPosterNameHeight + kPosterTitleGap, width, title});
}
