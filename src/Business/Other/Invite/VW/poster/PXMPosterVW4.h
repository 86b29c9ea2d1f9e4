#pragma once

#include "Business/Other/Invite/VW/poster/PXMPosterVW.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// The poster of the welcome bonus in whole dollars, in red, with the
// extra gifts under it.
class PXMPosterVW4 : public PXMPosterVW {
public:
    // "$" and the amount rounded to whole dollars, a tie away from zero:
    // "$100" for 99.5, "$0" without a usable amount.
    static std::string amountText(const std::optional<std::string>& totalWelcomeBonus);

    const std::shared_ptr<ui::Label>& label1() const { return label1_; }
    const std::shared_ptr<ui::Label>& label4() const { return label4_; }

    void layoutSubviews() override;

protected:
    void setupViews() override;

private:
    std::shared_ptr<ui::Label> label1_;
    std::shared_ptr<ui::Label> label4_;
};
