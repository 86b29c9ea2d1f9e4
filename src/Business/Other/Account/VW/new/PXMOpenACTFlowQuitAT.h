#pragma once

#include "Business/Other/Account/VW/new/PXMBonusQuitAlert.h"

#include <cstdint>
#include <memory>
#include <string>

namespace core {
class Timer;
}
class PXMLabel;

// Asks a user leaving the live-account opening to stay for the opening's
// cash bonus: how many steps are left, the whole welcome bonus, and a badge
// counting down the new-user offer, which runs in repeating 48-hour cycles
// from the registration time stored at sign-up (from now when none is
// stored). The countdown starts when the pop-up is made and ticks once a
// second until it is gone. Give up pops the top screen (the wizard).
class PXMOpenACTFlowQuitAT : public PXMBonusQuitAlert {
public:
    static constexpr int64_t kCycleSeconds = 172'800;
    static constexpr int64_t kTickMs = 1000;

    // Seconds left in the cycle at now for a registration at registered
    // (seconds since 1970, either may be fractional); a registration in the
    // future counts backwards, so its cycle has more than 48 hours left.
    static int64_t remainingSeconds(double registered, double now);
    // "hh:mm:ss" of a second count.
    static std::string clockText(int64_t count);
    // Steps left of the opening: 4 minus the wizard's step when the wizard
    // is the top screen, else 3.
    static int64_t stepsLeft();

    ~PXMOpenACTFlowQuitAT() override;

    void setupViews() override;

    const std::shared_ptr<PXMLabel>& countDownLabel() const { return countDownLabel_; }
    int64_t count() const { return count_; }

protected:
    // PXMBonusQuitAlert overrides:
    std::string bonusAmount() const override;
    ui::AttributedString subTitleText() const override;
    DismissBlock leaveFlowBlock() const override;

private:
    void startCountdown();
    void tick();
    void showCount(const std::string& clock);

    std::shared_ptr<PXMLabel> countDownLabel_;
    std::shared_ptr<core::Timer> timer_;
    int64_t count_ = 0;
};
