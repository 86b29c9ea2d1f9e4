/*
 * Drives the invite page through taps against the test broker and judges the result by request
 * counts and by which screen ends up on top of it or presented over it. The fixture pushes the
 * page and hands it over once it is built and its load view has gone. Opening the page already
 * causes requests, so tests take a count before an action and compare it afterwards, or count from
 * the first load. A broker answer meant for that first load has to be set before openInviter is
 * called.
 */
#include "support/SignedInAppTest.h"

#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Other/Account/VC/PXMOpenACTFlowVC.h"
#include "Business/Other/Invite/VC/PXMEnticeVC.h"
#include "Business/Other/Invite/VW/invite/PXMEnticeBottomVW.h"
#include "Business/Other/Invite/VW/invite/PXMEnticeItemVW.h"
#include "Business/Other/Invite/VW/progress/PXMEnticeProgressVW.h"
#include "Business/Other/Invite/VW/invite/PXMEnticeVW.h"
#include "Business/Other/Invite/VW/invitee/PXMEnticeeInputVW.h"
#include "Business/Other/Share/VC/PXMPosterDisplayViewController.h"
#include "Info/BundleEx.h"
#include "Util/CommonKit.h"
#include "support/TestBrokerAccountCards.h"
#include "support/TestBrokerAccountDeletion.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Asked for when the page loads, and again by a share tap while the page still has no data model.
constexpr const char* kInviterPageDataPath = "/activity/invite/inviterData";
// Asked for on the way to the poster gallery but not for the code view, so an unchanged count
// shows that no gallery share began.
constexpr const char* kInviterPageBonusPath = "/activity/welcome/bonusInfo";
// A request here is the first sign that a tap went to the live-account opening instead of to
// sharing.
constexpr const char* kInviterPageOpenInfoPath = "/trade/account/open/info";
constexpr const char* kInviterPageQrTitle = "Scan to join me";

// The inviter's page pushed as the router pushes it, against the broker.
class InviterPageIntegrationTest : public SignedInAppTest {
protected:
    // The language is fixed because some checks compare English literals, such as the title over
    // the code.
    void SetUp() override {
        SignedInAppTest::SetUp();
        BundleEx::setLanguage("en");
    }
    // A gallery may still be presented over the page, so it is dismissed before the stack is
    // popped. Both go without animation, and the drain then runs what they queued before the base
    // fixture takes the app down.
    void TearDown() override {
        if (const auto navigation = CommonKit::currentNavigationViewController()) {
            navigation->dismissViewController(false);
            navigation->popToRootViewController(false);
        }
        core::RunLoop::main().drain();
        BundleEx::setLanguage(std::nullopt);
        SignedInAppTest::TearDown();
    }
    // Returns null when there is no navigation stack. ASSERT macros cannot be used in a function
    // that returns a value, so the failure is recorded with EXPECT and callers must assert on the
    // result before using it.
    std::shared_ptr<PXMEnticeVC> openInviter() {
        navigation_ = CommonKit::currentNavigationViewController();
        EXPECT_TRUE(navigation_);
        if (!navigation_) return nullptr;
        auto page = std::make_shared<PXMEnticeVC>();
        page->setHidesBottomBarWhenPushed(true);
        navigation_->pushViewController(page, false);
        // The checks run left to right: inviteView may still be null on the first polls, so it is
        // tested before isBuilt is called on it. The last part waits for the load view to go,
        // which happens after a failed load too.
        waitFor([&] { return page->inviteView() && page->inviteView()->isBuilt() && !pageLoadView(*page->view()); });
        advance(500);
        // Taps are aimed at laid-out controls, so the layout is brought up to date before a test
        // gets the page.
        ui::Application::shared().keyWindow()->layoutIfNeeded();
        return page;
    }
    // Made anew on each call from the window that is key at that moment, so no driver is kept
    // across a change of window.
    static ui::EventDriver driver() { return ui::EventDriver(ui::Application::shared().keyWindow()->touchDispatcher()); }

    // Null until openInviter has run; the gate test reads its top controller to see what was
    // pushed.
    std::shared_ptr<ui::NavigationController> navigation_;
};

// The first two values lead a live account to the gallery, while code leads it to the view with
// the code to scan.
enum class InviterPageButton { shareBar, navigationShare, code };

