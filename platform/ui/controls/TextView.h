#pragma once

#include "ui/controls/EditableText.h"
#include "ui/controls/TextInputTraits.h"
#include "ui/controls/TextViewDelegate.h"
#include "ui/event/Responder.h"
#include "ui/event/TextInput.h"
#include "ui/graphics/Color.h"
#include "ui/text/AttributedString.h"
#include "ui/text/Font.h"
#include "ui/text/ParagraphStyle.h"
#include "ui/view/View.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {

class EditingLayout;

// Several lines of editable text, wrapped at the width, from the top left
// inside textContainerInset. It edits while it is first responder, as a text
// field does (a tap makes it so, the keyboard comes up, every change is
// vetted by the delegate), but the return key types a line break. While it
// edits a text taller than the view, the text scrolls to keep the caret in
// sight. The placeholder shows while the text is empty.
//
// Notifications through the default centre, with the view as sender:
// kTextDidBeginEditingNotification, kTextDidChangeNotification and
// kTextDidEndEditingNotification.
class TextView : public View, public Responder, public TextInput {
public:
    static constexpr const char* kTextDidBeginEditingNotification = "UITextViewTextDidBeginEditingNotification";
    static constexpr const char* kTextDidChangeNotification = "UITextViewTextDidChangeNotification";
    static constexpr const char* kTextDidEndEditingNotification = "UITextViewTextDidEndEditingNotification";

    TextView();
    explicit TextView(const Rect& frame);

    // Setting the text from code sends nothing and puts the caret at the end.
    const std::string& text() const { return editor_.string(); }
    void setText(std::string text);
    // The text with the view's font, colour and alignment where its runs
    // have none of their own.
    AttributedString attributedText() const;
    void setAttributedText(const AttributedString& text);

    std::optional<std::string> placeholder() const;
    void setPlaceholder(std::optional<std::string> placeholder);
    const std::optional<AttributedString>& attributedPlaceholder() const { return attributedPlaceholder_; }
    void setAttributedPlaceholder(std::optional<AttributedString> placeholder);

    const Font& font() const { return font_; }
    void setFont(const Font& font);
    const Color& textColor() const { return textColor_; }
    void setTextColor(const Color& color);
    const Color& tintColor() const { return tintColor_; }
    void setTintColor(const Color& color);
    TextAlignment textAlignment() const { return textAlignment_; }
    void setTextAlignment(TextAlignment alignment);
    // Room between the bounds and the text.
    const EdgeInsets& textContainerInset() const { return textContainerInset_; }
    void setTextContainerInset(const EdgeInsets& inset);
    // A view that cannot be edited still shows its text; it never becomes
    // first responder.
    bool isEditable() const { return editable_; }
    void setEditable(bool editable);
    // Without scrolling, the view's intrinsic height is its text's, at its width.
    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled);
    KeyboardType keyboardType() const { return keyboardType_; }
    void setKeyboardType(KeyboardType type) { keyboardType_ = type; }
    ReturnKeyType returnKeyType() const { return returnKeyType_; }
    void setReturnKeyType(ReturnKeyType type) { returnKeyType_ = type; }
    const std::shared_ptr<View>& inputView() const { return inputView_; }
    void setInputView(std::shared_ptr<View> view) { inputView_ = std::move(view); }

    std::shared_ptr<TextViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<TextViewDelegate>& delegate) { delegate_ = delegate; }

    bool isEditing() const;
    // How far the text is scrolled up to keep the caret in sight.
    double contentOffsetY() const;

    bool canBecomeFirstResponder() const override { return editable_; }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    bool hasText() const override { return editor_.length() > 0; }
    void insertText(const std::string& text) override;
    void deleteBackward() override;
    std::optional<TextRange> markedTextRange() const override { return editor_.markedRange(); }
    void setMarkedText(const std::string& text, TextRange selectedRange) override;
    void unmarkText() override;
    TextRange selectedTextRange() const override { return editor_.selectedRange(); }
    void setSelectedTextRange(TextRange range) override;

    void touchesBegan(const TouchSet& touches, const Event& event) override;
    void touchesEnded(const TouchSet& touches, const Event& event) override;

    // The height the text needs at size.width (the width stays).
    Size sizeThatFits(Size size) const override;
    Size intrinsicContentSize() const override;
    void draw(GraphicsContext& context, const Rect& rect) override;

private:
    Rect textRect() const;
    EditingLayout editingLayout() const;
    bool change(TextRange range, const std::string& replacement, std::optional<TextRange> markedSelection);
    void textDidChange();
    void didBeginEditing();
    void didEndEditing();

    EditableText editor_;
    std::optional<AttributedString> attributedPlaceholder_;
    Font font_ = Font::system(12);
    Color textColor_ = Color::black();
    Color tintColor_;
    TextAlignment textAlignment_ = TextAlignment::natural;
    EdgeInsets textContainerInset_{8, 5, 8, 5};
    bool editable_ = true;
    bool scrollEnabled_ = true;
    KeyboardType keyboardType_ = KeyboardType::defaultType;
    ReturnKeyType returnKeyType_ = ReturnKeyType::defaultType;
    std::shared_ptr<View> inputView_;
    std::weak_ptr<TextViewDelegate> delegate_;
    bool editing_ = false;
    bool touchStartedInside_ = false;
};

}  // namespace ui
