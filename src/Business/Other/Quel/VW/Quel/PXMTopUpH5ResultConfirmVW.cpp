/*
 * Puts a dimmed overlay with a question and two buttons over a parent view.
 * showAlertViewOnParentView is the way in and fixes the order: construct, build the card, then
 * show. Attaching to the parent triggers didMoveToSuperview, which sizes the overlay and centres
 * the card, and show then fades and scales it in. Both buttons end in hide, which reverses the
 * animation and detaches the overlay, but the complete button runs the caller's block first.
 */
#include "Business/Other/Quel/VW/Quel/PXMTopUpH5ResultConfirmVW.h"

#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/AffineTransform.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kDimAlpha = 0.4;
constexpr double kTopUpH5ResultConfirmCardCorner = 6;
constexpr double kTopUpH5ResultConfirmButtonHeight = 36;
constexpr double kButtonFont = 13;
constexpr double kCancelAlpha = 0.2;
constexpr double kPadding = 20;
constexpr double kButtonGap = 12;
constexpr double kPopScale = 0.1;

}  // namespace

std::shared_ptr<PXMTopUpH5ResultConfirmVW> PXMTopUpH5ResultConfirmVW::showAlertViewOnParentView(
    ui::View& parent, std::function<void()> okActionBlock) {
    auto overlay = std::make_shared<PXMTopUpH5ResultConfirmVW>(Key{}, std::move(okActionBlock));
    // Kept out of the constructor because the button callbacks need a weak reference to the
    // overlay, which is available only once a shared_ptr owns it.
    overlay->buildCard();
    overlay->show(parent);
    return overlay;
}

PXMTopUpH5ResultConfirmVW::PXMTopUpH5ResultConfirmVW(Key, std::function<void()> okActionBlock)
    : okActionBlock_(std::move(okActionBlock)) {
    // The transparency belongs to the colour, not to the view. The card therefore stays opaque,
    // and the view's own alpha is free for the fades in show and hide.
    setBackgroundColor(ui::Color::black(kDimAlpha));
}

void PXMTopUpH5ResultConfirmVW::buildCard() {
    const auto& theme = PXMThemeManager::sharedManager();
    alertView_ = std::make_shared<ui::View>();
    alertView_->setBackgroundColor(theme.backgroundColor);
    alertView_->layer()->setCornerRadius(kTopUpH5ResultConfirmCardCorner);
    alertView_->setClipsToBounds(true);
    auto message = std::make_shared<ui::Label>();
    message->setText(BundleEx::localized("Deposit_H5ResultConfirm_Title"));
    message->setFont(ui::Font::system(15));
    message->setTextColor(theme.titleColor);
    message->setTextAlignment(ui::TextAlignment::center);
    message->setNumberOfLines(0);
    const auto makeButton = [&](const char* key, const ui::Color& background, const ui::Color& titleColor) {
        auto button = std::make_shared<ui::Button>();
        button->setTitle(BundleEx::localized(key), ui::ControlState::normal);
        button->setTitleColor(titleColor, ui::ControlState::normal);
        button->titleLabel()->setFont(ui::Font::system(kButtonFont));
        button->setBackgroundColor(background);
        return button;
    };
    // Only the background colour is made translucent, so the button's title keeps its full
    // strength.
    undoneButton_ = makeButton("Deposit_H5_Undone", theme.titleColor.withAlpha(kCancelAlpha), theme.titleColor);
    completeButton_ = makeButton("Deposit_H5_Complete", theme.mainColor, theme.themeTextColor);
    // The weak callbacks keep the buttons, which the overlay owns, from owning the overlay in
    // return.
    undoneButton_->addTarget(core::weakCallback(this, [](PXMTopUpH5ResultConfirmVW& self, auto&&...) { self.hide(); }),
                             ui::ControlEvents::touchUpInside);
    completeButton_->addTarget(core::weakCallback(this, [](PXMTopUpH5ResultConfirmVW& self, auto&&...) {
                                   // The block may be empty. It runs while the overlay is still
                                   // attached, and hiding starts when it returns.
                                   if (self.okActionBlock_) self.okActionBlock_();
                                   self.hide();
                               }),
                               ui::ControlEvents::touchUpInside);
    pxm_addChildView(*this, alertView_);
    pxm_addChildView(*alertView_, message);
    pxm_addChildView(*alertView_, undoneButton_);
    pxm_addChildView(*alertView_, completeButton_);
    ui::View& card = *alertView_;
    pxm_createMasonries(*message, [&card](ui::ConstraintMaker& make) {
        make.left().top().equalTo(card).offset(kPadding);
        make.right().equalTo(card).offset(-kPadding);
    });
    // This button closes the vertical chain, so the card's height follows from the message: 20 +
    // message + 20 + 36 + 20. A message 18 high gives a card of 114.
    pxm_createMasonries(*undoneButton_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(card).offset(kPadding);
        make.top().equalTo(ui::bottomAnchor(*message)).offset(kPadding);
        make.height().equalTo(kTopUpH5ResultConfirmButtonHeight);
        make.bottom().equalTo(card).offset(-kPadding);
    });
    pxm_createMasonries(*completeButton_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*undoneButton_)).offset(kButtonGap);
        make.right().equalTo(card).offset(-kPadding);
        // Equal widths with both outer edges fixed split the row in half: a card 300 wide leaves
        // 300 - 40 - 12 = 248, or 124 for each button.
        make.top().bottom().width().equalTo(*undoneButton_);
    });
}

void PXMTopUpH5ResultConfirmVW::didMoveToSuperview() {
    ui::View::didMoveToSuperview();
    const auto parent = superview();
    // This also runs on removal, when there is no parent to take a size from. Without a card there
    // is nothing to constrain.
    if (!parent || !alertView_) return;
    pxm_createMasonries(*alertView_, [this](ui::ConstraintMaker& make) {
        make.center().equalTo(*this);
        make.width().equalTo(*this).multipliedBy(kCardWidthShare);
    });
    setFrame(parent->bounds());
}

void PXMTopUpH5ResultConfirmVW::show(ui::View& parent) {
    if (!superview()) parent.addSubview(core::weakSelf(this).lock());
    // The starting state, transparent and a tenth of the size, has to be set before the animation,
    // which then leads to the normal state.
    setAlpha(0);
    alertView_->setTransform(alertView_->transform().scaledBy(kPopScale, kPopScale));
    ui::View::animate(kAnimationSeconds, [this] {
        alertView_->setTransform(ui::AffineTransform::identity());
        setAlpha(1);
    });
}

void PXMTopUpH5ResultConfirmVW::hide() {
    if (!superview()) return;
    // Removal from the parent may drop the last other reference, so the completion holds one of
    // its own until removeFromSuperview has returned.
    auto keep = core::weakSelf(this).lock();
    ui::View::animate(
        kAnimationSeconds,
        [this] {
            alertView_->setTransform(alertView_->transform().scaledBy(kPopScale, kPopScale));
            setAlpha(0);
        },
        [keep](bool) { keep->removeFromSuperview(); });
}
