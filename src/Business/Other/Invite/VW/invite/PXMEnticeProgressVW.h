#pragma once

#include "ui/view/View.h"

#include <memory>

namespace ui {
class Label;
}

// The reward total of the inviter's page: the heading
// "Invite_Friends_Cash_Progress" over a pale panel with the caption
// "Invite_Friends_Cash_Total" and the total, "--" until the page writes it.
class PXMEnticeProgressVW : public ui::View {
public:
    static constexpr double kPanelHeight = 45;

    static std::shared_ptr<PXMEnticeProgressVW> create();
    // The heading's line, 10 and the panel.
    static double height();

    const std::shared_ptr<ui::Label>& valueLabel() const { return valueLabel_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }

    void layoutSubviews() override;

private:
    void p_setupViews();

    std::shared_ptr<ui::Label> valueLabel_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> textLabel_;
    std::shared_ptr<ui::View> container_;
};
