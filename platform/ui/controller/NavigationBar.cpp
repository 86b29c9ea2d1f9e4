/*
 * Draws a bar in two passes: reload() turns the current items into views, and layoutSubviews()
 * later places those views. Changes of look go through applyAppearance(), which restyles the
 * permanent parts (background, shadow, title label, back button), while the buttons for items are
 * thrown away and built again on each reload. Only the top item is observed, and its changes lead
 * back to reload(). Taps leave through the back action or the tapped item's perform().
 */
#include "ui/controller/NavigationBar.h"

#include "ui/controller/BarButtonItem.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/BitmapContext.h"
#include "ui/graphics/BezierPath.h"
#include "ui/graphics/GraphicsContext.h"
#include "ui/window/Screen.h"

#include <algorithm>

namespace ui {

namespace {

constexpr Size kBackArrowSize{13, 21};
constexpr double kBackArrowLineWidth = 3;
// The platform's bar without a colour of its own.
const Color kDefaultBarColor = Color::rgb255(248, 248, 248);
const Color kNavigationBarHairlineColor = Color::black(0.3);

// The back arrow: a chevron pointing left, drawn in colour.
ImagePtr backArrowImage(const Color& color) {
    // The inset is half the line width plus half a point, 3 / 2 + 0.5 = 2, so that the round caps
    // stay inside the image. The stroke runs from (11, 2) to the tip at (3, 10.5) and on to (11,
    // 19).
    return BitmapContext::render(kBackArrowSize, Screen::main().scale(), [&](GraphicsContext& context) {
        const double inset = kBackArrowLineWidth / 2 + 0.5;
        BezierPath chevron;
        chevron.moveTo({kBackArrowSize.width - inset, inset});
        chevron.lineTo({inset + 1, kBackArrowSize.height / 2});
        chevron.lineTo({kBackArrowSize.width - inset, kBackArrowSize.height - inset});
        chevron.setLineWidth(kBackArrowLineWidth);
        chevron.setLineCapStyle(LineCap::round);
        chevron.setLineJoinStyle(LineJoin::round);
        context.setStrokeColor(color);
        context.stroke(chevron);
    });
}

// Gives the view the full height and at least as much width, so that a narrow button such as a
// lone arrow is still a square to tap: 44 by 44 in a bar of the usual height. The origin is kept.
void sizeToFitHeight(View& view, double height) {
    const Size fitting = view.sizeThatFits({0, height});
    view.setFrame({view.frame().origin, {std::max(fitting.width, height), height}});
}

}  // namespace

NavigationBarAppearance& NavigationBar::defaultAppearance() {
    static NavigationBarAppearance appearance;
    return appearance;
}

// The default look is copied here, so a later change to defaultAppearance() reaches new bars only.
// Background and shadow are added first to lie under everything else.
NavigationBar::NavigationBar()
    : View(Rect(0, 0, Screen::main().bounds().width(), kHeight)), appearance_(defaultAppearance()),
      background_(std::make_shared<ImageView>()), shadow_(std::make_shared<ImageView>()),
      backButton_(std::make_shared<Button>()), titleLabel_(std::make_shared<Label>()) {
    background_->setUserInteractionEnabled(false);
    shadow_->setUserInteractionEnabled(false);
    addSubview(background_);
    addSubview(shadow_);
    titleLabel_->setTextAlignment(TextAlignment::center);
    addSubview(titleLabel_);
    backButton_->setContentHorizontalAlignment(ControlContentHorizontalAlignment::left);
    backButton_->setTitleEdgeInsets({0, 6, 0, -6});
    backButton_->addTarget(
        [this](Control&) {
            if (backAction_) backAction_();
        },
        ControlEvents::touchUpInside);
    addSubview(backButton_);
    applyAppearance();
    reload();
}

NavigationBar::~NavigationBar() {
    // The observer holds a bare pointer to this bar, and the item may outlive it.
    if (topItem_) topItem_->removeObserver(topObserver_);
}

void NavigationBar::setStandardAppearance(const NavigationBarAppearance& appearance) {
    appearance_ = appearance;
    applyAppearance();
    reload();
}

void NavigationBar::setBarTintColor(std::optional<Color> color) {
    if (color == appearance_.barTintColor) return;
    appearance_.barTintColor = color;
    applyAppearance();
}

// Needs the reload as well, because item buttons take their tint when they are built. The bar tint
// and the shadow image touch only permanent parts, so their setters do without it.
void NavigationBar::setTintColor(const Color& color) {
    appearance_.tintColor = color;
    applyAppearance();
    reload();
}

void NavigationBar::setShadowImage(ImagePtr image) {
    appearance_.shadowImage = std::move(image);
    applyAppearance();
}

void NavigationBar::setTranslucent(bool translucent) {
    appearance_.translucent = translucent;
    // The controller lays its screens out by it.
    if (const auto parent = superview()) parent->setNeedsLayout();
}

void NavigationBar::applyAppearance() {
    background_->setImage(appearance_.backgroundImage);
    background_->setBackgroundColor(
        appearance_.backgroundColor.value_or(appearance_.barTintColor.value_or(kDefaultBarColor)));
    shadow_->setImage(appearance_.shadowImage);
    // With an image the colour is cleared, so that an empty image really hides the line and no
    // hairline shows behind it.
    shadow_->setBackgroundColor(appearance_.shadowImage ? std::nullopt : std::optional(kNavigationBarHairlineColor));
    titleLabel_->setFont(appearance_.titleFont);
    titleLabel_->setTextColor(appearance_.titleColor);
    backButton_->setImage(backArrowImage(appearance_.tintColor), ControlState::normal);
    backButton_->setTitleColor(appearance_.tintColor, ControlState::normal);
    setNeedsLayout();
}

void NavigationBar::setTopExtension(double extension) {
    if (topExtension_ == extension) return;
    topExtension_ = extension;
    setNeedsLayout();
}

// Items

void NavigationBar::setItems(std::shared_ptr<NavigationItem> topItem, std::shared_ptr<NavigationItem> backItem) {
    // topObserver_ holds a single registration, which belongs to the old top item, so it must be
    // given back before topItem_ is replaced. The back item is not observed: a new title on it
    // shows at the next reload.
    if (topItem_) topItem_->removeObserver(topObserver_);
    topItem_ = std::move(topItem);
    backItem_ = std::move(backItem);
    if (topItem_) topObserver_ = topItem_->addObserver([this](const NavigationItem&) { reload(); });
    reload();
}

// Both items are needed, so the first screen has no back button. Left buttons push it out unless
// the item says that they supplement it.
bool NavigationBar::showsBackButton() const {
    return backItem_ && topItem_ && !topItem_->hidesBackButton() &&
           (topItem_->leftBarButtonItems().empty() || topItem_->leftItemsSupplementBackButton());
}

std::optional<std::string> NavigationBar::backTitle() const {
    if (!backItem_) return std::nullopt;
    // A back item of the screen below speaks for it, even with no title at all.
    if (const auto& item = backItem_->backBarButtonItem()) return item->title();
    return backItem_->title();
}

void NavigationBar::clearItemViews() {
    for (const auto& view : leftViews_) view->removeFromSuperview();
    for (const auto& view : rightViews_) view->removeFromSuperview();
    if (titleView_) titleView_->removeFromSuperview();
    leftViews_.clear();
    rightViews_.clear();
    titleView_.reset();
}

// Safe to repeat, as the old item views are taken out before new ones are made. A title view
// replaces the label, which is hidden but keeps its text. Frames are left to the next layout pass.
void NavigationBar::reload() {
    clearItemViews();
    backButton_->setHidden(!showsBackButton());
    backButton_->setTitle(backTitle(), ControlState::normal);
    titleLabel_->setText(topItem_ ? topItem_->title().value_or("") : "");
    if (topItem_) {
        for (const auto& item : topItem_->leftBarButtonItems()) leftViews_.push_back(viewForItem(item));
        for (const auto& item : topItem_->rightBarButtonItems()) rightViews_.push_back(viewForItem(item));
        titleView_ = topItem_->titleView();
    }
    titleLabel_->setHidden(titleView_ != nullptr);
    for (const auto& view : leftViews_) addSubview(view);
    for (const auto& view : rightViews_) addSubview(view);
    if (titleView_) addSubview(titleView_);
    setNeedsLayout();
}

// A custom view is used as it is, without tint or font. For the rest, a button takes a snapshot of
// the item's image, title, tint and enabled state; later changes to the item show once the bar
// reloads.
std::shared_ptr<View> NavigationBar::viewForItem(const std::shared_ptr<BarButtonItem>& item) {
    if (item->customView()) return item->customView();
    auto button = std::make_shared<Button>();
    const Color tint = item->tintColor().value_or(appearance_.tintColor);
    if (item->image()) button->setImage(item->image()->withTintColor(tint), ControlState::normal);
    if (item->title()) button->setTitle(item->title(), ControlState::normal);
    button->setTitleColor(tint, ControlState::normal);
    button->titleLabel()->setFont(
        Font::system(17, item->style() == BarButtonItemStyle::done ? FontWeight::semibold : FontWeight::regular));
    button->setEnabled(item->isEnabled());
    // The button holds its item weakly, so a tap after the item is gone does nothing.
    std::weak_ptr<BarButtonItem> weakItem = item;
    button->addTarget(
        [weakItem](Control&) {
            if (const auto tapped = weakItem.lock()) tapped->perform();
        },
        ControlEvents::touchUpInside);
    return button;
}

// Layout

Size NavigationBar::sizeThatFits(Size size) const { return {size.width, kHeight}; }

// Views that already have a size keep it and are centred vertically; those without one are
// measured first. With step -1, x is the right edge of the next view, so the first right item ends
// up outermost: in a bar 320 wide, two views of 44 start at x 312, land at 268 and 216, and the
// answer is 208.
double NavigationBar::placeRow(const std::vector<std::shared_ptr<View>>& views, double x, int step) {
    const double height = bounds().height();
    for (const auto& view : views) {
        if (view->frame().size == Size{}) sizeToFitHeight(*view, height);
        const Size size = view->frame().size;
        const double left = step > 0 ? x : x - size.width;
        view->setFrame({left, (height - size.height) / 2, size.width, size.height});
        x = step > 0 ? left + size.width + kItemSpacing : left - kItemSpacing;
    }
    return x;
}

void NavigationBar::layoutSubviews() {
    View::layoutSubviews();
    const Rect area = bounds();
    // The bar's own origin stays below the status bar and only the background reaches higher: an
    // extension of 20 gives y -20 and height 64.
    background_->setFrame({0, -topExtension_, area.width(), area.height() + topExtension_});
    // Without an image the line is one pixel thick, half a point on a screen of scale 2.
    const double shadowHeight =
        appearance_.shadowImage ? appearance_.shadowImage->size().height : 1 / Screen::main().scale();
    shadow_->setFrame({0, area.height(), area.width(), shadowHeight});

    double left = kMargin;
    if (!backButton_->isHidden()) {
        // The back button is measured on every pass, since its title changes with the items. The 6
        // points added for a title make up for the title's shift away from the arrow.
        sizeToFitHeight(*backButton_, area.height());
        backButton_->setFrame({left, 0, backButton_->frame().width() + (backButton_->currentTitle() ? 6 : 0),
                               area.height()});
        left = backButton_->frame().maxX() + kItemSpacing;
    }
    left = placeRow(leftViews_, left, 1);
    const double right = placeRow(rightViews_, area.width() - kMargin, -1);

    // The title sits in the middle of the bar when it fits between the
    // buttons, else in the middle of the space they leave.
    View& title = titleView_ ? *titleView_ : static_cast<View&>(*titleLabel_);
    // Rows that meet or overlap leave no room; the clamp keeps the title's width from going
    // negative.
    const double room = std::max(0.0, right - left);
    const Size fitting = titleView_ && titleView_->frame().size != Size{} ? titleView_->frame().size
                                                                          : title.sizeThatFits({room, area.height()});
    const double width = std::min(fitting.width, room);
    const double height = std::min(fitting.height, area.height());
    // For example, in a bar 320 wide with left 100 and right 312, a title of 150 would be centred
    // at 85, under the left buttons. It moves to 100 + (212 - 150) / 2 = 131 instead.
    double x = (area.width() - width) / 2;
    if (x < left || x + width > right) x = left + (room - width) / 2;
    title.setFrame({x, (area.height() - height) / 2, width, height});
}

}  // namespace ui
