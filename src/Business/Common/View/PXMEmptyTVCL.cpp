/*
 * Builds the content of an empty-list row once, in pxm_initUI: picture and text hang from a
 * container of no size at the row's centre, so neither depends on the row's height.
 */
#include "Business/Common/View/PXMEmptyTVCL.h"

#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr ui::Size kImageSize{123, 131};
constexpr double kEmptyTextFontSize = 14;
constexpr double kTextAlpha = 0.5;
constexpr double kTextHeight = 18;

}  // namespace

void PXMEmptyTVCL::pxm_initUI() {
    PXMBaseTVCL::pxm_initUI();
    container_ = std::make_shared<ui::View>();
    contentView()->addSubview(container_);
    // A point at the row's centre: the picture hangs from it, the text under the picture.
    ui::ConstraintMaker::makeConstraints(*container_, [&](ui::ConstraintMaker& make) {
        make.center().equalTo(*contentView());
        make.size().equalTo(ui::Size{0, 0});
    });

    imageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_load_nodata"));
    imageView_->setContentMode(ui::ContentMode::scaleAspectFit);
    container_->addSubview(imageView_);
    ui::ConstraintMaker::makeConstraints(*imageView_, [&](ui::ConstraintMaker& make) {
        make.size().equalTo(kImageSize);
        make.centerX().equalTo(*container_);
        // The container has no height, so its top is the row's centre line. In a row 400 high the
        // picture runs from 200 to 331 and the text from 331 to 349; a row holds both only from 2
        // * (131 + 18) = 298 up.
        make.top().equalTo(*container_);
    });

    label_ = std::make_shared<ui::Label>();
    label_->setText(BundleEx::mainBundle().localizedStringForKey("Load_Tip_Empty"));
    label_->setFont(ui::Font::system(kEmptyTextFontSize));
    label_->setTextColor(PXMThemeManager::sharedManager().titleColor.withAlpha(kTextAlpha));
    label_->setTextAlignment(ui::TextAlignment::center);
    container_->addSubview(label_);
    ui::ConstraintMaker::makeConstraints(*label_, [&](ui::ConstraintMaker& make) {
        // Centred without a width, so the text takes its own; tied to the container's sides it
        // would have none.
        make.centerX().equalTo(*container_);
        make.height().equalTo(kTextHeight);
        make.top().equalTo(ui::bottomAnchor(*imageView_));
    });

}
