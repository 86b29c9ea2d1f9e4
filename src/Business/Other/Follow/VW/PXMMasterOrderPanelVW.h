#pragma once

#include "ui/view/View.h"

#include <array>
#include <memory>
#include <string>

namespace ui {
class Label;
}

// The value box of a master's order rows: three columns of two title and
// value pairs on the dark band colour. The first row's pairs are 0 to 2,
// the second's 3 to 5, left to right.
class PXMMasterOrderPanelVW : public ui::View {
public:
    static constexpr std::size_t kPairs = 6;
    // The box's height for its two rows.
    static constexpr double kPanelHeight = 146;

    // titleKeys: the localisation keys of the six titles.
    explicit PXMMasterOrderPanelVW(const std::array<const char*, kPairs>& titleKeys);

    const std::shared_ptr<ui::Label>& valueLabel(std::size_t index) const { return values_.at(index); }
    const std::shared_ptr<ui::Label>& titleLabel(std::size_t index) const { return titles_.at(index); }
    // The value's font shrinks until its text fits the column.
    void setValueShrinksToFit(std::size_t index);

    void layoutSubviews() override;

private:
    std::array<std::shared_ptr<ui::Label>, kPairs> titles_;
    std::array<std::shared_ptr<ui::Label>, kPairs> values_;
};
