/*
 * Lays out a pop-up whose height follows from its image, and sends both the picture tap and the
 * close button through the same base-class dismissal. The constructor stores the image and hands
 * the dismiss block to the base class; setupViews later reads that image and the frame's width to
 * size everything.
 */
#include "Business/Home/VW/home/PXMMainpageWelcomeAT.h"

#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/event/TapGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"

PXMMainpageWelcomeAT::PXMMainpageWelcomeAT(ui::ImagePtr image, DismissBlock dismissBlock) : image_(std::move(image)) {
    setOnDismissBlock(std::move(dismissBlock));
}

void PXMMainpageWelcomeAT::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    setBackgoundTapDismissEnable(true);
    setBackgroundColor(ui::Color::clear());
    const double width = frame().size.width;
    // The margin is the total of both sides: a frame 375 wide gives a picture 335 wide that starts
    // at x = 20.
    const double pictureWidth = width - kSideMargin;
    const ui::Size imageSize = image_ ? image_->size() : ui::Size{};
    // Keeps the image's proportions: 670 by 1000 shown 335 wide becomes 500 high. A missing image
    // or one of zero width gives 0, which avoids the division and puts the close button at the
    // top.
    const double pictureHeight =
        imageSize.width > 0 ? pictureWidth * imageSize.height / imageSize.width : 0;
    imageView_ = std::make_shared<ui::ImageView>(ui::Rect{kSideMargin / 2, 0, pictureWidth, pictureHeight});
    imageView_->setImage(image_);
    imageView_->setContentMode(ui::ContentMode::scaleAspectFit);
    imageView_->setClipsToBounds(true);
    imageView_->setUserInteractionEnabled(true);
    ui::ViewGestureRecognizers::add(imageView_, std::make_shared<ui::TapGestureRecognizer>(core::weakCallback(
                                                    this, [](PXMMainpageWelcomeAT& self, ui::GestureRecognizer&) {
                                                        self.p_tapAction();
                                                    })));
    addSubview(imageView_);
    closeButton_ = std::make_shared<ui::Button>(ui::Rect{(width - kCloseSize) / 2, pictureHeight, kCloseSize, kCloseSize});
    closeButton_->setImage(ui::Image::named("icon_home_close"), ui::ControlState::normal);
    closeButton_->addTarget(
        core::weakCallback(this, [](PXMMainpageWelcomeAT& self, ui::Control&) { self.p_closeAction(); }),
        ui::ControlEvents::touchUpInside);
    addSubview(closeButton_);
    // The frame is read back and only its height changed, so origin and width stay as they were.
    ui::Rect frame = this->frame();
    frame.size.height = pictureHeight + kCloseSize;
    setFrame(frame);
}

void PXMMainpageWelcomeAT::p_closeAction() { doDismissAlertAndSheetView(); }

void PXMMainpageWelcomeAT::p_tapAction() {
    // The block is copied first because the dismissal may release this pop-up; after it, no member
    // is touched.
    const auto tap = tapBlock_;
    doDismissAlertAndSheetView();
    if (tap) tap();
}