struct InviterPageGate {
    const char* name;
    const char* email;  // nullptr: the sample user
    // The status the user is expected to have after signing in. The test asserts it before opening
    // the page, so a changed sample account fails there and not at a later, less telling check.
    int64_t status;
    InviterPageButton button;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// InviterPageGate. Without it a failing case would be printed as raw bytes.
void PrintTo(const InviterPageGate& gate, std::ostream* os) { *os << gate.name; }

// Whichever of the three buttons is tapped, only a live account shares;
// without one the live-account opening starts and nothing is asked for.
class InviterPageGateTest : public InviterPageIntegrationTest,
                            public ::testing::WithParamInterface<InviterPageGate> {};

TEST_P(InviterPageGateTest, OnlyALiveAccountShares) {
    const InviterPageGate& gate = GetParam();
    signIn(gate.email ? broker().users().userIdFor(gate.email) : std::string(TestBrokerUsers::kSampleUserId));
    ASSERT_EQ(PXMMetaTraderACTManager::shardManager().status(), gate.status);
    const auto page = openInviter();
    ASSERT_TRUE(page);
    // Both counts are taken after the page has settled and before the tap, so later differences
    // belong to the tap alone.
    const int openings = requestsTo(kInviterPageOpenInfoPath);
    const int bonuses = requestsTo(kInviterPageBonusPath);
    const ui::Button& target = gate.button == InviterPageButton::shareBar          ? *page->shareButton()->shareButton()
                               : gate.button == InviterPageButton::navigationShare ? *page->navigationShareButton()
                                                                                   : *page->shareButton()->codeButton();
    ASSERT_TRUE(driver().tap(target));
    if (gate.status != PXMMetaTraderACTManager::kStatusLive) {
        // The request goes out before the new screen is pushed, so the two are waited for in that
        // order. The cast below then tells the opening flow from some other screen.
        waitFor([&] { return requestsTo(kInviterPageOpenInfoPath) > openings; });
        waitFor([&] { return navigation_->topViewController() != page; });
        EXPECT_TRUE(std::dynamic_pointer_cast<PXMOpenACTFlowVC>(navigation_->topViewController()))
            << "the live-account opening comes over the page";
        EXPECT_EQ(requestsTo(kInviterPageBonusPath), bonuses) << "nothing is shared";
        EXPECT_FALSE(page->presentedViewController());
    } else if (gate.button == InviterPageButton::code) {
        // The code view needs neither the opening info nor the welcome bonus, so both counts must
        // stand still.
        waitFor([] { return isShown(kInviterPageQrTitle); });
        EXPECT_EQ(requestsTo(kInviterPageOpenInfoPath), openings);
        EXPECT_EQ(requestsTo(kInviterPageBonusPath), bonuses);
    } else {
        waitFor([&] { return page->presentedViewController() != nullptr; });
        EXPECT_GT(requestsTo(kInviterPageBonusPath), bonuses) << "the gallery opens after the welcome bonus";
        const auto gallery = std::dynamic_pointer_cast<PXMPosterDisplayViewController>(page->presentedViewController());
        ASSERT_TRUE(gallery);
        // The gallery has to carry the address the page already loaded; an empty or different one
        // would send out a wrong link.
        EXPECT_EQ(gallery->inviteAddress, page->dataModel()->inviteAddress);
        EXPECT_EQ(requestsTo(kInviterPageOpenInfoPath), openings);
    }
}

// Three account statuses times three buttons give nine cases. The names become part of the test
// names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    StatusesAndButtons, InviterPageGateTest,
    ::testing::Values(
        InviterPageGate{"NoAccountShareBar", TestBrokerAccountCards::kNoAccountEmail, PXMMetaTraderACTManager::kStatusNone,
                        InviterPageButton::shareBar},
        InviterPageGate{"NoAccountNavigationShare", TestBrokerAccountCards::kNoAccountEmail,
                        PXMMetaTraderACTManager::kStatusNone, InviterPageButton::navigationShare},
        InviterPageGate{"NoAccountCode", TestBrokerAccountCards::kNoAccountEmail, PXMMetaTraderACTManager::kStatusNone,
                        InviterPageButton::code},
        InviterPageGate{"DemoShareBar", TestBrokerAccountDeletion::kDemoOnlyEmail,
                        PXMMetaTraderACTManager::kStatusDemoOnly, InviterPageButton::shareBar},
        InviterPageGate{"DemoNavigationShare", TestBrokerAccountDeletion::kDemoOnlyEmail,
                        PXMMetaTraderACTManager::kStatusDemoOnly, InviterPageButton::navigationShare},
        InviterPageGate{"DemoCode", TestBrokerAccountDeletion::kDemoOnlyEmail, PXMMetaTraderACTManager::kStatusDemoOnly,
                        InviterPageButton::code},
        InviterPageGate{"LiveShareBar", nullptr, PXMMetaTraderACTManager::kStatusLive, InviterPageButton::shareBar},
        InviterPageGate{"LiveNavigationShare", nullptr, PXMMetaTraderACTManager::kStatusLive,
                        InviterPageButton::navigationShare},
        InviterPageGate{"LiveCode", nullptr, PXMMetaTraderACTManager::kStatusLive, InviterPageButton::code}),
    [](const ::testing::TestParamInfo<InviterPageGate>& info) { return std::string(info.param.name); });

