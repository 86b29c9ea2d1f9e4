/*
 * Runs the e-mail screen as a table of two fixed rows, address and code, with the buttons placed
 * over the view's lower edge. viewDidLoad builds the header, the inputs with their cells and then
 * the buttons, and the table methods only hand out those finished cells. p_onNextAction checks
 * both inputs, sends them and, on success, calls onSaved when the button's animation has ended.
 * The location given at construction picks the title, the button text and the way onSaved leaves
 * the screen.
 */
#include "Business/User/Me/VC/PXMEmailEditVC.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/TransitionButton/PXMTransitionButton.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Account/VC/PXMOpenRealNameFillVC.h"
#include "Business/Other/Account/VW/new/PXMOpeningInputStyle.h"
#include "Business/User/Login/Input/PXMNormalInputVW.h"
#include "Business/User/Login/Input/PXMSMSCodeInputVW.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Me/VC/PXMEmailEmailSuccessVC.h"
#include "Business/User/Me/VC/PXMUserInfoVC.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Extension/UIViewController+PXMPageJump.h"
#include "Info/BundleEx.h"
#include "Info/PXMAnalytics.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Util/Utf16.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"
#include "ui/text/Utf16.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr double kEmailEditSideInset = 20;
constexpr double kEmailEditHeadHeight = 80;
constexpr double kEmailEditTitleFontSize = 20;
constexpr double kEmailEditRowHeight = 70;
constexpr double kEmailEditButtonHeight = 36;
constexpr double kEmailEditButtonRadius = 18;
constexpr double kEmailEditButtonBottom = 40;
constexpr double kEmailEditHelpGap = 10;
constexpr double kEmailEditHelpFontSize = 14;
constexpr int64_t kEmailEditWrongCode = 630;
constexpr int64_t kEmailEditSentTooOften = 632;

}  // namespace

// Both values are set once here. The old code may be absent or empty, and p_onNextAction treats
// the two alike.
PXMEmailEditVC::PXMEmailEditVC(long location, std::optional<std::string> code)
    : location_(location), oldCode_(std::move(code)) {}

std::shared_ptr<PXMEmailEditVC> PXMEmailEditVC::initWithLocation(long location, std::optional<std::string> code) {
    return std::make_shared<PXMEmailEditVC>(location, std::move(code));
}

// For purposes with no current address to prove, so no old code goes along with the save.
std::shared_ptr<PXMEmailEditVC> PXMEmailEditVC::initWithLocation(long location) {
    return initWithLocation(location, std::nullopt);
}

// Adding from the profile and adding for identity verification share one title; they differ only
// in where onSaved leads.
std::string PXMEmailEditVC::headViewTitle() const {
    switch (location_) {
        case kLocationAdd:
        case kLocationIdentity: return BundleEx::localized("Email_Add_Title");
        case kLocationChange: return BundleEx::localized("Email_Edit_Title");
        case kLocationAnalysis: return BundleEx::localized("Market_Analysize_Subscribe_Bind_Mail");
        default: return std::string();
    }
}

void PXMEmailEditVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    const auto& theme = PXMThemeManager::sharedManager();
    tableView()->setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    // The header has an explicit frame, as wide as the view is at load and 80 points high. The
    // label inside keeps 20 points free on each side, so a 320-point view leaves 280 for the
    // title, which may wrap.
    auto head = std::make_shared<ui::View>(ui::Rect{0, 0, view()->bounds().width(), kEmailEditHeadHeight});
    headLabel_ = std::make_shared<ui::Label>();
    headLabel_->setText(headViewTitle());
    headLabel_->setFont(ui::Font::system(kEmailEditTitleFontSize, ui::FontWeight::medium));
    headLabel_->setTextColor(theme.titleColor);
    headLabel_->setTextAlignment(ui::TextAlignment::center);
    headLabel_->setNumberOfLines(0);
    pxm_addChildView(*head, headLabel_);
    pxm_createMasonries(*headLabel_, [&head](ui::ConstraintMaker& make) {
        make.left().equalTo(*head).offset(kEmailEditSideInset);
        make.right().equalTo(*head).offset(-kEmailEditSideInset);
        make.centerY().equalTo(*head);
    });
    tableView()->setTableHeaderView(head);
    buildInputs();
    buildButtons();
}

