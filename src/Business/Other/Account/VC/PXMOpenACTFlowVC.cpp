/*
 * Runs the live-account opening as a horizontal strip of pages, email, agreements and deposit,
 * under a step bar. The page first loads the leverage list and a configured text, and builds the
 * strip only when both requests have answered; shortly afterwards it jumps over the steps already
 * done. From then on the pages report back through callbacks, and the strip and the step bar have
 * to be moved together. Opening the account ends in a return to the root page, a review sheet or
 * an error message. Callbacks hold the controller weakly, so a late answer does not keep it alive.
 */
#include "Business/Other/Account/VC/PXMOpenACTFlowVC.h"

#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Home/Manager/PXMFrontConfigManager.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Account/VW/new/PXMOpenACTFlowEmailVW.h"
#include "Business/Other/Account/VW/new/PXMOpenACTFlowSuccessAT.h"
#include "Business/Other/Account/VW/new/PXMOpenACTFlowProgressVW.h"
#include "Business/Other/Account/VW/new/PXMOpenACTFlowProtocolVW.h"
#include "Business/Other/Account/VW/new/PXMOpenACTFlowQuitAT.h"
#include "Business/Other/Account/VW/new/PXMOpenACTFlowTopUpVW.h"
#include "Business/User/Manager/PXMBonusInfoManager.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "Extension/NSString+Common.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UIViewController+PXMPageJump.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Extension/UIViewController+Common.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Request/PXMResponseResult.h"
#include "Util/CommonKit.h"
#include "Util/PXMDispatchGroup.h"
#include "Util/Router/PXMRouter.h"
#include "core/RunLoop.h"
#include "core/UserDefaults.h"
#include "core/WeakSelf.h"
#include "sdk/FacebookEvents.h"
#include "ui/controller/NavigationController.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"
#include "ui/scroll/ScrollView.h"
#include "ui/window/Screen.h"

#include <algorithm>

namespace {

constexpr const char* kOpenFlowServicePath = "/app/service";
constexpr double kOpenFlowStripHeightInset = 148;
constexpr double kOpenFlowContentHeightInset = 146;

// Taking the longer side gives the same height whichever way the screen is turned, matching
// pageWidth(), which uses the shorter one.
double openFlowLongerScreenSide() {
    const ui::Rect screen = ui::Screen::main().bounds();
    return std::max(screen.width(), screen.height());
}

// The flag is kept under a key built with the user id, so the code that stores it must build the
// key the same way, or the acceptance is not found here.
bool openFlowAgreementsAccepted() {
    return core::UserDefaults::standard().boolForKey(
        JoinUserIDAfterLastCharacter(PXMMetaTraderACTManagerOpenAccount::kAcceptProtocolsKey));
}

}  // namespace

PXMOpenACTFlowVC::PXMOpenACTFlowVC() = default;

double PXMOpenACTFlowVC::pageWidth() { return zt_shorterSide(); }

// Steps are skipped only from the front. Without an email the result is 0 even when the agreements
// are accepted, because the email page comes first; an email alone gives 1, and both give 2.
int PXMOpenACTFlowVC::skippedSteps(const std::optional<std::string>& email, bool agreementsAccepted) {
    if (!email || email->empty()) return 0;
    return agreementsAccepted ? 2 : 1;
}

// Both conditions are needed: an opening bonus that is present, whatever its text, and a welcome
// total above zero. An absent total counts as an empty text.
bool PXMOpenACTFlowVC::leavingAsks(const std::optional<std::string>& openAccountCashBonus,
                                   const std::optional<std::string>& totalWelcomeBonus) {
    return openAccountCashBonus && isAboveZeroDecimalText(totalWelcomeBonus.value_or(""));
}

void PXMOpenACTFlowVC::viewDidLoad() {
    PXMBaseVC::viewDidLoad();
    p_setupNavigation();
    p_setupProgessView();
    p_request();
}

void PXMOpenACTFlowVC::viewWillAppear(bool animated) {
    PXMBaseVC::viewWillAppear(animated);
    // The strip does not exist until the requests have answered, hence the check. The offset saved
    // on leaving is put back without animation, so the user returns to the same step.
    if (scrollView_) scrollView_->setContentOffset(offset_, false);
}

void PXMOpenACTFlowVC::viewWillDisappear(bool animated) {
    PXMBaseVC::viewWillDisappear(animated);
    if (scrollView_) offset_ = scrollView_->contentOffset();
}

