#include "ui/controls/Button.h"

#include "ui/controls/SystemColor.h"
#include "ui/graphics/BitmapContext.h"
#include "ui/graphics/GraphicsContext.h"

#include <algorithm>
#include <vector>

namespace ui {

namespace {

// How much black a custom button lays over its images while highlighted.
constexpr double kHighlightDarkening = 0.3;
// The opacity of a custom button's images while disabled.
constexpr double kDisabledImageAlpha = 0.4;
// The opacity of a system button's title and images while highlighted.
constexpr double kSystemHighlightAlpha = 0.2;
constexpr double kDefaultTitleFontSize = 15;

// A copy of the image with its caps, drawn by draw.
ImagePtr redrawn(const Image& image, const std::function<void(GraphicsContext&, const Rect&)>& draw) {
    const Rect area({0, 0}, image.size());
    ImagePtr copy =
        BitmapContext::render(image.size(), image.scale(), [&](GraphicsContext& context) { draw(context, area); });
    if (copy && image.isResizable()) copy = copy->resizableWithCapInsets(image.capInsets());
    return copy;
}

ImagePtr darkened(const Image& image) {
    return redrawn(image, [&](GraphicsContext& context, const Rect& area) {
        context.drawImage(image, area);
        context.setBlendMode(BlendMode::sourceAtop);
        context.setFillColor(Color::black(kHighlightDarkening));
        context.fillRect(area);
    });
}

ImagePtr faded(const Image& image) {
    return redrawn(image, [&](GraphicsContext& context, const Rect& area) {
        context.setAlpha(kDisabledImageAlpha);
        context.drawImage(image, area);
    });
}

// Where a part of the given length goes along a region: start, middle or
// end, or the whole region when filling.
struct Span {
    double origin;
    double length;
};

Span place(double regionOrigin, double regionLength, double length, int side) {
    if (side < 0) return {regionOrigin, length};
    if (side > 0) return {regionOrigin + regionLength - length, length};
    return {regionOrigin + (regionLength - length) / 2, length};
}

// -1 for the leading side, 0 for the middle, 1 for the trailing side.
int horizontalSide(ControlContentHorizontalAlignment alignment) {
    switch (alignment) {
        case ControlContentHorizontalAlignment::left:
        case ControlContentHorizontalAlignment::leading:
        case ControlContentHorizontalAlignment::fill:
            return -1;
        case ControlContentHorizontalAlignment::right:
        case ControlContentHorizontalAlignment::trailing:
            return 1;
        case ControlContentHorizontalAlignment::center:
            return 0;
    }
    return 0;
}

Span placeVertically(const Rect& region, double height, ControlContentVerticalAlignment alignment) {
    switch (alignment) {
        case ControlContentVerticalAlignment::top:
            return {region.y(), height};
        case ControlContentVerticalAlignment::bottom:
            return {region.maxY() - height, height};
        case ControlContentVerticalAlignment::fill:
            return {region.y(), region.height()};
        case ControlContentVerticalAlignment::center:
            break;
    }
    return {region.y() + (region.height() - height) / 2, height};
}

std::vector<Button::DidLayoutSubviewsHook>& didLayoutSubviewsHooks() {
    static std::vector<Button::DidLayoutSubviewsHook> hooks;
    return hooks;
}

}  // namespace

void Button::addDidLayoutSubviewsHook(DidLayoutSubviewsHook hook) { didLayoutSubviewsHooks().push_back(std::move(hook)); }

Button::Button(ButtonType type) : Button(Rect(), type) {}

Button::Button(const Rect& frame, ButtonType type)
    : Control(frame),
      type_(type),
      tintColor_(SystemColor::blue()),
      titleLabel_(std::make_shared<Label>()),
      imageView_(std::make_shared<ImageView>()) {
    titleLabel_->setFont(Font::system(kDefaultTitleFontSize));
    titleLabel_->setLineBreakMode(LineBreakMode::truncatingMiddle);
    imageView_->setContentMode(ContentMode::center);
    applyCurrentState();
}

const std::shared_ptr<Label>& Button::titleLabel() {
    attachParts();
    return titleLabel_;
}

const std::shared_ptr<ImageView>& Button::imageView() {
    attachParts();
    return imageView_;
}

void Button::attachParts() {
    // A view under construction cannot be anyone's superview yet; the parts
    // join on first use or layout after that.
    if (partsAttached_ || weak_from_this().expired()) return;
    partsAttached_ = true;
    insertSubview(imageView_, 0);
    insertSubview(titleLabel_, 1);
}

// Per-state values

template <typename Value>
const Value* Button::lookUp(const std::map<ControlState, Value>& values, ControlState state) {
    auto found = values.find(state);
    if (found == values.end()) found = values.find(ControlState::normal);
    return found == values.end() ? nullptr : &found->second;
}

template <typename Value>
bool Button::store(std::map<ControlState, Value>& values, std::optional<Value> value, ControlState state) {
    const auto found = values.find(state);
    if (!value) {
        if (found == values.end()) return false;
        values.erase(found);
        return true;
    }
    if (found != values.end() && found->second == *value) return false;
    values[state] = std::move(*value);
    return true;
}

std::optional<std::string> Button::titleForState(ControlState state) const {
    const std::string* title = lookUp(titles_, state);
    return title ? std::optional(*title) : std::nullopt;
}

void Button::setTitle(std::optional<std::string> title, ControlState state) {
    if (store(titles_, std::move(title), state)) contentDidChange();
}

std::optional<AttributedString> Button::attributedTitleForState(ControlState state) const {
    const AttributedString* title = lookUp(attributedTitles_, state);
    return title ? std::optional(*title) : std::nullopt;
}

void Button::setAttributedTitle(std::optional<AttributedString> title, ControlState state) {
    if (store(attributedTitles_, std::move(title), state)) contentDidChange();
}

Color Button::titleColorForState(ControlState state) const {
    if (const auto own = titleColors_.find(state); own != titleColors_.end()) return own->second;
    const Color* normal = lookUp(titleColors_, ControlState::normal);
    if (type_ == ButtonType::custom) return normal ? *normal : Color::white();
    if (hasState(state, ControlState::disabled)) return SystemColor::gray();
    const Color base = normal ? *normal : tintColor_;
    return hasState(state, ControlState::highlighted) ? base.withAlpha(base.alpha * kSystemHighlightAlpha) : base;
}

void Button::setTitleColor(std::optional<Color> color, ControlState state) {
    if (store(titleColors_, color, state)) applyCurrentState();
}

ImagePtr Button::imageForState(ControlState state) const {
    const ImagePtr* image = lookUp(images_, state);
    return image ? *image : nullptr;
}

void Button::setImage(ImagePtr image, ControlState state) {
    if (store(images_, image ? std::optional(std::move(image)) : std::nullopt, state)) contentDidChange();
}

ImagePtr Button::backgroundImageForState(ControlState state) const {
    const ImagePtr* image = lookUp(backgroundImages_, state);
    return image ? *image : nullptr;
}

void Button::setBackgroundImage(ImagePtr image, ControlState state) {
    if (store(backgroundImages_, image ? std::optional(std::move(image)) : std::nullopt, state)) contentDidChange();
}

std::optional<std::string> Button::currentTitle() const {
    if (const auto attributed = currentAttributedTitle()) return attributed->string();
    return titleForState(state());
}

std::optional<AttributedString> Button::currentAttributedTitle() const {
    // A plain title set for exactly this state beats an attributed one of
    // the normal state.
    const ControlState current = state();
    if (!attributedTitles_.contains(current) && titles_.contains(current)) return std::nullopt;
    return attributedTitleForState(current);
}

Color Button::currentTitleColor() const { return titleColorForState(state()); }

ImagePtr Button::currentImage() const { return imageForState(state()); }

ImagePtr Button::currentBackgroundImage() const { return backgroundImageForState(state()); }

// Settings

void Button::setContentEdgeInsets(const EdgeInsets& insets) {
    if (contentEdgeInsets_ == insets) return;
    contentEdgeInsets_ = insets;
    contentDidChange();
}

void Button::setTitleEdgeInsets(const EdgeInsets& insets) {
    if (titleEdgeInsets_ == insets) return;
    titleEdgeInsets_ = insets;
    setNeedsLayout();
}

void Button::setImageEdgeInsets(const EdgeInsets& insets) {
    if (imageEdgeInsets_ == insets) return;
    imageEdgeInsets_ = insets;
    setNeedsLayout();
}

void Button::setAdjustsImageWhenHighlighted(bool adjusts) {
    if (adjustsImageWhenHighlighted_ == adjusts) return;
    adjustsImageWhenHighlighted_ = adjusts;
    applyCurrentState();
}

void Button::setAdjustsImageWhenDisabled(bool adjusts) {
    if (adjustsImageWhenDisabled_ == adjusts) return;
    adjustsImageWhenDisabled_ = adjusts;
    applyCurrentState();
}

void Button::setTintColor(const Color& color) {
    if (tintColor_ == color) return;
    tintColor_ = color;
    applyCurrentState();
}

// The look of the current state

void Button::stateDidChange() {
    Control::stateDidChange();
    contentDidChange();
}

void Button::contentDidChange() {
    applyCurrentState();
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

void Button::applyCurrentState() {
    titleLabel_->setTextColor(currentTitleColor());
    if (auto attributed = currentAttributedTitle()) {
        titleLabel_->setAttributedText(std::move(attributed));
    } else {
        titleLabel_->setText(currentTitle().value_or(std::string()));
    }
    imageView_->setImage(adjustedImage(currentImage(), images_));
    shownBackgroundImage_ = adjustedImage(currentBackgroundImage(), backgroundImages_);
    setNeedsDisplay();
}

ImagePtr Button::adjustedImage(const ImagePtr& image, const std::map<ControlState, ImagePtr>& values) const {
    if (!image) return nullptr;
    const ControlState current = state();
    if (type_ == ButtonType::system) {
        if (image->renderingMode() != RenderingMode::automatic) return image;
        return image->withTintColor(currentTitleColor());
    }
    // A state with an image of its own shows it as it is.
    if (values.contains(current)) return image;
    if (hasState(current, ControlState::disabled)) return adjustsImageWhenDisabled_ ? faded(*image) : image;
    if (hasState(current, ControlState::highlighted) && adjustsImageWhenHighlighted_) return darkened(*image);
    return image;
}

bool Button::hasTitle() const {
    const auto title = currentTitle();
    return title && !title->empty();
}

// Layout

Rect Button::backgroundRectForBounds(const Rect& bounds) const { return bounds; }

Rect Button::contentRectForBounds(const Rect& bounds) const { return bounds.inset(contentEdgeInsets_); }

Size Button::imageSizeIn(const Rect& contentRect) const {
    const ImagePtr image = currentImage();
    if (!image) return {};
    const Rect region = contentRect.inset(imageEdgeInsets_);
    return {std::clamp(image->size().width, 0.0, std::max(region.width(), 0.0)),
            std::clamp(image->size().height, 0.0, std::max(region.height(), 0.0))};
}

// The title is as wide as the room beside the image allows, but keeps its
// own height: insets that leave its region shorter than a line (as the
// arrangements of the image above or below the title do) move the title's
// centre, they do not squash it away.
Size Button::titleSizeIn(const Rect& contentRect, double imageWidth) const {
    if (!hasTitle()) return {};
    const Rect region = contentRect.inset(titleEdgeInsets_);
    const double availableWidth = std::max(region.width() - imageWidth, 0.0);
    const Size fitted = titleLabel_->sizeThatFits({availableWidth, region.height()});
    return {std::min(fitted.width, availableWidth), fitted.height};
}

Rect Button::imageRectForContentRect(const Rect& contentRect) const {
    const Size image = imageSizeIn(contentRect);
    const Size title = titleSizeIn(contentRect, image.width);
    const Rect region = contentRect.inset(imageEdgeInsets_);
    const Span across =
        place(region.x(), region.width(), image.width + title.width, horizontalSide(contentHorizontalAlignment()));
    const Span along = placeVertically(region, image.height, contentVerticalAlignment());
    return {across.origin, along.origin, image.width, along.length};
}

Rect Button::titleRectForContentRect(const Rect& contentRect) const {
    const Size image = imageSizeIn(contentRect);
    const Size title = titleSizeIn(contentRect, image.width);
    const Rect region = contentRect.inset(titleEdgeInsets_);
    const Span along = placeVertically(region, title.height, contentVerticalAlignment());
    if (contentHorizontalAlignment() == ControlContentHorizontalAlignment::fill) {
        return {region.x() + image.width, along.origin, std::max(region.width() - image.width, 0.0), along.length};
    }
    const Span across =
        place(region.x(), region.width(), image.width + title.width, horizontalSide(contentHorizontalAlignment()));
    return {across.origin + image.width, along.origin, title.width, along.length};
}

Size Button::intrinsicContentSize() const {
    const ImagePtr image = currentImage();
    const Size imageSize = image ? image->size() : Size{};
    const Size titleSize = hasTitle() ? titleLabel_->sizeThatFits({}) : Size{};
    return {imageSize.width + titleSize.width + contentEdgeInsets_.left + contentEdgeInsets_.right,
            std::max(imageSize.height, titleSize.height) + contentEdgeInsets_.top + contentEdgeInsets_.bottom};
}

Size Button::sizeThatFits(Size) const {
    const Size size = intrinsicContentSize();
    return {std::max(size.width, 0.0), std::max(size.height, 0.0)};
}

void Button::layoutSubviews() {
    Control::layoutSubviews();
    attachParts();
    const Rect content = contentRectForBounds(bounds());
    imageView_->setHidden(!currentImage());
    imageView_->setFrame(imageRectForContentRect(content));
    titleLabel_->setHidden(!hasTitle());
    titleLabel_->setFrame(titleRectForContentRect(content));
    for (const auto& hook : std::vector(didLayoutSubviewsHooks())) hook(*this);
}

void Button::draw(GraphicsContext& context, const Rect&) {
    if (shownBackgroundImage_) context.drawImage(*shownBackgroundImage_, backgroundRectForBounds(bounds()));
}

}  // namespace ui
