#pragma once

#include "ui/view/View.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class Label;
}

// The head of the reward history: a white card on a pale blue wash with the
// caption of the total and the inviter's total reward cash in large orange
// figures, "$0" until the page hands in the amount. As wide as the screen's
// shorter side, as high as its content.
class PXMCashHistoryHD : public ui::View {
public:
    static std::shared_ptr<PXMCashHistoryHD> init();

    const std::optional<std::string>& amount() const { return amount_; }
    // Keeps the amount and shows its money text ("--" for none or an empty one).
    void setAmount(const std::optional<std::string>& amount);

    const std::shared_ptr<ui::View>& container() const { return container_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& amountLabel() const { return amountLabel_; }

private:
    void p_setupViews();

    std::optional<std::string> amount_;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> amountLabel_;
};
