/*
 * Turns one paragraph into a Pango layout and measures, draws and hit-tests it from the lines read
 * back. The constructor settles style and insets, then text and attributes, then the wrapping
 * width, and only then alignment and line metrics, which depend on all of these. limitLines() may
 * break the lines again and refresh the metrics; place() sets origin_, which baselines, drawing,
 * ink and hit-testing add to line positions. Callers count UTF-16 units in the whole text while
 * Pango counts UTF-8 bytes in the paragraph, so indices are converted through start_ and text_ on
 * the way in and out.
 */
#include "ui/text/TextParagraph.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <pango/pangocairo.h>

#include "ui/text/TextEngine.h"
#include "ui/text/Utf16.h"

namespace ui {

namespace {

// What a run without a font is drawn in, as the phone platform's text system does.
const Font& defaultFont() {
    static const Font font = Font::system(12);
    return font;
}

// Clamps first, so values outside 0 to 1 cannot wrap around in 16 bits; 0.5 becomes 32768.
guint16 channel(double value) { return static_cast<guint16>(std::lround(std::clamp(value, 0.0, 1.0) * 65535)); }

// Pango reads an alpha of 0 as "no alpha", so fully clear is one step above it.
guint16 alphaChannel(double value) { return std::max<guint16>(channel(value), 1); }

bool isTruncating(LineBreakMode mode) {
    return mode == LineBreakMode::truncatingHead || mode == LineBreakMode::truncatingTail ||
           mode == LineBreakMode::truncatingMiddle;
}

PangoEllipsizeMode ellipsizeMode(LineBreakMode mode) {
    switch (mode) {
    case LineBreakMode::truncatingHead: return PANGO_ELLIPSIZE_START;
    case LineBreakMode::truncatingMiddle: return PANGO_ELLIPSIZE_MIDDLE;
    case LineBreakMode::truncatingTail: return PANGO_ELLIPSIZE_END;
    default: return PANGO_ELLIPSIZE_NONE;
    }
}

// Collects Pango attributes for one run, all over the same byte range.
class RunAttributes {
public:
    RunAttributes(PangoAttrList* list, unsigned start, unsigned end) : list_(list), start_(start), end_(end) {}

    // The list takes ownership of the attribute, so it is not freed here. The range is set before
    // inserting because the list keeps its attributes ordered by start index.
    void add(PangoAttribute* attribute) const {
        attribute->start_index = start_;
        attribute->end_index = end_;
        pango_attr_list_insert(list_, attribute);
    }

