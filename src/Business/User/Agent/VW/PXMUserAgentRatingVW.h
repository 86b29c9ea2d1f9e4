#pragma once

#include "ui/view/View.h"

#include <memory>
#include <string>

namespace ui {
class Label;
class StarRatingView;
}  // namespace ui

// Two star rows, the agent's speed of response and service attitude, each
// with its score text ("5.0" and five full stars when made). While canTouch
// is on, a touch or drag on a row's stars sets its score in half stars and
// rewrites the row's text ("0.5" to "5.0"); these texts are what a review
// sends. A row can also show no score at all (no stars, no text), for a
// review that never had one: touching it sets one.
class PXMUserAgentRatingVW : public ui::View {
public:
    static constexpr double kHeight = 95;
    static constexpr int kStarCount = 5;
    static constexpr double kStarSize = 20;

    static std::shared_ptr<PXMUserAgentRatingVW> create();
    PXMUserAgentRatingVW() = default;

    bool canTouch() const { return canTouch_; }
    void setCanTouch(bool canTouch);

    // The star fraction of a score text of 0 to 5: divided by 5, clamped,
    // 0 for a text that is no number.
    static double fractionOfRating(const std::optional<std::string>& rating);

    const std::shared_ptr<ui::Label>& speedTextLabel() const { return speedTextLabel_; }
    const std::shared_ptr<ui::Label>& attitudeTextLabel() const { return attitudeTextLabel_; }
    const std::shared_ptr<ui::StarRatingView>& speedRateView() const { return speedRateView_; }
    const std::shared_ptr<ui::StarRatingView>& attitudeRateView() const { return attitudeRateView_; }
    const std::shared_ptr<ui::Label>& speedScoreLabel() const { return speedScoreLabel_; }
    const std::shared_ptr<ui::Label>& attitudeScoreLabel() const { return attitudeScoreLabel_; }

    void layoutSubviews() override;

private:
    void p_setupViews();
    std::shared_ptr<ui::StarRatingView> makeRow();
    void scoreChanged(const ui::StarRatingView& row, double fraction);

    bool canTouch_ = true;
    std::shared_ptr<ui::Label> speedTextLabel_;
    std::shared_ptr<ui::Label> attitudeTextLabel_;
    std::shared_ptr<ui::StarRatingView> speedRateView_;
    std::shared_ptr<ui::StarRatingView> attitudeRateView_;
    std::shared_ptr<ui::Label> speedScoreLabel_;
    std::shared_ptr<ui::Label> attitudeScoreLabel_;
};
