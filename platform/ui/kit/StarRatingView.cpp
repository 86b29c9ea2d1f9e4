/*
 * Shows a score as pairs of stacked images, an empty star below and a full one inside a clipping
 * view above it. The score is kept as given, within 0 to 1, while paint rounds it to half-star
 * units and placeStars turns those units into clip widths. Calls to setScore and touches both end
 * in paint, but only touches report through scoreChangedBlock. Layout places the stars again from
 * the same units, without rounding anew.
 */
#include "ui/kit/StarRatingView.h"

#include "ui/controls/ImageView.h"
#include "ui/event/Touch.h"

#include <algorithm>
#include <cmath>

namespace ui {

StarRatingView::StarRatingView(int numberOfStars, double starSize, ImagePtr emptyImage, ImagePtr fullImage)
    : starSize_(starSize), emptyImage_(std::move(emptyImage)), fullImage_(std::move(fullImage)) {
    setUserInteractionEnabled(false);
    // A negative count makes a view with no stars, which the slot and touch code handles
    // separately to avoid dividing by zero.
    for (int index = 0; index < std::max(numberOfStars, 0); ++index) {
        Star star;
        star.empty = std::make_shared<ImageView>(emptyImage_);
        star.empty->setUserInteractionEnabled(false);
        star.fillClip = std::make_shared<View>();
        star.fillClip->setClipsToBounds(true);
        star.fillClip->setUserInteractionEnabled(false);
        star.fill = std::make_shared<ImageView>(fullImage_);
        star.fillClip->addSubview(star.fill);
        addSubview(star.empty);
        // Must follow the empty star, so that the full image lies over it.
        addSubview(star.fillClip);
        stars_.push_back(std::move(star));
    }
    // The frame is set before paint because star positions are worked out from the width of the
    // bounds.
    setFrame({0, 0, starSize * static_cast<double>(stars_.size()), starSize});
    paint();
}

void StarRatingView::setScore(double score) {
    // NaN and infinities become 0, as clamping would let NaN through to the rounding in paint.
    const double clamped = std::isfinite(score) ? std::clamp(score, 0.0, 1.0) : 0.0;
    if (clamped == score_) return;
    score_ = clamped;
    paint();
}

void StarRatingView::setHalfSteps(bool halfSteps) {
    if (halfSteps == halfSteps_) return;
    halfSteps_ = halfSteps;
    paint();
}

Size StarRatingView::intrinsicContentSize() const {
    return {starSize_ * static_cast<double>(stars_.size()), starSize_};
}

double StarRatingView::slotWidth() const {
    return stars_.empty() ? 0 : bounds().width() / static_cast<double>(stars_.size());
}

// In a view too narrow for its stars they shrink to the slot, so neighbours do not overlap.
double StarRatingView::starSide() const { return std::min(starSize_, slotWidth()); }

void StarRatingView::layoutSubviews() {
    View::layoutSubviews();
    placeStars();
}

void StarRatingView::placeStars() {
    const double side = starSide();
    const double top = (bounds().height() - side) / 2;
    for (std::size_t index = 0; index < stars_.size(); ++index) {
        const Star& star = stars_[index];
        const double left = static_cast<double>(index) * slotWidth();
        // Each star takes its share of the units, from 0 to 2. With 5 units, the stars at index 0
        // and 1 get 2, index 2 gets 1, and index 3 gets -1, clamped to 0.
        const int units = std::clamp(halfUnits_ - 2 * static_cast<int>(index), 0, 2);
        star.empty->setFrame({left, top, side, side});
        star.fillClip->setFrame({left, top, side * units / 2.0, side});
        // The full image keeps its whole size whatever the clip's width, so a half star is cut and
        // not squeezed.
        star.fill->setFrame({0, 0, side, side});
    }
}

void StarRatingView::touchesBegan(const TouchSet& touches, const Event&) {
    if (!touches.empty()) touchAt(touches.front()->locationInView(this));
}

void StarRatingView::touchesMoved(const TouchSet& touches, const Event&) {
    if (!touches.empty()) touchAt(touches.front()->locationInView(this));
}

void StarRatingView::touchAt(Point point) {
    if (stars_.empty() || slotWidth() <= 0) return;
    const int count = numberOfStars();
    // A drag may leave the view on either side; clamping keeps it on the first or last star.
    const int star = std::clamp(static_cast<int>(std::floor(point.x / slotWidth())), 0, count - 1);
    const double inStar = point.x - star * slotWidth();
    int steps = 0;
    int stepsPerStar = 1;
    if (halfSteps_) {
        stepsPerStar = 2;
        // With five stars of 20 in a width of 100, a touch at x 47 falls 7 into the star at index
        // 2. That is its left half, so steps is 5 and the score 5 / 10 = 0.5.
        steps = star * 2 + (inStar < starSide() / 2 ? 1 : 2);
    } else {
        steps = star + 1;
    }
    const double touched = static_cast<double>(steps) / (stepsPerStar * count);
    // A drag within the same step reports nothing more.
    if (touched == score_) return;
    score_ = touched;
    paint();
    if (scoreChangedBlock) scoreChangedBlock(*this, score_);
}

void StarRatingView::paint() {
    const auto count = static_cast<double>(stars_.size());
    // For 0.5 on five stars, half steps give 5 units. Whole steps round 2.5 up to 3 stars, so 6
    // units.
    halfUnits_ = halfSteps_ ? static_cast<int>(std::lround(score_ * count * 2))
                            : 2 * static_cast<int>(std::lround(score_ * count));
    placeStars();
}

}  // namespace ui
