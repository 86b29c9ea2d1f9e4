#pragma once

#include "Business/Other/Account/VW/new/PXMMilestoneCardAT.h"

#include <memory>
#include <string>

// The congratulation on the first position of a new live customer, inviting
// the first deposit with the largest cash bonus it can earn (from the
// welcome-bonus record as it stands when built). Its button opens the
// deposit entry; the link under it the open positions.
class PXMOpenPositionSuccessAT : public PXMMilestoneCardAT {
public:
    static constexpr int64_t kPopToRootDelayMs = 500;

    // The Trade tab on its open positions.
    static std::string positionsLink();
    // The deposit entry.
    static std::string depositLink();

    void setupViews() override;

    const std::shared_ptr<ui::Button>& orderButton() const { return orderButton_; }

private:
    // After the pop-up has gone.
    static void onOrderLink();

    std::shared_ptr<ui::Button> orderButton_;
};
