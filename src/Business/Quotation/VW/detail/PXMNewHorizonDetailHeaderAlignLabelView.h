#pragma once

#include "ui/graphics/Color.h"
#include "ui/view/View.h"

#include <memory>
#include <string>

namespace ui {
class Label;
}

// A title and price pair of the landscape header: the title right-aligned
// against a 60-point price, so that two pairs of the same width line up on
// the boundary between title and price. A price wider than its 60 points
// shrinks its font to fit, down to half its size, so that no digit is cut.
class PXMNewHorizonDetailHeaderAlignLabelView : public ui::View {
    struct Key {};

public:
    static constexpr double kPriceWidth = 60;
    static constexpr double kGap = 5;
    static constexpr double kHeight = 19;

    static std::shared_ptr<PXMNewHorizonDetailHeaderAlignLabelView> init();
    explicit PXMNewHorizonDetailHeaderAlignLabelView(Key) {}

    const std::string& title() const { return title_; }
    void setTitle(const std::string& title);
    const std::string& price() const { return price_; }
    void setPrice(const std::string& price);
    // The price's colour; the title keeps its own.
    const ui::Color& textColor() const { return textColor_; }
    void setTextColor(const ui::Color& color);

    const std::shared_ptr<ui::Label>& titleL() const { return titleL_; }
    const std::shared_ptr<ui::Label>& priceL() const { return priceL_; }

private:
    void setupViews();

    std::string title_;
    std::string price_;
    ui::Color textColor_;
    std::shared_ptr<ui::Label> titleL_;
    std::shared_ptr<ui::Label> priceL_;
};
