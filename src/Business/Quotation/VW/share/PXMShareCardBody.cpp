/*
 * Builds the inside of a share card inside a view handed in by the caller. The size is worked out
 * first from the picture's height, and both the constraints and the card's final frame use that
 * one value. The picture is pinned between the title band and the footer, so it takes up the
 * height left between them.
 */
#include "Business/Quotation/VW/share/PXMShareCardBody.h"

#include "Business/Quotation/VW/share/PXMShareLogoAndQrCodeView.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Kelvaro.h"
#include "ui/controls/ImageView.h"
#include "ui/layout/ConstraintMaker.h"

namespace {

constexpr double kShareCardBodyCornerRadius = 5;

}  // namespace

double PXMShareCardBody::scale() {
    // A shorter side of 400 gives 350 / 400 = 0.875.
    const double shorter = zt_shorterSide();
    return (shorter - kCardMargin) / shorter;
}

ui::Size PXMShareCardBody::cardSize(double pictureHeight) {
    // The footer is added after the scaling because it keeps its height on every screen: a shorter
    // side of 400 and a picture 756 high give 350 by (44 + 756) × 0.875 + 66 = 766.
    return {zt_shorterSide() - kCardMargin, (kTitleBandHeight + pictureHeight) * scale() + PXMShareLogoAndQrCodeView::kHeight};
}

PXMShareCardBody::PXMShareCardBody(ui::View& card, const ui::ImagePtr& picture,
                                   const std::optional<std::string>& inviteUrl) {
    // A missing picture counts as 0 high, which leaves just the band and the footer.
    const double pictureHeight = picture ? picture->size().height : 0;
    const ui::Size size = cardSize(pictureHeight);
    setCorner(card, kShareCardBodyCornerRadius);
    centerContainerView_ = std::make_shared<ui::View>();
    centerContainerView_->setBackgroundColor(ui::Color::white());
    centerContainerView_->setClipsToBounds(true);
    card.addSubview(centerContainerView_);
    ui::ConstraintMaker::makeConstraints(*centerContainerView_, [&](ui::ConstraintMaker& make) {
        make.edges().equalTo(card);
        make.size().equalTo(size);
    });
    pictureView_ = std::make_shared<ui::ImageView>(picture);
    // Stretches to the given box, so the proportions hold only for a picture as wide as the
    // shorter side.
    pictureView_->setContentMode(ui::ContentMode::scaleToFill);
    centerContainerView_->addSubview(pictureView_);
    ui::ConstraintMaker::makeConstraints(*pictureView_, [&](ui::ConstraintMaker& make) {
        make.top().equalTo(*centerContainerView_).offset(kTitleBandHeight * scale());
        make.left().right().equalTo(*centerContainerView_);
        make.bottom().equalTo(*centerContainerView_).offset(-PXMShareLogoAndQrCodeView::kHeight);
    });
    footer_ = PXMShareLogoAndQrCodeView::initWithInviteUrl(inviteUrl);
    centerContainerView_->addSubview(footer_);
    ui::ConstraintMaker::makeConstraints(*footer_, [&](ui::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(*centerContainerView_);
        make.height().equalTo(PXMShareLogoAndQrCodeView::kHeight);
    });
    card.setFrame(ui::Rect(0, 0, size.width, size.height));
}
