/*
 * Builds a table row from a content view, an optional accessory, two backgrounds and a separator
 * line, then places and measures them. Setters for the accessory, the separator and the plain
 * background store their value and ask for a layout; layoutSubviews later turns that state into
 * frames, accessory first, because the content's width is read from the accessory's frame.
 * sizeThatFits works out the same widths by arithmetic without moving anything, so the placing and
 * the measuring code must change together. Selection takes another path: both flags feed
 * updateSelectionAppearance, which acts at once instead of waiting for a layout.
 */
#include "ui/table/TableViewCell.h"

#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/LayoutPriority.h"
#include "ui/table/ContentFitting.h"
#include "ui/text/Font.h"
#include "ui/view/Renderer.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Space above and below the standard texts.
constexpr double kVerticalPadding = 11;
// Between the content and the accessory, and between texts side by side.
constexpr double kAccessoryGap = 8;
constexpr double kTextSpacing = 8;
// The width of the small leading label of the value2 style.
constexpr double kValue2LabelWidth = 67;
constexpr double kSubtitleSpacing = 2;
constexpr double kSelectionFadeDuration = 0.25;
constexpr double kNewCellWidth = 320;

Color selectionColor() { return Color::rgb255(209, 209, 214); }
Color secondaryTextColor() { return Color::rgb255(138, 138, 142); }

// A null label and one with an empty text both count as no text, so merely calling textLabel()
// does not make a row taller.
bool hasText(const std::shared_ptr<Label>& label) { return label && !label->text().empty(); }

// The height the content's constraints give it at the width it gets.
std::optional<double> constrainedHeight(View& contentView, double width) {
    const auto size =
        constrainedContentSize(contentView, {width, 0}, LayoutPriority::required, LayoutPriority::fittingSizeLevel);
    if (!size) return std::nullopt;
    return size->height;
}

}  // namespace

// The starting frame matters beyond the first layout: sizeThatFits falls back on the current
// bounds when it gets no width or finds no content. The separator stays hidden until setSeparator
// shows it, and takes no touches so that it cannot catch those meant for the views beneath.
TableViewCell::TableViewCell(TableViewCellStyle style, std::string reuseIdentifier)
    : View(Rect(0, 0, kNewCellWidth, kDefaultHeight)), reuseIdentifier_(std::move(reuseIdentifier)), style_(style) {
    setBackgroundColor(Color::white());
    contentView_ = std::make_shared<View>(bounds());
    addSubview(contentView_);
    separatorView_ = std::make_shared<View>();
    separatorView_->setUserInteractionEnabled(false);
    separatorView_->setHidden(true);
    addSubview(separatorView_);
}

// Standard pieces

const std::shared_ptr<Label>& TableViewCell::textLabel() {
    // Asking for the label creates it and requests a layout, so the code below that only inspects
    // it reads textLabel_ directly and checks for null.
    if (!textLabel_) {
        textLabel_ = std::make_shared<Label>();
        if (style_ == TableViewCellStyle::value2) {
            textLabel_->setFont(Font::system(12, FontWeight::semibold));
            textLabel_->setTextColor(Color::rgb255(0, 122, 255));
            textLabel_->setTextAlignment(TextAlignment::right);
        }
        contentView_->addSubview(textLabel_);
        setNeedsLayout();
    }
    return textLabel_;
}

const std::shared_ptr<Label>& TableViewCell::detailTextLabel() {
    if (!detailTextLabel_ && style_ != TableViewCellStyle::standard) {
        detailTextLabel_ = std::make_shared<Label>();
        switch (style_) {
        case TableViewCellStyle::value1:
            detailTextLabel_->setTextColor(secondaryTextColor());
            detailTextLabel_->setTextAlignment(TextAlignment::right);
            break;
        case TableViewCellStyle::value2: detailTextLabel_->setFont(Font::system(15)); break;
        case TableViewCellStyle::subtitle: detailTextLabel_->setFont(Font::system(12)); break;
        // Not reached: the check above has already ruled this style out.
        case TableViewCellStyle::standard: break;
        }
        contentView_->addSubview(detailTextLabel_);
        setNeedsLayout();
    }
    return detailTextLabel_;
}

const std::shared_ptr<ImageView>& TableViewCell::imageView() {
    if (!imageView_) {
        imageView_ = std::make_shared<ImageView>();
        contentView_->addSubview(imageView_);
        setNeedsLayout();
    }
    return imageView_;
}

// Backgrounds and selection

void TableViewCell::setBackgroundView(std::shared_ptr<View> view) {
    // Without this check, passing the current view again would detach and reinsert it.
    if (backgroundView_ == view) return;
    if (backgroundView_) backgroundView_->removeFromSuperview();
    backgroundView_ = std::move(view);
    // Index 0 puts it beneath everything, including a selected background that is already
    // attached.
    if (backgroundView_) insertSubview(backgroundView_, 0);
    setNeedsLayout();
}

