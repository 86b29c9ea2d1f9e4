#pragma once

#include "ui/text/AttributedString.h"
#include "ui/text/TextRange.h"

#include <optional>
#include <string>
#include <string_view>

namespace ui {

// The text being edited in a text field or text view, with its selection
// and the marked text of an input method that is composing. Ranges count
// UTF-16 units and are kept on character boundaries: a range given with an
// edge inside a surrogate pair or past the end is pulled back to the
// nearest boundary before it.
class EditableText {
public:
    const AttributedString& content() const { return content_; }
    const std::string& string() const { return content_.string(); }
    std::size_t length() const { return content_.length(); }

    // New content, with the caret at its end and no marked text.
    void setContent(AttributedString content);

    // The selection; an empty one is the caret.
    TextRange selectedRange() const { return selected_; }
    void setSelectedRange(TextRange range);
    // The text an input method is composing; none when it is not.
    std::optional<TextRange> markedRange() const { return marked_; }

    // What typing replaces: the marked text, else the selection.
    TextRange rangeForTyping() const { return marked_.value_or(selected_); }
    // What the delete key removes: the selection, else the whole character
    // before the caret (an emoji made of several code points included);
    // nothing at the start.
    std::optional<TextRange> rangeForDeleteBackward() const;

    // Replaces range by text, which takes the attributes of the character
    // before it (of the first one at the start). The caret goes after the
    // new text; marked text ends.
    void replace(TextRange range, std::string_view text);
    // Replaces range by text that stays marked, with the selection at
    // selectedWithin inside it. An empty text leaves nothing marked.
    void replaceMarked(TextRange range, std::string_view text, TextRange selectedWithin);
    // Ends the composition, keeping its text.
    void unmark() { marked_.reset(); }

    // The range pulled onto character boundaries inside the text.
    TextRange clamped(TextRange range) const;

private:
    AttributedString content_;
    TextRange selected_;
    std::optional<TextRange> marked_;
};

}  // namespace ui
