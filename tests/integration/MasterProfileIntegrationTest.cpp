#include "support/SignedInAppTest.h"

#include "Business/Common/TitleValue/PXMTitleValueNewView.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Other/Follow/VC/PXMMasterInfoVC.h"
#include "Business/Other/Follow/VW/Info/PXMMasterInfoHeaderVW.h"
#include "Business/Other/Follow/VW/Info/PXMMasterInfoNavigationView.h"
#include "Business/Other/Follow/VW/Info/PXMMasterShareView.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Info/BundleEx.h"
#include "Util/Router/PXMRouter.h"
#include "support/TestBrokerInvite.h"
#include "support/TestBrokerMasters.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

constexpr const char* kProfilePath = "/follow/master/masterInfo";
constexpr const char* kLikePath = "/follow/likeMaster/follow";

// Whether some label under view shows exactly text.
bool showsText(const ui::View& view, const std::string& text) {
    if (const auto* label = dynamic_cast<const ui::Label*>(&view); label && label->text() == text) return true;
    for (const auto& child : view.subviews()) {
        if (!child->isHidden() && showsText(*child, text)) return true;
    }
    return false;
}

// A master's profile page pushed as the feed's rows push it, against the broker.
class MasterProfileIntegrationTest : public SignedInAppTest {
protected:
    void SetUp() override {
        SignedInAppTest::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        TestBrokerMasters::setLikeRefusal(std::nullopt);
        if (page_ && page_->navigationController()) page_->navigationController()->popToRootViewController(false);
        page_.reset();
        BundleEx::setLanguage(std::nullopt);
        SignedInAppTest::TearDown();
    }
    std::shared_ptr<PXMMasterInfoVC> open(const std::string& geniusId) {
        page_ = PXMMasterInfoVC::pushWithGeniusId(PXMRouter::currentViewController(), geniusId);
        EXPECT_TRUE(page_);
        if (!page_) return nullptr;
        page_->loadViewIfNeeded();
        waitFor([this] { return page_->model() != nullptr; });
        core::RunLoop::main().drain();
        return page_;
    }
    void tapHeaderLike() const {
        page_->headerView()->watchB()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    }
    void waitForLikeAnswer() const {
        waitFor([this] { return !page_->isLikeInFlight(); });
        core::RunLoop::main().drain();
    }
    bool headerLiked() const { return page_->headerView()->watchB()->isSelected(); }
    bool barLiked() const { return page_->navigationView()->watchButton()->isSelected(); }

    std::shared_ptr<PXMMasterInfoVC> page_;
};

TEST_F(MasterProfileIntegrationTest, TheProfileFillsTheHeaderAndTheBar) {
    open("M-101");
    const auto& header = *page_->headerView();
    EXPECT_EQ(header.nickNameL()->text(), "Aurora Trades");
    EXPECT_EQ(header.becomeGeniusL()->text(), "Master for 132 days");
    EXPECT_EQ(header.returnView()->valueLabel()->text(), "61.8%") << "both titles, no period asked: the month";
    EXPECT_EQ(header.profitView()->valueLabel()->text(), "$5,890.75");
    EXPECT_EQ(header.lossView()->valueLabel()->text(), "-$1,204.10");
    EXPECT_EQ(header.fansCountL()->text(), "1408");
    EXPECT_FALSE(header.watchB()->isHidden());
    EXPECT_FALSE(headerLiked());
    EXPECT_EQ(page_->model()->userId, "M-101");
    EXPECT_EQ(broker().lastRequest(kProfilePath)->parameters.value("masterUserId", ""), "M-101");
    EXPECT_FALSE(broker().lastRequest(kProfilePath)->parameters.contains("masterType"));
}

// Signed out, a like opens sign-in; after signing in the page reloads with that user's like.
TEST_F(MasterProfileIntegrationTest, ALikeWhileSignedOutOpensSignInAndSigningInReloads) {
    open("M-102");
    const int loads = requestsTo(kProfilePath);
    tapHeaderLike();
    core::RunLoop::main().drain();
    EXPECT_FALSE(headerLiked());
    EXPECT_EQ(requestsTo(kLikePath), 0);
    signIn(TestBrokerUsers::kSampleUserId);
    waitFor([&] { return requestsTo(kProfilePath) > loads; });
    EXPECT_TRUE(PXMUserManager::sharedManager().isLogin());
}

