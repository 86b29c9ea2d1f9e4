#include "ui/kit/LinkLabel.h"

#include "ui/event/TapGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"
#include "ui/text/TextLayout.h"

#include <algorithm>

namespace ui {

std::shared_ptr<LinkLabel> LinkLabel::create() {
    auto label = std::make_shared<LinkLabel>(Key{});
    label->setUserInteractionEnabled(true);
    const std::weak_ptr<LinkLabel> weak = label;
    ViewGestureRecognizers::add(label, std::make_shared<TapGestureRecognizer>([weak](GestureRecognizer& tap) {
                                    const auto self = weak.lock();
                                    if (!self || !self->linkTapBlock) return;
                                    if (const auto url = self->linkAt(tap.locationInView(self.get()))) {
                                        self->linkTapBlock(*url);
                                    }
                                }));
    return label;
}

void LinkLabel::addLink(const std::string& url, TextRange range) {
    AttributedString text = attributedText();
    if (range.location + range.length > text.length()) return;
    text.addAttributes({.foregroundColor = linkColor_, .link = url}, range);
    setAttributedText(text);
}

std::optional<std::string> LinkLabel::linkAt(Point point) const {
    const AttributedString text = attributedText();
    // Laid out as the label draws it: in the bounds, centred vertically.
    const TextLayout layout(text, bounds().size, static_cast<std::size_t>(std::max(numberOfLines(), 0)),
                            lineBreakMode());
    const double top = (bounds().height() - layout.size().height) / 2;
    const auto index = layout.characterIndexAt({point.x, point.y - top});
    if (!index || *index >= text.length()) return std::nullopt;
    return text.attributesAt(*index).link;
}

}  // namespace ui
