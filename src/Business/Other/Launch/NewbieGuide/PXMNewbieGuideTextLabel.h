#pragma once

#include "ui/controls/Label.h"

#include <memory>
#include <string>

// A guide's text bubble: any number of centred lines of 14·s text on a light
// rounded background, drawn contentEdgeInset (5 on every side) in from its
// edges. It sizes itself to its text alone, without the margin: a guide
// gives it that size plus 10 each way (fittedSize), or a chosen width plus 10
// and the wrapped height (heightForTextWidth).
class PXMNewbieGuideTextLabel : public ui::Label {
public:
    static constexpr double kInset = 5;
    static constexpr double kFontSize = 14;
    static constexpr double kCornerRadius = 3;

    // A new bubble of the class asked for, holding the already localised text.
    template <class Bubble = PXMNewbieGuideTextLabel>
    static std::shared_ptr<Bubble> createACustomStyleLabelWithText(std::string text) {
        auto bubble = std::make_shared<Bubble>();
        bubble->initWithText(std::move(text));
        return bubble;
    }

    PXMNewbieGuideTextLabel() = default;

    const ui::EdgeInsets& contentEdgeInset() const { return contentEdgeInset_; }
    void setContentEdgeInset(const ui::EdgeInsets& inset);

    // The size it took from its text when it was made, plus the two margins: "fit + 10".
    ui::Size fittedSize() const;
    // The height of its text wrapped at the width, plus 1, plus the two
    // margins: "text(width) + 11".
    double heightForTextWidth(double width) const;

    // Label overrides:
    void drawTextInRect(ui::GraphicsContext& context, const ui::Rect& rect) override;

private:
    void initWithText(std::string text);
    void p_setupViews();

    ui::EdgeInsets contentEdgeInset_;
    ui::Size textSize_;
};
