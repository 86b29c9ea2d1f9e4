#pragma once

#include "ui/controls/TextFieldDelegate.h"
#include "ui/view/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class PXMActionDisabledTextField;
namespace ui {
class Button;
class Label;
class TextField;
class ViewController;
}  // namespace ui

// The bar at the foot of the video room: the pill-shaped text field, the
// quiz button and the like button with the room's like count. It decides what may be typed: the
// host, and everyone in a room open to free typing, may type printable ASCII
// only; other viewers only pieces holding an emoji. A refused change leaves
// the field as it was and shows why. It talks to no server: the room's
// blocks send the text and the likes. Nothing typed reaches a log line.
class PXMLiveStreamConversationRoomInputVW : public ui::View, public ui::TextFieldDelegate {
    struct Key {};

public:
    static constexpr double kHeight = 76;
    // What the like count shows before the room's record gives one.
    static constexpr const char* kUnknownCount = "--";
    using MessageBlock = std::function<void(const std::string& text)>;

    static std::shared_ptr<PXMLiveStreamConversationRoomInputVW> create();
    explicit PXMLiveStreamConversationRoomInputVW(Key);

    // Both choose the field's keyboard: a viewer of a room closed to free
    // typing gets the expression keyboard in place of the system one.
    void setIsHoster(bool isHoster);
    bool isHoster() const { return isHoster_; }
    void setBanStatus(bool banStatus);
    bool banStatus() const { return banStatus_; }
    // The like count shown; each like others added since the last count
    // sends one heart up the room's emitter (none for the first count).
    void setRepeatableSupportCount(int64_t count);
    int64_t repeatableSupportCount() const { return repeatableSupportCount_; }
    // Also the expression keyboard's: its sends take the same road.
    void setMessageBlock(MessageBlock block);
    void setLikeBlock(std::function<void()> block) { likeBlock_ = std::move(block); }
    void setAnswerBlock(std::function<void()> block) { answerBlock_ = std::move(block); }
    void setWeakSuperVC(const std::shared_ptr<ui::ViewController>& screen) { weakSuperVC_ = screen; }

    // Whether a change of the field's text to replacement may be made, by
    // the rule of who types in what room; the tip to show when not.
    static std::optional<std::string> refusalTipKey(bool isHoster, bool banStatus, const std::string& replacement);
    // A live room's chat field, as both rooms' bars show it: the theme's
    // title colour in 13 pt medium, left-aligned, the "say something"
    // placeholder in the subtitle colour and Send as its return key.
    static std::shared_ptr<PXMActionDisabledTextField> makeChatField(
        const std::shared_ptr<ui::TextFieldDelegate>& delegate);

    const std::shared_ptr<PXMActionDisabledTextField>& input() const { return input_; }
    const std::shared_ptr<ui::Button>& likeB() const { return likeB_; }
    const std::shared_ptr<ui::Button>& answerB() const { return answerB_; }
    // The hidden second responder that the expression button brings in and
    // takes out; the expressions it shows type into input.
    const std::shared_ptr<ui::TextField>& hiddenInput() const { return hiddenInput_; }
    const std::shared_ptr<ui::Button>& emojiB() const { return emojiB_; }
    // Whether a tap on the field itself brings up the expression keyboard.
    bool showsExpressionKeyboard() const;
    const std::shared_ptr<ui::Label>& likeNumL() const { return likeNumL_; }

    void layoutSubviews() override;

    // ui::TextFieldDelegate overrides:
    bool shouldChangeCharactersInRange(ui::TextField& textField, ui::TextRange range,
                                       const std::string& replacement) override;
    bool shouldReturn(ui::TextField& textField) override;

private:
    void setupViews();
    void likeAction();
    void sendUpHeart();
    void p_chooseKeyboard();
    void emojiAction();

    std::shared_ptr<PXMActionDisabledTextField> input_;
    std::shared_ptr<ui::TextField> hiddenInput_;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::Button> likeB_;
    std::shared_ptr<ui::Button> answerB_;
    std::shared_ptr<ui::Button> emojiB_;
    std::shared_ptr<ui::Label> likeNumL_;
    std::weak_ptr<ui::ViewController> weakSuperVC_;
    MessageBlock messageBlock_;
    std::function<void()> likeBlock_;
    std::function<void()> answerBlock_;
    bool isHoster_ = false;
    bool banStatus_ = false;
    int64_t repeatableSupportCount_ = -1;
};