void PXMOpenACTFlowVC::p_setupNavigation() {
    setTitle(BundleEx::localized("Open_Account_Flow"));
    // Going back takes the same route as the agreements page's cancel callback, so the question
    // about the bonus cannot be bypassed by this button.
    addBackLineButtonWithBlock(*this, core::weakCallback(this, [](PXMOpenACTFlowVC& self) { self.p_showQuitAlert(); }));
    if (!canOpenCustomService()) return;
    addNormalRightButtonWithImage(*this, ui::Image::named("icon_unlogin_service"), [] {
        PXMRouter::openURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, kOpenFlowServicePath),
                                 nullptr);
    });
}

void PXMOpenACTFlowVC::p_setupProgessView() {
    // The bar starts at step 1 while the strip starts at offset 0; from there each page moved
    // needs one next().
    progressView_ = PXMOpenACTFlowProgressVW::viewWithSteps(kSteps, 1);
    ui::Rect frame = progressView_->frame();
    frame.origin = {0, kStepBarTop};
    progressView_->setFrame(frame);
    view()->addSubview(progressView_);
}

void PXMOpenACTFlowVC::p_request() {
    showPageLoadingView(*view());
    // Both callbacks share this group, which keeps it alive until they have run. Every enter()
    // needs exactly one leave(), otherwise the notify block would not run and the loading view
    // would stay.
    const auto group = std::make_shared<PXMDispatchGroup>();
    group->enter();
    PXMUserNetwork::requestLeverageList(
        false, PXMResponseResult::modelClass<PXMLeverageDTO>(),
        [weak = core::weakSelf(this), group](const PXMResponseResult& result) {
            const auto self = weak.lock();
            const auto records = result.records<PXMLeverageDTO>();
            // A failed or empty answer leaves the list as it was and does not stop the page from
            // being built. The records are copied, so the list shares no objects with the result.
            if (self && result.isSuccess() && !records.empty()) {
                self->leverages_.clear();
                for (const auto& record : records) self->leverages_.push_back(std::make_shared<PXMLeverageDTO>(*record));
            }
            // Left outside the check on self, so the count is settled even when the controller is
            // gone or the request failed.
            group->leave();
        });
    group->enter();
    PXMFrontConfigManager::sharedManager().getResultWithType(
        kLeverageTextType, [weak = core::weakSelf(this), group](const std::optional<nlohmann::ordered_json>& result) {
            const auto self = weak.lock();
            // The text is taken only from an object whose "content" is a string; a result of
            // another shape leaves leverageText_ unchanged.
            if (self && result && result->is_object()) {
                const auto content = result->find("content");
                if (content != result->end() && content->is_string()) self->leverageText_ = content->get<std::string>();
            }
            group->leave();
        });
    group->notify(core::weakCallback(this, [](PXMOpenACTFlowVC& self) {
        dismissPageLoadView(*self.view());
        self.p_setupViews();
    }));
}

void PXMOpenACTFlowVC::p_setupViews() {
    p_setupScrollView();
    // The skip uses both the strip and the step bar, so it may run only after p_setupScrollView()
    // has created the strip.
    core::dispatchAfter(kSkipDelayMs, core::weakCallback(this, [](PXMOpenACTFlowVC& self) { self.skipDoneSteps(); }));
}

void PXMOpenACTFlowVC::p_setupScrollView() {
    const double width = pageWidth();
    const double longer = openFlowLongerScreenSide();
    const double contentHeight = longer - PXMSystemProfile::safeAreaTopAdapter(kOpenFlowContentHeightInset);
    scrollView_ = std::make_shared<ui::ScrollView>();
    scrollView_->setFrame({0, kStripTop, view()->bounds().width(),
                           longer - PXMSystemProfile::safeAreaTopAdapter(kOpenFlowStripHeightInset)});
    // Swiping is off, so a user cannot reach a later step by hand; the strip moves through
    // moveStrip() and the restored offset.
    scrollView_->setScrollEnabled(false);
    scrollView_->setContentSize({width * kSteps, contentHeight});
    view()->addSubview(scrollView_);

    emailView_ = PXMOpenACTFlowEmailVW::init();
    emailView_->block = core::weakCallback(this, [](PXMOpenACTFlowVC& self) { self.advance(); });
    protocolView_ = PXMOpenACTFlowProtocolVW::init();
    protocolView_->block = core::weakCallback(this, [](PXMOpenACTFlowVC& self) { self.advance(); });
    protocolView_->cancelBlock = core::weakCallback(this, [](PXMOpenACTFlowVC& self) { self.p_showQuitAlert(); });
    depositView_ = PXMOpenACTFlowTopUpVW::init();
    // Edge to edge, one page wide and as tall as the content.
    const std::shared_ptr<ui::View> pages[] = {emailView_, protocolView_, depositView_};
    // Each page is pinned to the right edge of the one before it, so the array's order is the
    // order of the steps. kSteps also sets the content width and must not exceed the number of
    // entries in the array.
    for (int index = 0; index < kSteps; ++index) {
        pxm_addChildView(*scrollView_, pages[index]);
        ui::View* previous = index == 0 ? nullptr : pages[index - 1].get();
        pxm_createMasonries(*pages[index], [&](ui::ConstraintMaker& make) {
            if (previous) {
                make.left().equalTo(ui::rightAnchor(*previous));
            } else {
                make.left().equalTo(*scrollView_);
            }
            make.top().equalTo(*scrollView_);
            make.width().equalTo(width);
            make.height().equalTo(contentHeight);
        });
    }
}

