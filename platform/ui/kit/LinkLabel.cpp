/*
 * The link under the first finger is kept at the press and compared with the one under it at the
 * lift, so a finger that slides off its link taps nothing.
 */
#include "ui/kit/LinkLabel.h"


namespace ui {

LinkLabel::LinkLabel() { setUserInteractionEnabled(true); }

std::optional<std::string> LinkLabel::linkAt(Point point) const {
    const auto index = characterIndexAt(point);
    const AttributedString text = attributedText();
    if (!index || *index >= text.length()) return std::nullopt;
    return text.attributesAt(*index).link;
}

void LinkLabel::touchesBegan(const TouchSet& touches, const Event&) {
    pressedLink_ = touches.empty() ? std::nullopt : linkAt(touches.front()->locationInView(this));
}

void LinkLabel::touchesEnded(const TouchSet& touches, const Event&) {
    const auto pressed = std::move(pressedLink_);
    // A moved-from optional still holds a value, so this reset is what ends the press, before the
    // block can run.
    pressedLink_.reset();
    if (!pressed || touches.empty()) return;
    if (linkAt(touches.front()->locationInView(this)) == pressed && linkTapBlock) linkTapBlock(*pressed);
}

void LinkLabel::touchesCancelled(const TouchSet&, const Event&) { pressedLink_.reset(); }

}  // namespace ui
