#pragma once

namespace ui {

// Values as the phone platform numbers them, so stored and passed integers keep their meaning.
enum class TextAlignment { left = 0, center = 1, right = 2, justified = 3, natural = 4 };

enum class LineBreakMode {
    wordWrap = 0,
    charWrap = 1,
    clipping = 2,  // paragraphs are not wrapped; what passes the width is cut off
    truncatingHead = 3,
    truncatingTail = 4,
    truncatingMiddle = 5,
};

// How the lines of a paragraph are placed. A paragraph takes the style of its first character.
// Distances are in points.
struct ParagraphStyle {
    TextAlignment alignment = TextAlignment::natural;
    double lineSpacing = 0;       // added between the lines, also between paragraphs
    double paragraphSpacing = 0;  // added after a paragraph that another one follows
    double firstLineHeadIndent = 0;
    double headIndent = 0;  // lines after the first
    // Greater than 0: the lines end this far from the leading edge; 0 or less: this far
    // (negated) before the trailing edge.
    double tailIndent = 0;
    LineBreakMode lineBreakMode = LineBreakMode::wordWrap;
    double minimumLineHeight = 0;   // 0: none
    double maximumLineHeight = 0;   // 0: none
    double lineHeightMultiple = 0;  // 0: the font's own line height

    bool operator==(const ParagraphStyle&) const = default;
};

}  // namespace ui
