/*
 * Builds a banner, drops it in from above the screen and takes it away again. The factory makes
 * the object, then p_setupViews lays out the card by constraints, measures the whole and parks it
 * just above the top edge. show() hands the banner to the key window, moves its frame down and
 * starts a timer once the drop has ended. Timer, close button, tap and swipes all end in hideTo,
 * which slides the frame out and removes the view, so the window's reference is dropped there.
 */
#include "Business/Common/Toast/PXMCommonToastVW.h"

#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/event/SwipeGestureRecognizer.h"
#include "ui/event/TapGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"
#include "ui/graphics/BezierPath.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/LayoutPriority.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"
#include "ui/window/Application.h"
#include "ui/window/Screen.h"
#include "ui/window/Window.h"

#include <algorithm>
#include <array>

namespace {

const ui::Color kCardBorderColor = ui::Color::rgb255(0xDB, 0xDA, 0xDA);
const ui::Color kSubtitleAreaColor = ui::Color::rgb255(0xFA, 0xFA, 0xFA);
constexpr double kCardBorderWidth = 1;
constexpr double kToastCornerRadius = 9;
constexpr double kShadowAlpha = 0.08;
constexpr double kToastShadowRadius = 5;

constexpr double kTitleRowMinHeight = 45;
constexpr double kToastIconSide = 26;
constexpr double kIconLeft = 17;
constexpr double kTitleGapAfterIcon = 12;
// Room the title leaves at the row's right end for the close button.
constexpr double kTitleRightSpace = 60;
constexpr double kToastTitleFontSize = 18;
constexpr double kToastCloseSide = 24;
constexpr double kToastCloseInset = 6;
constexpr double kSubtitleAreaMinHeight = 50;
constexpr double kSubtitleSideInset = 17;
constexpr double kSubtitleFontSize = 14;
// The least space above the title and the text in their areas.
constexpr double kTextTopMin = 12;

// The icons of the known styles, by style.
constexpr std::array<const char*, 6> kStyleIcons{
    "icon_toast_check", "icon_toast_error", "icon_toast_open", "icon_toast_sltp", "icon_toast_margin",
    "icon_toast_forced",
};

// Measured on the shorter side, so the card keeps its width when the screen turns: a 375 by 812
// screen gives 375 - 2 * 15 = 345 in both orientations.
double cardWidth() { return ui::Screen::main().shorterSide() - 2 * PXMCommonToastVW::kCardInset; }

}  // namespace

std::shared_ptr<PXMCommonToastVW> PXMCommonToastVW::viewWithStyle(PXMToastStyle style, std::string title,
                                                                  std::optional<std::string> subtitle,
                                                                  TapBlock block) {
    auto toast = std::make_shared<PXMCommonToastVW>(Key{}, style, std::move(title), std::move(subtitle),
                                                    std::move(block));
    // Has to follow construction: setupGestures calls shared_from_this, which works only once a
    // shared_ptr owns the object, so this cannot move into the constructor.
    toast->p_setupViews();
    return toast;
}

PXMCommonToastVW::PXMCommonToastVW(Key, PXMToastStyle style, std::string title, std::optional<std::string> subtitle,
                                   TapBlock block)
    : style_(style), title_(std::move(title)), subtitle_(std::move(subtitle)), block_(std::move(block)) {}

ui::ImagePtr PXMCommonToastVW::imageForStyle() const {
    // The enum is unsigned, so this one test covers every value outside the table: 6 and above,
    // and a negative number cast to the enum, give a null image. The image view is still made, so
    // the title starts at the same place without an icon.
    if (style_ >= kStyleIcons.size()) return nullptr;
    return ui::Image::named(kStyleIcons[style_]);
}

void PXMCommonToastVW::p_setupViews() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    // As wide as its card and margins from the start, so that no layout pass fights it.
    setFrame({0, 0, ui::Screen::main().shorterSide(), 0});
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.backgroundColor);
    container_->layer()->setBorderColor(kCardBorderColor);
    container_->layer()->setBorderWidth(kCardBorderWidth);
    container_->layer()->setCornerRadius(kToastCornerRadius);
    addSubview(container_);
    ui::ConstraintMaker::makeConstraints(*container_, [&](ui::ConstraintMaker& make) {
        // The inset holds on all four sides and the card's width is fixed, so the banner itself
        // comes out as wide as the screen's shorter side: 15 + 345 + 15 = 375.
        make.edges().equalTo(*this).inset(kCardInset);
        make.width().equalTo(cardWidth());
    });

    setupTitleRow();
    // An absent and an empty subtitle count the same. In both cases subtitleContainer_ and
    // subtitleLabel_ stay null.
    if (subtitle_ && !subtitle_->empty()) {
        setupSubtitleArea();
    } else {
        // Without a text area the card closes under the title row.
        ui::ConstraintMaker::makeConstraints(*titleContainer_, [&](ui::ConstraintMaker& make) {
            make.bottom().equalTo(*container_);
        });
    }
    setupGestures();

    // Measured last, because the height follows from an unbroken chain of constraints from the
    // card's top to its bottom, closed by the subtitle area or, without one, by the title row. A
    // title row at its minimum of 45 and no subtitle give 15 + 45 + 15 = 75.
    const ui::Size size = ui::systemLayoutSizeFittingSize(*this, ui::kLayoutFittingCompressedSize,
                                                          ui::LayoutPriority::fittingSizeLevel,
                                                          ui::LayoutPriority::fittingSizeLevel);
    // Parks the banner with its bottom edge at y = 0: a height of 75 gives y = -75. show() later
    // changes only y and relies on the size set here.
    setFrame({0, -size.height, size.width, size.height});
}

