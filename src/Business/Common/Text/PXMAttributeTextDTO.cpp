#include "Business/Common/Text/PXMAttributeTextDTO.h"

#include "Info/PXMThemeManager.h"
#include "ui/text/ParagraphStyle.h"
#include "ui/text/TextAttributes.h"

namespace {

constexpr double kAttributeLineSpacing = 3;
const ui::Color kBodyColor = ui::Color::fromRgbValue(0xA4A5B0);

}  // namespace

PXMAttributeTextDTO::TextType PXMAttributeTextDTO::textType() const {
    if (type == "title") return title;
    if (type == "subTitle") return subTitle;
    return body;
}

ui::Font PXMAttributeTextDTO::font() const {
    switch (textType()) {
        case title:
            return ui::Font::system(15, ui::FontWeight::bold);
        case subTitle:
            return ui::Font::system(14, ui::FontWeight::medium);
        case body:
            break;
    }
    return ui::Font::system(12, ui::FontWeight::medium);
}

ui::Color PXMAttributeTextDTO::textColor() const {
    return textType() == body ? kBodyColor : PXMThemeManager::sharedManager().titleColor;
}

const ui::AttributedString& PXMAttributeTextDTO::attributedString() {
    if (!attributedString_) {
        ui::ParagraphStyle paragraph;
        paragraph.lineSpacing = kAttributeLineSpacing;
        paragraph.alignment = ui::TextAlignment::justified;
        ui::TextAttributes attributes;
        attributes.paragraphStyle = paragraph;
        attributes.font = font();
        attributes.foregroundColor = textColor();
        attributedString_.emplace(text ? *text + "\n\n" : std::string(), attributes);
    }
    return *attributedString_;
}

void PXMAttributeTextDTO::describeFields(Fields& fields) {
    fields("text", text);
    fields("type", type);
}
