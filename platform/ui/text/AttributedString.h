#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/text/TextAttributes.h"
#include "ui/text/TextRange.h"

namespace ui {

// A UTF-8 text with attributes over runs of it. Every index, length and range counts UTF-16
// units (see Utf16.h). The runs cover the text without gaps, and neighbouring runs always
// differ: equal neighbours are merged after every change.
//
// Ranges that reach past the end throw std::out_of_range. Malformed UTF-8 is replaced by
// U+FFFD when the text is stored.
class AttributedString {
public:
    struct Run {
        TextRange range;
        TextAttributes attributes;
        bool operator==(const Run&) const = default;
    };

    AttributedString() = default;
    explicit AttributedString(std::string text, TextAttributes attributes = {});

    // One object replacement character carrying the attachment.
    static AttributedString attachment(std::shared_ptr<const TextAttachment> attachment,
                                       TextAttributes attributes = {});

    const std::string& string() const { return text_; }
    std::size_t length() const { return length_; }
    bool empty() const { return length_ == 0; }

    void append(const AttributedString& other);

    // Replaces every attribute over the range.
    void setAttributes(const TextAttributes& attributes, TextRange range);
    // Sets the attributes that are set in attributes over the range, keeping the others.
    void addAttributes(const TextAttributes& attributes, TextRange range);
    void removeAttribute(TextAttributeKey key, TextRange range);

    // The attributes at index; effectiveRange, when given, receives the whole run they cover.
    const TextAttributes& attributesAt(std::size_t index, TextRange* effectiveRange = nullptr) const;

    // The part in range with its attributes. A range edge inside a surrogate pair moves to the
    // start of that character.
    AttributedString substring(TextRange range) const;

    // The first occurrence of text at or after from; nothing for an empty text or no match.
    std::optional<TextRange> rangeOf(std::string_view text, std::size_t from = 0) const;

    const std::vector<Run>& runs() const { return runs_; }
    // Calls visit for each run overlapping range, with the run cut to the range.
    void enumerateRuns(TextRange range, const std::function<void(const TextAttributes&, TextRange)>& visit) const;

    bool operator==(const AttributedString&) const = default;

private:
    void checkRange(TextRange range) const;
    // Makes index a run boundary and returns the index of the run starting there.
    std::size_t splitAt(std::size_t index);
    void mergeRuns();
    template <typename Change>
    void changeRange(TextRange range, Change change);

    std::string text_;
    std::size_t length_ = 0;
    std::vector<Run> runs_;
};

}  // namespace ui
