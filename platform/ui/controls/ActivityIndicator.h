#pragma once

#include "ui/graphics/Color.h"
#include "ui/view/View.h"

#include <memory>

namespace core {
class Timer;
}

namespace ui {

// A spinner of spokes fading behind a leading one that steps round on the
// run loop's clock while it animates. With hidesWhenStopped (the default)
// it is hidden whenever it is not animating.
class ActivityIndicator : public View {
public:
    // medium and large in the colour given; the older styles fix it.
    enum class Style { medium, large, white, whiteLarge, gray };

    static constexpr int kSpokes = 12;
    // One full turn takes this long.
    static constexpr int64_t kTurnMs = 1000;

    explicit ActivityIndicator(Style style = Style::medium);
    ~ActivityIndicator() override;

    Style style() const { return style_; }
    void setStyle(Style style);
    const Color& color() const { return color_; }
    void setColor(const Color& color);
    bool hidesWhenStopped() const { return hidesWhenStopped_; }
    void setHidesWhenStopped(bool hides);

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return timer_ != nullptr; }

    // The spoke drawn strongest now.
    int leadingSpoke() const { return leadingSpoke_; }

    Size intrinsicContentSize() const override;
    Size sizeThatFits(Size) const override { return intrinsicContentSize(); }
    void draw(GraphicsContext& context, const Rect& rect) override;

private:
    void step();

    Style style_;
    Color color_;
    bool hidesWhenStopped_ = true;
    std::shared_ptr<core::Timer> timer_;
    int leadingSpoke_ = 0;
};

}  // namespace ui
