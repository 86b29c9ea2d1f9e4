#pragma once

#include "ui/graphics/Color.h"
#include "ui/view/View.h"

#include <memory>
#include <string>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// A small coloured tip with a downward arrow, sized once from the text it
// is built with; a later text does not resize it.
class ORVELBubbleView : public ui::View {
public:
    static constexpr double kHeight = 16;
    static constexpr double kTextHeight = 13;
    static constexpr double kPadding = 16;

    static std::shared_ptr<ORVELBubbleView> viewWithColor(const ui::Color& color, const std::string& text);

    const std::string& text() const { return text_; }
    const ui::Color& color() const { return color_; }
    const std::shared_ptr<ui::Label>& textLabel() const { return textLabel_; }
    const std::shared_ptr<ui::ImageView>& arrowImageView() const { return arrowImageView_; }

private:
    void setupViews();

    std::string text_;
    ui::Color color_;
    std::shared_ptr<ui::Label> textLabel_;
    std::shared_ptr<ui::ImageView> arrowImageView_;
};
