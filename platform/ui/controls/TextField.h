#pragma once

#include "ui/controls/Control.h"
#include "ui/controls/TextEntry.h"
#include "ui/controls/TextFieldDelegate.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {

class EditingLayout;
class TextLayout;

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
class TextField : public Control, public TextEntry {
public:
    static constexpr const char* kTextDidBeginEditingNotification = "UITextFieldTextDidBeginEditingNotification";
    static constexpr const char* kTextDidChangeNotification = "UITextFieldTextDidChangeNotification";
    static constexpr const char* kTextDidEndEditingNotification = "UITextFieldTextDidEndEditingNotification";

    // When a clear button, left view or right view shows.
    enum class ViewMode { never, whileEditing, unlessEditing, always };
    enum class BorderStyle { none, line, bezel, roundedRect };

    TextField();
    explicit TextField(const Rect& frame);

    // Content, look and keyboard traits: see TextEntry.
    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle style);

    // Shows one bullet per character instead of the text.
    bool isSecureTextEntry() const { return secureTextEntry_; }
    void setSecureTextEntry(bool secure);
    // Empties the field whenever editing begins.
    bool clearsOnBeginEditing() const { return clearsOnBeginEditing_; }
    void setClearsOnBeginEditing(bool clears) { clearsOnBeginEditing_ = clears; }

    // Shrinks the font, down to minimumFontSize points (0: as far as needed),
    // when the text would not fit the field's text rectangle otherwise, both
    // shown and while editing; a text too long even then is cut short, or
    // scrolls while editing. The field's own size stays that of the font.
    bool adjustsFontSizeToFitWidth() const { return adjustsFontSizeToFitWidth_; }
    void setAdjustsFontSizeToFitWidth(bool adjusts);
    double minimumFontSize() const { return minimumFontSize_; }
    void setMinimumFontSize(double size);
    // The scale the font is drawn at now.
    double currentFontScale() const;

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

    std::shared_ptr<TextFieldDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<TextFieldDelegate>& delegate) { delegate_ = delegate; }

    // Whether the field is first responder and edits.
    bool isEditing() const;

    // First responder
    bool canBecomeFirstResponder() const override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;

    // Key input, as the keyboard types: each change is vetted by the delegate.
    bool hasText() const override { return editor().length() > 0; }
    void insertText(const std::string& text) override;
    void deleteBackward() override { deleteBackwardInText(); }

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

    // TextEntry overrides: the text as drawn in its text or editing
    // rectangle, scrolled while editing, or the placeholder.
    bool isTextTruncated() const override;
    std::optional<Rect> textInkRect() const override;
    Rect textClipRect() const override;

    Size intrinsicContentSize() const override;
    Size sizeThatFits(Size size) const override;
    void layoutSubviews() override;
    void draw(GraphicsContext& context, const Rect& rect) override;

protected:
    void endTracking(Point location) override;
    // A field that is disabled stops editing.
    void stateDidChange() override;

    // TextEntry overrides:
    bool shouldChangeText(TextRange range, const std::string& replacement) override;
    void textDidChange() override;
    // The clear button and the size follow the text and the placeholder.
    void textWasSet() override;
    void placeholderWasSet() override;

private:
    static bool isShown(ViewMode mode, bool editing);
    // The text rectangle for the editing state or not.
    Rect contentRectForBounds(const Rect& bounds, bool editing) const;
    // The horizontal padding the border style keeps inside the field.
    double borderPadding() const;
    // The scale of the font at which the text fits rect's width.
    double fontScaleFor(const Rect& rect) const;
    bool fitsAtScale(const Rect& rect, double fontScale) const;
    // The text laid out in rect as the field shows it, its font shrunk to fit
    // when the field adjusts it.
    EditingLayout editingLayout(const Rect& rect) const;
    // How far the text is scrolled left, so the caret stays in sight.
    double scrollOffset(const EditingLayout& layout, const Rect& rect) const;
    // The rectangle the text is drawn in now: the editing one while editing.
    Rect drawnTextRect() const;
    // Where the top left of the text laid out in rect is drawn.
    Point textOrigin(const EditingLayout& layout, const Rect& rect) const;
    TextLayout placeholderLayout(const Rect& rect) const;

    void pressReturn();
    void clear();
    void didBeginEditing();
    void didEndEditing();
    void placeView(const std::shared_ptr<View>& view, bool shown, const Rect& frame);
    void drawBorder(GraphicsContext& context) const;
    void drawPlaceholder(GraphicsContext& context, const Rect& rect) const;
    void drawClearButton(GraphicsContext& context, const Rect& rect) const;

    BorderStyle borderStyle_ = BorderStyle::none;
    bool secureTextEntry_ = false;
    bool clearsOnBeginEditing_ = false;
    bool adjustsFontSizeToFitWidth_ = false;
    double minimumFontSize_ = 0;
    ViewMode clearButtonMode_ = ViewMode::never;
    std::shared_ptr<View> leftView_;
    ViewMode leftViewMode_ = ViewMode::never;
    std::shared_ptr<View> rightView_;
    ViewMode rightViewMode_ = ViewMode::never;
    std::weak_ptr<TextFieldDelegate> delegate_;
    bool editing_ = false;
};

}  // namespace ui