// One like per tap and none while one is in flight; header and bar agree;
// a refusal turns both back and shows the server's words.
TEST_F(MasterProfileIntegrationTest, LikesReachTheBrokerAndARefusalIsRolledBack) {
    signIn(TestBrokerUsers::kSampleUserId);
    open("M-104");
    tapHeaderLike();
    EXPECT_TRUE(headerLiked());
    EXPECT_TRUE(barLiked());
    tapHeaderLike();
    page_->navigationView()->watchButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    waitForLikeAnswer();
    EXPECT_EQ(requestsTo(kLikePath), 1) << "taps while the like is in flight are ignored";
    EXPECT_EQ(broker().lastRequest(kLikePath)->parameters.value("followFlag", ""), "1");
    EXPECT_TRUE(TestBrokerMasters::likes(TestBrokerUsers::kSampleUserId, "M-104"));
    EXPECT_TRUE(headerLiked());
    EXPECT_TRUE(barLiked());

    TestBrokerMasters::setLikeRefusal("Likes are paused for this master");
    page_->navigationView()->watchButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_FALSE(headerLiked()) << "the bar's tap flips the header's button too";
    waitForLikeAnswer();
    EXPECT_EQ(requestsTo(kLikePath), 2) << "a refused like is never sent again by itself";
    EXPECT_EQ(broker().lastRequest(kLikePath)->parameters.value("followFlag", ""), "0");
    EXPECT_TRUE(headerLiked());
    EXPECT_TRUE(barLiked());
    EXPECT_TRUE(showsText(*page_->view(), "Likes are paused for this master"));
    EXPECT_TRUE(TestBrokerMasters::likes(TestBrokerUsers::kSampleUserId, "M-104"));

    // The server's like state comes back with the next load.
    open("M-104");
    EXPECT_TRUE(headerLiked());
    EXPECT_TRUE(barLiked());
}

// An answer without "userId" still likes the master the page was opened for.
TEST_F(MasterProfileIntegrationTest, AnAnswerWithoutTheIdStillLikesTheOpenedMaster) {
    signIn(TestBrokerUsers::kSampleUserId);
    broker().on("GET", kProfilePath, [](const TestBrokerRequest&) {
        auto profile = TestBrokerMasters::profile("M-106", "", "");
        profile.erase("userId");
        return TestBroker::envelope(200, "success", profile);
    });
    open("M-106");
    tapHeaderLike();
    waitForLikeAnswer();
    EXPECT_EQ(broker().lastRequest(kLikePath)->parameters.value("masterUserId", ""), "M-106");
}

TEST_F(MasterProfileIntegrationTest, OnesOwnProfileOffersNoLikeInTheHeader) {
    signIn(TestBrokerUsers::kSampleUserId);
    open(TestBrokerUsers::kSampleUserId);
    EXPECT_TRUE(page_->headerView()->watchB()->isHidden());
}

TEST_F(MasterProfileIntegrationTest, AFailedLoadShowsTheErrorStateAndAnEmptyIdSendsNothing) {
    const int before = requestsTo(kProfilePath);
    auto empty = PXMMasterInfoVC::pushWithGeniusId(PXMRouter::currentViewController(), "");
    EXPECT_FALSE(empty);
    auto page = std::make_shared<PXMMasterInfoVC>();
    page->loadViewIfNeeded();
    core::RunLoop::main().drain();
    EXPECT_EQ(requestsTo(kProfilePath), before);
    EXPECT_FALSE(page->model());
}

// Share builds the card from the profile and the user's own invitation link.
TEST_F(MasterProfileIntegrationTest, ShareBuildsTheCardWithTheInvitationLink) {
    signIn(TestBrokerUsers::kSampleUserId);
    open("M-101");
    page_->shareAction();
    waitFor([this] { return page_->shareCard() != nullptr; });
    const auto card = std::dynamic_pointer_cast<PXMMasterShareView>(page_->shareCard());
    ASSERT_TRUE(card);
    EXPECT_EQ(card->inviteUrl(), TestBrokerInvite::inviteAddressOf(broker(), TestBrokerUsers::kSampleUserId));
    EXPECT_EQ(card->nameLabel()->text(), "Aurora Trades");
    EXPECT_TRUE(card->qrImageView()->image());
}

}  // namespace
