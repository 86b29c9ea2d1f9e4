#pragma once

#include "ui/text/TextRange.h"

#include <optional>
#include <string>

namespace ui {

// What a text-editing responder offers an input method beyond plain key
// input: provisional (marked) text that is shown in place while a
// composition goes on, and the selection. Ranges count UTF-16 units of the
// responder's whole text.
class TextInput {
public:
    virtual ~TextInput() = default;

    // The marked text's range, none while nothing is being composed.
    virtual std::optional<TextRange> markedTextRange() const = 0;
    // Replaces the marked text (or, with none, the selection) by text, marked;
    // selectedRange is the selection within text. An empty text ends the
    // composition without inserting anything.
    virtual void setMarkedText(const std::string& text, TextRange selectedRange) = 0;
    // Keeps the marked text as typed text and ends the composition.
    virtual void unmarkText() = 0;

    // The selection; an empty range is the insertion point.
    virtual TextRange selectedTextRange() const = 0;
    virtual void setSelectedTextRange(TextRange range) = 0;
};

}  // namespace ui
