#pragma once

#include "ui/view/View.h"

#include <memory>

namespace ui {
class Label;
}

// One statistic of a month's card: a caption over its value on a pale grey
// tile. The owner sets both texts.
class PXMCashHistoryItemView : public ui::View {
public:
    static std::shared_ptr<PXMCashHistoryItemView> init();

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& valueLabel() const { return valueLabel_; }

private:
    void p_setupViews();

    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> valueLabel_;
};
