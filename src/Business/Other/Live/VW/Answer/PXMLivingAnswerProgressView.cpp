/*
 * Turns a watched value and two bounds into a clamped share, and sizes the blue fill to that share
 * of the track's width at the next layout.
 */
#include "Business/Other/Live/VW/Answer/PXMLivingAnswerProgressView.h"

PXMLivingAnswerProgressView::PXMLivingAnswerProgressView() {
    setBackgroundColor(*ui::Color::fromHex("dbdbdb"));
    progressView_ = std::make_shared<ui::View>();
    progressView_->setBackgroundColor(*ui::Color::fromHex("0057FF"));
    addSubview(progressView_);
}

double PXMLivingAnswerProgressView::ratio(double value, double min, double max) {
    // Both clamps come before the division, so min = max never divides by zero. With 5 to 15, a
    // value of 10 gives 0.5.
    if (value <= min) return 0;
    if (value >= max) return 1;
    return (value - min) / (max - min);
}

void PXMLivingAnswerProgressView::updateProgress(double value, double min, double max) {
    const double next = ratio(value, min, max);
    if (next == ratio_) return;
    ratio_ = next;
    setNeedsLayout();
}

void PXMLivingAnswerProgressView::layoutSubviews() {
    ui::View::layoutSubviews();
    progressView_->setFrame(ui::Rect{0, 0, bounds().width() * ratio_, bounds().height()});
}
