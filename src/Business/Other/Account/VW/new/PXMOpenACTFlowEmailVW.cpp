/*
 * Runs the step in which the user gives an email address and the code sent to it, and binds the
 * address to the account. init creates the view, builds and places its parts, then wires them.
 * Edits of the address go through emailChanged to the Next button, the code input and the
 * suggestions. Next leads to p_nextAction, which checks the input and sends the request;
 * bindingAnswered takes the answer and, on success, stores the address and runs block.
 */
#include "Business/Other/Account/VW/new/PXMOpenACTFlowEmailVW.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/EmailTip/PXMEmailTipVW.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Account/VW/new/PXMOpeningInputStyle.h"
#include "Business/User/Login/Input/PXMSMSCodeInputVW.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "Extension/NSMutableAttributedString+Kelvaro.h"
#include "Extension/NSString+Extension.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMAnalytics.h"
#include "Info/PXMThemeManager.h"
#include "Request/PXMResponseResult.h"
#include "Util/CommonKit.h"
#include "Util/Utf16.h"
#include "ui/text/Utf16.h"
#include "core/WeakSelf.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/controls/SystemColor.h"
#include "ui/controls/TextField.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/AttributedString.h"

namespace {

constexpr double kEmailSideInset = 20;
constexpr double kEmailTitleHeight = 27;
constexpr double kEmailInputGap = 20;
constexpr double kEmailHintSideInset = 15;
constexpr double kEmailHintBelowCode = 8;
constexpr double kEmailNextSideInset = 25;
constexpr double kEmailNextHeight = 44;
constexpr double kEmailNextBelowHint = 10;
constexpr double kEmailHelpBelowNext = 20;
constexpr double kEmailTipBelowInput = 12;
constexpr const char* kEmailSpamWord = "Spam";

// Shows the message on the screen that is current at the time of the call; with no current screen
// it is dropped.
void emailStepShowMessage(const std::optional<std::string>& message) {
    const auto screen = CommonKit::currentViewController();
    if (screen) showHUDMessage(*screen->view(), message.value_or(""));
}

// Looks for space, tab, carriage return and line feed; other Unicode blanks do not count.
bool emailStepHasBlank(const std::string& text) { return text.find_first_of(" \t\r\n") != std::string::npos; }

}  // namespace

std::shared_ptr<PXMOpenACTFlowEmailVW> PXMOpenACTFlowEmailVW::init() {
    // Built once a shared pointer owns the view: constraints hold their views weakly.
    auto view = std::make_shared<PXMOpenACTFlowEmailVW>(Key{});
    view->p_setupViews();
    // Comes after p_setupViews because it dereferences the inputs, the suggestions and the button
    // made there. It also calls shared_from_this, which needs the shared pointer above.
    view->wireInputs();
    return view;
}

PXMOpenACTFlowEmailVW::PXMOpenACTFlowEmailVW(Key) {}

void PXMOpenACTFlowEmailVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText(BundleEx::localized("Email_Add_Title"));
    titleLabel_->setFont(CommonKit::numberFontWithFontName("FZDHTJW--GB1-0", 23));
    titleLabel_->setTextColor(theme.titleColor);
    titleLabel_->setTextAlignment(ui::TextAlignment::left);
    makeInputs();
    makeHint();
    nextButton_ = createANormalStyleButtonWithTitle(BundleEx::localized("Btn_Next"));
    // Both inputs start empty; updateNextButton switches Next on once each has some text.
    nextButton_->setEnabled(false);
    serviceButton_ = createANeedStyleButton();
    emailTipView_ = PXMEmailTipVW::init();
    emailTipView_->setHidden(true);
    // Comes last: it places all the views made above and reads the frame sizes of the service
    // button and the suggestions.
    layOut();
}

