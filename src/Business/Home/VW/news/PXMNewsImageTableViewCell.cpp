/*
 * Adds a cover picture to the text row and narrows the headline beside it. pxm_initUI lets the
 * parent build its views before it adds the cover, and setModel lets the parent store the item
 * before handleImage reads it back through model(). handleImage is virtual, so a derived row can
 * pick another picture without touching the filling order.
 */
#include "Business/Home/VW/news/PXMNewsImageTableViewCell.h"

#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr ui::Size kNewsCoverSize{106, 72};
constexpr double kNewsCoverSide = 20;
constexpr double kNewsCoverTop = 12;
constexpr double kNewsCoverTitleGap = 10;

}  // namespace

void PXMNewsImageTableViewCell::pxm_initUI() {
    PXMHeadlinesTVCL::pxm_initUI();
    ui::View& content = *contentView();
    coverImageView_ = std::make_shared<ui::ImageView>();
    coverImageView_->layer()->setCornerRadius(6);
    // An aspect-fill picture can be larger than its frame; clipping cuts the overflow and gives
    // the picture the rounded corners.
    coverImageView_->setClipsToBounds(true);
    coverImageView_->setContentMode(ui::ContentMode::scaleAspectFill);
    pxm_addChildView(content, coverImageView_);
    pxm_createMasonries(*coverImageView_, [&content](ui::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-kNewsCoverSide);
        make.top().equalTo(content).offset(kNewsCoverTop);
        make.width().equalTo(kNewsCoverSize.width);
        make.height().equalTo(kNewsCoverSize.height);
    });
    // The parent's right edge would run under the cover, so the constraints are replaced, not
    // added to. In a content view 375 wide the title runs from 20 to 375 - 20 - 106 - 10 = 239.
    // The time label follows, being tied to the title's sides.
    gpt_recreateMasonries(*titleL(), [this, &content](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(kNewsCoverSide);
        make.right().equalTo(ui::leftAnchor(*coverImageView_)).offset(-kNewsCoverTitleGap);
        make.top().equalTo(content).offset(kNewsCoverTop);
    });
}

void PXMNewsImageTableViewCell::setModel(const PXMHeadlinesDTO& model) {
    PXMHeadlinesTVCL::setModel(model);
    handleImage();
}

void PXMNewsImageTableViewCell::handleImage() {
    // The picture on show is passed as the placeholder for the new one.
    if (model().hasThumbnail()) ui::setRemoteImage(coverImageView_, model().thumbnail, coverImageView_->image());
}
