#pragma once

#include "ui/controls/TextFieldDelegate.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>
#include <string>

class PXMActionDisabledTextField;
namespace ui {
class Button;
}  // namespace ui

// The real-time room's one-line chat input: a white bar with the text
// field and a button that switches the field between the system keyboard
// and the shared expression keyboard. The host, and everyone in a room
// open to free typing, may type printable ASCII only; other viewers only
// pieces holding an emoji or deletions. A refused change leaves the field
// as it was and shows why. Return, the expression keyboard's send button
// and its custom expressions all go through the send block; sending and
// clearing are the room's work. Nothing typed reaches a log line.
class ORVELZegoLiveInputBarView : public ui::View, public ui::TextFieldDelegate {
    struct Key {};

public:
    static constexpr double kHeight = 48;
    using SendBlock = std::function<void(const std::string& text)>;

    static std::shared_ptr<ORVELZegoLiveInputBarView> create();
    explicit ORVELZegoLiveInputBarView(Key);

    void setIsHoster(bool isHoster) { isHoster_ = isHoster; }
    bool isHoster() const { return isHoster_; }
    void setBanStatus(bool banStatus) { banStatus_ = banStatus; }
    bool banStatus() const { return banStatus_; }
    // Also the expression keyboard's message block.
    void setSendBlock(SendBlock block);

    void changeToExpressionKeyboard();
    void changeToDefaultKeyboard();
    bool isExpressionKeyboard() const { return isExpressionKeyboard_; }

    const std::shared_ptr<PXMActionDisabledTextField>& input() const { return input_; }
    const std::shared_ptr<ui::Button>& emojiButton() const { return emojiButton_; }

    void layoutSubviews() override;

    // ui::TextFieldDelegate overrides:
    bool shouldChangeCharactersInRange(ui::TextField& textField, ui::TextRange range,
                                       const std::string& replacement) override;
    bool shouldReturn(ui::TextField& textField) override;

private:
    void setupViews();
    void emojiAction();
    void setFieldInputView(std::shared_ptr<ui::View> inputView);

    std::shared_ptr<ui::View> capsule_;
    std::shared_ptr<PXMActionDisabledTextField> input_;
    std::shared_ptr<ui::Button> emojiButton_;
    SendBlock sendBlock_;
    bool isHoster_ = false;
    bool banStatus_ = false;
    bool isExpressionKeyboard_ = false;
};