// Each input is created once and put into a cell of its own that the screen keeps. What was typed
// therefore doesn't depend on the table asking for a row again.
void PXMEmailEditVC::buildInputs() {
    emailInputView_ = PXMNormalInputVW::initWithFrame({});
    styleOpeningInput(*emailInputView_, BundleEx::localized("Input_Email_Title"),
                      BundleEx::localized("Email_Edit_NewEmailPlaceHolder"));
    emailInputView_->textField()->setKeyboardType(ui::KeyboardType::emailAddress);
    codeInputView_ = PXMSMSCodeInputVW::initWithFrame({}, false);
    styleOpeningInput(*codeInputView_, BundleEx::localized("Input_VerifiyCode_Title"),
                      BundleEx::localized("Email_Edit_VerifyCodePlaceHolder"));
    codeInputView_->textField()->setKeyboardType(ui::KeyboardType::numberPad);
    // The code input needs the address input for sending, so it is created second. Its destination
    // starts out empty and follows each change through the block below.
    codeInputView_->setDestInputView(emailInputView_);
    codeInputView_->updateDest("", false);
    // The code goes to whatever address is typed at the moment of sending.
    const std::weak_ptr<PXMSMSCodeInputVW> code = codeInputView_;
    // The block is stored in the address input, and the code input has been given that same
    // address input. The weak pointer keeps this block from closing an ownership cycle between
    // them.
    emailInputView_->valueChangedBlock = [code](const std::string& text) {
        if (const auto input = code.lock()) input->updateDest(text, false);
    };
    // Wraps an input in a plain cell that shows no selection, centred vertically in the 70-point
    // row.
    const auto makeCell = [](const std::shared_ptr<ui::View>& input) {
        auto cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::standard, "UITableViewCell");
        cell->setSelectionStyle(ui::TableViewCellSelectionStyle::none);
        cell->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
        pxm_addChildView(*cell->contentView(), input);
        pxm_createMasonries(*input, [&cell](ui::ConstraintMaker& make) {
            make.left().equalTo(*cell->contentView()).offset(kEmailEditSideInset);
            make.right().equalTo(*cell->contentView()).offset(-kEmailEditSideInset);
            make.centerY().equalTo(*cell->contentView());
        });
        return cell;
    };
    // Must follow the creation of both inputs, since the cells take them as children.
    emailCell_ = makeCell(emailInputView_);
    codeCell_ = makeCell(codeInputView_);
}

// The next button comes first because the help button is anchored to its top edge, 10 points above
// it.
void PXMEmailEditVC::buildButtons() {
    const auto& theme = PXMThemeManager::sharedManager();
    nextButton_ = std::make_shared<PXMTransitionButton>();
    nextButton_->setTitle(location_ == kLocationAnalysis ? BundleEx::localized("Market_Analysize_Subscribe_Bind_Mail")
                                                         : BundleEx::localized("Btn_Next"),
                          ui::ControlState::normal);
    nextButton_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    nextButton_->setBackgroundColor(theme.mainColor);
    nextButton_->layer()->setCornerRadius(kEmailEditButtonRadius);
    // The button belongs to the screen, so its action refers back to the screen weakly.
    nextButton_->addTarget(core::weakCallback(this, [](PXMEmailEditVC& self, ui::Control&) { self.p_onNextAction(); }),
                           ui::ControlEvents::touchUpInside);
    pxm_addChildView(*view(), nextButton_);
    pxm_createMasonries(*nextButton_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*view()).offset(kEmailEditSideInset);
        make.right().equalTo(*view()).offset(-kEmailEditSideInset);
        make.height().equalTo(kEmailEditButtonHeight);
        make.bottom().equalTo(*view()).offset(-PXMSystemProfile::safeAreaBottomAdapter(kEmailEditButtonBottom));
    });
    needHelpButton_ = std::make_shared<ui::Button>();
    needHelpButton_->setImage(ui::Image::named("icon_needHelp"), ui::ControlState::normal);
    needHelpButton_->setTitle(BundleEx::localized("Register_Code_Btn_Help"), ui::ControlState::normal);
    needHelpButton_->setTitleColor(theme.subtitleColor, ui::ControlState::normal);
    needHelpButton_->titleLabel()->setFont(ui::Font::system(kEmailEditHelpFontSize));
    // This action uses nothing of the screen, so it captures nothing and needs no weak reference.
    needHelpButton_->addTarget([](ui::Control&) { gotoDefaultCustomServiceController(); },
                               ui::ControlEvents::touchUpInside);
    pxm_addChildView(*view(), needHelpButton_);
    pxm_createMasonries(*needHelpButton_, [this](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*view());
        make.bottom().equalTo(ui::topAnchor(*nextButton_)).offset(-kEmailEditHelpGap);
    });
}

int PXMEmailEditVC::numberOfSectionsInTableView(ui::TableView& tableView) {
    (void)tableView;
    return 1;
}

int PXMEmailEditVC::numberOfRowsInSection(ui::TableView& tableView, int section) {
    (void)tableView;
    // cellForRowAtIndexPath relies on this count: it gives the address cell for row 0 and the code
    // cell for any other row.
    return section == 0 ? 2 : 0;
}

std::shared_ptr<ui::TableViewCell> PXMEmailEditVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                         const ui::IndexPath& indexPath) {
    (void)tableView;
    return indexPath.row == 0 ? emailCell_ : codeCell_;
}

std::optional<double> PXMEmailEditVC::heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    (void)tableView;
    (void)indexPath;
    return kEmailEditRowHeight;
}

