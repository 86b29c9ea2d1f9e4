#pragma once

#include "ui/view/View.h"

#include <memory>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// The market sentiment of a symbol as one two-colour bar: the sellers' share
// grows from the left in the fall colour, the buyers' share from the right in
// the rise colour, each with its whole percentage and the word for its side
// above. The shares are drawn as given (not brought to a sum of one), so a
// bar whose shares add up to less than one shows a gap between them; a new
// bar, and one told that both shares are zero, shows 50 % / 50 %; one told
// that no shares are known shows "--" on each side. As wide as
// the screen's shorter side in any orientation.
class PXMBidAskChooseProgressVW : public ui::View {
    struct Key {};

public:
    static constexpr double kHeight = 49;
    static constexpr double kEdge = 15;
    static constexpr double kCapWidth = 8;

    static std::shared_ptr<PXMBidAskChooseProgressVW> create();
    explicit PXMBidAskChooseProgressVW(Key);

    // Shares as fractions (0.63 is 63 %): bid the sellers', ask the buyers'.
    void updateWithBidRate(float bidRate, float askRate);
    // No shares known: "--" over each side, both segments empty and no
    // junction mark, until the next update.
    void showNoShares();
    static constexpr const char* kNoShare = "--";
    float bidRate() const { return bidRate_; }
    float askRate() const { return askRate_; }
    // The length the two segments share: the width less two margins and two caps.
    static double segmentsLength();

    const std::shared_ptr<ui::Label>& bidL() const { return bidL_; }
    const std::shared_ptr<ui::Label>& askL() const { return askL_; }
    const std::shared_ptr<ui::View>& bidV() const { return bidV_; }
    const std::shared_ptr<ui::View>& askV() const { return askV_; }
    const std::shared_ptr<ui::ImageView>& centerImageView() const { return centerImageView_; }

private:
    void p_setupViews();
    // The two segments at the shares held.
    void drawSegments();

    float bidRate_ = 0;
    float askRate_ = 0;
    std::shared_ptr<ui::Label> bidL_;
    std::shared_ptr<ui::Label> askL_;
    std::shared_ptr<ui::View> bidV_;
    std::shared_ptr<ui::View> askV_;
    std::shared_ptr<ui::ImageView> centerImageView_;
};
