#pragma once

#include "ui/graphics/Color.h"
#include "ui/text/AttributedString.h"
#include "ui/text/Font.h"
#include "ui/text/ParagraphStyle.h"
#include "ui/text/TextLayout.h"
#include "ui/view/View.h"

#include <optional>
#include <string>

namespace ui {

// A read-only text. Its sizes come from the same text layout it draws, so a
// label sized to fit shows every line it measured. The text is centred
// vertically in the bounds; lines that do not fit the bounds are left out,
// the last shown one ending as the line break mode says. Labels take no
// touches unless user interaction is switched on.
class Label : public View {
public:
    Label();
    explicit Label(const Rect& frame);

    // The plain text (the characters of the attributed text when one is set).
    // Setting it drops the attributed text.
    const std::string& text() const { return text_; }
    void setText(std::string text);
    // The text as the label shows it: the attributed text when one is set,
    // else the plain text; runs without a font, colour or paragraph style
    // take the label's font, text colour and alignment.
    AttributedString attributedText() const;
    void setAttributedText(std::optional<AttributedString> text);

    const Font& font() const { return font_; }
    void setFont(const Font& font);
    const Color& textColor() const { return textColor_; }
    void setTextColor(const Color& color);
    // The colour of the text while highlighted (cells highlight their labels).
    const std::optional<Color>& highlightedTextColor() const { return highlightedTextColor_; }
    void setHighlightedTextColor(std::optional<Color> color);
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);
    TextAlignment textAlignment() const { return textAlignment_; }
    void setTextAlignment(TextAlignment alignment);
    // At most this many lines; 0 for no limit.
    int numberOfLines() const { return numberOfLines_; }
    void setNumberOfLines(int lines);
    LineBreakMode lineBreakMode() const { return lineBreakMode_; }
    void setLineBreakMode(LineBreakMode mode);

    // Shrinks the fonts, down to minimumScaleFactor of their size (0: as far
    // as needed), when the text would not fit the bounds otherwise.
    bool adjustsFontSizeToFitWidth() const { return adjustsFontSizeToFitWidth_; }
    void setAdjustsFontSizeToFitWidth(bool adjusts);
    double minimumScaleFactor() const { return minimumScaleFactor_; }
    void setMinimumScaleFactor(double factor);
    // The scale the fonts are drawn at in the current bounds.
    double currentFontScale() const;

    // The width at which a label of several lines wraps for its intrinsic
    // size; 0: its intrinsic width is its longest line's, and its height
    // that of the text wrapped at its current width when that is narrower.
    double preferredMaxLayoutWidth() const { return preferredMaxLayoutWidth_; }
    void setPreferredMaxLayoutWidth(double width);

    // Where the text goes in bounds, at its measured size, for a number of
    // lines (0: any). Subclasses that add insets override this together with
    // drawTextInRect; the sizes below go through it.
    virtual Rect textRectForBounds(const Rect& bounds, int numberOfLines) const;
    // Draws the text centred vertically in the rectangle.
    virtual void drawTextInRect(GraphicsContext& context, const Rect& rect);
    // Whether the text as drawn in the bounds leaves something out: lines
    // dropped, an ellipsis, a line wider than the bounds, or (when the label
    // clips) text taller than them.
    bool isTextCutShort() const;
    // Whether the text as drawn ends in an ellipsis or leaves lines out.
    bool isTextTruncated() const;
    // Where the drawn glyphs put ink, in the label's bounds; none for a text
    // that puts none. It may reach past the bounds of a label that does not
    // clip, and then shows there.
    std::optional<Rect> textInkRect() const;
    // Characters of the text as drawn that no installed font has a glyph
    // for, drawn as boxes.
    std::size_t missingGlyphCount() const;
    // The UTF-16 index of the character drawn under point (in the label's
    // bounds); nothing beside or between the lines.
    std::optional<std::size_t> characterIndexAt(Point point) const;

    // The size the text needs within size.width (none when 0 or less); the
    // height given is not a limit.
    Size sizeThatFits(Size size) const override;
    Size intrinsicContentSize() const override;
    // The baselines of the text as drawn in the current bounds.
    std::optional<BaselineOffsets> baselineOffsetsFromCenter() const override;
    void draw(GraphicsContext& context, const Rect& rect) override;

private:
    // The shown text with the fonts scaled by fontScale.
    AttributedString displayText(double fontScale) const;
    double fontScaleFor(Size size) const;
    bool fitsAtScale(Size size, double fontScale) const;
    void contentDidChange();

    std::string text_;
    std::optional<AttributedString> attributedText_;
    Font font_ = Font::system(17);
    Color textColor_ = Color::black();
    std::optional<Color> highlightedTextColor_;
    bool highlighted_ = false;
    TextAlignment textAlignment_ = TextAlignment::natural;
    int numberOfLines_ = 1;
    LineBreakMode lineBreakMode_ = LineBreakMode::truncatingTail;
    bool adjustsFontSizeToFitWidth_ = false;
    double minimumScaleFactor_ = 0;
    double preferredMaxLayoutWidth_ = 0;
};

}  // namespace ui
