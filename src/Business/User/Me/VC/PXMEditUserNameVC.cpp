/*
 * Builds the nickname screen in code and carries an edit from the field to the server and back
 * into the session. The views exist only once setupViews has run, so the field is filled and
 * focused after it. The save button and the keyboard's return key both end in p_onCheckAction,
 * which lets check decide and hands a good text to sendName. The reply is handled through a weak
 * reference: the session record is updated even if the screen has gone, while everything visible
 * needs it alive.
 */
#include "Business/User/Me/VC/PXMEditUserNameVC.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/TransitionButton/PXMTransitionButton.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "Extension/NSString+Extension.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Extension/UIView+Shake.h"
#include "Info/BundleEx.h"
#include "Info/PXMAnalytics.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Util/Utf16.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/Utf16.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kNameSideInset = 24;
constexpr double kNameTitleTop = 15;
constexpr double kNameTitleFontSize = 20;
constexpr double kNameRuleGap = 5;
constexpr double kNameRuleFontSize = 10;
constexpr double kNameFieldGap = 40;
constexpr double kNameFieldHeight = 50;
constexpr double kNameFieldFontSize = 13;
constexpr double kNamePlaceholderFontSize = 12;
constexpr double kNameWarningFontSize = 10;
constexpr double kNameWarningHeight = 18;
constexpr double kNameWarningShift = 11.5;
constexpr double kNameSaveHeight = 36;
constexpr double kNameSaveRadius = 18;
constexpr double kNameSaveFontSize = 16;
constexpr double kNameSaveBottom = 80;

}  // namespace

// The order decides the reaction. Empty and unchanged come before the length test, so an empty
// field is reported as empty and not as too short, and a present name that breaks a rule still
// counts as unchanged.
PXMEditUserNameVC::Check PXMEditUserNameVC::check(const std::string& text, const std::string& userName) {
    if (text.empty()) return Check::empty;
    // An exact comparison without trimming: with "Bob" as the present name, "Bob " is a change and
    // goes on to the later tests.
    if (text == userName) return Check::unchanged;
    const std::size_t length = ui::utf16::length(text);
    // Both bounds are allowed, so 2 and 24 pass while 1 and 25 do not. An emoji stored as a
    // surrogate pair already counts as 2 units, so it gets past this test and is left to the next
    // one.
    if (length < kMinLength || length > kMaxLength) return Check::length;
    if (judgeStringContainSpecialCharactersWith(text) || judgeStringContainEmojiWith(text)) return Check::special;
    return Check::passed;
}

// The starting name stays fixed for the life of the screen, as check measures every attempt
// against it.
PXMEditUserNameVC::PXMEditUserNameVC(std::string userName) : userName_(std::move(userName)) {}

// The screen has to be owned by a shared_ptr before its view loads, because setupViews calls
// shared_from_this.
std::shared_ptr<PXMEditUserNameVC> PXMEditUserNameVC::initWithUserName(std::string userName) {
    return std::make_shared<PXMEditUserNameVC>(std::move(userName));
}

void PXMEditUserNameVC::viewDidLoad() {
    PXMBaseVC::viewDidLoad();
    setupViews();
    nameTextField_->setText(userName_);
}

void PXMEditUserNameVC::viewDidAppear(bool animated) {
    PXMBaseVC::viewDidAppear(animated);
    // Appearing can happen more than once, so focus is requested only when the field is not being
    // edited already.
    if (!nameTextField_->isEditing()) nameTextField_->becomeFirstResponder();
}

