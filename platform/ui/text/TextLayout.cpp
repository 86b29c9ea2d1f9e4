/*
 * Splits a text into paragraphs, lays out each as a TextParagraph and stacks them until the height
 * or the number of lines runs out. The constructor does all the fitting in one pass and places the
 * paragraphs in a second, since the width they are aligned in may depend on the widest of them.
 * The other methods only read the result, by asking the paragraphs in order.
 */
#include "ui/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "ui/text/Utf16.h"

namespace ui {

namespace {

// Floating-point slack when a measured height is given back as the maximum height.
constexpr double kHeightTolerance = 1e-6;

// Where the next paragraph break at or after byte starts, and how many bytes it takes: "\n",
// "\r", "\r\n" or U+2029, as Pango reads them. Nothing when no break follows.
std::optional<std::pair<std::size_t, std::size_t>> nextBreak(std::string_view text, std::size_t byte) {
    constexpr std::string_view kParagraphSeparator = "\xE2\x80\xA9";
    // The byte E2 begins U+2029 but also characters such as "•", so a hit counts only if all three
    // bytes match; otherwise the search goes on one byte further.
    for (std::size_t at = text.find_first_of("\r\n\xE2", byte); at != std::string_view::npos;
         at = text.find_first_of("\r\n\xE2", at + 1)) {
        if (text[at] == '\n') return std::pair{at, std::size_t{1}};
        // substr stops at the end of the text, so a final "\r" counts as a break of one byte.
        if (text[at] == '\r') return std::pair{at, std::size_t{text.substr(at, 2) == "\r\n" ? 2u : 1u}};
        if (text.substr(at, 3) == kParagraphSeparator) return std::pair{at, kParagraphSeparator.size()};
    }
    return std::nullopt;
}

// The range counts UTF-16 units of the whole text, while the view points into its UTF-8 bytes and
// must not outlive them.
struct Paragraph {
    TextRange range;
    std::string_view text;
};

// The paragraphs of text, without their breaks. A text ending in a break ends with an empty
// paragraph.
std::vector<Paragraph> paragraphsOf(std::string_view text) {
    std::vector<Paragraph> paragraphs;
    // An empty text has no paragraph at all, whereas "\n" alone has two empty ones.
    if (text.empty()) return paragraphs;
    std::size_t byte = 0;
    std::size_t unit = 0;
    for (;;) {
        const auto paragraphBreak = nextBreak(text, byte);
        const std::size_t end = paragraphBreak ? paragraphBreak->first : text.size();
        const std::string_view paragraph = text.substr(byte, end - byte);
        const std::size_t length = utf16::length(paragraph);
        paragraphs.push_back({{unit, length}, paragraph});
        if (!paragraphBreak) return paragraphs;
        const std::size_t breakBytes = paragraphBreak->second;
        // Bytes and units advance separately: in "é\nb" the second paragraph starts at byte 3 but
        // at unit 2.
        unit += length + utf16::length(text.substr(end, breakBytes));
        byte = end + breakBytes;
    }
}

}  // namespace

TextLayout::TextLayout(const AttributedString& text, Size maxSize, std::size_t numberOfLines,
                       std::optional<LineBreakMode> lineBreakMode) {
    // Zero lines means no limit.
    std::size_t linesLeft = numberOfLines > 0 ? numberOfLines : std::numeric_limits<std::size_t>::max();
    std::vector<double> tops;
    double y = 0;
    for (const Paragraph& source : paragraphsOf(text.string())) {
        const double gap = paragraphs_.empty() ? 0 : paragraphs_.back().gapAfter();
        // Reached only when another paragraph follows, so "a\nb" limited to two lines is complete,
        // while "a\nb\nc" is truncated.
        if (linesLeft == 0) {
            truncated_ = true;
            break;
        }
        TextParagraph paragraph(text, source.range, source.text, maxSize.width, lineBreakMode);
        std::size_t fitting = std::min(paragraph.lineCount(), linesLeft);
        // Gives up lines from the bottom until the last one fits: with line bottoms at 20, 40 and
        // 60 and a height of 50, two lines remain.
        while (fitting > 0 && y + gap + paragraph.lineBottom(fitting - 1) > maxSize.height + kHeightTolerance) {
            --fitting;
        }
        if (fitting == 0 && !paragraphs_.empty()) {
            truncated_ = true;
            break;
        }
        // The first paragraph keeps one line even when that is too tall, so a text that is not
        // empty never lays out to nothing.
        fitting = std::max<std::size_t>(fitting, 1);
        if (fitting < paragraph.lineCount()) {
            paragraph.limitLines(fitting);
            truncated_ = true;
        }
        // The gap is added only once the next paragraph is accepted, so the height never ends with
        // unused spacing.
        y += gap;
        tops.push_back(y);
        y += paragraph.height();
        linesLeft -= paragraph.visibleLineCount();
        paragraphs_.push_back(std::move(paragraph));
        if (truncated_) break;
    }

    double width = 0;
    for (const TextParagraph& paragraph : paragraphs_) width = std::max(width, paragraph.usedWidth());
    exactSize_ = {width, y};
    // With unlimited width there is no edge to align to, so the widest paragraph supplies one.
    const double containerWidth = std::isfinite(maxSize.width) ? maxSize.width : width;
    for (std::size_t i = 0; i < paragraphs_.size(); ++i) paragraphs_[i].place(containerWidth, tops[i]);
}

// Rounded up so that a frame in whole points still holds the text: a width of 30.2 gives 31.
Size TextLayout::size() const { return {std::ceil(exactSize_.width), std::ceil(exactSize_.height)}; }

std::size_t TextLayout::lineCount() const {
    std::size_t count = 0;
    for (const TextParagraph& paragraph : paragraphs_) count += paragraph.visibleLineCount();
    return count;
}

std::size_t TextLayout::missingGlyphCount() const {
    std::size_t count = 0;
    for (const TextParagraph& paragraph : paragraphs_) count += paragraph.missingGlyphCount();
    return count;
}

double TextLayout::firstBaseline() const { return paragraphs_.empty() ? 0 : paragraphs_.front().firstBaseline(); }

double TextLayout::lastBaseline() const { return paragraphs_.empty() ? 0 : paragraphs_.back().lastBaseline(); }

void TextLayout::draw(cairo_t* cr, Point origin) const {
    cairo_save(cr);
    // Black is the source colour for text that sets none; the save and restore keep it from the
    // caller.
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (const TextParagraph& paragraph : paragraphs_) paragraph.draw(cr, origin);
    cairo_restore(cr);
}

std::optional<Rect> TextLayout::inkRect() const {
    std::optional<Rect> ink;
    for (const TextParagraph& paragraph : paragraphs_) {
        const auto own = paragraph.inkRect();
        // Paragraphs without ink are left out, so the result is empty only if none has any.
        if (own) ink = ink ? ink->unionWith(*own) : *own;
    }
    return ink;
}

std::optional<std::size_t> TextLayout::characterIndexAt(Point point) const {
    for (const TextParagraph& paragraph : paragraphs_) {
        if (const auto index = paragraph.characterIndexAt(point)) return index;
    }
    return std::nullopt;
}

std::vector<Rect> TextLayout::rectsForRange(TextRange range) const {
    std::vector<Rect> rects;
    // Each paragraph adds its own part of the range, so the rectangles come in paragraph order.
    for (const TextParagraph& paragraph : paragraphs_) paragraph.appendRects(range, rects);
    return rects;
}

}  // namespace ui