void PXMCommonToastVW::setupTitleRow() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    titleContainer_ = std::make_shared<ui::View>();
    titleContainer_->setBackgroundColor(theme.backgroundColor);
    container_->addSubview(titleContainer_);
    ui::ConstraintMaker::makeConstraints(*titleContainer_, [&](ui::ConstraintMaker& make) {
        make.left().right().top().equalTo(*container_);
        make.height().greaterThanOrEqualTo(kTitleRowMinHeight);
    });

    imageView_ = std::make_shared<ui::ImageView>(imageForStyle());
    titleContainer_->addSubview(imageView_);
    ui::ConstraintMaker::makeConstraints(*imageView_, [&](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{kToastIconSide, kToastIconSide});
        make.left().equalTo(*titleContainer_).offset(kIconLeft);
        make.centerY().equalTo(*titleContainer_);
    });

    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText(title_);
    titleLabel_->setFont(ui::Font::system(kToastTitleFontSize, ui::FontWeight::semibold));
    titleLabel_->setTextColor(theme.titleColor);
    titleLabel_->setTextAlignment(ui::TextAlignment::left);
    titleLabel_->setNumberOfLines(0);
    // A label of several lines needs a width to work out its height. This must equal the width the
    // constraints below leave it, or the measured height will not fit the wrapped text: on a card
    // of 345 it is 345 - 17 - 26 - 12 - 60 = 230.
    titleLabel_->setPreferredMaxLayoutWidth(cardWidth() - kIconLeft - kToastIconSide - kTitleGapAfterIcon -
                                            kTitleRightSpace);
    titleContainer_->addSubview(titleLabel_);
    ui::ConstraintMaker::makeConstraints(*titleLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*imageView_)).offset(kTitleGapAfterIcon);
        make.right().equalTo(*titleContainer_).offset(-kTitleRightSpace);
        make.centerY().equalTo(*titleContainer_);
        // The title is centred, so the least space above it also holds below, and a long title
        // pushes the row past its minimum: text 60 high needs a row of 60 + 2 * 12 = 84.
        make.top().greaterThanOrEqualTo(*titleContainer_).offset(kTextTopMin);
    });

    closeButton_ = std::make_shared<ui::Button>(ui::ButtonType::custom);
    closeButton_->setImage(ui::Image::named("icon_toast_close"), ui::ControlState::normal);
    titleContainer_->addSubview(closeButton_);
    ui::ConstraintMaker::makeConstraints(*closeButton_, [&](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{kToastCloseSide, kToastCloseSide});
        make.top().equalTo(*titleContainer_).offset(kToastCloseInset);
        // The button covers the strip from 30 to 6 short of the right edge, inside the 60 the
        // title keeps free, so the two cannot overlap.
        make.right().equalTo(*titleContainer_).offset(-kToastCloseInset);
    });
    // The banner owns the button and the button owns this callback. A strong reference here would
    // close a ring and keep the banner alive after its removal.
    closeButton_->addTarget(
        [weakSelf = core::weakSelf(this)](ui::Control&) {
            if (const auto self = weakSelf.lock()) self->dismiss();
        },
        ui::ControlEvents::touchUpInside);
}

void PXMCommonToastVW::setupSubtitleArea() {
    subtitleContainer_ = std::make_shared<ui::View>();
    subtitleContainer_->setBackgroundColor(kSubtitleAreaColor);
    container_->addSubview(subtitleContainer_);
    ui::ConstraintMaker::makeConstraints(*subtitleContainer_, [&](ui::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(*container_);
        // Joins the two areas and so completes the chain that gives the card its height: at their
        // minimums the card is 45 + 50 = 95 high and the banner 125.
        make.top().equalTo(ui::bottomAnchor(*titleContainer_));
        make.height().greaterThanOrEqualTo(kSubtitleAreaMinHeight);
    });

    subtitleLabel_ = std::make_shared<ui::Label>();
    subtitleLabel_->setText(*subtitle_);
    subtitleLabel_->setFont(ui::Font::system(kSubtitleFontSize));
    subtitleLabel_->setTextColor(PXMThemeManager::sharedManager().subtitleColor);
    subtitleLabel_->setTextAlignment(ui::TextAlignment::left);
    subtitleLabel_->setNumberOfLines(0);
    // Same rule as for the title: 345 - 2 * 17 = 311, the width the constraints below allow.
    subtitleLabel_->setPreferredMaxLayoutWidth(cardWidth() - 2 * kSubtitleSideInset);
    subtitleContainer_->addSubview(subtitleLabel_);
    ui::ConstraintMaker::makeConstraints(*subtitleLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*subtitleContainer_).offset(kSubtitleSideInset);
        // Left edge and centre together settle the right edge as well: 17 on the left of a centred
        // label leaves 17 on the right.
        make.center().equalTo(*subtitleContainer_);
        make.top().greaterThanOrEqualTo(*subtitleContainer_).offset(kTextTopMin);
    });
}

