#pragma once

#include "ui/view/View.h"

#include <memory>

namespace ui {
class Button;
class Label;
}  // namespace ui

// The last page of the live-account opening: a title, a line saying the
// account is ready, and one button that opens the deposit entry on top of
// the current screen, each time it is tapped. No state, no request, nothing
// reported to the host.
class PXMOpenACTFlowTopUpVW : public ui::View {
    struct Key {};

public:
    static constexpr const char* kDepositPath = "/account/recharge";

    static std::shared_ptr<PXMOpenACTFlowTopUpVW> init();
    explicit PXMOpenACTFlowTopUpVW(Key);

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& descLabel() const { return descLabel_; }
    const std::shared_ptr<ui::Button>& nextButton() const { return nextButton_; }

private:
    void p_setupViews();

    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> descLabel_;
    std::shared_ptr<ui::Button> nextButton_;
};
