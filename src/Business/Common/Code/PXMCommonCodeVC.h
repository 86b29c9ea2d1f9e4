#pragma once

#include "Business/Base/PXMBaseTBVC.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class PXMCommonCodeVW;
class PXMResponseResult;

namespace ui {
class Button;
}

// The pushed screen on which the user confirms a sensitive step (deleting
// the account, sending feedback to the personal agent) with the text-message
// code just sent to the signed-in account's phone. The opener sends the
// first code, sets type and submitBlock, and pushes the screen. The screen
// shows the code entry as its table's header and one wide button at the
// bottom, enabled once all six digits are in, which hands the code to
// submitBlock; what follows is the opener's. The screen's own only request
// is asking for a new code.
class PXMCommonCodeVC : public PXMBaseTBVC {
public:
    // What the code confirms; it picks the navigation title and the button title.
    static constexpr uint64_t kTypeWriteOff = 0;
    static constexpr uint64_t kTypeAgentFeedback = 1;

    using SubmitBlock = std::function<void(const std::string& code)>;

    PXMCommonCodeVC() = default;

    // Set before the screen loads.
    uint64_t type() const { return type_; }
    void setType(uint64_t type) { type_ = type; }
    // Called with the six digits when the user taps the button.
    SubmitBlock submitBlock;

    // None until the view has loaded.
    const std::shared_ptr<PXMCommonCodeVW>& codeView() const { return codeView_; }
    const std::shared_ptr<ui::Button>& submitButton() const { return submitButton_; }

    void viewDidLoad() override;

private:
    void p_setupViews();
    void setupSubmitButton(const std::string& title);
    void p_resend();
    void resendDidFinish(const PXMResponseResult& result);
    void p_writeOffAction();

    uint64_t type_ = kTypeWriteOff;
    std::shared_ptr<PXMCommonCodeVW> codeView_;
    std::shared_ptr<ui::Button> submitButton_;
};