void PXMCommonToastVW::setupGestures() {
    auto tap = std::make_shared<ui::TapGestureRecognizer>([weakSelf = core::weakSelf(this)](ui::GestureRecognizer&) {
        if (const auto self = weakSelf.lock()) self->p_onTap();
    });
    // The tap belongs to the whole banner, its 15 wide margin included, while the swipes below
    // belong to the card alone.
    ui::ViewGestureRecognizers::add(shared_from_this(), tap);

    using Swipe = ui::SwipeGestureRecognizer;
    // One recognizer for each direction, since p_onSwipeAction reads the direction back from the
    // recognizer to choose the way out. Down has none.
    for (const unsigned direction : {Swipe::up, Swipe::left, Swipe::right}) {
        auto swipe = std::make_shared<Swipe>([weakSelf = core::weakSelf(this)](ui::GestureRecognizer& recognizer) {
            if (const auto self = weakSelf.lock()) self->p_onSwipeAction(static_cast<Swipe&>(recognizer));
        });
        swipe->setDirection(direction);
        ui::ViewGestureRecognizers::add(container_, swipe);
    }
}

// The shadow's path is a copy of the card's bounds, which constraints decide, so it is renewed
// after each layout pass; set once during setup it would keep an outdated size.
void PXMCommonToastVW::layoutSubviews() {
    ui::View::layoutSubviews();
    ui::Layer& card = *container_->layer();
    card.setShadowColor(ui::Color::black(kShadowAlpha));
    card.setShadowRadius(kToastShadowRadius);
    card.setShadowOffset({0, 0});
    // Full opacity leaves the strength of the shadow to its colour, whose alpha is 0.08.
    card.setShadowOpacity(1);
    card.setShadowPath(ui::BezierPath::rect(container_->bounds()));
    // The shadow lies outside the card's bounds, so clipping would cut it off.
    container_->setClipsToBounds(false);
}

void PXMCommonToastVW::show() {
    const auto window = ui::Application::shared().keyWindow();
    // Without a key window nothing shows and no timer starts. A banner the caller does not hold is
    // then simply released.
    if (!window) return;
    window->view()->addSubview(shared_from_this());
    ui::Rect shown = frame();
    shown.origin.y = PXMSystemProfile::safeAreaTopAdapter(kShownTop);
    ui::View::animate(
        kShowDuration, 0, kShowDampingRatio, 0, {},
        [this, shown] { setFrame(shown); },
        [weakSelf = core::weakSelf(this)](bool) {
            // The two seconds count from the end of the drop, so the banner starts to leave about
            // 0.5 + 2 = 2.5 seconds after show(). An earlier tap or swipe does not cancel the
            // timer; the weak reference finds nothing once the banner is gone.
            core::dispatchAfter(kDisplayMs, [weakSelf] {
                if (const auto self = weakSelf.lock()) self->dismiss();
            });
        });
}

// Back to the parking place above the edge, from whatever y the banner rests at.
void PXMCommonToastVW::dismiss() { hideTo({frame().x(), -frame().height()}); }

// One screen width sideways at the same height: on a 375 wide screen x goes from 0 to -375, which
// clears the full width of the banner.
void PXMCommonToastVW::dismissToLeft() { hideTo({frame().x() - ui::Screen::main().shorterSide(), frame().y()}); }

void PXMCommonToastVW::dismissToRight() { hideTo({frame().x() + ui::Screen::main().shorterSide(), frame().y()}); }

// The one way out for all dismissals. The view is removed in the completion, since removing it
// earlier would cut the slide short. The locked self keeps the banner alive during
// removeFromSuperview, which may drop the last other reference.
void PXMCommonToastVW::hideTo(ui::Point origin) {
    ui::Rect hidden = frame();
    hidden.origin = origin;
    ui::View::animate(
        kHideDuration, 0, {}, [this, hidden] { setFrame(hidden); },
        [weakSelf = core::weakSelf(this)](bool) {
            if (const auto self = weakSelf.lock()) self->removeFromSuperview();
        });
}

void PXMCommonToastVW::p_onSwipeAction(ui::SwipeGestureRecognizer& recognizer) {
    using Swipe = ui::SwipeGestureRecognizer;
    switch (recognizer.direction()) {
    case Swipe::up: dismiss(); break;
    case Swipe::left: dismissToLeft(); break;
    case Swipe::right: dismissToRight(); break;
    default: break;
    }
}

// The block runs as soon as the slide out has begun, not after it, so whatever it opens appears
// while the banner is still leaving. An empty block is allowed and makes a tap a plain dismissal.
void PXMCommonToastVW::p_onTap() {
    dismiss();
    if (block_) block_();
}