// Checks stop at the first failure, so only one input is marked per tap and no request leaves
// before both have passed. The texts are read once, and the values checked are the values sent.
void PXMEmailEditVC::p_onNextAction() {
    const std::string email = emailInputView_->textField()->text();
    const std::string code = codeInputView_->textField()->text();
    // Only the presence of the sign is tested here, so "a@b" passes and "ab" is stopped.
    if (email.find('@') == std::string::npos) {
        emailInputView_->showWarnMessage(BundleEx::localized("Email_Msg_Invalid"));
        return;
    }
    // Counted in UTF-16 units: "12" is stopped, "123" goes through.
    if (ui::utf16::length(code) < kMinCodeLength) {
        codeInputView_->showWarnMessage(BundleEx::localized("Login_Msg_CodeLength_Min"));
        return;
    }
    nextButton_->startBtnAnimation();
    const auto weak = core::weakSelf(this);
    // An empty old code becomes nullopt, so the request carries either a real code or none at all.
    const auto oldCode = oldCode_ && !oldCode_->empty() ? oldCode_ : std::nullopt;
    PXMUserNetwork::updateEmail(email, code, oldCode, PXMResponseResult::ModelClass(),
                                [weak](const PXMResponseResult& result) {
                                    const auto self = weak.lock();
                                    // Everything that follows works on this screen, including
                                    // onSaved, so a reply arriving after it has gone is dropped.
                                    if (!self) return;
                                    const std::string message = result.responseMessage().value_or("");
                                    // Shared by both kinds of refusal. It runs after an animation,
                                    // so it holds its own copy of the message and locks the screen
                                    // again.
                                    const auto say = [weak, message] {
                                        if (const auto screen = weak.lock()) showHUDMessage(*screen->view(), message);
                                    };
                                    if (result.isSuccess()) {
                                        // onSaved navigates away, so it waits until the button has
                                        // finished its animation.
                                        self->nextButton_->stopSuccessActionAnimationWithCompletion([weak] {
                                            if (const auto screen = weak.lock()) screen->onSaved();
                                        });
                                    } else if (result.responseCode() == kEmailEditWrongCode ||
                                               result.responseCode() == kEmailEditSentTooOften) {
                                        // The input is marked at once, while the server's message
                                        // waits for the button. The completion is not onSaved, so
                                        // the screen stays open for another try.
                                        self->codeInputView_->showRedErrorLineAndShake();
                                        self->nextButton_->stopSuccessActionAnimationWithCompletion(say);
                                    } else {
                                        self->nextButton_->stopFailedActionAnimationWithCompletion(say);
                                    }
                                });
}

// Runs only after a successful save. The account information request and the analytics event come
// before the navigation check, so they happen even when there is no stack to move on.
void PXMEmailEditVC::onSaved() {
    PXMMetaTraderACTManager::shardManager().getMTOpenUserInfoOnCompletionBlock(nullptr);
    PXMAnalytics::logEvent("editUserEmail");
    const auto navigation = navigationController();
    if (!navigation) return;
    // Sets the flag before the push and returns the same screen, so it can be used directly as the
    // push argument.
    const auto hidden = [](std::shared_ptr<ui::ViewController> screen) {
        screen->setHidesBottomBarWhenPushed(true);
        return screen;
    };
    switch (location_) {
        case kLocationAdd: navigation->pushViewController(hidden(std::make_shared<PXMEmailEmailSuccessVC>()), true); break;
        case kLocationChange: {
            const auto& stack = navigation->viewControllers();
            // The stack holds base class pointers, so the profile is recognised by a dynamic cast.
            // The search starts at the bottom and takes the first match: with root, profile, code
            // check and this screen, the pop removes the last two.
            const auto profile = std::find_if(stack.begin(), stack.end(), [](const auto& screen) {
                return std::dynamic_pointer_cast<PXMUserInfoVC>(screen) != nullptr;
            });
            if (profile != stack.end()) {
                // The first dereference gives the shared_ptr in the stack, the second the screen
                // itself.
                navigation->popToViewController(**profile, true);
            } else {
                navigation->popToRootViewController(true);
            }
            break;
        }
        case kLocationIdentity: {
            // This strong reference is the value to remove from the stack, and it also keeps the
            // object alive until the method is done, even if the stack was its last owner.
            const auto self = shared_from_this();
            navigation->pushViewController(hidden(std::make_shared<PXMOpenRealNameFillVC>()), true);
            // The copy is taken after the push, so it includes the form. Root, this screen and
            // form become root and form, and going back from the form skips the e-mail input.
            auto stack = navigation->viewControllers();
            stack.erase(std::remove(stack.begin(), stack.end(), self), stack.end());
            // Not animated, since the form on top stays the same and only a screen beneath it
            // disappears.
            navigation->setViewControllers(stack, false);
            break;
        }
        case kLocationAnalysis:
            // The refresh gets no completion, so the success page is pushed without waiting for
            // it.
            PXMUserManager::updateUserInfoOnCompletionBlock(nullptr);
            navigation->pushViewController(hidden(std::make_shared<PXMEmailEmailSuccessVC>()), true);
            break;
        default: break;
    }
}
