/*
 * Draws the text with one inner label and scrolls by moving that label's frame left inside the
 * clipping view. A repeating timer calls step, which works out the offset from the time since
 * passStartMs_ instead of adding to the last one, so late ticks do not slow the text. A new text
 * or font starts the pass over.
 */
#include "ui/kit/MarqueeLabel.h"

#include "core/RunLoop.h"
#include "core/Timer.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"

#include <algorithm>
#include <limits>

namespace ui {

std::shared_ptr<MarqueeLabel> MarqueeLabel::create() {
    auto marquee = std::make_shared<MarqueeLabel>(Key{});
    // The callback holds the view weakly, so the timer does not keep it alive; the destructor
    // stops the timer.
    marquee->timer_ = core::Timer::schedule(
        kStepMs, true, core::weakCallback(marquee.get(), [](MarqueeLabel& self, core::Timer&) { self.step(); }));
    return marquee;
}

MarqueeLabel::MarqueeLabel(Key) : label_(std::make_shared<Label>()) {
    setClipsToBounds(true);
    label_->setNumberOfLines(1);
    addSubview(label_);
    passStartMs_ = core::RunLoop::main().clock().monotonicMs();
}

MarqueeLabel::~MarqueeLabel() {
    if (timer_) timer_->invalidate();
}

void MarqueeLabel::setText(const std::string& text) {
    if (text == label_->text()) return;
    label_->setText(text);
    restartLabel();
}

const std::string& MarqueeLabel::text() const { return label_->text(); }

void MarqueeLabel::setFont(const Font& font) {
    label_->setFont(font);
    restartLabel();
}

void MarqueeLabel::setTextColor(const Color& color) { label_->setTextColor(color); }

void MarqueeLabel::restartLabel() {
    passStartMs_ = core::RunLoop::main().clock().monotonicMs();
    offset_ = 0;
    placeLabel();
}

double MarqueeLabel::textWidth() const {
    return label_->sizeThatFits({std::numeric_limits<double>::max(), bounds().height()}).width;
}

void MarqueeLabel::placeLabel() {
    label_->setFrame({-offset_, 0, std::max(textWidth(), bounds().width()), bounds().height()});
}

void MarqueeLabel::layoutSubviews() {
    View::layoutSubviews();
    placeLabel();
}

void MarqueeLabel::step() {
    const double width = textWidth();
    if (width <= bounds().width()) {
        // The view has grown in mid-pass until the text fits: its start comes back into sight.
        if (offset_ != 0) restartLabel();
        return;
    }
    const int64_t now = core::RunLoop::main().clock().monotonicMs();
    const double moving = static_cast<double>(now - passStartMs_ - kPauseMs);
    const double distance = width + kGap;
    // At 3000 ms into a pass, 1000 ms past the rest, this gives 30 points; during the rest it
    // stays 0.
    const double offset = std::max(0.0, moving) * kPointsPerSecond / 1000;
    if (offset >= distance) {
        restartLabel();
        return;
    }
    if (offset == offset_) return;
    offset_ = offset;
    placeLabel();
}

}  // namespace ui
