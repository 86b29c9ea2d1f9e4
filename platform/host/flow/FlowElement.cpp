#include "host/flow/FlowElement.h"

#include "core/ClassName.h"
#include "ui/controls/Button.h"
#include "ui/controls/Control.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextEntry.h"
#include "ui/controls/TextField.h"
#include "ui/graphics/Image.h"
#include "ui/text/Utf16.h"
#include "ui/view/View.h"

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

bool frameIsCut(const ui::Rect& frame, const ui::Rect& visibleFrame) {
    constexpr double kSlack = 0.5;
    return visibleFrame.width() + kSlack < frame.width() || visibleFrame.height() + kSlack < frame.height();
}

}  // namespace

FlowElement FlowElement::of(const std::shared_ptr<ui::View>& view, const ui::Rect& frame,
                            const ui::Rect& visibleFrame) {
    FlowElement element;
    element.view = view;
    const ui::View& shown = *view;
    element.className = core::className(typeid(shown));
    element.identifier = view->identifier();
    element.frame = frame;
    element.visibleFrame = visibleFrame;
    if (const auto* control = dynamic_cast<const ui::Control*>(view.get())) element.enabled = control->isEnabled();

    if (auto* button = dynamic_cast<ui::Button*>(view.get())) {
        element.text = button->currentTitle();
        if (const auto attributed = button->currentAttributedTitle()) element.text = attributed->string();
        if (element.text && element.text->empty()) element.text.reset();
        element.image = imageNameOf(button->currentImage());
        if (element.image.empty()) element.image = imageNameOf(button->currentBackgroundImage());
        if (element.text) {
            element.textCutShort = button->titleLabel()->isTextCutShort();
            element.missingGlyphs = button->titleLabel()->missingGlyphCount();
        }
    } else if (const auto* label = dynamic_cast<const ui::Label*>(view.get())) {
        if (!label->text().empty()) element.text = label->text();
        element.textCutShort = element.text && label->isTextCutShort();
        if (element.text) element.missingGlyphs = label->missingGlyphCount();
    } else if (const auto* entry = dynamic_cast<const ui::TextEntry*>(view.get())) {
        element.text = entryText(*view, *entry);
    } else if (const auto* imageView = dynamic_cast<const ui::ImageView*>(view.get())) {
        element.image = imageNameOf(imageView->image());
    }
    if (element.text && frameIsCut(frame, visibleFrame)) element.textCutShort = true;
    return element;
}

bool FlowElement::isPartOfButton(const ui::View& view) {
    const auto parent = view.superview();
    auto* button = dynamic_cast<ui::Button*>(parent.get());
    if (!button) return false;
    return button->titleLabel().get() == &view || button->imageView().get() == &view;
}

}  // namespace host
