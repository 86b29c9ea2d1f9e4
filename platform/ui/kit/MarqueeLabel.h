#pragma once

#include "ui/graphics/Color.h"
#include "ui/text/Font.h"
#include "ui/view/View.h"

#include <cstdint>
#include <memory>
#include <string>

namespace core {
class Timer;
}

namespace ui {

class Label;

// One line of text that scrolls to the left when it is wider than the view,
// on the run loop's clock: it rests at its start for kPauseMs, moves at
// kPointsPerSecond until its end has passed the left edge by kGap, then
// starts again from the beginning, resting first. A text that fits stands
// still. Create with create().
class MarqueeLabel : public View {
    struct Key {};

public:
    static constexpr int64_t kPauseMs = 2000;
    static constexpr double kPointsPerSecond = 30;
    static constexpr double kGap = 30;
    static constexpr int64_t kStepMs = 33;

    static std::shared_ptr<MarqueeLabel> create();
    explicit MarqueeLabel(Key);
    ~MarqueeLabel() override;

    void setText(const std::string& text);
    const std::string& text() const;
    void setFont(const Font& font);
    void setTextColor(const Color& color);
    // Starts the passes from the text's beginning (with its rest).
    void restartLabel();

    // How far the text has moved left, in points.
    double scrollOffset() const { return offset_; }
    const std::shared_ptr<Label>& label() const { return label_; }

    void layoutSubviews() override;

private:
    void step();
    double textWidth() const;
    void placeLabel();

    std::shared_ptr<Label> label_;
    std::shared_ptr<core::Timer> timer_;
    int64_t passStartMs_ = 0;
    double offset_ = 0;
};

}  // namespace ui