// Only creates the view; it joins the cell the first time updateSelectionAppearance has a
// selection to show.
const std::shared_ptr<View>& TableViewCell::selectedBackgroundView() {
    if (!selectedBackgroundView_) {
        selectedBackgroundView_ = std::make_shared<View>();
        selectedBackgroundView_->setBackgroundColor(selectionColor());
    }
    return selectedBackgroundView_;
}

// Passing null drops the custom view, and the grey default is made again when next needed. On a
// cell that is showing its selection that happens right here, as the update asks the getter for a
// view.
void TableViewCell::setSelectedBackgroundView(std::shared_ptr<View> view) {
    if (selectedBackgroundView_ == view) return;
    if (selectedBackgroundView_) selectedBackgroundView_->removeFromSuperview();
    selectedBackgroundView_ = std::move(view);
    updateSelectionAppearance(false);
}

void TableViewCell::setSelectionStyle(TableViewCellSelectionStyle style) {
    if (selectionStyle_ == style) return;
    selectionStyle_ = style;
    updateSelectionAppearance(false);
}

void TableViewCell::setSelected(bool selected, bool animated) {
    // A repeated value changes nothing, whatever animated says.
    if (selected_ == selected) return;
    selected_ = selected;
    updateSelectionAppearance(animated);
}

void TableViewCell::setHighlighted(bool highlighted, bool animated) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    updateSelectionAppearance(animated);
}

// The two flags are independent and either one is enough. A touched row that becomes selected
// before its highlight is cleared therefore keeps its background throughout.
bool TableViewCell::showsSelection() const {
    return (selected_ || highlighted_) && selectionStyle_ != TableViewCellSelectionStyle::none;
}

void TableViewCell::updateSelectionAppearance(bool animated) {
    const bool shows = showsSelection();
    if (textLabel_) textLabel_->setHighlighted(shows);
    if (detailTextLabel_) detailTextLabel_->setHighlighted(shows);
    if (imageView_) imageView_->setHighlighted(shows);
    // A cell that was never selected has nothing to hide, and returning here keeps the getter
    // below from creating a background for it.
    if (!shows && !selectedBackgroundView_) return;
    const auto& selectedBackground = selectedBackgroundView();
    // The view stays attached at alpha 0 after deselection, so this block runs on the first
    // showing or after the view has been replaced.
    if (shows && selectedBackground->superview().get() != this) {
        // Above the plain background, under the content.
        if (backgroundView_) {
            insertSubviewAbove(selectedBackground, backgroundView_.get());
        } else {
            insertSubview(selectedBackground, 0);
        }
        // No layout is requested here, so the new view needs its frame now. Starting from alpha 0
        // gives the fade below something to fade from; both are set outside any animation so that
        // the view does not grow into place.
        View::performWithoutAnimation([&] {
            selectedBackground->setFrame(bounds());
            selectedBackground->setAlpha(0);
        });
    }
    const double alpha = shows ? 1 : 0;
    if (animated) {
        View::animate(kSelectionFadeDuration, [&] { selectedBackground->setAlpha(alpha); });
    } else {
        View::performWithoutAnimation([&] { selectedBackground->setAlpha(alpha); });
    }
}

void TableViewCell::prepareForReuse() {
    // These are virtual, so a subclass that overrides them also sees the reset. Texts, image and
    // accessory are left as they were.
    setSelected(false, false);
    setHighlighted(false, false);
}

// Accessory and separator

void TableViewCell::setAccessoryType(TableViewCellAccessoryType type) {
    if (accessoryType_ == type) return;
    accessoryType_ = type;
    if (standardAccessoryView_) standardAccessoryView_->removeFromSuperview();
    standardAccessoryView_.reset();
    if (type != TableViewCellAccessoryType::none) {
        standardAccessoryView_ = std::make_shared<TableViewCellAccessoryView>(type);
        // While a custom accessory is set, the standard one is made but not shown;
        // setAccessoryView attaches it once the custom view is cleared.
        if (!accessoryView_) addSubview(standardAccessoryView_);
    }
    setNeedsLayout();
}

void TableViewCell::setAccessoryView(std::shared_ptr<View> view) {
    if (accessoryView_ == view) return;
    if (accessoryView_) accessoryView_->removeFromSuperview();
    accessoryView_ = std::move(view);
    if (accessoryView_) {
        if (standardAccessoryView_) standardAccessoryView_->removeFromSuperview();
        addSubview(accessoryView_);
    } else if (standardAccessoryView_) {
        addSubview(standardAccessoryView_);
    }
    setNeedsLayout();
}

