/*
 * Builds the chat bar, decides which keyboard its text field brings up and which edits it accepts,
 * and hands finished text and likes to blocks the room sets. Setup, both status setters and the
 * emoji button all work on one shared expression keyboard, so whichever bar wrote to it last is
 * the one it serves. Typing passes through the delegate calls at the end, where the same two flags
 * that choose the keyboard also choose the typing rule. The like count passes through one setter,
 * which compares old and new figures to decide how many hearts to send.
 */
#include "Business/Other/Live/VW/Room/PXMLiveStreamConversationRoomInputVW.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Live/VW/Expression/PXMExpressionKeyboard.h"
#include "Business/Other/Live/VC/Room/PXMLiveStreamVC.h"
#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Extension/NSString+Extension.h"
#include "Extension/NSString+PXMValid.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Kelvaro.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Emitter/PDEmitterVW.h"
#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/controller/ViewController.h"

#include <algorithm>

namespace {

constexpr double kInputSide = 15;
constexpr double kInputTop = 15;
constexpr double kInputButtonSide = 32;
constexpr double kInputFieldHeight = 32;
constexpr double kInputLikeCountHeight = 16;
constexpr long kInputAsciiType = 5;
constexpr double kChatFieldFontSize = 13;

}  // namespace

// Construction takes two steps because setupViews calls shared_from_this, which works only once a
// shared_ptr owns the bar; called from the constructor it would throw.
std::shared_ptr<PXMLiveStreamConversationRoomInputVW> PXMLiveStreamConversationRoomInputVW::create() {
    auto bar = std::make_shared<PXMLiveStreamConversationRoomInputVW>(Key{});
    bar->setupViews();
    return bar;
}

PXMLiveStreamConversationRoomInputVW::PXMLiveStreamConversationRoomInputVW(Key)
    : ui::View(ui::Rect{0, 0, zt_shorterSide(), kHeight}) {}

void PXMLiveStreamConversationRoomInputVW::setupViews() {
    setBackgroundColor(ui::Color::white());
    likeB_ = std::make_shared<ui::Button>();
    likeB_->setImage(ui::Image::named("icon_living_like"), ui::ControlState::normal);
    likeB_->setIdentifier("like");
    // The bar owns its buttons, so the callbacks reach it weakly; a strong reference here would
    // keep the bar and the button alive through each other.
    likeB_->addTarget(core::weakCallback(this, [](PXMLiveStreamConversationRoomInputVW& bar,
                                                  ui::Control&) { bar.likeAction(); }),
                      ui::ControlEvents::touchUpInside);
    addSubview(likeB_);
    answerB_ = std::make_shared<ui::Button>();
    answerB_->setImage(ui::Image::named("icon_living_answer"), ui::ControlState::normal);
    answerB_->setIdentifier("quiz");
    answerB_->addTarget(core::weakCallback(this, [](PXMLiveStreamConversationRoomInputVW& bar, ui::Control&) {
                            if (bar.answerBlock_) bar.answerBlock_();
                        }),
                        ui::ControlEvents::touchUpInside);
    addSubview(answerB_);
    likeNumL_ = std::make_shared<ui::Label>();
    likeNumL_->setFont(ui::Font::system(12, ui::FontWeight::semibold));
    likeNumL_->setTextColor(*ui::Color::fromHex("0057FF"));
    likeNumL_->setTextAlignment(ui::TextAlignment::center);
    // No count is shown until the room's record gives one.
    likeNumL_->setText(kUnknownCount);
    addSubview(likeNumL_);
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(*ui::Color::fromHex("F8F8F8"));
    container_->setClipsToBounds(true);
    // Half the field's height as the radius, 16 of 32, makes both ends full half circles.
    setCorner(*container_, kInputFieldHeight / 2);
    addSubview(container_);
    // The bar is the field's delegate, which is how each edit reaches
    // shouldChangeCharactersInRange and the Send key reaches shouldReturn.
    input_ = makeChatField(std::static_pointer_cast<PXMLiveStreamConversationRoomInputVW>(shared_from_this()));
    container_->addSubview(input_);
    // This field is never laid out or read; it exists to become first responder with the
    // expression keyboard as its input view.
    hiddenInput_ = std::make_shared<ui::TextField>();
    hiddenInput_->setHidden(true);
    hiddenInput_->setInputView(PXMExpressionKeyboard::sharedPointer());
    container_->addSubview(hiddenInput_);
    emojiB_ = std::make_shared<ui::Button>();
    emojiB_->setImage(ui::Image::named("icon_living_emoji"), ui::ControlState::normal);
    emojiB_->setIdentifier("expressions");
    emojiB_->addTarget(core::weakCallback(this, [](PXMLiveStreamConversationRoomInputVW& bar,
                                                   ui::Control&) { bar.emojiAction(); }),
                       ui::ControlEvents::touchUpInside);
    container_->addSubview(emojiB_);
    // This must come after input_ is made, since it sets that field's input view. Both flags are
    // still false here, so a new bar starts with the expression keyboard until a setter says
    // otherwise.
    p_chooseKeyboard();
}