// The title, rule and field hang below one another, so a title or rule that wraps onto more lines
// pushes down what follows. The save button is tied to the bottom of the view instead and does not
// move with them.
void PXMEditUserNameVC::setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText(BundleEx::localized("UserName_Edit_Title"));
    titleLabel_->setFont(ui::Font::system(kNameTitleFontSize, ui::FontWeight::bold));
    titleLabel_->setTextColor(theme.titleColor);
    titleLabel_->setTextAlignment(ui::TextAlignment::center);
    titleLabel_->setNumberOfLines(0);
    pxm_addChildView(*view(), titleLabel_);
    pxm_createMasonries(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*view()).offset(kNameSideInset);
        make.right().equalTo(*view()).offset(-kNameSideInset);
        // The three parts add up: if the adapter gave 20, the title would start 15 + 20 + 44 = 79
        // points below the top.
        make.top().equalTo(ui::topAnchor(*view())).offset(kNameTitleTop + PXMSystemProfile::safeAreaTopAdapter(0) + 44);
    });
    ruleLabel_ = std::make_shared<ui::Label>();
    ruleLabel_->setText(BundleEx::localized("UserName_Edit_RuleTip"));
    ruleLabel_->setFont(ui::Font::system(kNameRuleFontSize, ui::FontWeight::bold));
    ruleLabel_->setTextColor(theme.subtitleColor);
    ruleLabel_->setTextAlignment(ui::TextAlignment::center);
    ruleLabel_->setNumberOfLines(0);
    pxm_addChildView(*view(), ruleLabel_);
    pxm_createMasonries(*ruleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*titleLabel_);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kNameRuleGap);
    });
    nameTextField_ = std::make_shared<ui::TextField>();
    nameTextField_->setTextAlignment(ui::TextAlignment::center);
    nameTextField_->setFont(ui::Font::system(kNameFieldFontSize, ui::FontWeight::medium));
    nameTextField_->setTextColor(theme.titleColor);
    nameTextField_->setAttributedPlaceholder(ui::AttributedString(
        BundleEx::localized("UserName_Edit_PlaceHolder"),
        ui::TextAttributes{.font = ui::Font::system(kNamePlaceholderFontSize), .foregroundColor = theme.subtitleColor}));
    nameTextField_->setClearButtonMode(ui::TextField::ViewMode::whileEditing);
    nameTextField_->setReturnKeyType(ui::ReturnKeyType::done);
    // shared_from_this yields a pointer to a base class, which has to be cast down to this class
    // before it can serve as a TextFieldDelegate.
    nameTextField_->setDelegate(std::static_pointer_cast<PXMEditUserNameVC>(shared_from_this()));
    pxm_addChildView(*view(), nameTextField_);
    pxm_createMasonries(*nameTextField_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*titleLabel_);
        make.top().equalTo(ui::bottomAnchor(*ruleLabel_)).offset(kNameFieldGap);
        make.height().equalTo(kNameFieldHeight);
    });
    auto underline = std::make_shared<ui::View>();
    underline->setBackgroundColor(theme.separatorColor);
    pxm_addChildView(*view(), underline);
    pxm_createMasonries(*underline, [this](ui::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(*nameTextField_);
        make.height().equalTo(1);
    });
    warningLabel_ = std::make_shared<ui::Label>();
    warningLabel_->setFont(ui::Font::system(kNameWarningFontSize));
    warningLabel_->setTextColor(theme.redColor);
    warningLabel_->setTextAlignment(ui::TextAlignment::center);
    warningLabel_->setHidden(true);
    pxm_addChildView(*view(), warningLabel_);
    // The warning lies inside the field's own frame, not below it: the field is 50 points high and
    // its last point is the underline, so the 18-point label covers points 31 to 49.
    pxm_createMasonries(*warningLabel_, [this, &underline](ui::ConstraintMaker& make) {
        make.height().equalTo(kNameWarningHeight);
        make.bottom().equalTo(ui::topAnchor(*underline));
        make.centerX().equalTo(*nameTextField_).offset(-kNameWarningShift);
    });
    checkButton_ = std::make_shared<PXMTransitionButton>();
    checkButton_->setTitle(BundleEx::localized("Btn_Save"), ui::ControlState::normal);
    checkButton_->titleLabel()->setFont(ui::Font::system(kNameSaveFontSize, ui::FontWeight::bold));
    checkButton_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    checkButton_->setBackgroundColor(theme.mainColor);
    checkButton_->layer()->setCornerRadius(kNameSaveRadius);
    // The screen owns the button, so a callback holding the screen strongly would keep both alive
    // for good.
    handleButtonSingleTapEvent(*checkButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMEditUserNameVC& self, ui::Button&) {
                                   self.p_onCheckAction();
                               }));
    pxm_addChildView(*view(), checkButton_);
    pxm_createMasonries(*checkButton_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*nameTextField_);
        make.height().equalTo(kNameSaveHeight);
        make.bottom().equalTo(*view()).offset(-PXMSystemProfile::safeAreaBottomAdapter(kNameSaveBottom));
    });
}

