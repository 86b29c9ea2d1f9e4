/*
 * Opens the invitee page and follows it from entering an inviter's code to the bound state, then
 * through coupon claims for a live and a demo-only account. The page's state is read from its
 * table: the header is an input view until a code binds and a display view afterwards, and the
 * footer is the coupon card. Each test signs in before opening the page, since the account decides
 * what is shown and what a tap does. Requests are counted at the broker to tell one answered
 * action from the next.
 */
#include "support/SignedInAppTest.h"
#include "src_ui/ShownTexts.h"

#include "Business/Other/Invite/VC/PXMEnticeeVC.h"
#include "Business/Other/Invite/VW/invitee/PXMEnticeeCouponsCL.h"
#include "Business/Other/Invite/VW/invitee/PXMEnticeeCouponsVW.h"
#include "Business/Other/Invite/VW/invitee/PXMEnticeeDisplayVW.h"
#include "Business/Other/Invite/VW/invitee/PXMEnticeeInputVW.h"
#include "Info/BundleEx.h"
#include "Util/CommonKit.h"
#include "support/TestBrokerAccountDeletion.h"
#include "support/TestBrokerInvite.h"
#include "support/TestBrokerInvitee.h"
#include "ui/collection/CollectionView.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/TextField.h"
#include "ui/table/TableView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr const char* kInviteeBindPath = "/activity/invite/bindInviter";
constexpr const char* kInviteeBindInfoPath = "/activity/invite/bindInfo";
constexpr const char* kInviteeClaimPath = "/redpackage/get";
constexpr const char* kInviteeOpenInfoPath = "/trade/account/open/info";
constexpr const char* kInviteeUnknownCode = "This invitation code does not exist";
// The waiting helper looks for this text to vanish, so it has to match what the indicator shows.
constexpr const char* kInviteeLoading = "Loading...";

// The invitee page pushed as the inviter's page pushes it, against the broker.
class InviteePageIntegrationTest : public SignedInAppTest {
protected:
    void SetUp() override {
        SignedInAppTest::SetUp();
        // Set after the base set-up and before any page is built, so that shown texts can be
        // compared with English literals such as "0 days".
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        // Undoes the test in reverse: the page is popped first, the drain runs work still queued
        // on the main loop, and the language override is removed so that it does not reach other
        // tests. The base is torn down last.
        if (const auto navigation = CommonKit::currentNavigationViewController()) {
            navigation->popToRootViewController(false);
        }
        core::RunLoop::main().drain();
        BundleEx::setLanguage(std::nullopt);
        SignedInAppTest::TearDown();
    }
    std::shared_ptr<PXMEnticeeVC> openInvitee() {
        const auto navigation = CommonKit::currentNavigationViewController();
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded here and null returned for the caller to assert on.
        EXPECT_TRUE(navigation);
        if (!navigation) return nullptr;
        auto page = std::make_shared<PXMEnticeeVC>();
        page->setHidesBottomBarWhenPushed(true);
        navigation->pushViewController(page, false);
        waitUntilLoaded(*page);
        return page;
    }
    // Waits until a load has built the page's header.
    void waitUntilLoaded(PXMEnticeeVC& page) {
        // The header exists once a load has been answered. Time then moves on and the window is
        // laid out, so that views have their final frames before taps and visibility checks.
        waitFor([&] { return page.tableView()->tableHeaderView() != nullptr; });
        advance(500);
        window().layoutIfNeeded();
    }
    static ui::Window& window() { return *ui::Application::shared().keyWindow(); }
    static ui::EventDriver driver() { return ui::EventDriver(window().touchDispatcher()); }
    static std::shared_ptr<PXMEnticeeInputVW> entry(PXMEnticeeVC& page) {
        // Null when the header is another kind of view, so a non-null result also tells that the
        // user is not bound yet.
        return std::dynamic_pointer_cast<PXMEnticeeInputVW>(page.tableView()->tableHeaderView());
    }
    static std::shared_ptr<PXMEnticeeCouponsVW> coupons(PXMEnticeeVC& page) {
        return std::dynamic_pointer_cast<PXMEnticeeCouponsVW>(page.tableView()->tableFooterView());
    }
    // Taps submit and waits for the binding's answer.
    void submit(PXMEnticeeInputVW& input) {
        // Counted before the tap, because the request may reach the broker during it. The
        // assertion on the tap leaves only this helper; the calling test goes on.
        const int before = requestsTo(kInviteeBindPath);
        ASSERT_TRUE(driver().tap(*input.submitButton()));
        waitFor([&] { return requestsTo(kInviteeBindPath) == before + 1; });
        waitUntilAnswered();
    }
    // Waits until the loading indicator of a request has gone with its answer.
    void waitUntilAnswered() {
        // Meant to be called once the broker has the request. An indicator that has not appeared
        // yet would look the same as one that has gone.
        waitFor([] { return !isShown(kInviteeLoading); });
        core::RunLoop::main().drain();
        window().layoutIfNeeded();
    }
    void type(PXMEnticeeInputVW& input, const std::string& text) {
        // The tap gives the field the focus that the typed text goes to.
        ASSERT_TRUE(driver().tap(*input.inputField()));
        ASSERT_TRUE(driver().typeText(text));
    }
    // The tile of the coupon at index, scrolled into the grid's view.
    static std::shared_ptr<PXMEnticeeCouponsCL> tile(PXMEnticeeCouponsVW& card, int index) {
        card.collection()->layoutIfNeeded();
        return std::dynamic_pointer_cast<PXMEnticeeCouponsCL>(card.collection()->cellForItemAtIndexPath({0, index}));
    }
};

