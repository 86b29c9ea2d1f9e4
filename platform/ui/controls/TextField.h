#pragma once

#include "ui/controls/Control.h"
#include "ui/controls/EditableText.h"
#include "ui/controls/TextFieldDelegate.h"
#include "ui/controls/TextInputTraits.h"
#include "ui/event/TextInput.h"
#include "ui/graphics/Color.h"
#include "ui/text/AttributedString.h"
#include "ui/text/Font.h"
#include "ui/text/ParagraphStyle.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {

class EditingLayout;

// A single line of editable text. It edits while it is first responder: a
// tap makes it so (after asking the delegate), the keyboard comes up
// (see Keyboard) and typing, deleting and input-method composition change
// the text, each change vetted by the delegate and followed by the
// editingChanged event and the text-did-change notification. Setting the
// text from code does neither. Return asks the delegate and then sends
// editingDidEndOnExit, resigning when someone listens to that event.
//
// Notifications through the default centre, with the field as sender:
// kTextDidBeginEditingNotification, kTextDidChangeNotification and
// kTextDidEndEditingNotification.
class TextField : public Control, public TextInput {
public:
    static constexpr const char* kTextDidBeginEditingNotification = "UITextFieldTextDidBeginEditingNotification";
    static constexpr const char* kTextDidChangeNotification = "UITextFieldTextDidChangeNotification";
    static constexpr const char* kTextDidEndEditingNotification = "UITextFieldTextDidEndEditingNotification";

    // When a clear button, left view or right view shows.
    enum class ViewMode { never, whileEditing, unlessEditing, always };
    enum class BorderStyle { none, line, bezel, roundedRect };

    TextField();
    explicit TextField(const Rect& frame);

    // Content. Setting text or attributed text puts the caret at the end,
    // ends any composition and sends no events.
    const std::string& text() const { return editor_.string(); }
    void setText(std::string text);
    // The text with the field's font, colour and alignment where its runs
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
    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle style);

    // Shows one bullet per character instead of the text.
    bool isSecureTextEntry() const { return secureTextEntry_; }
    void setSecureTextEntry(bool secure);
    KeyboardType keyboardType() const { return keyboardType_; }
    void setKeyboardType(KeyboardType type) { keyboardType_ = type; }
    ReturnKeyType returnKeyType() const { return returnKeyType_; }
    void setReturnKeyType(ReturnKeyType type) { returnKeyType_ = type; }
    // Empties the field whenever editing begins.
    bool clearsOnBeginEditing() const { return clearsOnBeginEditing_; }
    void setClearsOnBeginEditing(bool clears) { clearsOnBeginEditing_ = clears; }

    // The clear button shows at the right end, by its mode, while there is text.
    ViewMode clearButtonMode() const { return clearButtonMode_; }
    void setClearButtonMode(ViewMode mode);
    // Views at the ends of the field, at their own size, centred vertically,
    // shown by their modes.
    const std::shared_ptr<View>& leftView() const { return leftView_; }
    void setLeftView(std::shared_ptr<View> view);
    ViewMode leftViewMode() const { return leftViewMode_; }
    void setLeftViewMode(ViewMode mode);
    const std::shared_ptr<View>& rightView() const { return rightView_; }
    void setRightView(std::shared_ptr<View> view);
    ViewMode rightViewMode() const { return rightViewMode_; }
    void setRightViewMode(ViewMode mode);

    // A view that takes the system keyboard's place while the field edits,
    // such as a keypad that inserts and deletes through insertText and
    // deleteBackward.
    const std::shared_ptr<View>& inputView() const { return inputView_; }
    void setInputView(std::shared_ptr<View> view) { inputView_ = std::move(view); }

    std::shared_ptr<TextFieldDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<TextFieldDelegate>& delegate) { delegate_ = delegate; }

    // Whether the field is first responder and edits.
    bool isEditing() const;

    // First responder
    bool canBecomeFirstResponder() const override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;

    // Key input, as the keyboard types: each change is vetted by the delegate.
    bool hasText() const override { return editor_.length() > 0; }
    void insertText(const std::string& text) override;
    void deleteBackward() override;

    // Input-method composition and the selection.
    std::optional<TextRange> markedTextRange() const override { return editor_.markedRange(); }
    void setMarkedText(const std::string& text, TextRange selectedRange) override;
    void unmarkText() override;
    TextRange selectedTextRange() const override { return editor_.selectedRange(); }
    void setSelectedTextRange(TextRange range) override;

    // Rectangles of the parts, for subclasses that pad or move them.
    virtual Rect borderRectForBounds(const Rect& bounds) const;
    virtual Rect textRectForBounds(const Rect& bounds) const;
    virtual Rect placeholderRectForBounds(const Rect& bounds) const;
    virtual Rect editingRectForBounds(const Rect& bounds) const;
    virtual Rect clearButtonRectForBounds(const Rect& bounds) const;
    virtual Rect leftViewRectForBounds(const Rect& bounds) const;
    virtual Rect rightViewRectForBounds(const Rect& bounds) const;

    // Whether each part shows now.
    bool isClearButtonShown() const;
    bool isLeftViewShown() const;
    bool isRightViewShown() const;

    Size intrinsicContentSize() const override;
    Size sizeThatFits(Size size) const override;
    void layoutSubviews() override;
    void draw(GraphicsContext& context, const Rect& rect) override;

protected:
    void endTracking(Point location) override;
    // A field that is disabled stops editing.
    void stateDidChange() override;

private:
    static bool isShown(ViewMode mode, bool editing);
    // The text rectangle for the editing state or not.
    Rect contentRectForBounds(const Rect& bounds, bool editing) const;
    // The horizontal padding the border style keeps inside the field.
    double borderPadding() const;
    // The shown text: font, colour and alignment filled in.
    AttributedString displayText() const;
    EditingLayout editingLayout(const Rect& rect) const;
    // How far the text is scrolled left, so the caret stays in sight.
    double scrollOffset(const EditingLayout& layout, const Rect& rect) const;

    // Applies a change that typing, deleting or composing asks for, when the
    // delegate lets it; marked, it stays marked with the selection inside.
    bool change(TextRange range, const std::string& replacement, std::optional<TextRange> markedSelection);
    void textDidChange();
    void pressReturn();
    void clear();
    void didBeginEditing();
    void didEndEditing();
    void placeView(const std::shared_ptr<View>& view, bool shown, const Rect& frame);
    void drawBorder(GraphicsContext& context) const;
    void drawPlaceholder(GraphicsContext& context, const Rect& rect) const;
    void drawClearButton(GraphicsContext& context, const Rect& rect) const;

    EditableText editor_;
    std::optional<AttributedString> attributedPlaceholder_;
    Font font_ = Font::system(17);
    Color textColor_ = Color::black();
    Color tintColor_;
    TextAlignment textAlignment_ = TextAlignment::natural;
    BorderStyle borderStyle_ = BorderStyle::none;
    bool secureTextEntry_ = false;
    KeyboardType keyboardType_ = KeyboardType::defaultType;
    ReturnKeyType returnKeyType_ = ReturnKeyType::defaultType;
    bool clearsOnBeginEditing_ = false;
    ViewMode clearButtonMode_ = ViewMode::never;
    std::shared_ptr<View> leftView_;
    ViewMode leftViewMode_ = ViewMode::never;
    std::shared_ptr<View> rightView_;
    ViewMode rightViewMode_ = ViewMode::never;
    std::shared_ptr<View> inputView_;
    std::weak_ptr<TextFieldDelegate> delegate_;
    bool editing_ = false;
};

}  // namespace ui
