#pragma once

#include "ui/view/View.h"

#include <memory>

namespace ui {
class Label;
}

// A tile of the agent page: one value (the days of service, the overall
// score) above its caption. The owner sets both texts.
class PXMUserAgentItemVW : public ui::View {
public:
    static constexpr double kHeight = 64.5;

    static std::shared_ptr<PXMUserAgentItemVW> create();
    PXMUserAgentItemVW() = default;

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& contentLabel() const { return contentLabel_; }

    ui::Size intrinsicContentSize() const override;
    void layoutSubviews() override;

private:
    void p_setupViews();

    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> contentLabel_;
};