void TableViewCell::setSeparatorInset(std::optional<EdgeInsets> inset) {
    // Storing the inset does not move the line. The layout reads separatorLineInset_, which
    // setSeparator fills in.
    if (separatorInset_ == inset) return;
    separatorInset_ = inset;
    setNeedsLayout();
}

void TableViewCell::setSeparator(bool visible, const EdgeInsets& inset, const Color& color) {
    separatorView_->setHidden(!visible);
    separatorView_->setBackgroundColor(color);
    separatorLineInset_ = inset;
    setNeedsLayout();
}

// Layout

double TableViewCell::contentWidth() const {
    const auto& accessory = accessoryView_ ? accessoryView_ : standardAccessoryView_;
    if (!accessory) return bounds().width();
    // Valid only after layoutAccessory has run for the current bounds. In a 320 wide cell a 10
    // wide accessory sits at 294, which leaves 286 for the content.
    return accessory->frame().x() - kAccessoryGap;
}

void TableViewCell::layoutSubviews() {
    View::layoutSubviews();
    const Rect bounds = this->bounds();
    layoutAccessory();
    contentView_->setFrame({0, 0, std::max(0.0, contentWidth()), bounds.height()});
    if (backgroundView_) backgroundView_->setFrame(bounds);
    if (selectedBackgroundView_) selectedBackgroundView_->setFrame(bounds);
    // One device pixel: 0.5 at a screen scale of 2.
    const double line = 1 / Renderer::kScreenScale;
    separatorView_->setFrame({separatorLineInset_.left, bounds.height() - line,
                              std::max(0.0, bounds.width() - separatorLineInset_.left - separatorLineInset_.right),
                              line});
    // Accessories and backgrounds can be added after the separator, so it is raised again on each
    // layout.
    bringSubviewToFront(separatorView_.get());
    // Must follow the content view's new frame, since it takes its width from there.
    layoutStandardContent();
}

void TableViewCell::layoutAccessory() {
    const auto& accessory = accessoryView_ ? accessoryView_ : standardAccessoryView_;
    if (!accessory) return;
    const Rect bounds = this->bounds();
    // The accessory keeps the size it already has, so a custom view has to be sized before it is
    // handed over.
    const Size size = accessory->frame().size;
    accessory->setFrame(
        {bounds.width() - kMargin - size.width, (bounds.height() - size.height) / 2, size.width, size.height});
}

// An image view without an image takes no room, so texts start at 16; a 24 wide image moves them
// to 16 + 24 + 16 = 56.
double TableViewCell::textStartX() const {
    if (!imageView_ || !imageView_->image()) return kMargin;
    return kMargin + imageView_->sizeThatFits({}).width + kMargin;
}

void TableViewCell::layoutStandardContent() {
    const double height = bounds().height();
    const double width = contentView_->bounds().width();
    if (imageView_) {
        Size size = imageView_->image() ? imageView_->sizeThatFits({}) : Size{};
        // Only the height is cut to the row. The width stays as measured, so the image still ends
        // where textStartX assumes.
        size.height = std::min(size.height, height);
        imageView_->setFrame({kMargin, (height - size.height) / 2, size.width, size.height});
    }
    const double x = textStartX();
    const bool hasAccessory = accessoryView_ || standardAccessoryView_;
    // With an accessory, the content view already stops short of it, so no trailing margin is
    // taken. In a 320 wide cell without image or accessory this is 320 - 16 - 16 = 288.
    const double available = std::max(0.0, width - x - (hasAccessory ? 0 : kMargin));
    switch (style_) {
    case TableViewCellStyle::standard:
        if (textLabel_) textLabel_->setFrame({x, 0, available, height});
        break;
    case TableViewCellStyle::value1: {
        double detailWidth = 0;
        if (hasText(detailTextLabel_)) {
            // The detail is served first and may take all the room; the text gets the rest. With
            // 288 available and a detail of 60, the detail starts at 244 and the text is 220 wide.
            detailWidth = std::min(detailTextLabel_->sizeThatFits({available, 0}).width, available);
        }
        if (detailTextLabel_) detailTextLabel_->setFrame({x + available - detailWidth, 0, detailWidth, height});
        const double textWidth = std::max(0.0, available - detailWidth - (detailWidth > 0 ? kTextSpacing : 0));
        if (textLabel_) textLabel_->setFrame({x, 0, textWidth, height});
        break;
    }
    case TableViewCellStyle::value2: {
        if (textLabel_) textLabel_->setFrame({x, 0, kValue2LabelWidth, height});
        // Without an image the detail starts at 16 + 67 + 8 = 91, whatever the length of the
        // leading label's text.
        const double detailX = x + kValue2LabelWidth + kTextSpacing;
        if (detailTextLabel_) detailTextLabel_->setFrame({detailX, 0, std::max(0.0, x + available - detailX), height});
        break;
    }
    case TableViewCellStyle::subtitle: {
        // Each label is as wide as its text, within the room there is: what
        // a cell adds beside them starts where their texts end.
        const Size text = hasText(textLabel_) ? textLabel_->sizeThatFits({available, 0}) : Size{};
        const Size detail = hasText(detailTextLabel_) ? detailTextLabel_->sizeThatFits({available, 0}) : Size{};
        const double spacing = text.height > 0 && detail.height > 0 ? kSubtitleSpacing : 0;
        // Centres both texts as one block. In a 44 high row, texts of 20 and 15 with the 2 between
        // them start at 3.5. A block taller than the row gives a negative top and overflows
        // equally at both ends.
        const double top = (height - text.height - spacing - detail.height) / 2;
        if (textLabel_) textLabel_->setFrame({x, top, std::min(text.width, available), text.height});
        if (detailTextLabel_) {
            detailTextLabel_->setFrame(
                {x, top + text.height + spacing, std::min(detail.width, available), detail.height});
        }
        break;
    }
    }
}