void PXMOpenACTFlowEmailVW::makeInputs() {
    // Made before the code input, which is given this view as its destination input below.
    emailInputView_ = PXMNormalInputVW::initWithFrame({});
    styleOpeningInput(*emailInputView_, BundleEx::localized("Input_Email_Title"),
                      BundleEx::localized("Email_Edit_NewEmailPlaceHolder"));
    emailInputView_->textField()->setKeyboardType(ui::KeyboardType::emailAddress);

    codeInputView_ = PXMSMSCodeInputVW::initWithFrame({}, false, true);
    styleOpeningInput(*codeInputView_, BundleEx::localized("Input_VerifiyCode_Title"),
                      BundleEx::localized("Email_Edit_VerifyCodePlaceHolder"));
    codeInputView_->textField()->setKeyboardType(ui::KeyboardType::numberPad);
    codeInputView_->setDestInputView(emailInputView_);
    codeInputView_->updateDest("", false);
}

void PXMOpenACTFlowEmailVW::makeHint() {
    const std::string hint = BundleEx::localized("Open_Add_Email_Tip");
    tipLabel_ = PXMLabel::labelWithInset({16, 12, 10, 12}, hint, ui::Color::fromHex("507DAE").value_or(ui::Color::black()),
                                         ui::Font::system(11), ui::TextAlignment::left);
    tipLabel_->setNumberOfLines(0);
    // The search is case-sensitive and for the English word, so a translated hint without it keeps
    // the plain text in one colour.
    if (hint.find(kEmailSpamWord) != std::string::npos) {
        ui::AttributedString text(hint, {.font = ui::Font::system(11),
                                         .foregroundColor = ui::Color::fromHex("507DAE").value_or(ui::Color::black())});
        // Repeats the hint's font size, so that the word stands out by colour alone; change both
        // sizes together.
        changeWithText(text, kEmailSpamWord,
                       ui::TextAttributes{.font = ui::Font::system(11), .foregroundColor = ui::SystemColor::red()});
        tipLabel_->setAttributedText(text);
    }
    bubbleImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_email_bubble"));
    // Label and bubble are hidden and shown as a pair: the bubble is the label's background. They
    // appear when a code has been sent.
    tipLabel_->setHidden(true);
    bubbleImageView_->setHidden(true);
}

// Places the parts from top to bottom, each tied to the one above it. The order of adding matters
// as well, because a view added later lies over the earlier ones.
void PXMOpenACTFlowEmailVW::layOut() {
    pxm_addChildView(*this, titleLabel_);
    pxm_createMasonries(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.top().equalTo(*this);
        make.left().equalTo(*this).offset(kEmailSideInset);
        make.height().equalTo(kEmailTitleHeight);
    });
    // Puts an input below the given view, between the common side insets. shared_from_this
    // recovers the owning pointer that adding a child needs, so the input must already be held by
    // a shared pointer.
    const auto placeInput = [this](ui::View& input, ui::View& above) {
        pxm_addChildView(*this, std::static_pointer_cast<ui::View>(input.shared_from_this()));
        pxm_createMasonries(input, [this, &above](ui::ConstraintMaker& make) {
            make.left().equalTo(*this).offset(kEmailSideInset);
            make.right().equalTo(*this).offset(-kEmailSideInset);
            // The shared input's own rows give its height.
            make.top().equalTo(ui::bottomAnchor(above)).offset(kEmailInputGap);
        });
    };
    placeInput(*emailInputView_, *titleLabel_);
    placeInput(*codeInputView_, *emailInputView_);
    // The bubble comes first so that the text is drawn over it. Both are added before the
    // constraints below, which tie them to each other and to their neighbours.
    for (const std::shared_ptr<ui::View>& hintPart : {std::static_pointer_cast<ui::View>(bubbleImageView_),
                                                      std::static_pointer_cast<ui::View>(tipLabel_)}) {
        pxm_addChildView(*this, hintPart);
    }
    pxm_createMasonries(*tipLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kEmailHintSideInset);
        make.right().equalTo(*this).offset(-kEmailHintSideInset);
        make.top().equalTo(ui::bottomAnchor(*codeInputView_)).offset(kEmailHintBelowCode);
    });
    // The bubble follows the label's edges and so grows with the wrapped text; the label's insets
    // keep the text off the bubble's rim.
    pxm_createMasonries(*bubbleImageView_, [this](ui::ConstraintMaker& make) { make.edges().equalTo(*tipLabel_); });
    pxm_addChildView(*this, nextButton_);
    pxm_createMasonries(*nextButton_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kEmailNextSideInset);
        make.right().equalTo(*this).offset(-kEmailNextSideInset);
        // Tied to the hint even while the hint is hidden: its room stays reserved, and Next does
        // not jump down when the hint appears.
        make.top().equalTo(ui::bottomAnchor(*tipLabel_)).offset(kEmailNextBelowHint);
        make.height().equalTo(kEmailNextHeight);
    });
    pxm_addChildView(*this, serviceButton_);
    pxm_createMasonries(*serviceButton_, [this](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*this);
        make.top().equalTo(ui::bottomAnchor(*nextButton_)).offset(kEmailHelpBelowNext);
        // Uses the size the button had when it was created; it does not follow later changes of
        // the button's frame.
        make.size().equalTo(serviceButton_->frame().size);
    });
    // Last, so that the suggestions lie over the code input, the hint and Next.
    pxm_addChildView(*this, emailTipView_);
    pxm_createMasonries(*emailTipView_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*emailInputView_);
        make.top().equalTo(ui::bottomAnchor(*emailInputView_)).offset(kEmailTipBelowInput);
        make.size().equalTo(emailTipView_->frame().size);
    });
}

