#pragma once

#include "ui/event/Responder.h"
#include "ui/graphics/Image.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui {

class ImageView;

// A row of equal stars showing a score between 0 and 1 (clamped). Each star
// has a slot of the view's width ÷ count and sits at its slot's left,
// vertically centred, at most starSize square; a new view is count × starSize
// wide. Scores are drawn in whole stars, rounded to the nearest, or with
// setHalfSteps in half stars (a half star is the full image cut at its
// middle over the empty one).
//
// Touches reach the view only while its user interaction is on (off when
// made). Then a touch or a drag sets the score under the finger: in half
// steps the left half of a star counts half, its right half whole, and a
// finger left of the first star still gives the lowest step; so a touched
// score is never 0. Every touched score is reported to scoreChangedBlock.
class StarRatingView : public View, public Responder {
public:
    using ScoreChangedBlock = std::function<void(StarRatingView& view, double score)>;

    StarRatingView(int numberOfStars, double starSize, ImagePtr emptyImage, ImagePtr fullImage);

    double score() const { return score_; }
    void setScore(double score);
    void setHalfSteps(bool halfSteps);
    int numberOfStars() const { return static_cast<int>(stars_.size()); }
    // How many stars show full, and whether one more shows half.
    int fullStars() const { return halfUnits_ / 2; }
    bool showsHalfStar() const { return halfUnits_ % 2 == 1; }

    ScoreChangedBlock scoreChangedBlock;

    Size intrinsicContentSize() const override;
    void layoutSubviews() override;

    // Responder overrides:
    void touchesBegan(const TouchSet& touches, const Event& event) override;
    void touchesMoved(const TouchSet& touches, const Event& event) override;

private:
    struct Star {
        std::shared_ptr<ImageView> empty;
        std::shared_ptr<View> fillClip;
        std::shared_ptr<ImageView> fill;
    };

    double starSide() const;
    double slotWidth() const;
    void touchAt(Point point);
    void placeStars();
    void paint();

    double starSize_;
    ImagePtr emptyImage_;
    ImagePtr fullImage_;
    bool halfSteps_ = false;
    double score_ = 0;
    // The shown score in half stars: 2 for every full star, 1 for a half.
    int halfUnits_ = 0;
    std::vector<Star> stars_;
};

}  // namespace ui