// Only the length of the replaced range matters, not its position. With 24 units in the field,
// pasting 3 over a selection of 3 leaves 24 and is accepted, while pasting 4 would make 25 and is
// refused.
bool PXMEditUserNameVC::shouldChangeCharactersInRange(ui::TextField& textField, ui::TextRange range,
                                                      const std::string& replacement) {
    return utf16::fitsLimitAfterChange(textField.text(), range.length, replacement, kMaxLength);
}

bool PXMEditUserNameVC::shouldReturn(ui::TextField& textField) {
    (void)textField;
    p_onCheckAction();
    return true;
}

// The text is read once, so the name that was checked is exactly the one that is sent.
void PXMEditUserNameVC::p_onCheckAction() {
    const std::string text = nameTextField_->text();
    const Check result = check(text, userName_);
    if (result == Check::passed) {
        sendName(text);
        return;
    }
    shake(nameTextField_);
    // Empty and unchanged have no text of their own, so they end with the shake above.
    if (result == Check::length || result == Check::special) {
        warningLabel_->setText(BundleEx::localized(result == Check::length ? "UserName_Edit_Length_Limit"
                                                                          : "UserName_Edit_Special_Characters_Tip"));
        warningLabel_->setHidden(false);
    }
}

// Expects a name that check has passed. The button's animation starts before the request, and both
// outcomes stop it as long as the screen is still there.
void PXMEditUserNameVC::sendName(const std::string& name) {
    checkButton_->startBtnAnimation();
    const auto weak = core::weakSelf(this);
    // The name is captured by value because the reference points at a local of p_onCheckAction,
    // which may be gone when the reply arrives.
    PXMUserNetwork::updateUserInfoWithLocal(
        std::nullopt, name, std::nullopt, PXMResponseResult::ModelClass(), [weak, name](const PXMResponseResult& result) {
            // Not tested at once, because a successful rename has to reach the session even
            // without a screen. Each branch tests it before touching a view.
            const auto self = weak.lock();
            if (!result.isSuccess()) {
                if (!self) return;
                const std::string message = result.responseMessage().value_or("");
                // The animation ends later still, so its completion locks the weak reference again
                // instead of keeping the screen alive.
                self->checkButton_->stopFailedActionAnimationWithCompletion([weak, message] {
                    if (const auto screen = weak.lock()) showHUDMessage(*screen->view(), message);
                });
                return;
            }
            auto& session = PXMUserManager::sharedManager();
            // Without a user in the session there is no record to rename, and this step is
            // skipped.
            if (const auto& user = session.user()) {
                // A copy is changed and handed over, so holders of the present record don't see it
                // change under them and the other fields keep their values.
                auto renamed = std::make_shared<PXMUserDTO>(*user);
                renamed->nickname = name;
                session.updateUserInfo(std::move(renamed));
            }
            PXMAnalytics::logEvent("editUserName");
            if (!self) return;
            // Going back waits for the end of the animation. By then the screen may be gone or
            // outside a navigation stack, and in either case nothing is popped.
            self->checkButton_->stopSuccessActionAnimationWithCompletion([weak] {
                const auto screen = weak.lock();
                if (!screen) return;
                if (const auto navigation = screen->navigationController()) navigation->popViewController(true);
            });
        });
}
