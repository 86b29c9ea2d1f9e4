#include "host/flow/FlowElement.h"

#include "core/ClassName.h"
#include "ui/controller/NavigationBar.h"
#include "ui/controller/TabBar.h"
#include "ui/controls/Button.h"
#include "ui/controls/Control.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/controls/Switch.h"
#include "ui/controls/TextEntry.h"
#include "ui/controls/TextField.h"
#include "ui/graphics/Image.h"
#include "ui/text/AttributedString.h"
#include "ui/text/Utf16.h"
#include "ui/view/Layer.h"
#include "ui/view/View.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

// What a secure field shows in place of each character.
constexpr const char* kSecureDot = "\u2022";

std::string imageNameOf(const ui::ImagePtr& image) { return image ? image->name() : std::string(); }

std::optional<std::string> entryText(const ui::View& view, const ui::TextEntry& entry) {
    if (entry.text().empty()) return entry.placeholder();
    const auto* field = dynamic_cast<const ui::TextField*>(&view);
    if (!field || !field->isSecureTextEntry()) return entry.text();
    std::string dots;
    for (std::size_t i = 0; i < ui::utf16::length(entry.text()); ++i) dots += kSecureDot;
    return dots;
}

// Pango measures in fractions of a point.
constexpr double kSlack = 0.5;

bool holds(const ui::Rect& outer, const ui::Rect& inner) {
    return inner.minX() + kSlack >= outer.minX() && inner.minY() + kSlack >= outer.minY() &&
           inner.maxX() <= outer.maxX() + kSlack && inner.maxY() <= outer.maxY() + kSlack;
}

// Whether glyphs a view draws put ink outside what a person sees of it:
// shownIn, the part of its bounds it draws its text in, within clip, what
// its ancestors, its window and the screen let show. A text drawn past its
// view's frame is cut by a view that clips, and where it does not, it runs
// over its neighbours or is cut by the view's own drawing (a line that
// clips at the view's width).
bool inkIsCut(const ui::View& view, const std::optional<ui::Rect>& ink, const ui::Rect& shownIn, const ui::Rect& clip,
              ui::Point origin) {
    if (!ink) return false;
    const auto onScreen = [&view, origin](const ui::Rect& rect) {
        return view.convertRectTo(rect, nullptr).offsetBy(origin.x, origin.y);
    };
    return !holds(clip.intersection(onScreen(shownIn)), onScreen(*ink));
}

// Whether what the label draws leaves something out: an ellipsis, lines
// dropped, or glyphs whose ink falls outside the label or what may show.
bool drawnTextIsCut(const ui::Label& label, const ui::Rect& clip, ui::Point origin) {
    return label.isTextTruncated() || inkIsCut(label, label.textInkRect(), label.bounds(), clip, origin);
}

// The same for a field's text or placeholder: cut short with an ellipsis,
// or scrolled so that its start or end is out of sight.
bool drawnTextIsCut(const ui::View& view, const ui::TextEntry& entry, const ui::Rect& clip, ui::Point origin) {
    return entry.isTextTruncated() || inkIsCut(view, entry.textInkRect(), entry.textClipRect(), clip, origin);
}

// Screen points per point of the view's own, which frame shows on the screen.
double screenScaleOf(const ui::View& view, const ui::Rect& frame) {
    const double height = view.bounds().size.height;
    return height > 0 ? frame.height() / height : 1;
}

// The largest font of a text shown in a view's default font, before shrinking.
double largestFontSize(const ui::Font& font, const ui::AttributedString& shown) {
    double largest = font.pointSize();
    for (const auto& run : shown.runs()) {
        if (run.attributes.font) largest = std::max(largest, run.attributes.font->pointSize());
    }
    return largest;
}

// The largest font of what the label shows, as it draws it, in screen points.
double drawnFontSize(const ui::Label& label, double screenScale) {
    return largestFontSize(label.font(), label.attributedText()) * label.currentFontScale() * screenScale;
}

