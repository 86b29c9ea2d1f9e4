/*
 * Declares a bar that reports taps through two replaceable blocks and is told what to show by its
 * two update methods.
 */
#pragma once

#include "ui/view/View.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace ui {
class Button;
}

// The manage bar of all alerts: select all (its look changes only through
// updateAllSelect) and delete with the count of chosen symbols.
class PXMMarketWarningAllActionVW : public ui::View {
    // make_shared needs a public constructor; this private type, which outside code cannot name,
    // steers creation to create(), where build() also runs.
    struct Key {};

public:
    using AllSelectBlock = std::function<void(bool selectedLook)>;
    using DeleteBlock = std::function<void()>;
    static constexpr double kBarHeight = 40;

    static std::shared_ptr<PXMMarketWarningAllActionVW> create();
    explicit PXMMarketWarningAllActionVW(Key);

    // Changes the delete title only; the select-all look has to be updated separately.
    void updateSelectCount(std::size_t count);
    void updateAllSelect(bool selected);
    // Replaces the earlier block; an empty one makes taps do nothing.
    void setAllSelectBlock(AllSelectBlock block) { allSelectBlock_ = std::move(block); }
    void setDeleteBlock(DeleteBlock block) { deleteBlock_ = std::move(block); }
    const std::shared_ptr<ui::Button>& allSelectB() const { return allSelectB_; }
    const std::shared_ptr<ui::Button>& deleteB() const { return deleteB_; }

private:
    void build();
    std::shared_ptr<ui::Button> makeButton(const std::string& title, const char* image, double x);

    AllSelectBlock allSelectBlock_;
    DeleteBlock deleteBlock_;
    std::shared_ptr<ui::Button> allSelectB_;
    std::shared_ptr<ui::Button> deleteB_;
};
