#pragma once

#include "ui/view/View.h"

#include <memory>

namespace ui {
class Label;
}

// The progress summary on the invitation page: a heading over a pale panel
// with the inviter's total reward. The page writes the total into
// valueLabel ("--" until then). As tall as sizeThatFits says: the heading,
// 10, and the panel of 45.
class PXMEnticeProgressVW : public ui::View {
public:
    PXMEnticeProgressVW();

    const std::shared_ptr<ui::Label>& valueLabel() const { return valueLabel_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& textLabel() const { return textLabel_; }
    const std::shared_ptr<ui::View>& container() const { return container_; }

    // View overrides:
    ui::Size sizeThatFits(ui::Size size) const override;
    void layoutSubviews() override;

private:
    void p_setupViews();

    std::shared_ptr<ui::Label> valueLabel_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> textLabel_;
    std::shared_ptr<ui::View> container_;
};
