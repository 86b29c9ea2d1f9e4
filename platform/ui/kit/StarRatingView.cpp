#include "ui/kit/StarRatingView.h"

#include "ui/controls/ImageView.h"

#include <algorithm>
#include <cmath>

namespace ui {

StarRatingView::StarRatingView(int numberOfStars, double starSize, ImagePtr emptyImage, ImagePtr fullImage)
    : starSize_(starSize), emptyImage_(std::move(emptyImage)), fullImage_(std::move(fullImage)) {
    setUserInteractionEnabled(false);
    for (int index = 0; index < std::max(numberOfStars, 0); ++index) {
        auto star = std::make_shared<ImageView>(Rect{index * starSize, 0, starSize, starSize});
        addSubview(star);
        stars_.push_back(std::move(star));
    }
    setFrame({0, 0, starSize * static_cast<double>(stars_.size()), starSize});
    paint();
}

void StarRatingView::setScore(double score) {
    const double clamped = std::isfinite(score) ? std::clamp(score, 0.0, 1.0) : 0.0;
    if (clamped == score_) return;
    score_ = clamped;
    paint();
}

Size StarRatingView::intrinsicContentSize() const {
    return {starSize_ * static_cast<double>(stars_.size()), starSize_};
}

void StarRatingView::paint() {
    fullStars_ = static_cast<int>(std::lround(score_ * static_cast<double>(stars_.size())));
    for (int index = 0; index < static_cast<int>(stars_.size()); ++index) {
        stars_[static_cast<size_t>(index)]->setImage(index < fullStars_ ? fullImage_ : emptyImage_);
    }
}

}  // namespace ui