// The same for a field's text, which may shrink to fit the field too.
double drawnFontSize(const ui::TextField& field, double screenScale) {
    return largestFontSize(field.font(), field.attributedText()) * field.currentFontScale() * screenScale;
}

// Below this alpha a fill reads as a tint, not as a spot of colour.
constexpr double kDotMinAlpha = 0.5;

bool isRoundSpot(const ui::View& view, const ui::Rect& frame) {
    if (frame.width() <= 0 || frame.width() > FlowElement::kDotMaxDiameter) return false;
    if (std::abs(frame.width() - frame.height()) > kSlack) return false;
    const auto fill = view.backgroundColor();
    if (!fill || fill->alpha < kDotMinAlpha) return false;
    for (const auto& subview : view.subviews()) {
        if (!subview->isHidden()) return false;
    }
    // The radius is in the view's own points, the frame in the screen's.
    return view.layer()->cornerRadius() + kSlack >= view.bounds().size.width / 2;
}

}  // namespace

FlowElement FlowElement::of(const std::shared_ptr<ui::View>& view, const ui::Rect& frame,
                            const ui::Rect& visibleFrame, const ui::Rect& clip, ui::Point origin) {
    FlowElement element;
    element.view = view;
    const ui::View& shown = *view;
    element.className = core::className(typeid(shown));
    element.identifier = view->identifier();
    element.frame = frame;
    element.visibleFrame = visibleFrame;
    if (const auto* control = dynamic_cast<const ui::Control*>(view.get())) element.enabled = control->isEnabled();
    if (const auto* switchView = dynamic_cast<const ui::Switch*>(view.get())) element.on = switchView->isOn();

    if (auto* button = dynamic_cast<ui::Button*>(view.get())) {
        element.text = button->currentTitle();
        if (const auto attributed = button->currentAttributedTitle()) element.text = attributed->string();
        if (element.text && element.text->empty()) element.text.reset();
        element.image = imageNameOf(button->currentImage());
        if (element.image.empty()) element.image = imageNameOf(button->currentBackgroundImage());
        if (element.text) {
            const ui::Label& title = *button->titleLabel();
            // The title draws inside the button, which may clip it.
            const ui::Rect titleClip = button->clipsToBounds() ? clip.intersection(frame) : clip;
            element.textCutShort = drawnTextIsCut(title, titleClip, origin);
            element.textOverflowsFrame = title.isTextCutShort();
            element.missingGlyphs = title.missingGlyphCount();
            element.fontSize = drawnFontSize(title, screenScaleOf(*button, frame));
        }
    } else if (const auto* label = dynamic_cast<const ui::Label*>(view.get())) {
        if (!label->text().empty()) element.text = label->text();
        if (element.text) {
            element.textCutShort = drawnTextIsCut(*label, clip, origin);
            element.textOverflowsFrame = label->isTextCutShort();
            element.missingGlyphs = label->missingGlyphCount();
            element.fontSize = drawnFontSize(*label, screenScaleOf(*label, frame));
        }
    } else if (const auto* entry = dynamic_cast<const ui::TextEntry*>(view.get())) {
        element.text = entryText(*view, *entry);
        element.textCutShort = element.text && drawnTextIsCut(*view, *entry, clip, origin);
        const auto* field = dynamic_cast<const ui::TextField*>(view.get());
        if (field && field->hasText()) element.fontSize = drawnFontSize(*field, screenScaleOf(*view, frame));
    } else if (const auto* imageView = dynamic_cast<const ui::ImageView*>(view.get())) {
        element.image = imageNameOf(imageView->image());
    }
    element.isDot = !element.text && element.image.empty() && isRoundSpot(*view, frame);
    return element;
}

bool FlowElement::isPartOfButton(const ui::View& view) {
    const auto parent = view.superview();
    auto* button = dynamic_cast<ui::Button*>(parent.get());
    if (!button) return false;
    return button->titleLabel().get() == &view || button->imageView().get() == &view;
}

bool FlowElement::isBar(const ui::View& view) {
    return dynamic_cast<const ui::TabBar*>(&view) || dynamic_cast<const ui::NavigationBar*>(&view);
}

}  // namespace host
