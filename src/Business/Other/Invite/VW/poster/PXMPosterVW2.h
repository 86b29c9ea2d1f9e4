#pragma once

#include "Business/Other/Invite/VW/poster/PXMPosterVW.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// The poster of the welcome bonus in US dollars under the logo and name,
// with two bullet lines on margin and leverage (marked words in blue).
class PXMPosterVW2 : public PXMPosterVW {
public:
    // "1,000.00 USD", "-- USD" without an amount.
    static std::string amountText(const std::optional<std::string>& totalWelcomeBonus);

    const std::shared_ptr<ui::Label>& label1() const { return label1_; }
    const std::shared_ptr<ui::Label>& label2() const { return label2_; }
    const std::shared_ptr<ui::Label>& label3() const { return label3_; }

    void layoutSubviews() override;

protected:
    void setupViews() override;

private:
    std::shared_ptr<ui::Label> bulletLabel(const std::string& key) const;

    std::shared_ptr<ui::ImageView> logoImageView_;
    std::shared_ptr<ui::Label> appNameLabel_;
    std::shared_ptr<ui::Label> label1_;
    std::shared_ptr<ui::Label> label2_;
    std::shared_ptr<ui::Label> label3_;
};
