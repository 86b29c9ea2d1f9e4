/*
 * Builds a dimmed full-screen tip with a picture, a text and a confirm button, and fades it out
 * when the button is tapped. create() constructs the view and then fills it through setupViews;
 * adding it to a parent is left to the caller. The constraints form a chain from picture to text
 * to button, so the order in which the subviews are created matters. disappear() ends the tip by
 * removing it from its parent.
 */
#include "Business/Other/Live/New/View/ORVELZegoLiveDoubleClickTipView.h"

#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"
#include "ui/window/Screen.h"

namespace {

constexpr const char* kTipButtonRgb = "F7F7F7";
constexpr double kTipTextFontSize = 16;
constexpr double kTipButtonFontSize = 14;

}  // namespace

std::shared_ptr<ORVELZegoLiveDoubleClickTipView> ORVELZegoLiveDoubleClickTipView::create() {
    // The view has to be owned by a shared_ptr, because disappear() calls shared_from_this, which
    // throws without an owner.
    auto tip = std::make_shared<ORVELZegoLiveDoubleClickTipView>();
    tip->setupViews();
    return tip;
}

void ORVELZegoLiveDoubleClickTipView::setupViews() {
    // The shorter screen side is the width and the longer one the height, so the overlay has
    // portrait proportions whichever way the screen is turned.
    setFrame(ui::Rect{0, 0, zt_shorterSide(), ui::Screen::main().longerSide()});
    setBackgroundColor(ui::Color::black(0.75));
    imageView_ = std::make_shared<ui::ImageView>(ui::Image::named("orvel_image_zego_click"));
    pxm_addChildView(*this, imageView_);
    pxm_createMasonries(*imageView_, [this](ui::ConstraintMaker& make) {
        make.width().height().equalTo(kImageSide);
        make.centerX().equalTo(*this);
        // The picture sits above the middle to leave room for the text and button that hang below
        // it.
        make.centerY().equalTo(*this).offset(-kImageAboveCenter);
    });
    tipLabel_ = std::make_shared<ui::Label>();
    tipLabel_->setText(BundleEx::localized("Living_Double_Click_Tips"));
    tipLabel_->setFont(ui::Font::system(kTipTextFontSize, ui::FontWeight::medium));
    tipLabel_->setTextColor(ui::Color::white());
    tipLabel_->setTextAlignment(ui::TextAlignment::center);
    // No line limit: a long translation wraps between the side margins, grows downwards and pushes
    // the button along with it.
    tipLabel_->setNumberOfLines(0);
    pxm_addChildView(*this, tipLabel_);
    pxm_createMasonries(*tipLabel_, [this](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*imageView_)).offset(kTextGap);
        make.left().equalTo(*this).offset(kSide);
        make.right().equalTo(*this).offset(-kSide);
    });
    // Dereferenced without a check, which holds because the constant is a valid six-digit colour.
    // Title and border share it.
    const ui::Color buttonColor = *ui::Color::fromHex(kTipButtonRgb);
    knowButton_ = std::make_shared<ui::Button>();
    knowButton_->setTitle(BundleEx::localized("Btn_IKnow"), ui::ControlState::normal);
    knowButton_->setTitleColor(buttonColor, ui::ControlState::normal);
    knowButton_->titleLabel()->setFont(ui::Font::system(kTipButtonFontSize, ui::FontWeight::medium));
    knowButton_->layer()->setBorderWidth(1);
    knowButton_->layer()->setBorderColor(buttonColor);
    // A radius of half the height turns the button's ends into semicircles.
    knowButton_->layer()->setCornerRadius(kButtonHeight / 2);
    knowButton_->addTarget(core::weakCallback(this, [](ORVELZegoLiveDoubleClickTipView& tip, ui::Control&) {
                               tip.disappear();
                           }),
                           ui::ControlEvents::touchUpInside);
    pxm_addChildView(*this, knowButton_);
    // Measured after the title and font are set, since both decide the width. The extra width
    // keeps the rounded ends clear of the title in each language.
    const double buttonWidth = knowButton_->sizeThatFits(ui::Size{1000, kButtonHeight}).width + kButtonExtraWidth;
    pxm_createMasonries(*knowButton_, [this, buttonWidth](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*tipLabel_)).offset(kButtonGap);
        make.centerX().equalTo(*this);
        make.height().equalTo(kButtonHeight);
        make.width().equalTo(buttonWidth);
    });
}

void ORVELZegoLiveDoubleClickTipView::disappear() {
    // Both closures hold the tip weakly, so the animation does not keep it alive; if it is
    // released midway, they do nothing.
    const std::weak_ptr<ui::View> weakTip = shared_from_this();
    ui::View::animate(
        kFadeSeconds,
        [weakTip] {
            if (const auto tip = weakTip.lock()) tip->setAlpha(0);
        },
        [weakTip](bool) {
            // Removal waits for the completion, as removing the view earlier would cut the fade
            // short. The completion's flag is ignored, so an interrupted fade still takes the tip
            // away.
            if (const auto tip = weakTip.lock()) tip->removeFromSuperview();
        });
}