// The theme's colours are read once, when the field is made; nothing here recolours it later.
std::shared_ptr<PXMActionDisabledTextField> PXMLiveStreamConversationRoomInputVW::makeChatField(
    const std::shared_ptr<ui::TextFieldDelegate>& delegate) {
    const auto& theme = PXMThemeManager::sharedManager();
    const ui::Font font = ui::Font::system(kChatFieldFontSize, ui::FontWeight::medium);
    auto field = std::make_shared<PXMActionDisabledTextField>();
    field->setTextColor(theme.titleColor);
    field->setFont(font);
    field->setTextAlignment(ui::TextAlignment::left);
    ui::TextAttributes placeholder;
    placeholder.font = font;
    placeholder.foregroundColor = theme.subtitleColor;
    field->setAttributedPlaceholder(ui::AttributedString(BundleEx::localized("Living_Say_Something"), placeholder));
    field->setReturnKeyType(ui::ReturnKeyType::send);
    field->setDelegate(delegate);
    return field;
}

void PXMLiveStreamConversationRoomInputVW::setIsHoster(bool isHoster) {
    isHoster_ = isHoster;
    p_chooseKeyboard();
}

void PXMLiveStreamConversationRoomInputVW::setBanStatus(bool banStatus) {
    banStatus_ = banStatus;
    p_chooseKeyboard();
}

// The block is copied for the Send key first and only then moved into the shared keyboard; the
// other order would leave messageBlock_ with a moved-from function. Setting it on a second bar
// replaces the keyboard's block for the first.
void PXMLiveStreamConversationRoomInputVW::setMessageBlock(MessageBlock block) {
    messageBlock_ = block;
    PXMExpressionKeyboard::keyboard().setMessageBlock(std::move(block));
}

// Compares pointers: the field either holds the one shared keyboard or has no input view of its
// own.
bool PXMLiveStreamConversationRoomInputVW::showsExpressionKeyboard() const {
    return input_->inputView() == PXMExpressionKeyboard::sharedPointer();
}

// Runs again after each change of either flag, so the setters can be called in any order. Only
// when both flags are false does the field get the expressions; with either one true the null
// input view gives back the system keyboard. The shared keyboard is pointed at this bar's field in
// both cases, because the emoji button can still bring it up.
void PXMLiveStreamConversationRoomInputVW::p_chooseKeyboard() {
    auto& keyboard = PXMExpressionKeyboard::keyboard();
    keyboard.setInputResponder(input_);
    const bool expressionsOnly = !isHoster_ && !banStatus_;
    input_->setInputView(expressionsOnly ? PXMExpressionKeyboard::sharedPointer() : nullptr);
}

// The expression keyboard comes in or goes through the hidden field, so the
// visible field keeps its own keyboard and its text: a later tap on it brings
// up the keys it was given, not the expressions.
void PXMLiveStreamConversationRoomInputVW::emojiAction() {
    if (hiddenInput_->isFirstResponder()) {
        hiddenInput_->resignFirstResponder();
        return;
    }
    // The keyboard is shared, so it is pointed at this bar's field again before it appears;
    // otherwise expressions could land in the field of whichever bar claimed it last.
    PXMExpressionKeyboard::keyboard().setInputResponder(input_);
    hiddenInput_->becomeFirstResponder();
}

