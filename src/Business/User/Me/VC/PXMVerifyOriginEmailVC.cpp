/*
 * Shows a one-row table for the code, with a header naming the address and a foot holding the help
 * and next buttons. viewDidLoad builds these views once, and the data source methods then hand
 * back the prepared cell. Next tests the length of the text on the device, sends it with the
 * address to the server, and lets the reply choose how the button's animation ends. The following
 * step, a push or a message, runs as that animation's completion. The page can close during the
 * request or the animation, so those callbacks hold it weakly and look it up again.
 */
#include "Business/User/Me/VC/PXMVerifyOriginEmailVC.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/TransitionButton/PXMTransitionButton.h"
#include "Business/Other/Account/VW/new/PXMOpeningInputStyle.h"
#include "Business/User/Login/Input/PXMSMSCodeInputVW.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Me/VC/PXMEmailEditVC.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Extension/UIViewController+PXMPageJump.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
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

namespace {

constexpr double kVerifySideInset = 20;
// A fixed height: the header is not measured from its labels, so more text or larger gaps need a
// larger value here.
constexpr double kVerifyHeadHeight = 120;
constexpr double kVerifyTitleFontSize = 20;
constexpr double kVerifyTipFontSize = 11;
constexpr double kVerifyTipGap = 8;
constexpr double kVerifyRowHeight = 70;
constexpr double kVerifyButtonHeight = 36;
// Half of kVerifyButtonHeight (36 / 2 = 18), which makes the button's ends half circles. Change
// the two together.
constexpr double kVerifyButtonRadius = 18;
constexpr double kVerifyFootBottom = 40;
constexpr int64_t kVerifyWrongCode = 630;
constexpr int64_t kVerifyExpiredCode = 631;

}  // namespace

// Gives an empty string both when there is no user record and when the record holds no e-mail, so
// callers need no null test. The record is read on each call and no copy is kept in the page.
std::string PXMVerifyOriginEmailVC::currentEmail() {
    const auto& user = PXMUserManager::sharedManager().user();
    return user ? user->email.value_or("") : std::string();
}

// cellForRowAtIndexPath returns codeCell_ without creating it, so the cell has to be complete by
// the end of this method, before the table lays out its row.
void PXMVerifyOriginEmailVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    tableView()->setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    buildHeadView();
    smsCodeInputView_ = PXMSMSCodeInputVW::initWithFrame({}, false);
    styleOpeningInput(*smsCodeInputView_, BundleEx::localized("Input_VerifiyCode_Title"),
                      BundleEx::localized("Email_Edit_VerifyCodePlaceHolder"));
    // The keyboard steers the user to digits; p_onNextAction tests the length of the text and not
    // its characters.
    smsCodeInputView_->textField()->setKeyboardType(ui::KeyboardType::numberPad);
    // The input's send button needs the destination. It comes from currentEmail(), the same source
    // p_onNextAction uses for the check, so that the code is checked against the address it was
    // mailed to.
    smsCodeInputView_->updateDest(currentEmail(), false);
    // The page keeps this one cell instead of dequeuing cells: the typed code lives in the input
    // inside it, and a fresh cell on reload would lose that text.
    codeCell_ = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::standard, "UITableViewCell");
    codeCell_->setSelectionStyle(ui::TableViewCellSelectionStyle::none);
    codeCell_->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    pxm_addChildView(*codeCell_->contentView(), smsCodeInputView_);
    pxm_createMasonries(*smsCodeInputView_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*codeCell_->contentView()).offset(kVerifySideInset);
        make.right().equalTo(*codeCell_->contentView()).offset(-kVerifySideInset);
        make.centerY().equalTo(*codeCell_->contentView());
    });
    buildFootView();
}

void PXMVerifyOriginEmailVC::buildHeadView() {
    const auto& theme = PXMThemeManager::sharedManager();
    auto head = std::make_shared<ui::View>(ui::Rect{0, 0, view()->bounds().width(), kVerifyHeadHeight});
    auto title = std::make_shared<ui::Label>();
    // The line break puts the address on its own line below the title.
    title->setText(BundleEx::localized("Email_Verify_Title") + "\n" + currentEmail());
    title->setFont(ui::Font::system(kVerifyTitleFontSize, ui::FontWeight::medium));
    title->setTextColor(theme.titleColor);
    title->setTextAlignment(ui::TextAlignment::center);
    // Zero lifts the line limit. The text needs at least two lines, and a long address may wrap
    // onto more.
    title->setNumberOfLines(0);
    pxm_addChildView(*head, title);
    // The block borrows the local head by reference, which is valid only while this method runs,
    // so it must not be stored for later.
    pxm_createMasonries(*title, [&head](ui::ConstraintMaker& make) {
        make.left().equalTo(*head).offset(kVerifySideInset);
        make.right().equalTo(*head).offset(-kVerifySideInset);
        make.top().equalTo(*head).offset(kVerifySideInset);
    });
    auto tip = std::make_shared<ui::Label>();
    tip->setText(BundleEx::localized("Email_Verify_Tip"));
    tip->setFont(ui::Font::system(kVerifyTipFontSize));
    tip->setTextColor(theme.subtitleColor);
    tip->setTextAlignment(ui::TextAlignment::center);
    tip->setNumberOfLines(0);
    pxm_addChildView(*head, tip);
    // The tip hangs from the bottom of the title and not from a fixed offset, so it moves down
    // when the address wraps.
    pxm_createMasonries(*tip, [&title](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*title);
        make.top().equalTo(ui::bottomAnchor(*title)).offset(kVerifyTipGap);
    });
    tableView()->setTableHeaderView(head);
}

