#pragma once

#include "ui/view/View.h"

#include <memory>

namespace ui {
class Label;
}

// A pale panel with two figures side by side, each over its caption, split
// by a thin divider: the inviter's total cash bonus and total cashback. The
// labels are open: the holder writes the amounts and may give the captions
// texts of its own. Its height follows the taller column (sizeThatFits).
class PXMInviteProgressRuleDataView : public ui::View {
public:
    PXMInviteProgressRuleDataView();

    const std::shared_ptr<ui::Label>& cashBonusLabel() const { return cashBonusLabel_; }
    const std::shared_ptr<ui::Label>& cashBonusTextLabel() const { return cashBonusTextLabel_; }
    const std::shared_ptr<ui::Label>& cashBackLabel() const { return cashBackLabel_; }
    const std::shared_ptr<ui::Label>& cashBackTextLabel() const { return cashBackTextLabel_; }

    // View overrides:
    ui::Size sizeThatFits(ui::Size size) const override;
    void layoutSubviews() override;

private:
    void p_setupViews();
    // The width of one column in a panel of the width.
    static double columnWidth(double width);

    std::shared_ptr<ui::Label> cashBonusLabel_;
    std::shared_ptr<ui::Label> cashBonusTextLabel_;
    std::shared_ptr<ui::Label> cashBackLabel_;
    std::shared_ptr<ui::Label> cashBackTextLabel_;
    std::shared_ptr<ui::View> line_;
};
