#include "Extension/NSMutableAttributedString+Kelvaro.h"

#include "ui/graphics/Image.h"
#include "ui/text/TextAttachment.h"

void changeWithText(ui::AttributedString& receiver, const std::string& text,
                    const std::optional<ui::TextAttributes>& attributes) {
    if (text.empty()) return;
    const auto range = receiver.rangeOf(text);
    if (!range) return;
    receiver.setAttributes(attributes.value_or(ui::TextAttributes{}), *range);
}

void changeAllWithText(ui::AttributedString& receiver, const std::string& text,
                       const std::optional<ui::TextAttributes>& attributes) {
    if (text.empty()) return;
    for (auto range = receiver.rangeOf(text); range; range = receiver.rangeOf(text, range->end())) {
        receiver.setAttributes(attributes.value_or(ui::TextAttributes{}), *range);
    }
}

void appendImageWithImageName(ui::AttributedString& receiver, const std::string& imageName, const ui::Rect& bounds) {
    receiver.append(ui::AttributedString::attachment(ui::TextAttachment::image(ui::Image::named(imageName), bounds)));
}