// The foot gets no height of its own: help is pinned to its top and next to its bottom, directly
// below help, so the two heights add up to 36 + 36 = 72. Removing either vertical link would leave
// the foot's height undefined.
void PXMVerifyOriginEmailVC::buildFootView() {
    const auto& theme = PXMThemeManager::sharedManager();
    footView_ = std::make_shared<ui::View>();
    // The foot is a child of the page's view and not of the table, so it stays in place when the
    // table scrolls. It is added before it is constrained because constraints between two views
    // need a common ancestor.
    pxm_addChildView(*view(), footView_);
    pxm_createMasonries(*footView_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*view()).offset(kVerifySideInset);
        make.right().equalTo(*view()).offset(-kVerifySideInset);
        make.bottom().equalTo(*view()).offset(-PXMSystemProfile::safeAreaBottomAdapter(kVerifyFootBottom));
    });
    auto help = std::make_shared<ui::Button>();
    help->setTitle(BundleEx::localized("Btn_NeedHelp"), ui::ControlState::normal);
    help->setTitleColor(theme.subtitleColor, ui::ControlState::normal);
    // The page owns the button through the foot, so a callback holding the page strongly would
    // keep both alive for good.
    help->addTarget(core::weakCallback(this, [](PXMVerifyOriginEmailVC& self, ui::Control&) { self.p_onHelpAction(); }),
                    ui::ControlEvents::touchUpInside);
    pxm_addChildView(*footView_, help);
    pxm_createMasonries(*help, [this](ui::ConstraintMaker& make) {
        make.top().left().right().equalTo(*footView_);
        make.height().equalTo(kVerifyButtonHeight);
    });
    nextButton_ = std::make_shared<PXMTransitionButton>();
    nextButton_->setTitle(BundleEx::localized("Btn_Next"), ui::ControlState::normal);
    nextButton_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    nextButton_->setBackgroundColor(theme.mainColor);
    nextButton_->layer()->setCornerRadius(kVerifyButtonRadius);
    nextButton_->addTarget(
        core::weakCallback(this, [](PXMVerifyOriginEmailVC& self, ui::Control&) { self.p_onNextAction(); }),
        ui::ControlEvents::touchUpInside);
    pxm_addChildView(*footView_, nextButton_);
    pxm_createMasonries(*nextButton_, [this, &help](ui::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(*footView_);
        make.top().equalTo(ui::bottomAnchor(*help));
        make.height().equalTo(kVerifyButtonHeight);
    });
}

int PXMVerifyOriginEmailVC::numberOfSectionsInTableView(ui::TableView& tableView) {
    (void)tableView;
    return 1;
}

int PXMVerifyOriginEmailVC::numberOfRowsInSection(ui::TableView& tableView, int section) {
    (void)tableView;
    return section == 0 ? 1 : 0;
}

std::shared_ptr<ui::TableViewCell> PXMVerifyOriginEmailVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                 const ui::IndexPath& indexPath) {
    (void)tableView;
    (void)indexPath;
    return codeCell_;
}

std::optional<double> PXMVerifyOriginEmailVC::heightForRowAtIndexPath(ui::TableView& tableView,
                                                                     const ui::IndexPath& indexPath) {
    (void)tableView;
    (void)indexPath;
    return kVerifyRowHeight;
}

void PXMVerifyOriginEmailVC::p_onHelpAction() { gotoDefaultCustomServiceController(); }

void PXMVerifyOriginEmailVC::p_onNextAction() {
    const std::string code = smsCodeInputView_->textField()->text();
    // The length is counted in UTF-16 units: "123" stops here with a warning and no request,
    // "1234" goes on. The animation has not started yet, so this return has nothing to undo.
    if (ui::utf16::length(code) < kMinCodeLength) {
        smsCodeInputView_->showWarnMessage(BundleEx::localized("Login_Msg_CodeLength_Min"));
        return;
    }
    // From here on each branch of the reply has to stop the animation; a new branch that forgets
    // it leaves the button running.
    nextButton_->startBtnAnimation();
    const auto weak = core::weakSelf(this);
    PXMUserNetwork::checkCodeWithdest(
        currentEmail(), std::string("EMAIL"), code, PXMUserNetwork::ModelClass(),
        [weak, code](const PXMResponseResult& result) {
            const auto self = weak.lock();
            if (!self) return;
            const std::string message = result.responseMessage().value_or("");
            // Runs after the button's animation, when the page may already be gone. It therefore
            // carries its own copy of the message and locks the page anew instead of using self.
            const auto say = [weak, message] {
                if (const auto screen = weak.lock()) showHUDMessage(*screen->view(), message);
            };
            if (result.isSuccess()) {
                // The push waits for the animation to end. By then the page may have left its
                // navigation stack, in which case there is no controller and nothing is opened.
                self->nextButton_->stopSuccessActionAnimationWithCompletion([weak, code] {
                    const auto screen = weak.lock();
                    const auto navigation = screen ? screen->navigationController() : nullptr;
                    if (!navigation) return;
                    auto editor = PXMEmailEditVC::initWithLocation(PXMEmailEditVC::kLocationChange, code);
                    editor->setHidesBottomBarWhenPushed(true);
                    navigation->pushViewController(editor, true);
                });
            } else if (result.responseCode() == kVerifyWrongCode || result.responseCode() == kVerifyExpiredCode) {
                // These two codes mark the input and end the button with the same animation as a
                // success, but with the message as completion instead of the push.
                self->smsCodeInputView_->showRedErrorLineAndShake();
                self->nextButton_->stopSuccessActionAnimationWithCompletion(say);
            } else {
                self->nextButton_->stopFailedActionAnimationWithCompletion(say);
            }
        });
}