void PXMOpenACTFlowVC::skipDoneSteps() {
    const auto& info = PXMMetaTraderACTManager::shardManager().openInfo();
    // While no opening information is held, the email counts as absent and the flow stays on its
    // first page.
    const int skipped = skippedSteps(info ? info->email : std::nullopt, openFlowAgreementsAccepted());
    if (skipped == 0) return;
    // The strip makes one move over all skipped pages, whereas the bar is advanced once for each
    // of them to end on the same step.
    moveStrip(skipped);
    for (int step = 0; step < skipped; ++step) progressView_->next();
}

void PXMOpenACTFlowVC::advance() {
    moveStrip(1);
    progressView_->next();
}

void PXMOpenACTFlowVC::moveStrip(int pages) {
    const ui::Point current = scrollView_->contentOffset();
    // The move is relative to the offset at the moment of the call: with a page width of 390, two
    // pages from 0 lead to 780.
    scrollView_->setContentOffset({current.x + pageWidth() * pages, current.y}, true);
}

void PXMOpenACTFlowVC::p_showQuitAlert() {
    const auto& bonus = PXMBonusInfoManager::sharedManager().bonusInfoModel();
    // When no bonus record is held, or leavingAsks() says no, the page is popped at once without
    // asking.
    if (bonus && leavingAsks(bonus->openAccountCashBonus, bonus->totalWelcomeBonus)) {
        PXMBaseAlertSTVW::create<PXMOpenACTFlowQuitAT>()->showAlertViewStyleOnParentController(
            std::static_pointer_cast<ui::ViewController>(shared_from_this()));
        return;
    }
    if (const auto navigation = navigationController()) navigation->popViewController(true);
}

void PXMOpenACTFlowVC::p_openAcccount() {
    std::optional<std::string> leverage;
    // The first record marked as current supplies the leverage. If there is none, for example
    // after a failed load, the request is made with an absent leverage.
    const auto current = std::find_if(leverages_.begin(), leverages_.end(),
                                      [](const std::shared_ptr<PXMLeverageDTO>& record) { return record->current; });
    if (current != leverages_.end()) leverage = (*current)->proportion;
    showHUDLoading(*view());
    PXMMetaTraderACTManager::shardManager().openMTAccountWithLiveStatus(
        true, leverage, core::weakCallback(this, [](PXMOpenACTFlowVC& self, const PXMResponseResult& result) {
            self.openAnswered(result.responseCode(), result.responseMessage());
        }));
}

void PXMOpenACTFlowVC::openAnswered(int64_t code, const std::optional<std::string>& message) {
    // Ends the loading display begun in p_openAcccount() before the outcomes part, so it is
    // removed for each of them.
    dismissHUDLoading(*view());
    // Fetched before any pop, while this controller is still on the stack, and held weakly because
    // the review sheet's callback may run much later.
    const std::weak_ptr<ui::NavigationController> navigation = navigationController();
    if (code == PXMResponseResult::kCodeSuccess) {
        if (const auto stack = navigation.lock()) stack->popToRootViewController(true);
        sdk::FacebookEvents::shared().logEvent(sdk::kAppEventNameAchievedLevel, nlohmann::ordered_json::object());
        // Once the stack is back at its root, the opening bonus is named.
        core::dispatchAfter(PXMOpenACTFlowSuccessAT::kPopToRootDelayMs, [] {
            if (!PXMOpenACTFlowSuccessAT::hasOpeningBonus()) return;
            // This block captures nothing from the controller, which has been popped by now. The
            // alert's parent is therefore looked up when the block runs, not when it is scheduled.
            PXMBaseAlertSTVW::create<PXMOpenACTFlowSuccessAT>()->showAlertViewStyleOnParentController(
                CommonKit::currentViewController());
        });
        return;
    }
    if (code == kCodeAccountInReview) {
        // An account in review is no error to retry: the sheet is shown and its callback leads
        // back to the root page.
        PXMMetaTraderACTManager::showOpenLiveReviewSheet([navigation] {
            if (const auto stack = navigation.lock()) stack->popToRootViewController(true);
        });
        return;
    }
    // For any other code the page stays where it is, so the user can try again; an absent message
    // is passed on as an empty text.
    showHUDMessage(*view(), message.value_or(""));
}
