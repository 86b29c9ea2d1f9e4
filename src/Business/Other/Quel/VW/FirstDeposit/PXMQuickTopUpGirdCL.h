#pragma once

#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <string>

namespace ui {
class Label;
}  // namespace ui

// One quick amount of the quick-amount row, in the pay method's currency: a
// bordered tile with the amount centred that reports every tap. The row
// says which tile is chosen.
class PXMQuickTopUpGirdCL : public ui::View {
    struct Key {};

public:
    static std::shared_ptr<PXMQuickTopUpGirdCL> viewWithAmount(const std::string& amount);
    PXMQuickTopUpGirdCL(Key, std::string amount);

    const std::string& amount() const { return amount_; }
    bool selected() const { return selected_; }
    void setSelected(bool selected);
    // What a tap does: runs selectBlock.
    void tapAction();

    std::function<void()> selectBlock;

    const std::shared_ptr<ui::Label>& amountL() const { return amountL_; }

private:
    void setupViews();

    std::string amount_;
    std::shared_ptr<ui::Label> amountL_;
    bool selected_ = false;
};
