#pragma once

#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
class Label;
}  // namespace ui

// The strip above a master ranking: the ranking's period on the left and a
// switch between the weekly and the monthly ranking on the right (weekly
// at first). Choosing the other period, by a tap or by setIsMonth, moves
// the switch and tells the block once; choosing the period already shown
// does nothing.
class PXMMasterRankDateHeaderView : public ui::View {
public:
    static constexpr double kHeight = 50;

    static std::shared_ptr<PXMMasterRankDateHeaderView> create();
    PXMMasterRankDateHeaderView() = default;

    bool isMonth() const { return isMonth_; }
    void setIsMonth(bool isMonth);
    const std::string& time() const { return time_; }
    void setTime(const std::optional<std::string>& time);
    void setBlock(std::function<void(bool isMonth)> block) { block_ = std::move(block); }

    const std::shared_ptr<ui::Label>& dateLabel() const { return dateLabel_; }
    const std::shared_ptr<ui::Button>& weekButton() const { return weekButton_; }
    const std::shared_ptr<ui::Button>& monthButton() const { return monthButton_; }
    const std::shared_ptr<ui::View>& buttonContainer() const { return buttonContainer_; }

    void weekButtonTapped();
    void monthButtonTapped();

private:
    void setupViews();
    void choose(bool month);

    bool isMonth_ = false;
    std::string time_;
    std::function<void(bool isMonth)> block_;
    std::shared_ptr<ui::Label> dateLabel_;
    std::shared_ptr<ui::Button> weekButton_;
    std::shared_ptr<ui::Button> monthButton_;
    std::shared_ptr<ui::View> buttonContainer_;
};
