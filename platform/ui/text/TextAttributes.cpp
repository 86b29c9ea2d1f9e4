/*
 * Combines and clears optional text attributes field by field. Both methods name the fields one by
 * one, so a new attribute needs a line in merge, and a key with its case in remove, to take part.
 */
#include "ui/text/TextAttributes.h"

namespace ui {

namespace {

// Serves optionals and shared pointers alike, since both convert to bool. For an optional that
// tests presence, not value: a kern of 0 or UnderlineStyle::none still replaces the target.
template <typename T>
void take(T& target, const T& source) {
    if (source) target = source;
}

}  // namespace

void TextAttributes::merge(const TextAttributes& other) {
    take(font, other.font);
    take(foregroundColor, other.foregroundColor);
    take(backgroundColor, other.backgroundColor);
    take(underlineStyle, other.underlineStyle);
    take(underlineColor, other.underlineColor);
    take(strikethroughStyle, other.strikethroughStyle);
    take(strikethroughColor, other.strikethroughColor);
    take(kern, other.kern);
    take(baselineOffset, other.baselineOffset);
    take(paragraphStyle, other.paragraphStyle);
    take(link, other.link);
    take(attachment, other.attachment);
}

// Removing returns the attribute to unset, which is not the same as setting a neutral value: a
// later merge from this object then leaves the target's own value alone.
void TextAttributes::remove(TextAttributeKey key) {
    switch (key) {
    case TextAttributeKey::font: font.reset(); break;
    case TextAttributeKey::foregroundColor: foregroundColor.reset(); break;
    case TextAttributeKey::backgroundColor: backgroundColor.reset(); break;
    case TextAttributeKey::underlineStyle: underlineStyle.reset(); break;
    case TextAttributeKey::underlineColor: underlineColor.reset(); break;
    case TextAttributeKey::strikethroughStyle: strikethroughStyle.reset(); break;
    case TextAttributeKey::strikethroughColor: strikethroughColor.reset(); break;
    case TextAttributeKey::kern: kern.reset(); break;
    case TextAttributeKey::baselineOffset: baselineOffset.reset(); break;
    case TextAttributeKey::paragraphStyle: paragraphStyle.reset(); break;
    case TextAttributeKey::link: link.reset(); break;
    case TextAttributeKey::attachment: attachment.reset(); break;
    }
}

}  // namespace ui
