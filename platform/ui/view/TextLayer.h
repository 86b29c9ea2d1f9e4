#pragma once

#include "ui/text/AttributedString.h"
#include "ui/text/Font.h"
#include "ui/text/ParagraphStyle.h"
#include "ui/view/Layer.h"

#include <string>

namespace ui {

// A layer that draws a text in its bounds, from the top left. A plain string
// takes the layer's font, colour and alignment; an attributed string brings
// its own. Unwrapped text stays on one line; truncation ends a text that does
// not fit with an ellipsis at the chosen place.
class TextLayer : public Layer {
public:
    enum class TruncationMode { none, start, middle, end };

    TextLayer();

    const std::string& string() const { return string_; }
    void setString(std::string text);
    // Replaces the plain string while set.
    const std::optional<AttributedString>& attributedString() const { return attributedString_; }
    void setAttributedString(std::optional<AttributedString> text);
    const Font& font() const { return font_; }
    void setFont(const Font& font);
    const Color& foregroundColor() const { return foregroundColor_; }
    void setForegroundColor(const Color& color);
    TextAlignment alignmentMode() const { return alignmentMode_; }
    void setAlignmentMode(TextAlignment alignment);
    bool isWrapped() const { return wrapped_; }
    void setWrapped(bool wrapped);
    TruncationMode truncationMode() const { return truncationMode_; }
    void setTruncationMode(TruncationMode mode);

    void drawInContext(GraphicsContext& context) const override;

protected:
    TextLayer(const TextLayer&) = default;
    std::shared_ptr<Layer> copyForPresentation() const override;

private:
    AttributedString textToDraw() const;
    LineBreakMode lineBreakMode() const;

    std::string string_;
    std::optional<AttributedString> attributedString_;
    Font font_;
    Color foregroundColor_ = Color::white();
    TextAlignment alignmentMode_ = TextAlignment::natural;
    bool wrapped_ = false;
    TruncationMode truncationMode_ = TruncationMode::none;
};

}  // namespace ui