// Sizes

Size TableViewCell::sizeThatFits(Size size) const {
    // A width of 0 or less means the current width; the height passed in is ignored.
    const double width = size.width > 0 ? size.width : bounds().width();
    const auto& accessory = accessoryView_ ? accessoryView_ : standardAccessoryView_;
    // Must equal what layoutAccessory and contentWidth take away: 16 + 10 + 8 = 34 for a 10 wide
    // accessory, leaving the same 286 of 320.
    const double accessorySpace = accessory ? kMargin + accessory->frame().width() + kAccessoryGap : 0;
    const double content = standardContentHeight(width - accessorySpace);
    const auto constrained = constrainedHeight(*contentView_, width - accessorySpace);
    // With neither text nor image, the constrained height is used as it is, without padding or the
    // 44 minimum.
    if (content <= 0) return {width, constrained.value_or(bounds().height())};
    const double scale = Renderer::kScreenScale;
    // Rounds up to a whole device pixel so the text is not cut. A 20 high text needs 42 and gets
    // the minimum of 44; one of 25.3 needs 47.3, which becomes 47.5 at a scale of 2.
    const double standard = std::max(kDefaultHeight, std::ceil((content + 2 * kVerticalPadding) * scale) / scale);
    return {width, std::max(standard, constrained.value_or(0))};
}

// Returns the height without vertical padding. Each style has to give its labels the widths
// layoutStandardContent will, or texts that wrap are measured with the wrong number of lines. The
// image counts at its full height here, because the row can still grow to hold it.
double TableViewCell::standardContentHeight(double width) const {
    const double imageHeight = imageView_ && imageView_->image() ? imageView_->sizeThatFits({}).height : 0;
    if (!hasText(textLabel_) && !hasText(detailTextLabel_)) return imageHeight;
    const bool hasAccessory = accessoryView_ || standardAccessoryView_;
    // At least 1, so a row narrower than its margins still asks the labels about a positive width.
    const double available = std::max(1.0, width - textStartX() - (hasAccessory ? 0 : kMargin));
    const auto heightOf = [](const std::shared_ptr<Label>& label, double labelWidth) {
        return hasText(label) ? label->sizeThatFits({std::max(1.0, labelWidth), 0}).height : 0.0;
    };
    double text = 0;
    switch (style_) {
    case TableViewCellStyle::standard: text = heightOf(textLabel_, available); break;
    case TableViewCellStyle::value1: {
        const double detailWidth =
            hasText(detailTextLabel_) ? std::min(detailTextLabel_->sizeThatFits({available, 0}).width, available) : 0;
        text = std::max(heightOf(textLabel_, available - detailWidth - kTextSpacing),
                        heightOf(detailTextLabel_, detailWidth));
        break;
    }
    case TableViewCellStyle::value2:
        text = std::max(heightOf(textLabel_, kValue2LabelWidth),
                        heightOf(detailTextLabel_, available - kValue2LabelWidth - kTextSpacing));
        break;
    case TableViewCellStyle::subtitle: {
        const double textHeight = heightOf(textLabel_, available);
        const double detailHeight = heightOf(detailTextLabel_, available);
        // Stacked texts add up, with the spacing only when both are there; the side by side styles
        // take the taller one instead.
        text = textHeight + detailHeight + (textHeight > 0 && detailHeight > 0 ? kSubtitleSpacing : 0);
        break;
    }
    }
    return std::max(text, imageHeight);
}

}  // namespace ui
