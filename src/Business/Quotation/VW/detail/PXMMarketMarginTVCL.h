#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
class Label;
}  // namespace ui

// The margin row of an order form: the margin the order needs and the free
// margin of the account, with a question mark that explains margin. The
// form updates it whenever the order's margin may have changed.
class PXMMarketMarginTVCL : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    void pxm_initUI() override;

    // Both as money; "--" for a missing value.
    void updateMargin(const std::optional<std::string>& margin, const std::optional<std::string>& freeMargin);

    const std::shared_ptr<ui::Label>& marginTitleLabel() const { return marginTitleLabel_; }
    const std::shared_ptr<ui::Button>& tipButton() const { return tipButton_; }
    const std::shared_ptr<ui::Label>& marginLabel() const { return marginLabel_; }
    const std::shared_ptr<ui::Label>& freeMarginLabel() const { return freeMarginLabel_; }

private:
    void onTipAction();

    std::shared_ptr<ui::Label> marginTitleLabel_;
    std::shared_ptr<ui::Button> tipButton_;
    std::shared_ptr<ui::Label> marginLabel_;
    std::shared_ptr<ui::Label> freeMarginLabel_;
};
