#pragma once

#include "Business/Other/Invite/VW/poster/PXMPosterVW.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// The poster of the new-user bonus in large gold figures, with the
// programme's three promises under it.
class PXMPosterVW3 : public PXMPosterVW {
public:
    // "$" and the amount as it came: "$1000", "$" without one.
    static std::string amountText(const std::optional<std::string>& totalWelcomeBonus);

    const std::shared_ptr<ui::Label>& label() const { return label_; }
    const std::shared_ptr<ui::Label>& label1() const { return label1_; }

    void layoutSubviews() override;

protected:
    void setupViews() override;

private:
    std::shared_ptr<ui::Label> label_;
    std::shared_ptr<ui::Label> label1_;
};