    // newAlpha is null for the lines, which Pango draws with the foreground's alpha.
    void addColor(const Color& color, PangoAttribute* (*newColor)(guint16, guint16, guint16),
                  PangoAttribute* (*newAlpha)(guint16) = nullptr) const {
        add(newColor(channel(color.red), channel(color.green), channel(color.blue)));
        // An opaque colour needs no alpha attribute.
        if (newAlpha && color.alpha < 1) add(newAlpha(alphaChannel(color.alpha)));
    }

private:
    // Borrowed: applyAttributes() creates the list and releases it.
    PangoAttrList* list_;
    unsigned start_;
    unsigned end_;
};

PangoAttribute* newUnderlineColor(guint16 r, guint16 g, guint16 b) { return pango_attr_underline_color_new(r, g, b); }
PangoAttribute* newStrikethroughColor(guint16 r, guint16 g, guint16 b) {
    return pango_attr_strikethrough_color_new(r, g, b);
}

// The line height a paragraph style asks of a run in font; nothing when the style leaves it
// to the font.
std::optional<double> styledLineHeight(const ParagraphStyle& style, const Font& font) {
    if (style.lineHeightMultiple <= 0 && style.minimumLineHeight <= 0 && style.maximumLineHeight <= 0) {
        return std::nullopt;
    }
    // The maximum is applied last, so it wins over a larger minimum. A font line height of 15 with
    // a multiple of 1.2 gives 18; a minimum of 20 raises that to 20, and a maximum of 16 then
    // brings it down to 16.
    double height = font.lineHeight() * (style.lineHeightMultiple > 0 ? style.lineHeightMultiple : 1);
    if (style.minimumLineHeight > 0) height = std::max(height, style.minimumLineHeight);
    if (style.maximumLineHeight > 0) height = std::min(height, style.maximumLineHeight);
    return height;
}

void addRunAttributes(PangoAttrList* list, const TextAttributes& a, const ParagraphStyle& style, unsigned startByte,
                      unsigned endByte) {
    const RunAttributes attributes(list, startByte, endByte);
    const Font& font = a.font ? *a.font : defaultFont();

    // A run without a font needs no attribute, since the layout's own font description is the
    // default font; the font above is still needed to work out the line height.
    if (a.font) attributes.add(pango_attr_font_desc_new(font.description()));
    if (a.foregroundColor) {
        attributes.addColor(*a.foregroundColor, pango_attr_foreground_new, pango_attr_foreground_alpha_new);
    }
    if (a.backgroundColor) {
        attributes.addColor(*a.backgroundColor, pango_attr_background_new, pango_attr_background_alpha_new);
    }
    if (a.underlineStyle && *a.underlineStyle != UnderlineStyle::none) {
        attributes.add(pango_attr_underline_new(
            *a.underlineStyle == UnderlineStyle::doubleLine ? PANGO_UNDERLINE_DOUBLE : PANGO_UNDERLINE_SINGLE));
        if (a.underlineColor) attributes.addColor(*a.underlineColor, newUnderlineColor);
    }
    if (a.strikethroughStyle == StrikethroughStyle::single) {
        attributes.add(pango_attr_strikethrough_new(TRUE));
        if (a.strikethroughColor) attributes.addColor(*a.strikethroughColor, newStrikethroughColor);
    }
    if (a.kern) attributes.add(pango_attr_letter_spacing_new(pango_units_from_double(*a.kern)));
    if (a.baselineOffset) attributes.add(pango_attr_rise_new(pango_units_from_double(*a.baselineOffset)));
    if (const auto height = styledLineHeight(style, font)) {
        attributes.add(pango_attr_line_height_new_absolute(pango_units_from_double(*height)));
    }
    if (a.attachment) {
        // Goes straight into the list because the attribute is made with its byte range already
        // given.
        pango_attr_list_insert(list, TextEngine::newAttachmentAttribute(a.attachment, startByte, endByte));
    }
}

// Pango measures widths in int units. A wider limit (callers pass the largest
// double for "no limit") is no limit: converting it to int would be undefined.
double pangoWidthLimit(double maxWidth) {
    // Pango has 1024 units to a point, so widths from 2,097,152 points up count as unlimited.
    return maxWidth * PANGO_SCALE < std::numeric_limits<int>::max() ? maxWidth
                                                                    : std::numeric_limits<double>::infinity();
}

}  // namespace

TextParagraph::TextParagraph(const AttributedString& text, TextRange range, std::string_view paragraphText,
                             double maxWidth, std::optional<LineBreakMode> lineBreakMode)
    : text_(paragraphText),
      start_(range.location),
      length_(range.length),
      maxWidth_(pangoWidthLimit(maxWidth)),
      layout_(pango_layout_new(TextEngine::shared().context())) {
    // A paragraph takes the style of its first character; an empty one that of its line break.
    const std::size_t styleIndex = std::min(range.location, text.length() - 1);
    // For a text of "a" and a line break, the empty last paragraph starts at index 2, past the
    // end; the minimum picks index 1, the break itself.
    const TextAttributes& first = text.attributesAt(styleIndex);
    style_ = first.paragraphStyle.value_or(ParagraphStyle{});
    mode_ = lineBreakMode.value_or(style_.lineBreakMode);

    // The smaller indent is shared by all lines and kept out of Pango; the difference goes to
    // Pango as its indent. A first line indent of 20 and a head indent of 5 give an offset of 5
    // and an indent of 15. Swapped, the indent is -15, which Pango applies to the lines after the
    // first.
    leadingOffset_ = std::min(style_.firstLineHeadIndent, style_.headIndent);
    // A tail indent of zero or less is a distance from the trailing edge, a positive one a line
    // end measured from the leading edge. In a width of 200, -10 leaves an inset of 10 and 150 an
    // inset of 50. Without a width limit there is no trailing edge to measure a positive one
    // against.
    if (style_.tailIndent <= 0) {
        tailInset_ = -style_.tailIndent;
    } else {
        tailInset_ = std::isfinite(maxWidth_) ? std::max(0.0, maxWidth_ - style_.tailIndent) : 0;
    }

    PangoLayout* layout = layout_.get();
    pango_layout_set_font_description(layout, defaultFont().description());
    pango_layout_set_text(layout, text_.data(), static_cast<int>(text_.size()));
    applyAttributes(text, range, first);
    pango_layout_set_indent(layout, pango_units_from_double(style_.firstLineHeadIndent - style_.headIndent));
    pango_layout_set_spacing(layout, pango_units_from_double(style_.lineSpacing));
    pango_layout_set_justify(layout, style_.alignment == TextAlignment::justified);
    // In the other modes a line breaks between words, and inside a word only when the word does
    // not fit on a line by itself.
    pango_layout_set_wrap(layout, mode_ == LineBreakMode::charWrap ? PANGO_WRAP_CHAR : PANGO_WRAP_WORD_CHAR);
    // Truncating modes wrap here as well; the ellipsis comes only if limitLines() cuts the
    // paragraph.
    if (wraps()) {
        const double width = std::max(maxWidth_ - leadingOffset_ - tailInset_, 0.0);
        // Rounded down so that lines never get more than the room there is, and at least one unit
        // when the indents use up the width. The upper bound keeps the cast valid when negative
        // indents widen the room.
        const double units = std::clamp(std::floor(width * PANGO_SCALE), 1.0, double(std::numeric_limits<int>::max()));
        pango_layout_set_width(layout, static_cast<int>(units));
    }
    applyAlignment();
    // Must come after every change to the layout, because a change discards the lines that lines_
    // points to.
    collectLines();
    visibleLines_ = lines_.size();
}

void TextParagraph::applyAttributes(const AttributedString& text, TextRange range, const TextAttributes& first) {
    PangoAttrList* list = pango_attr_list_new();
    if (range.length == 0) {
        // An empty paragraph has no runs; its line takes the font and line height of its break.
        addRunAttributes(list, first, style_, 0, PANGO_ATTR_INDEX_TO_TEXT_END);
    } else {
        // Runs come with indices in the whole text. With start_ at 10 and a paragraph "é1", index
        // 11 is one unit in and gives byte 2, as "é" takes two bytes.
        const auto byteOf = [this](std::size_t index) {
            return static_cast<unsigned>(utf16::toUtf8Offset(text_, index - start_));
        };
        text.enumerateRuns(range, [&](const TextAttributes& attributes, TextRange run) {
            addRunAttributes(list, attributes, style_, byteOf(run.location), byteOf(run.end()));
        });
    }
    // A word cut at the end of a line is cut as it is, as the phone draws it:
    // no hyphen is added.
    pango_attr_list_insert(list, pango_attr_insert_hyphens_new(FALSE));
    // The layout takes its own reference to the list, so the one held here is released next.
    pango_layout_set_attributes(layout_.get(), list);
    pango_attr_list_unref(list);
}

void TextParagraph::applyAlignment() {
    PangoLayout* layout = layout_.get();
    // Pango reads left and right as start and end, mirrored in a right-to-left paragraph, which
    // is what natural and justified text wants; explicit left and right are mirrored back.
    const auto pangoAlignment = [this](bool mirrored) {
        switch (style_.alignment) {
        case TextAlignment::center: return PANGO_ALIGN_CENTER;
        case TextAlignment::left: return mirrored ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT;
        case TextAlignment::right: return mirrored ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
        default: return PANGO_ALIGN_LEFT;
        }
    };
    pango_layout_set_alignment(layout, pangoAlignment(false));
    rightToLeft_ = pango_layout_get_line_readonly(layout, 0)->resolved_dir == PANGO_DIRECTION_RTL;
    if (rightToLeft_ && (style_.alignment == TextAlignment::left || style_.alignment == TextAlignment::right)) {
        pango_layout_set_alignment(layout, pangoAlignment(true));
    }
}

// Reads each line's metrics in points, relative to the layout's top left. The line pointers belong
// to the layout and last only until it changes. Pango gives even an empty text one line, so lines_
// is never empty afterwards, which place() and firstBaseline() rely on.
void TextParagraph::collectLines() {
    lines_.clear();
    PangoLayoutIter* iter = pango_layout_get_iter(layout_.get());
    do {
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(iter, nullptr, &logical);
        lines_.push_back({pango_layout_iter_get_line_readonly(iter), pango_units_to_double(logical.x),
                          pango_units_to_double(logical.y), pango_units_to_double(logical.width),
                          pango_units_to_double(logical.height),
                          pango_units_to_double(pango_layout_iter_get_baseline(iter))});
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
}

double TextParagraph::lineBottom(std::size_t line) const { return lines_[line].y + lines_[line].height; }

void TextParagraph::limitLines(std::size_t count) {
    if (count >= lines_.size()) return;
    if (isTruncating(mode_)) {
        // A negative height is a number of lines to Pango, not a distance: -3 means at most three
        // lines.
        pango_layout_set_height(layout_.get(), -static_cast<int>(count));
        pango_layout_set_ellipsize(layout_.get(), ellipsizeMode(mode_));
        // The new settings made Pango break the text again, so the old line pointers and metrics
        // no longer hold.
        collectLines();
    }
    // In the other modes the lines past count stay in lines_ and are merely not shown, so
    // lineCount() still includes them. A count of 0 shows nothing and makes height() 0.
    visibleLines_ = std::min(count, lines_.size());
}

std::size_t TextParagraph::missingGlyphCount() const {
    // Covers the whole layout, including lines that limitLines() hid without an ellipsis.
    return static_cast<std::size_t>(pango_layout_get_unknown_glyphs_count(layout_.get()));
}

double TextParagraph::height() const { return visibleLines_ == 0 ? 0 : lineBottom(visibleLines_ - 1); }

double TextParagraph::leadingIndent(std::size_t line) const {
    const double indent = style_.firstLineHeadIndent - style_.headIndent;
    return leadingOffset_ + (line == 0 ? std::max(indent, 0.0) : std::max(-indent, 0.0));
}

double TextParagraph::usedWidth() const {
    double width = 0;
    // Uses the indent rather than the line's x, which in a centred or right-aligned layout would
    // also count the empty space before the line.
    for (std::size_t i = 0; i < visibleLines_; ++i) width = std::max(width, leadingIndent(i) + lines_[i].width);
    return width;
}

bool TextParagraph::wraps() const { return std::isfinite(maxWidth_) && mode_ != LineBreakMode::clipping; }

void TextParagraph::place(double containerWidth, double top) {
    origin_ = {leadingOffset_, top};
    // Wrapped lines were already aligned by Pango within the layout's width, so only the leading
    // offset applies.
    if (wraps()) return;
    // Unwrapped text is one line, which Pango placed in a layout of its own width.
    double factor = 0;
    // The factor is the share of the free room that goes before the line. Natural and justified
    // text follows the paragraph's direction.
    if (style_.alignment == TextAlignment::center) {
        factor = 0.5;
    } else if (style_.alignment == TextAlignment::right) {
        factor = 1;
    } else if (style_.alignment != TextAlignment::left) {
        factor = rightToLeft_ ? 1 : 0;
    }
    const Line& line = lines_.front();
    const double room = containerWidth - leadingOffset_ - tailInset_ - (line.x + line.width);
    origin_.x += factor * std::max(room, 0.0);
}

double TextParagraph::firstBaseline() const { return origin_.y + lines_.front().baseline; }

double TextParagraph::lastBaseline() const {
    // With no visible line this falls back to the first line instead of going below index 0.
    return origin_.y + lines_[std::max<std::size_t>(visibleLines_, 1) - 1].baseline;
}

void TextParagraph::draw(cairo_t* cr, Point blockOrigin) const {
    const double x = blockOrigin.x + origin_.x;
    const double y = blockOrigin.y + origin_.y;
    cairo_save(cr);
    // Cuts the text at the sides only: the clip reaches one paragraph height above and below, so
    // marks taller than their line are kept. With a height of 20 at y 100 it runs from 80 to 140.
    // It starts at the block's left edge, not at the indented text.
    if (mode_ == LineBreakMode::clipping && std::isfinite(maxWidth_)) {
        const double h = height();
        cairo_rectangle(cr, blockOrigin.x, y - h, maxWidth_, 3 * h);
        cairo_clip(cr);
    }
    for (std::size_t i = 0; i < visibleLines_; ++i) {
        cairo_move_to(cr, x + lines_[i].x, y + lines_[i].baseline);
        pango_cairo_show_layout_line(cr, lines_[i].line);
    }
    // The current path is not part of what cairo_save() keeps, so the point left by the last move
    // would otherwise stay in the caller's path.
    cairo_new_path(cr);
    cairo_restore(cr);
}

std::optional<Rect> TextParagraph::inkRect() const {
    std::optional<Rect> ink;
    for (std::size_t i = 0; i < visibleLines_; ++i) {
        PangoRectangle extents;
        pango_layout_line_get_extents(lines_[i].line, &extents, nullptr);
        if (extents.width <= 0 || extents.height <= 0) continue;
        // Pango measures a line's ink from its left end on the baseline, with y negative above it:
        // a y of -10 on a baseline at 12 lies 2 below the paragraph's top.
        const Rect line{origin_.x + lines_[i].x + pango_units_to_double(extents.x),
                        origin_.y + lines_[i].baseline + pango_units_to_double(extents.y),
                        pango_units_to_double(extents.width), pango_units_to_double(extents.height)};
        ink = ink ? ink->unionWith(line) : line;
    }
    return ink;
}

std::optional<std::size_t> TextParagraph::characterIndexAt(Point blockPoint) const {
    const double x = blockPoint.x - origin_.x;
    const double y = blockPoint.y - origin_.y;
    for (std::size_t i = 0; i < visibleLines_; ++i) {
        const Line& line = lines_[i];
        // The bottom edge is excluded, so a point on the border of two touching lines belongs to
        // the lower one. A point in the spacing between lines matches none.
        if (y < line.y || y >= line.y + line.height) continue;
        if (x < line.x || x >= line.x + line.width) return std::nullopt;
        int index = 0;
        int trailing = 0;
        // The trailing value tells which part of the character was hit; it is ignored because the
        // character under the point is wanted, not the nearest caret position.
        pango_layout_line_x_to_index(line.line, pango_units_from_double(x - line.x), &index, &trailing);
        return start_ + utf16::toUtf16Offset(text_, static_cast<std::size_t>(index));
    }
    return std::nullopt;
}

void TextParagraph::appendRects(TextRange range, std::vector<Rect>& rects) const {
    // Trims the range to this paragraph, so the caller may pass one that spans several: a
    // paragraph over 10 to 15 takes 12 to 15 from a range of 12 to 20.
    const std::size_t from = std::max(range.location, start_);
    const std::size_t to = std::min(range.end(), start_ + length_);
    if (from >= to) return;
    const auto startByte = static_cast<int>(utf16::toUtf8Offset(text_, from - start_));
    const auto endByte = static_cast<int>(utf16::toUtf8Offset(text_, to - start_));
    for (std::size_t i = 0; i < visibleLines_; ++i) {
        const Line& line = lines_[i];
        const int lineStart = line.line->start_index;
        const int lineEnd = lineStart + line.line->length;
        const int s = std::max(startByte, lineStart);
        const int e = std::min(endByte, lineEnd);
        if (s >= e) continue;
        int* ranges = nullptr;
        int count = 0;
        // These positions are relative to the layout, not the line, so line.x must not be added to
        // them. One stretch of characters can give several pairs where directions mix.
        pango_layout_line_get_x_ranges(line.line, s, e, &ranges, &count);
        for (int r = 0; r < count; ++r) {
            const double x0 = pango_units_to_double(ranges[2 * r]);
            const double x1 = pango_units_to_double(ranges[2 * r + 1]);
            rects.emplace_back(origin_.x + x0, origin_.y + line.y, x1 - x0, line.height);
        }
        // Pango allocates the array for the caller, who has to free it for every line.
        g_free(ranges);
    }
}

}  // namespace ui
