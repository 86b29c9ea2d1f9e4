#pragma once

#include "ui/controls/EditableText.h"
#include "ui/controls/TextInputTraits.h"
#include "ui/controls/TextStyle.h"
#include "ui/event/TextInput.h"
#include "ui/graphics/Color.h"
#include "ui/text/AttributedString.h"
#include "ui/text/Font.h"
#include "ui/text/ParagraphStyle.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {

class View;

// What a text field and a text view share: the text being edited with its
// selection and input-method composition, the placeholder, the look given to
// runs that bring none of their own, and the keyboard traits. The view that
// mixes it in asks its own delegate whether typing may change the text and
// tells its own listeners when it did; setting the text from code tells no one.
class TextEntry : public TextInput {
public:
    TextEntry(const TextEntry&) = delete;
    TextEntry& operator=(const TextEntry&) = delete;

    // Setting the text or attributed text puts the caret at the end and ends
    // any composition.
    const std::string& text() const { return editor_.string(); }
    void setText(std::string text);
    // The text with the entry's font, colour and alignment where its runs
    // have none of their own.
    AttributedString attributedText() const;
    void setAttributedText(const AttributedString& text);

    // Shown in the placeholder colour while the text is empty.
    std::optional<std::string> placeholder() const;
    void setPlaceholder(std::optional<std::string> placeholder);
    const std::optional<AttributedString>& attributedPlaceholder() const { return attributedPlaceholder_; }
    void setAttributedPlaceholder(std::optional<AttributedString> placeholder);

    const Font& font() const { return font_; }
    void setFont(const Font& font);
    const Color& textColor() const { return textColor_; }
    void setTextColor(const Color& color);
    // The colour of the caret and the selection.
    const Color& tintColor() const { return tintColor_; }
    void setTintColor(const Color& color);
    TextAlignment textAlignment() const { return textAlignment_; }
    void setTextAlignment(TextAlignment alignment);

    KeyboardType keyboardType() const { return keyboardType_; }
    void setKeyboardType(KeyboardType type) { keyboardType_ = type; }
    ReturnKeyType returnKeyType() const { return returnKeyType_; }
    void setReturnKeyType(ReturnKeyType type) { returnKeyType_ = type; }
    // A view that takes the system keyboard's place while the entry edits,
    // such as a keypad that inserts and deletes through insertText and
    // deleteBackward.
    const std::shared_ptr<View>& inputView() const { return inputView_; }
    void setInputView(std::shared_ptr<View> view) { inputView_ = std::move(view); }

    // The text as the view draws it now, or the placeholder while the text
    // is empty: whether it ends in an ellipsis; where its glyphs put ink, in
    // the view's bounds and as far as the text is scrolled, before anything
    // clips them (none for a text that puts none); and the part of the
    // bounds the view lets it show in. A person reads it whole when it is
    // not truncated and its ink lies inside that part.
    virtual bool isTextTruncated() const = 0;
    virtual std::optional<Rect> textInkRect() const = 0;
    virtual Rect textClipRect() const = 0;

    // TextInput overrides:
    std::optional<TextRange> markedTextRange() const override { return editor_.markedRange(); }
    void setMarkedText(const std::string& text, TextRange selectedRange) override;
    void unmarkText() override;
    TextRange selectedTextRange() const override { return editor_.selectedRange(); }
    void setSelectedTextRange(TextRange range) override;

protected:
    // view is the view that mixes this in; it outlives its own base.
    TextEntry(View& view, Font font);

    // Whether the view's delegate lets typing, deleting or composing replace
    // range by replacement.
    virtual bool shouldChangeText(TextRange range, const std::string& replacement) = 0;
    // After such a change: the view redraws and tells its listeners.
    virtual void textDidChange() = 0;
    // After the text or the placeholder was set from code, for views whose
    // layout or size depends on more than the font.
    virtual void textWasSet() {}
    virtual void placeholderWasSet() {}

    // Applies a change that typing, deleting or composing asks for, when the
    // delegate lets it; marked, it stays marked with the selection inside.
    bool change(TextRange range, const std::string& replacement, std::optional<TextRange> markedSelection);
    // The delete key: the selection, else the character before the caret.
    void deleteBackwardInText();

    EditableText& editor() { return editor_; }
    const EditableText& editor() const { return editor_; }
    TextStyle textStyle() const { return {font_, textColor_, textAlignment_}; }
    // The placeholder, in the placeholder colour, with the entry's font and alignment.
    AttributedString styledPlaceholder() const;

private:
    View& view_;
    EditableText editor_;
    std::optional<AttributedString> attributedPlaceholder_;
    Font font_;
    Color textColor_ = Color::black();
    Color tintColor_;
    TextAlignment textAlignment_ = TextAlignment::natural;
    KeyboardType keyboardType_ = KeyboardType::defaultType;
    ReturnKeyType returnKeyType_ = ReturnKeyType::defaultType;
    std::shared_ptr<View> inputView_;
};

}  // namespace ui
