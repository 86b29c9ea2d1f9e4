/*
 * Lays out the footer and asks for the QR code of the link. The image view for the code is placed
 * at once but stays hidden, and it is revealed by the callback that delivers the image. A missing
 * link, an empty link or a null image therefore all end the same way, with the name alone.
 */
#include "Business/Quotation/VW/share/PXMShareLogoAndQrCodeView.h"

#include "Extension/UIImage+NEAQRCode.h"
#include "Extension/UILabel+Category.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"

namespace {

constexpr double kNameLeft = 16;
constexpr double kCodeRight = 15;
// Centres the code in the footer: (66 - 45) / 2 = 10.5.
constexpr double kCodeTop = 10.5;

}  // namespace

std::shared_ptr<PXMShareLogoAndQrCodeView> PXMShareLogoAndQrCodeView::initWithInviteUrl(
    const std::optional<std::string>& inviteUrl) {
    auto footer = std::make_shared<PXMShareLogoAndQrCodeView>(Key{});
    // Stored before the views are set up, since p_setupViews reads it to decide whether to make a
    // code.
    footer->inviteUrl_ = inviteUrl;
    footer->p_setupViews();
    return footer;
}

void PXMShareLogoAndQrCodeView::p_setupViews() {
    // Falls back to the bold system font of the same size when the named font can't be had.
    nameLabel_ = createACustomStyleLabelWithText(CommonKit::appName(), ui::Font::named("ArialRoundedMTBold", 18).value_or(ui::Font::system(18, ui::FontWeight::bold)),
                                                 PXMThemeManager::sharedManager().titleColor, ui::TextAlignment::center);
    addSubview(nameLabel_);
    ui::ConstraintMaker::makeConstraints(*nameLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kNameLeft);
        make.centerY().equalTo(*this);
    });
    codeView_ = std::make_shared<ui::ImageView>();
    addSubview(codeView_);
    ui::ConstraintMaker::makeConstraints(*codeView_, [&](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{kCodeSize, kCodeSize});
        make.right().equalTo(*this).offset(-kCodeRight);
        make.top().equalTo(*this).offset(kCodeTop);
    });
    // No link, no code: a code of nothing would send whoever scans it nowhere.
    codeView_->setHidden(true);
    if (!inviteUrl_ || inviteUrl_->empty()) return;
    // The callback holds the image view weakly, so a code still being made doesn't keep it alive
    // once the footer has gone.
    gd_QRCodeImageWithQRCodeImageSize(kCodeSize, ui::Color::black(), ui::Color::white(), nullptr, *inviteUrl_,
                                      [weak = std::weak_ptr<ui::ImageView>(codeView_)](ui::ImagePtr image) {
                                          const auto view = weak.lock();
                                          if (!view || !image) return;
                                          view->setImage(std::move(image));
                                          view->setHidden(false);
                                      });
}