TEST_F(InviterPageIntegrationTest, WithoutALinkTheShareAsksAgainAndShowsTheAnswerInsteadOfAnEmptyPoster) {
    signIn(TestBrokerUsers::kSampleUserId);
    // The usual handler is taken before it is replaced, since the second half of the test puts it
    // back.
    const TestBroker::Handler inviterData = broker().handler("GET", kInviterPageDataPath);
    broker().on("GET", kInviterPageDataPath, [](const TestBrokerRequest&) { return TestBroker::envelope(500, "Busy, try later"); });
    const auto page = openInviter();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->dataModel());
    EXPECT_EQ(page->inviteView()->progressView()->valueLabel()->text(), "--");

    const int bonuses = requestsTo(kInviterPageBonusPath);
    ASSERT_TRUE(driver().tap(*page->shareButton()->shareButton()));
    // The first request came from opening the page and the second from this tap. The exact count
    // also catches a tap that asks twice.
    waitFor([] { return requestsTo(kInviterPageDataPath) == 2; });
    waitFor([] { return isShown("Busy, try later"); });
    EXPECT_FALSE(page->presentedViewController()) << "no poster goes out without a link";
    EXPECT_EQ(requestsTo(kInviterPageBonusPath), bonuses);
    advance(2'500);

    // From here the broker answers properly, and the next tap has to recover on the same page
    // without reopening it.
    broker().on("GET", kInviterPageDataPath, inviterData);
    ASSERT_TRUE(driver().tap(*page->shareButton()->codeButton()));
    waitFor([] { return isShown(kInviterPageQrTitle); });
    // One request from opening, one from the failed share and one from this tap make three.
    EXPECT_EQ(requestsTo(kInviterPageDataPath), 3) << "asked once more, then shown";
    ASSERT_TRUE(page->dataModel());
    EXPECT_FALSE(page->dataModel()->inviteAddress.empty());
}

// The notification is posted by hand, with no code entered, so the test covers just the page's
// reaction to it.
TEST_F(InviterPageIntegrationTest, AnAcceptedCodeMarksTheOpenPageBoundWithoutAnotherRequest) {
    signIn(TestBrokerUsers::kSampleUserId);
    const auto page = openInviter();
    ASSERT_TRUE(page);
    // The same label object is read before and after the notification, so the page has to change
    // its text in place.
    const auto& value = *page->inviteView()->inviteeView()->valueLabel();
    EXPECT_EQ(value.text(), BundleEx::localized("Invite_Friends_Cash_Bind"));
    const int loads = requestsTo(kInviterPageDataPath);
    core::NotificationCenter::defaultCenter().post(PXMEnticeeInputVW::kInviterBindStatusUpdateNotification);
    // Lets work queued by the notification run, so that a request started by it would be counted
    // below.
    core::RunLoop::main().drain();
    EXPECT_EQ(value.text(), BundleEx::localized("Invite_Friends_Cash_Binded"));
    EXPECT_EQ(requestsTo(kInviterPageDataPath), loads);
}

}  // namespace
