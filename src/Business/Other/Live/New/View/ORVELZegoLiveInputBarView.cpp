/*
 * Lays out the chat bar and routes what the user types through one send block. A tap on the emoji
 * button swaps the field's input view between the system keyboard and the one
 * PXMExpressionKeyboard that other code can also reach, so the bar claims that keyboard for its
 * own field whenever it is about to use it. Each edit passes shouldChangeCharactersInRange first,
 * and Return passes the text to the block that setSendBlock also gives to the expression keyboard.
 */
#include "Business/Other/Live/New/View/ORVELZegoLiveInputBarView.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Live/VW/Expression/PXMExpressionKeyboard.h"
#include "Business/Other/Live/VW/Room/PXMLiveStreamConversationRoomInputVW.h"
#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Kelvaro.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/WeakSelf.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Button.h"

#include <algorithm>

namespace {

constexpr double kInputBarCapsuleHeight = 38;
constexpr double kInputBarCapsuleSide = 8;
constexpr double kInputBarEmojiSide = 32;
constexpr double kInputBarInner = 8;

}  // namespace

std::shared_ptr<ORVELZegoLiveInputBarView> ORVELZegoLiveInputBarView::create() {
    // Construction takes two steps because setupViews calls shared_from_this, which works only
    // once a shared pointer owns the bar; the private Key keeps other code from skipping the
    // second step.
    auto bar = std::make_shared<ORVELZegoLiveInputBarView>(Key{});
    bar->setupViews();
    return bar;
}

ORVELZegoLiveInputBarView::ORVELZegoLiveInputBarView(Key) : ui::View(ui::Rect{0, 0, zt_shorterSide(), kHeight}) {}

void ORVELZegoLiveInputBarView::setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(ui::Color::white());
    capsule_ = std::make_shared<ui::View>();
    capsule_->setBackgroundColor(theme.darkBackgroundColor);
    capsule_->setClipsToBounds(true);
    setCorner(*capsule_, kInputBarCapsuleHeight / 2);
    addSubview(capsule_);
    input_ = PXMLiveStreamConversationRoomInputVW::makeChatField(
        std::static_pointer_cast<ORVELZegoLiveInputBarView>(shared_from_this()));
    capsule_->addSubview(input_);
    emojiButton_ = std::make_shared<ui::Button>();
    emojiButton_->setImage(ui::Image::named("orvel_image_living_emoji"), ui::ControlState::normal);
    emojiButton_->setIdentifier("expressions");
    emojiButton_->addTarget(
        core::weakCallback(this, [](ORVELZegoLiveInputBarView& bar, ui::Control&) { bar.emojiAction(); }),
        ui::ControlEvents::touchUpInside);
    capsule_->addSubview(emojiButton_);
    PXMExpressionKeyboard::keyboard().setInputResponder(input_);
}

void ORVELZegoLiveInputBarView::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Rect area = bounds();
    // On a 375 wide, 48 high bar the capsule is 359 wide and starts at y 5. The clamp keeps the
    // width from going negative on a bar narrower than both margins.
    capsule_->setFrame(ui::Rect{kInputBarCapsuleSide, (area.height() - kInputBarCapsuleHeight) / 2,
                                std::max(0.0, area.width() - 2 * kInputBarCapsuleSide), kInputBarCapsuleHeight});
    // The capsule's width is read after its frame is set, and the field's width hangs on the
    // button's frame, so the order matters. With a 359 wide capsule the button starts at 319 and
    // the field runs from 8 to 311, 8 short of the button.
    const double capsuleWidth = capsule_->bounds().width();
    emojiButton_->setFrame(ui::Rect{capsuleWidth - kInputBarInner - kInputBarEmojiSide,
                                    (kInputBarCapsuleHeight - kInputBarEmojiSide) / 2, kInputBarEmojiSide,
                                    kInputBarEmojiSide});
    input_->setFrame(ui::Rect{kInputBarInner, 0,
                              std::max(0.0, emojiButton_->frame().minX() - 2 * kInputBarInner), kInputBarCapsuleHeight});
}

void ORVELZegoLiveInputBarView::setSendBlock(SendBlock block) {
    // The block is copied here before the move below hands it to the keyboard, so Return and the
    // expression keyboard replace their block together.
    sendBlock_ = block;
    auto& keyboard = PXMExpressionKeyboard::keyboard();
    keyboard.setInputResponder(input_);
    keyboard.setMessageBlock(std::move(block));
}

// The choice shows once the field edits: a field that edits now takes it
// up at once.
void ORVELZegoLiveInputBarView::setFieldInputView(std::shared_ptr<ui::View> inputView) {
    const bool editing = input_->isFirstResponder();
    // Editing ends before the input view changes and starts again after it; a field that was not
    // editing stays closed, so the choice alone never brings up a keyboard.
    if (editing) input_->resignFirstResponder();
    input_->setInputView(std::move(inputView));
    if (editing) input_->becomeFirstResponder();
}

void ORVELZegoLiveInputBarView::changeToExpressionKeyboard() {
    // Claimed again at each switch, as another field may have become the shared keyboard's
    // responder since setupViews.
    PXMExpressionKeyboard::keyboard().setInputResponder(input_);
    setFieldInputView(PXMExpressionKeyboard::sharedPointer());
}

void ORVELZegoLiveInputBarView::changeToDefaultKeyboard() { setFieldInputView(nullptr); }

void ORVELZegoLiveInputBarView::emojiAction() {
    if (isExpressionKeyboard_) {
        changeToDefaultKeyboard();
    } else {
        changeToExpressionKeyboard();
    }
    isExpressionKeyboard_ = !isExpressionKeyboard_;
}

bool ORVELZegoLiveInputBarView::shouldChangeCharactersInRange(ui::TextField&, ui::TextRange,
                                                              const std::string& replacement) {
    // The piece is judged as a whole: one refusal drops all of a pasted text, and no part of it is
    // kept. Without a current screen the change is still refused, only with no message.
    const auto tip = PXMLiveStreamConversationRoomInputVW::refusalTipKey(isHoster_, banStatus_, replacement);
    if (!tip) return true;
    const auto screen = CommonKit::currentViewController();
    if (screen && screen->view()) showHUDMessage(*screen->view(), BundleEx::localized(*tip));
    return false;
}

bool ORVELZegoLiveInputBarView::shouldReturn(ui::TextField& textField) {
    // The text goes out as it stands, even when empty, and the field is not cleared here.
    if (sendBlock_) sendBlock_(textField.text());
    return true;
}
