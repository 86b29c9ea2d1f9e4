#pragma once

#include "ui/view/View.h"

#include <memory>

class PXMDashLineView;
namespace ui {
class Label;
}

// One condition of master status in a row: its name on the left, what the
// period reached in the middle, what is still missing (or the met mark) on
// the right, and a dashed divider along the foot.
class PXMMasterDealDataNewCLView : public ui::View {
public:
    static std::shared_ptr<PXMMasterDealDataNewCLView> create(const ui::Rect& frame = {});
    explicit PXMMasterDealDataNewCLView(const ui::Rect& frame) : ui::View(frame) {}

    const std::shared_ptr<ui::Label>& titleL() const { return titleL_; }
    const std::shared_ptr<ui::Label>& descL0() const { return descL0_; }
    const std::shared_ptr<ui::Label>& descL1() const { return descL1_; }
    const std::shared_ptr<PXMDashLineView>& dashLine() const { return dashLine_; }
    void setDashHidden(bool hidden);

    void layoutSubviews() override;

private:
    void p_setupViews();

    std::shared_ptr<ui::Label> titleL_;
    std::shared_ptr<ui::Label> descL0_;
    std::shared_ptr<ui::Label> descL1_;
    std::shared_ptr<PXMDashLineView> dashLine_;
};
