#pragma once

#include "ui/view/View.h"

#include <functional>
#include <memory>

namespace ui {
class Button;
}

// The add row under one symbol's alerts: a hairline on top and a rounded
// "new alert" button in the middle, which runs the block (nothing without one).
class PXMMarketWarningFooter : public ui::View {
    struct Key {};

public:
    using Block = std::function<void()>;
    static constexpr double kHeight = 60;

    static std::shared_ptr<PXMMarketWarningFooter> create();
    explicit PXMMarketWarningFooter(Key);

    void setBlock(Block block) { block_ = std::move(block); }
    const std::shared_ptr<ui::Button>& addButton() const { return addButton_; }

private:
    void build();

    Block block_;
    std::shared_ptr<ui::Button> addButton_;
};