// Places the views from the right edge inwards, each using the frame set before it, so the order
// matters. In a bar 375 wide the like button starts at 328, the quiz button at 281, and the pill
// runs from 15 to 266, 251 wide. Inside it the text takes 15 to 211 and the emoji button starts at
// 223.
void PXMLiveStreamConversationRoomInputVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const double width = bounds().size.width;
    likeB_->setFrame(ui::Rect{width - kInputSide - kInputButtonSide, kInputTop, kInputButtonSide, kInputButtonSide});
    // Centred over the heart, twice its width, but never past the bar's edge,
    // where a count would be cut off.
    const double likeCentre = likeB_->frame().midX();
    // The button's centre lies 15 + 16 = 31 from the edge, just under the 32 wanted, so the label
    // comes out 62 wide and ends exactly at the bar's edge.
    const double likeHalf = std::min(kInputButtonSide, width - likeCentre);
    likeNumL_->setFrame(ui::Rect{likeCentre - likeHalf, kInputTop + 2 - kInputLikeCountHeight, 2 * likeHalf,
                                 kInputLikeCountHeight});
    answerB_->setFrame(ui::Rect{likeB_->frame().origin.x - kInputSide - kInputButtonSide, kInputTop, kInputButtonSide,
                                kInputButtonSide});
    const double fieldRight = answerB_->frame().origin.x - kInputSide;
    container_->setFrame(ui::Rect{kInputSide, kInputTop, std::max(0.0, fieldRight - kInputSide), kInputFieldHeight});
    const double containerWidth = container_->bounds().size.width;
    input_->setFrame(ui::Rect{kInputSide, 0, std::max(0.0, containerWidth - kInputSide - 40), kInputFieldHeight});
    emojiB_->setFrame(ui::Rect{containerWidth - 28, (kInputFieldHeight - 28) / 2, 28, 28});
}

// Judges only the piece being inserted, not the whole text the field would then hold. No value
// means the edit is allowed.
std::optional<std::string> PXMLiveStreamConversationRoomInputVW::refusalTipKey(bool isHoster, bool banStatus,
                                                                              const std::string& replacement) {
    if (isHoster || banStatus) {
        if (isValidString(replacement, kInputAsciiType)) return std::nullopt;
        return "Living_Keyboad_Input_Tip";
    }
    // An empty replacement is a deletion; it has to pass, or a viewer limited to expressions could
    // not remove one.
    if (replacement.empty() || judgeStringContainEmojiWith(replacement)) return std::nullopt;
    return "Living_Keyboad_Emoji_Tip";
}

bool PXMLiveStreamConversationRoomInputVW::shouldChangeCharactersInRange(ui::TextField&, ui::TextRange,
                                                                         const std::string& replacement) {
    const auto tip = refusalTipKey(isHoster_, banStatus_, replacement);
    if (!tip) return true;
    // The screen is held weakly and may be gone or have no view yet; the edit is then still
    // refused, just without a tip.
    const auto screen = weakSuperVC_.lock();
    if (screen && screen->view()) showHUDMessage(*screen->view(), BundleEx::localized(*tip));
    return false;
}

bool PXMLiveStreamConversationRoomInputVW::shouldReturn(ui::TextField& textField) {
    // The block gets the text as it stands, and the field is not cleared here.
    if (messageBlock_) messageBlock_(textField.text());
    return true;
}

// Going from 10 to 13 sends three hearts. A first count, when the old one is still -1, an equal
// count or a lower one sends none, but the label is updated in each case.
void PXMLiveStreamConversationRoomInputVW::setRepeatableSupportCount(int64_t count) {
    if (repeatableSupportCount_ != -1 && repeatableSupportCount_ < count) {
        for (int64_t added = repeatableSupportCount_; added < count; ++added) sendUpHeart();
    }
    repeatableSupportCount_ = count;
    likeNumL_->setText(std::to_string(count));
}

void PXMLiveStreamConversationRoomInputVW::likeAction() {
    // A like before the count is known is sent, but adds to no figure.
    if (repeatableSupportCount_ != -1) setRepeatableSupportCount(repeatableSupportCount_ + 1);
    if (likeBlock_) likeBlock_();
}

// The emitter is looked up on the screen currently in front, not through weakSuperVC_. If that is
// not a video room, or it has no emitter, the heart is dropped while the count still changes.
void PXMLiveStreamConversationRoomInputVW::sendUpHeart() {
    const auto room = std::dynamic_pointer_cast<PXMLiveStreamVC>(PXMRouter::currentViewController());
    if (room && room->emitterView()) room->emitterView()->sendUpEmitter();
}
