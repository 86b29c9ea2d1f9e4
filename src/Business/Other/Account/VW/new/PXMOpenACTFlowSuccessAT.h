#pragma once

#include "Business/Other/Account/VW/new/PXMMilestoneCardAT.h"

#include <memory>
#include <string>

// The congratulation on a newly opened live account, naming the opening
// cash bonus of the welcome-bonus record as it stands when the pop-up is
// built. Its button leads to the Markets tab and, half a second later,
// takes the stack that was on top back to its root.
class PXMOpenACTFlowSuccessAT : public PXMMilestoneCardAT {
public:
    static constexpr double kButtonMaxWidth = 275;
    // Beside the fitted title: the image, the gap and the margins.
    static constexpr double kButtonExtraWidth = 120;
    static constexpr int64_t kPopToRootDelayMs = 500;

    // Whether the opening earned a bonus worth showing: the record's
    // opening cash bonus is a decimal above zero.
    static bool hasOpeningBonus();
    // The Markets tab.
    static std::string marketsLink();

    void setupViews() override;

    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }

private:
    // After the pop-up has gone.
    static void onReceiveAndTrade();

    std::shared_ptr<ui::ImageView> imageView_;
};
