#pragma once

#include "Business/Other/Rank/DTO/PXMProfitTimeDTO.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <optional>

namespace ui {
class Button;
class Label;
}  // namespace ui

// The pinned head of the daily profit ranking: the chosen day with its
// drop-down arrow on the left, the titles of the profit and bonus columns
// on the right, over the same insets as the rows. A tap on the caption, the
// day or the arrow flips the arrow and tells the block the new open state.
class PXMProfitRankHeaderVW : public ui::View {
public:
    static constexpr double kHeight = 30;

    static std::shared_ptr<PXMProfitRankHeaderVW> initWithFrame(const ui::Rect& frame);
    PXMProfitRankHeaderVW() = default;

    const std::optional<PXMProfitTimeDTO>& daysAgo() const { return daysAgo_; }
    void setDaysAgo(const PXMProfitTimeDTO& day);
    void setBlock(std::function<void(bool open)> block) { block_ = std::move(block); }
    // Flips the drop-down's open state and tells the block.
    void p_action();

    const std::shared_ptr<ui::Button>& arrowButton() const { return arrowButton_; }
    const std::shared_ptr<ui::Label>& timeTextLabel() const { return timeTextLabel_; }
    const std::shared_ptr<ui::Button>& timeButton() const { return timeButton_; }
    const std::shared_ptr<ui::Label>& profitTextLabel() const { return profitTextLabel_; }
    const std::shared_ptr<ui::Label>& bonusTextLabel() const { return bonusTextLabel_; }

    void layoutSubviews() override;

private:
    void setupViews();

    std::optional<PXMProfitTimeDTO> daysAgo_;
    std::function<void(bool open)> block_;
    std::shared_ptr<ui::Button> arrowButton_;
    std::shared_ptr<ui::Label> timeTextLabel_;
    std::shared_ptr<ui::Button> timeButton_;
    std::shared_ptr<ui::Label> profitTextLabel_;
    std::shared_ptr<ui::Label> bonusTextLabel_;
};
