#pragma once

#include "ui/view/View.h"

#include <functional>
#include <memory>

namespace ui {
class Button;
}  // namespace ui

// The strip under the watchlist: a pale rounded bar with an add button and
// an edit button, split by a thin line. A tap runs the button's block when
// one is set and does nothing otherwise; the blocks are set by the list.
class PXMWatchListFooterView : public ui::View {
public:
    using Block = std::function<void()>;

    static constexpr double kHeight = 66;
    static constexpr double kContainerHeight = 34;
    static constexpr double kContainerInset = 28;

    // As wide as the screen's shorter side, 66 high.
    static std::shared_ptr<PXMWatchListFooterView> create();
    static std::shared_ptr<PXMWatchListFooterView> create(const ui::Rect& frame);

    struct Key {};
    PXMWatchListFooterView(Key, const ui::Rect& frame);

    void setAddBlock(Block addBlock) { addBlock_ = std::move(addBlock); }
    void setEditBlock(Block editBlock) { editBlock_ = std::move(editBlock); }

    const std::shared_ptr<ui::View>& container() const { return container_; }
    const std::shared_ptr<ui::View>& centerLine() const { return centerLine_; }
    const std::shared_ptr<ui::Button>& addButton() const { return addButton_; }
    const std::shared_ptr<ui::Button>& editButton() const { return editButton_; }

    // View overrides:
    void layoutSubviews() override;

private:
    void orvel_setupViews();

    Block addBlock_;
    Block editBlock_;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::View> centerLine_;
    std::shared_ptr<ui::Button> addButton_;
    std::shared_ptr<ui::Button> editButton_;
};