// All callbacks refer to this view weakly, because it owns the views that store them and strong
// references would form cycles.
void PXMOpenACTFlowEmailVW::wireInputs() {
    emailInputView_->setDelegate(std::static_pointer_cast<PXMOpenACTFlowEmailVW>(shared_from_this()));
    emailInputView_->valueChangedBlock =
        core::weakCallback(this, [](PXMOpenACTFlowEmailVW& self, const std::string& text) { self.emailChanged(text); });
    codeInputView_->valueChangedBlock =
        core::weakCallback(this, [](PXMOpenACTFlowEmailVW& self, const std::string&) { self.updateNextButton(); });
    // A picked suggestion replaces the whole address. The steps are those of emailChanged, except
    // that the address is not handed back to emailTipView_, where it has just come from.
    emailTipView_->block = core::weakCallback(this, [](PXMOpenACTFlowEmailVW& self, const std::string& address) {
        self.emailInputView_->textField()->setText(address);
        self.updateNextButton();
        self.codeInputView_->updateDest(address, false);
    });
    // Runs when the code has been sent. Nothing in this step hides the hint again, so it stays for
    // the rest of the visit.
    codeInputView_->sendCodeSuccessBlock = core::weakCallback(this, [](PXMOpenACTFlowEmailVW& self) {
        self.tipLabel_->setHidden(false);
        self.bubbleImageView_->setHidden(false);
    });
    nextButton_->addTarget(core::weakCallback(this, [](PXMOpenACTFlowEmailVW& self, ui::Control&) { self.p_nextAction(); }),
                           ui::ControlEvents::touchUpInside);
}

// One edit has to reach three places: the state of Next, the address the code input works with,
// and the suggestions. A new way of changing the address must keep at least the first two up to
// date.
void PXMOpenACTFlowEmailVW::emailChanged(const std::string& text) {
    updateNextButton();
    codeInputView_->updateDest(text, false);
    emailTipView_->setText(text);
}

// Asks only whether both fields hold some text, so "a" and "1" already enable Next. The form of
// the address and the length of the code are checked in p_nextAction, where a warning can be
// shown.
void PXMOpenACTFlowEmailVW::updateNextButton() {
    nextButton_->setEnabled(!emailInputView_->textField()->text().empty() &&
                            !codeInputView_->textField()->text().empty());
}

