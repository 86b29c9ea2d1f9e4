#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace core {
class Timer;
}
namespace ui {
class Button;
class Label;
}  // namespace ui

// The gift rules a viewer agrees to before their first gift. Continue
// stays disabled while a five-step countdown runs (6 s in all) and turns
// grey (selected) while the box confirming the rules is not ticked; a grey
// Continue shakes the check row and keeps the alert open. Continue runs the
// continue block once and closes; Cancel closes and runs nothing. Only the
// two buttons close the alert. The consent itself is kept per user under
// "kAgreeLiveGiftRuleKey" followed by the user id: one person's agreement
// does not speak for another account signed in on the same device.
class ORVELZegoLiveGiftRulesAlert : public PXMBaseAlertSTVW {
public:
    static constexpr const char* kAgreeLiveGiftRuleKey = "kAgreeLiveGiftRuleKey";
    static constexpr int64_t kCountdownSteps = 5;
    static constexpr int64_t kTickMs = 1000;

    ORVELZegoLiveGiftRulesAlert() = default;
    ~ORVELZegoLiveGiftRulesAlert() override;
    static std::shared_ptr<ORVELZegoLiveGiftRulesAlert> alert();

    // The consent of the signed-in user; nobody signed in has none.
    static std::string agreeKeyForCurrentUser();
    static bool haveAgreedSendGiftRule();
    static void setAgreedSendGiftRule();

    std::function<void()> continueBlock;

    void countdown();
    void countdownTick();
    void checkToggle();
    void continueAction();
    int64_t count() const { return count_; }

    const std::shared_ptr<ui::Label>& textLabel() const { return textLabel_; }
    const std::shared_ptr<ui::View>& checkView() const { return checkView_; }
    const std::shared_ptr<ui::Button>& checkbox() const { return checkbox_; }
    const std::shared_ptr<ui::Button>& cancelButton() const { return cancelButton_; }
    const std::shared_ptr<ui::Button>& continueButton() const { return continueButton_; }

    // PXMBaseAlertSTVW overrides:
    void setupViews() override;
    double widthAdaptePercent() const override;

private:
    void setupCheckRow();
    void setupButtons();
    void stopTimer();

    std::shared_ptr<ui::Label> textLabel_;
    std::shared_ptr<ui::View> checkView_;
    std::shared_ptr<ui::Button> checkbox_;
    std::shared_ptr<ui::Label> checkLabel_;
    std::shared_ptr<ui::Button> cancelButton_;
    std::shared_ptr<ui::Button> continueButton_;
    std::shared_ptr<core::Timer> timer_;
    int64_t count_ = 0;
    bool continued_ = false;
};
