#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "ui/graphics/Color.h"
#include "ui/text/AttributedString.h"
#include "ui/text/Font.h"

#include <optional>
#include <string>

// One styled paragraph of a rule text from the server: a heading, a
// subheading or body text, rendered in its own font and colour and followed
// by an empty line, so that paragraphs appended in order read as one text.
struct PXMAttributeTextDTO : PXMBaseDTO {
    enum TextType : unsigned { title = 0, subTitle = 1, body = 2 };

    std::optional<std::string> text;
    // "title", "subTitle" or anything else (body text).
    std::optional<std::string> type;

    // Always follows type.
    TextType textType() const;
    ui::Font font() const;
    ui::Color textColor() const;
    // Rendered on the first read and kept from then on, also when text or
    // type change later. No text renders as nothing at all.
    const ui::AttributedString& attributedString();

    void describeFields(Fields& fields) override;

private:
    std::optional<ui::AttributedString> attributedString_;
};