// Asked before the email field changes. True lets the field make the change itself; false means
// that it was made here or refused.
bool PXMOpenACTFlowEmailVW::shouldChangeCharactersInRange(ui::TextField& textField, ui::TextRange range,
                                                          const std::string& replacement) {
    // A paste (more than one character at once) with blanks goes in without them.
    if (ui::utf16::length(replacement) <= 1 || !emailStepHasBlank(replacement)) return true;
    const std::string& old = textField.text();
    // The range counts UTF-16 units while the string holds UTF-8 bytes, so both ends are converted
    // before cutting. In "éa" the position 1 is byte 2, since "é" is one unit but two bytes;
    // cutting at byte 1 would split the character.
    const size_t start = ui::utf16::toUtf8Offset(old, range.location);
    const size_t end = ui::utf16::toUtf8Offset(old, range.location + range.length);
    const std::string pasted = trim(replacement);
    // The selected part is replaced by the trimmed text: pasting " ab " into "xy" at position 1
    // with nothing selected gives "xaby".
    const std::string text = old.substr(0, start) + pasted + old.substr(end);
    // The limit is checked against the trimmed text, so blanks at its ends use up no room. A paste
    // that does not fit is refused as a whole, and the field stays as it was.
    if (!utf16::fitsLimitAfterChange(old, range.length, pasted, emailInputView_->textLengthLimit())) return false;
    textField.setText(text);
    // Puts the caret behind the pasted text, again in UTF-16 units: in the "xaby" example at 1 + 2
    // = 3.
    textField.setSelectedTextRange({range.location + ui::utf16::length(pasted), 0});
    // Since false is returned, the field makes no change of its own, so the input view is told of
    // the new text here.
    emailInputView_->textFieldDidTextValueChanged(textField);
    return false;
}

// The address is checked before the code, and the first failure stops with a warning at its own
// input, before any loading sign or request.
void PXMOpenACTFlowEmailVW::p_nextAction() {
    const std::string email = emailInputView_->textField()->text();
    const std::string code = codeInputView_->textField()->text();
    if (email.find('@') == std::string::npos) {
        emailInputView_->showWarnMessage(BundleEx::localized("Email_Msg_Invalid"));
        return;
    }
    // The length is counted in UTF-16 units, not bytes; a code of exactly kMinimumCodeLength
    // passes.
    if (ui::utf16::length(code) < kMinimumCodeLength) {
        codeInputView_->showWarnMessage(BundleEx::localized("Login_Msg_CodeLength_Min"));
        return;
    }
    if (const auto screen = CommonKit::currentViewController()) showHUDLoading(*screen->view());
    // The trimmed address is both sent and captured for the answer. Reading the field again on the
    // answer could pick up an edit made in the meantime and store an address that was not bound.
    const std::string trimmed = trim(email);
    PXMUserNetwork::updateEmail(trimmed, code, "", nullptr,
                                core::weakCallback(this, [trimmed](PXMOpenACTFlowEmailVW& self,
                                                                   const PXMResponseResult& result) {
                                    self.bindingAnswered(trimmed, result.responseCode(),
                                                         result.responseMessage().value_or(""));
                                }));
}

void PXMOpenACTFlowEmailVW::bindingAnswered(const std::string& email, int64_t code, const std::string& message) {
    // Done before the result is looked at, so that success and failure both end the loading sign
    // that p_nextAction put up.
    if (const auto screen = CommonKit::currentViewController()) dismissHUDLoading(*screen->view());
    if (code == PXMResponseResult::kCodeSuccess) {
        // Stored before block runs, so that whatever block leads to already finds the new address
        // in the account manager.
        PXMMetaTraderACTManager::shardManager().setOpenInfoEmail(email);
        PXMAnalytics::logEvent("bindEmailSuccess");
        PXMAnalytics::logEvent("editUserEmail");
        // block is optional; without one the step ends here with the address stored and the events
        // logged.
        if (block) block();
        return;
    }
    // These two results concern the code itself, so its input is marked as well. Any other failure
    // shows just the message.
    if (code == kCodeWrong || code == kCodeExpired) codeInputView_->showRedErrorLineAndShake();
    emailStepShowMessage(message);
}