TEST_F(InviteePageIntegrationTest, ACodeIsRefusedWithTheServersMessageUntilAnotherUsersCodeBindsAndRebuildsThePage) {
    signIn(TestBrokerUsers::kSampleUserId);
    const auto page = openInvitee();
    ASSERT_TRUE(page);
    // Kept so that its identity can be compared later: the same view after a refusal means the
    // page was not rebuilt.
    auto input = entry(*page);
    ASSERT_TRUE(input) << "an unbound user is asked for the inviter's code";
    ASSERT_TRUE(coupons(*page));
    EXPECT_FALSE(coupons(*page)->isBind());

    // The untouched field is empty and submit still works, whereas further down a field emptied by
    // editing disables it. The button follows edits, not the initial text.
    submit(*input);
    EXPECT_EQ(broker().lastRequest(kInviteeBindPath)->parameter("inviteCode"), "") << "an empty field is sent as it is";
    EXPECT_TRUE(showsWhole(kInviteeUnknownCode));
    // Both refusals show the same text, so the first message needs time to go; still on screen, it
    // would satisfy the next check.
    advance(2'500);

    // The spaces and small letters are deliberate: they arrive unchanged, so the page neither
    // trims nor changes case.
    type(*input, " vx10002 ");
    submit(*input);
    EXPECT_EQ(broker().lastRequest(kInviteeBindPath)->parameter("inviteCode"), " vx10002 ") << "sent as typed";
    EXPECT_TRUE(showsWhole(kInviteeUnknownCode));
    EXPECT_EQ(input->inputField()->text(), " vx10002 ") << "a refused code stays in the field";
    EXPECT_EQ(entry(*page), input) << "a refusal leaves the page as it was";
    advance(2'500);

    ASSERT_TRUE(driver().tap(*input->inputField()));
    // The text is plain ASCII, so its size in bytes equals the number of deletions: 9 for "
    // vx10002 ".
    ASSERT_TRUE(driver().deleteBackward(static_cast<int>(input->inputField()->text().size())));
    EXPECT_FALSE(input->submitButton()->isEnabled()) << "an emptied field disables submit";
    type(*input, TestBrokerInvite::inviteCodeOf(TestBrokerUsers::kOtherUserId));
    EXPECT_TRUE(input->submitButton()->isEnabled());
    // Taken before the submit, since an accepted code triggers the reload by itself; afterwards
    // exactly one more load is expected.
    const int bindInfoLoads = requestsTo(kInviteeBindInfoPath);
    submit(*input);
    // The change of the header's type shows that the reload is complete; the end of the binding
    // request alone would be too early.
    waitFor([&] {
        return std::dynamic_pointer_cast<PXMEnticeeDisplayVW>(page->tableView()->tableHeaderView()) != nullptr;
    });
    EXPECT_EQ(requestsTo(kInviteeBindInfoPath), bindInfoLoads + 1) << "the accepted code reloads the page";
    window().layoutIfNeeded();
    const std::string nickname = broker().users().nicknameOf(TestBrokerUsers::kOtherUserId);
    EXPECT_TRUE(showsWhole(nickname));
    EXPECT_TRUE(showsWhole("0 days"));
    ASSERT_TRUE(coupons(*page));
    EXPECT_TRUE(coupons(*page)->isBind()) << "the coupon card is rebuilt bound";
}

TEST_F(InviteePageIntegrationTest, ALiveAccountClaimsInPlaceAFailedClaimStaysClaimable) {
    signIn(TestBrokerUsers::kSampleUserId);
    const auto page = openInvitee();
    ASSERT_TRUE(page);
    auto card = coupons(*page);
    ASSERT_TRUE(card);
    // Covers the indexes used below, where the tile at index 1 is the claimable one.
    ASSERT_EQ(card->datas().size(), static_cast<std::size_t>(TestBrokerInvitee::kPackageCount));
    const auto claimable = tile(*card, 1);
    ASSERT_TRUE(claimable);
    EXPECT_EQ(claimable->button()->currentTitle(), BundleEx::localized("Coupons_Status_Receive"));

    // The broker's own handler is saved before being replaced, so that the second claim can run
    // against the real logic again.
    const TestBroker::Handler claims = broker().handler("POST", kInviteeClaimPath);
    broker().on("POST", kInviteeClaimPath, [](const TestBrokerRequest&) { return TestBroker::envelope(1001, "busy"); });
    claimable->actionBtnTapped();
    // Absolute counts work here because this test sends no claim before: the failed one is the
    // first, the retry the second.
    waitFor([] { return requestsTo(kInviteeClaimPath) == 1; });
    waitUntilAnswered();
    EXPECT_EQ(card->datas()[1]->status, "CAN_RECEIVE") << "a failed claim stays claimable";
    // The tile is fetched again, since the grid may have rebuilt it after the answer.
    EXPECT_TRUE(tile(*card, 1)->button()->isEnabled());
    EXPECT_TRUE(isShown("busy")) << "the refusal is told";

    broker().on("POST", kInviteeClaimPath, claims);
    tile(*card, 1)->actionBtnTapped();
    waitFor([] { return requestsTo(kInviteeClaimPath) == 2; });
    waitUntilAnswered();
    EXPECT_EQ(broker().lastRequest(kInviteeClaimPath)->parameter("id"), TestBrokerInvitee::kClaimableId);
    // Read through the same card as before the claim: the one entry changes in place, without the
    // page being loaded anew.
    EXPECT_EQ(card->datas()[1]->status, "RECEIVED");
    const auto received = tile(*card, 1);
    EXPECT_EQ(received->button()->currentTitle(), BundleEx::localized("Coupons_Status_Received"));
    EXPECT_FALSE(received->button()->isEnabled());
    // The starting states by index. Index 1 is skipped in the loop because it went from
    // CAN_RECEIVE to RECEIVED; the array needs an entry for each package.
    const char* others[] = {"INIT", "CAN_RECEIVE", "RECEIVED", "TIMEOUT", "INCOMPLETE", "TO_USE"};
    for (int index = 0; index < TestBrokerInvitee::kPackageCount; ++index) {
        if (index != 1) EXPECT_EQ(card->datas()[index]->status, others[index]) << "the other tiles keep their states";
    }
}

TEST_F(InviteePageIntegrationTest, ADemoAccountStartsTheLiveOpeningAndSendsNoClaim) {
    signIn(broker().users().userIdFor(TestBrokerAccountDeletion::kDemoOnlyEmail));
    // Makes sure the account really is demo-only; with a live one the same tap would send a claim.
    ASSERT_EQ(PXMMetaTraderACTManager::shardManager().status(), PXMMetaTraderACTManager::kStatusDemoOnly);
    const auto page = openInvitee();
    ASSERT_TRUE(page);
    const auto card = coupons(*page);
    ASSERT_TRUE(card);
    // The page may have asked for this before the tap, so the test waits for any increase over the
    // count, not for a fixed number.
    const int openings = requestsTo(kInviteeOpenInfoPath);
    tile(*card, 1)->actionBtnTapped();
    waitFor([&] { return requestsTo(kInviteeOpenInfoPath) > openings; });
    // Checked after the opening request has arrived, when the tap has taken its other path. The
    // coupon stays claimable.
    EXPECT_EQ(requestsTo(kInviteeClaimPath), 0);
    EXPECT_EQ(card->datas()[1]->status, "CAN_RECEIVE");
}

}  // namespace
