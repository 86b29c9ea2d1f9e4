#include "Extension/UIButton+Lock.h"

#include "Extension/AssociatedValue.h"
#include "Extension/UIView+Common.h"

#include "ui/controls/ImageView.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"

#include <memory>

namespace {

constexpr const char* kLockImageName = "icon_lock";
constexpr double kLockImageSide = 20;
constexpr double kMaskAlpha = 0.5;

struct Lock {
    bool isLocked = false;
    PXMButtonLockedBlock lockedBlock;
    std::shared_ptr<ui::View> maskView;
};

AssociatedValue<ui::View, Lock>& locks() {
    static AssociatedValue<ui::View, Lock> all;
    return all;
}

void wrapButtonsOnce() {
    static const bool wrapped = [] {
        ui::Control::addSendGate([](ui::Control& control) {
            auto* button = dynamic_cast<ui::Button*>(&control);
            return !button || pxm_lock_sendAction(*button);
        });
        ui::Button::addDidLayoutSubviewsHook([](ui::Button& button) { pxm_lock_layoutSubviews(button); });
        return true;
    }();
    (void)wrapped;
}

Lock& lockFor(ui::Button& button) {
    wrapButtonsOnce();
    return locks().get(button.shared_from_this());
}

std::shared_ptr<ui::View> makeMask(ui::Button& button) {
    auto mask = std::make_shared<ui::View>(button.bounds());
    mask->setUserInteractionEnabled(false);
    mask->setBackgroundColor(ui::Color::black(kMaskAlpha));
    if (const auto image = ui::Image::named(kLockImageName)) {
        auto icon = std::make_shared<ui::ImageView>(image);
        icon->setContentMode(ui::ContentMode::scaleAspectFit);
        icon->setUserInteractionEnabled(false);
        pxm_addChildView(*mask, icon);
        ui::ConstraintMaker::makeConstraints(*icon, [&](ui::ConstraintMaker& make) {
            make.width().equalTo(kLockImageSide);
            make.height().equalTo(kLockImageSide);
            make.center().equalTo(mask);
        });
    }
    pxm_addChildView(button, mask);
    ui::ConstraintMaker::makeConstraints(*mask, [&](ui::ConstraintMaker& make) { make.edges().equalTo(button); });
    return mask;
}

}  // namespace

void setIsLocked(ui::Button& button, bool isLocked) {
    lockFor(button).isLocked = isLocked;
    pxm_updateLockMaskView(button);
}

bool isLocked(const ui::Button& button) {
    const Lock* lock = locks().find(button);
    return lock && lock->isLocked;
}

void setLockedBlock(ui::Button& button, PXMButtonLockedBlock lockedBlock) {
    lockFor(button).lockedBlock = std::move(lockedBlock);
}

PXMButtonLockedBlock lockedBlock(const ui::Button& button) {
    const Lock* lock = locks().find(button);
    return lock ? lock->lockedBlock : nullptr;
}

void pxm_updateLockMaskView(ui::Button& button) {
    Lock* lock = locks().find(button);
    if (!lock) return;
    if (!lock->isLocked) {
        if (lock->maskView) lock->maskView->removeFromSuperview();
        lock->maskView.reset();
        return;
    }
    if (!lock->maskView) lock->maskView = makeMask(button);
    button.bringSubviewToFront(lock->maskView.get());
}

bool pxm_lock_sendAction(ui::Button& button) {
    if (!isLocked(button)) return true;
    if (const auto block = lockedBlock(button)) block(button);
    return false;
}

void pxm_lock_layoutSubviews(ui::Button& button) {
    const Lock* lock = locks().find(button);
    if (!lock || !lock->isLocked || !lock->maskView) return;
    if (lock->maskView->superview().get() == &button) button.bringSubviewToFront(lock->maskView.get());
}
