#pragma once

#include "ui/controls/TextEntry.h"
#include "ui/controls/TextViewDelegate.h"
#include "ui/event/Responder.h"
#include "ui/view/View.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {

class EditingLayout;
class TextLayout;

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
//
// A text view that cannot be edited opens the links of its text: a tap on a
// run with the link attribute hands that link to the application's URL
// opener, unless the delegate says no.
class TextView : public View, public Responder, public TextEntry {
public:
    static constexpr const char* kTextDidBeginEditingNotification = "UITextViewTextDidBeginEditingNotification";
    static constexpr const char* kTextDidChangeNotification = "UITextViewTextDidChangeNotification";
    static constexpr const char* kTextDidEndEditingNotification = "UITextViewTextDidEndEditingNotification";

    TextView();
    explicit TextView(const Rect& frame);

    // Content, look and keyboard traits: see TextEntry.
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

    std::shared_ptr<TextViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<TextViewDelegate>& delegate) { delegate_ = delegate; }

    bool isEditing() const;
    // How far the text is scrolled up to keep the caret in sight.
    double contentOffsetY() const;

    bool canBecomeFirstResponder() const override { return editable_; }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    bool hasText() const override { return editor().length() > 0; }
    void insertText(const std::string& text) override;
    void deleteBackward() override { deleteBackwardInText(); }
    // Tells the delegate that the selection changed.
    void setSelectedTextRange(TextRange range) override;

    void touchesBegan(const TouchSet& touches, const Event& event) override;
    void touchesEnded(const TouchSet& touches, const Event& event) override;

    // TextEntry overrides: the text as drawn from the top left of the
    // inset, scrolled while editing, or the placeholder. Its lines wrap and
    // never end in an ellipsis; the view shows them within its bounds.
    bool isTextTruncated() const override { return false; }
    std::optional<Rect> textInkRect() const override;
    Rect textClipRect() const override { return bounds(); }

    // The height the text needs at size.width (the width stays).
    Size sizeThatFits(Size size) const override;
    Size intrinsicContentSize() const override;
    void draw(GraphicsContext& context, const Rect& rect) override;

protected:
    // TextEntry overrides:
    bool shouldChangeText(TextRange range, const std::string& replacement) override;
    void textDidChange() override;

private:
    Rect textRect() const;
    EditingLayout editingLayout() const;
    TextLayout placeholderLayout() const;
    void didBeginEditing();
    void didEndEditing();
    void openLinkAt(Point location);

    EdgeInsets textContainerInset_{8, 5, 8, 5};
    bool editable_ = true;
    bool scrollEnabled_ = true;
    std::weak_ptr<TextViewDelegate> delegate_;
    bool editing_ = false;
    bool touchStartedInside_ = false;
};

}  // namespace ui
