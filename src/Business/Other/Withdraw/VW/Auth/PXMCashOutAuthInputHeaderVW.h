#pragma once

#include "Business/Base/PXMBaseTableViewHFVW.h"

#include <memory>
#include <string>

namespace ui {
class Label;
}

// The rounded top of a section card of the withdrawal account forms: a ring,
// the section's title and a line describing it.
class PXMCashOutAuthInputHeaderVW : public PXMBaseTableViewHFVW {
public:
    static double tableViewHeaderFooterViewHeight() { return 75; }

    using PXMBaseTableViewHFVW::PXMBaseTableViewHFVW;

    const std::shared_ptr<ui::Label>& titleL() const { return titleL_; }
    const std::shared_ptr<ui::Label>& descL() const { return descL_; }
    void setTitle(const std::string& title, const std::string& desc);

    // PXMBaseTableViewHFVW overrides:
    void p_setupViews() override;

private:
    std::shared_ptr<ui::Label> titleL_;
    std::shared_ptr<ui::Label> descL_;
};
