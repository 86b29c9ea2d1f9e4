/*
 * Keeps the picture and the link until a subclass hands over its title, then builds the body from
 * them and hangs the title in its band.
 */
#include "Business/Quotation/VW/share/PXMShareCardVW.h"

#include "Business/Quotation/VW/share/PXMShareCardBody.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"

PXMShareCardVW::PXMShareCardVW(ui::ImagePtr image, std::optional<std::string> inviteUrl)
    : image_(std::move(image)), inviteUrl_(std::move(inviteUrl)) {}

// Defined here because the unique_ptr member needs the complete PXMShareCardBody to delete it.
PXMShareCardVW::~PXMShareCardVW() = default;

// Has to run before body() is used, which dereferences a pointer that is null until then.
ui::View& PXMShareCardVW::setupBodyWithTitle(std::shared_ptr<ui::Label> title) {
    body_ = std::make_unique<PXMShareCardBody>(*this, image_, inviteUrl_);
    titleLabel_ = std::move(title);
    ui::View& container = *body_->centerContainerView();
    container.addSubview(titleLabel_);
    ui::ConstraintMaker::makeConstraints(*titleLabel_, [&](ui::ConstraintMaker& make) {
        make.top().equalTo(container);
        make.height().equalTo(PXMShareCardBody::kTitleBandHeight * PXMShareCardBody::scale());
    });
    return container;
}
