#pragma once

#include "Business/Other/Invite/VW/poster/PXMPosterVW.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// The poster of trading terms: no fees, low spreads (the marked words in
// gold) and high profits, centred over the artwork.
class PXMPosterVW1 : public PXMPosterVW {
public:
    const std::shared_ptr<ui::Label>& label1() const { return label1_; }

    void layoutSubviews() override;

protected:
    void setupViews() override;

private:
    std::shared_ptr<ui::Label> label1_;
};
