/*
 * Draws one slot of a picture row and reports taps on its delete button. The subviews are created
 * once, placed from the cell's current bounds at each layout, and switched by comparing the slot's
 * index with the number of pictures. The cell never edits the picture list: deleting is left to
 * the block its owner sets.
 */
#include "Business/User/Me/VW/PXMFeedbackImagCL.h"

#include "Extension/UIScreen+Adaptive.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/view/Layer.h"

#include <cmath>

namespace {
// Two neighbouring cells together leave 15 between their pictures. The 15 added in
// collectionViewCellItemSize is this inset on both sides, so change them together.
constexpr double kFeedbackSlotInset = 7.5;
constexpr double kFeedbackAddSize = 24;
constexpr double kFeedbackDeleteSize = 25;
}  // namespace

// On a shorter side of 375 this gives floor(315 / 3) + 15 = 120, with a picture area of 105.
// Rounding down keeps three slots within the width: at 320, 86.67 becomes 86.
ui::Size PXMFeedbackImagCL::collectionViewCellItemSize() {
    const double side = std::floor((zt_shorterSide() - 60) / 3) + 15;
    return {side, side};
}

void PXMFeedbackImagCL::pxm_initUI() {
    imageView_ = std::make_shared<ui::ImageView>();
    imageView_->setContentMode(ui::ContentMode::scaleAspectFit);
    imageView_->setBackgroundColor(PXMThemeManager::sharedManager().darkBackgroundColor);
    imageView_->layer()->setCornerRadius(3);
    imageView_->setClipsToBounds(true);
    contentView()->addSubview(imageView_);
    addImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_feedback_add"));
    contentView()->addSubview(addImageView_);
    deleteBtn_ = std::make_shared<ui::Button>();
    deleteBtn_->setImage(ui::Image::named("icon_feedback_delete"), ui::ControlState::normal);
    deleteBtn_->setIdentifier("feedback-delete");
    deleteBtn_->addTarget(core::weakCallback(this,
                                             [](PXMFeedbackImagCL& cell, auto&&...) {
                                                 // The block is looked up at the tap, so a reused
                                                 // cell runs the one set last, and a cell without one
                                                 // ignores the tap.
                                                 if (cell.deleteBlock_) cell.deleteBlock_();
                                             }),
                          ui::ControlEvents::touchUpInside);
    contentView()->addSubview(deleteBtn_);
}

void PXMFeedbackImagCL::layoutSubviews() {
    PXMBaseCVCL::layoutSubviews();
    const ui::Rect bounds = contentView()->bounds();
    imageView_->setFrame(bounds.insetBy(kFeedbackSlotInset, kFeedbackSlotInset));
    addImageView_->setFrame(ui::Rect{bounds.midX() - kFeedbackAddSize / 2, bounds.midY() - kFeedbackAddSize / 2,
                                     kFeedbackAddSize, kFeedbackAddSize});
    deleteBtn_->setFrame(ui::Rect{bounds.maxX() - kFeedbackDeleteSize, 0, kFeedbackDeleteSize, kFeedbackDeleteSize});
}

// Each call sets the picture and both hidden flags, because a reused cell still carries the state
// of its former slot.
void PXMFeedbackImagCL::handleWithImages(const std::vector<ui::ImagePtr>& images, std::size_t currentIndex) {
    const bool holdsPicture = currentIndex < images.size();
    imageView_->setImage(holdsPicture ? images[currentIndex] : nullptr);
    deleteBtn_->setHidden(!holdsPicture);
    addImageView_->setHidden(currentIndex != images.size());
}
