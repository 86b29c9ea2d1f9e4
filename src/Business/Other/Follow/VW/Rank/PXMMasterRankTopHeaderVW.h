#pragma once

#include "ui/view/View.h"

#include <functional>
#include <memory>

namespace ui {
class Button;
}  // namespace ui

// A bar of two period buttons, week and month, for a master ranking that
// is shown without its own date line. The week button starts selected. A
// tap selects its button, deselects the other and tells the block which
// period it is (false the week, true the month), also when the tapped
// button was already selected, so that a second tap asks again.
class PXMMasterRankTopHeaderVW : public ui::View {
public:
    static constexpr double kHeight = 42;

    static std::shared_ptr<PXMMasterRankTopHeaderVW> create();
    PXMMasterRankTopHeaderVW() = default;

    void setBlock(std::function<void(bool isMonth)> block) { block_ = std::move(block); }
    const std::shared_ptr<ui::Button>& weekButton() const { return weekButton_; }
    const std::shared_ptr<ui::Button>& monthButton() const { return monthButton_; }

private:
    void setupViews();
    void choose(bool month);

    std::function<void(bool isMonth)> block_;
    std::shared_ptr<ui::Button> weekButton_;
    std::shared_ptr<ui::Button> monthButton_;
};
