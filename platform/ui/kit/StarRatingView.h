#pragma once

#include "ui/graphics/Image.h"
#include "ui/view/View.h"

#include <memory>
#include <vector>

namespace ui {

class ImageView;

// A row of equal stars, each empty or full, showing a score between 0 and 1
// (clamped): score × count stars are full, rounded to the nearest star. The
// stars sit side by side from the left, each starSize square; the view's
// width is count × starSize.
class StarRatingView : public View {
public:
    StarRatingView(int numberOfStars, double starSize, ImagePtr emptyImage, ImagePtr fullImage);

    double score() const { return score_; }
    void setScore(double score);
    int numberOfStars() const { return static_cast<int>(stars_.size()); }
    // How many stars show full.
    int fullStars() const { return fullStars_; }

    Size intrinsicContentSize() const override;

private:
    void paint();

    double starSize_;
    ImagePtr emptyImage_;
    ImagePtr fullImage_;
    double score_ = 0;
    int fullStars_ = 0;
    std::vector<std::shared_ptr<ImageView>> stars_;
};

}  // namespace ui
