/*
 * Checks the header of the Me tab for a signed-in user: which badges the current account brings
 * and where they stand, the gradient behind the VIP badge, and the dot that marks an unseen agent.
 * The user and the accounts are set in shared managers, and the header takes up an account change
 * once advance(0) has run. Frames are read only after layOut(). What a user has seen is kept in
 * the user defaults under a key that ends in the user's id, so the fixture removes those keys
 * again.
 */
#include "Business/User/Agent/DTO/PXMUserAgentInfoDTO.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Me/VW/PXMUserInfoVW.h"
#include "Business/User/Me/VW/PXMUserInfoVipVW.h"
#include "Extension/NSString+Common.h"
#include "Info/BundleEx.h"
#include "core/UserDefaults.h"
#include "support/ManualClockTest.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"
#include "support/PXMUserManagerTestAccess.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/kit/DotBadge.h"
#include "ui/view/GradientLayer.h"
#include "ui/view/Layer.h"
#include "ui/window/Screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Service = PXMMetaTraderACTManagerTestAccess;

// The Me tab's header for a signed-in user whose record and accounts the
// test sets, laid out as the page lays it out.
class PXMUserInfoVWTest : public ManualClockTest {
protected:
    void SetUp() override {
        ManualClockTest::SetUp();
        ui::Screen::main().restoreDefaults();
        BundleEx::setLanguage("en");
        // The session token and the user are in place before the header is created, so it starts
        // out signed in.
        PXMUserManager::sharedManager().updateToken("session");
        setUser("7", false);
        header = PXMUserInfoVW::create();
    }
    void TearDown() override {
        // Covers both users that the tests sign in. A key left behind would make an agent count as
        // seen in the next run, and the dot would stay hidden.
        for (const char* id : {"7", "8"}) {
            core::UserDefaults::standard().removeObjectForKey(std::string(PXMUserInfoVW::kUserAgentIdKey) + "_" + id);
        }
        Service::setAccounts(std::nullopt, std::nullopt);
        PXMUserManager::sharedManager().logout();
        // Runs what the account reset and the logout have made due, without moving the clock on,
        // while the header is still there.
        advance(0);
        BundleEx::setLanguage(std::nullopt);
        header.reset();
        ManualClockTest::TearDown();
    }
    static void setUser(const std::string& id, bool vip) {
        auto user = std::make_shared<PXMUserDTO>();
        user->userId = id;
        user->nickname = "Trader " + id;
        user->vip = vip;
        PXMUserManagerTestAccess::setUser(user);
    }
    // An account that differs from the helper's standard one only in its tag, the text shown on
    // the trust badge. An empty tag stands for an account without a label.
    static Service::Account tagged(std::string tag) {
        auto live = Service::account("L-1");
        live.tag = std::move(tag);
        return live;
    }
    static PXMUserAgentInfoDTO agent(const char* id) {
        PXMUserAgentInfoDTO record;
        record.agentId = id;
        return record;
    }
    void layOut() const {
        // layoutIfNeeded() does nothing on a view that isn't marked, so the mark makes each call a
        // real layout pass.
        header->setNeedsLayout();
        header->layoutIfNeeded();
    }

    std::shared_ptr<PXMUserInfoVW> header;
};

TEST_F(PXMUserInfoVWTest, AnAccountLabelBringsTheTrustBadgeWithTheShortVipBesideIt) {
    Service::setAccounts(tagged("trusted"), std::nullopt);
    advance(0);
    layOut();
    ASSERT_FALSE(header->trustView()->isHidden());
    EXPECT_EQ(header->trustView()->titleLabel()->text(), "trusted");
    EXPECT_EQ(header->vipView()->titleLabel()->text(), "VIP");
    // The short title leaves room for both badges in one line, with 4 points between them.
    EXPECT_DOUBLE_EQ(header->vipView()->frame().minX(), header->trustView()->frame().maxX() + 4);

    // The account switches to one without a label.
    Service::setAccounts(tagged(""), std::nullopt);
    advance(0);
    layOut();
    EXPECT_TRUE(header->trustView()->isHidden());
    EXPECT_EQ(header->vipView()->titleLabel()->text(), BundleEx::localized("Vip_Deposit_Enjoy") + ">");
    // With the trust badge hidden, the VIP badge moves to the left edge of the name and takes its
    // long title back, so no gap remains where the other badge was.
    EXPECT_DOUBLE_EQ(header->vipView()->frame().minX(), header->nameLabel()->frame().minX());
}

TEST_F(PXMUserInfoVWTest, EachLayoutLeavesOneGradientBehindTheBadge) {
    // Several passes are needed to see the difference: a layout that added a gradient each time
    // would end with three.
    for (int pass = 0; pass < 3; ++pass) layOut();
    int gradients = 0;
    for (const auto& layer : header->vipView()->layer()->sublayers()) {
        gradients += std::dynamic_pointer_cast<ui::GradientLayer>(layer) ? 1 : 0;
    }
    EXPECT_EQ(gradients, 1);
    // Sublayers are drawn from first to last, so the first one lies behind the others.
    const auto& back = header->vipView()->layer()->sublayers().front();
    EXPECT_EQ(back.get(), header->vipView()->gradientLayer().get()) << "behind the content";
}

TEST_F(PXMUserInfoVWTest, TheAgentDotMarksAnAgentNewToThisUser) {
    header->setUserAgentInfo(agent("A-1"));
    EXPECT_FALSE(header->serviceButton()->isHidden());
    EXPECT_TRUE(header->serviceDot()->isShown()) << "nothing seen yet";
    // From this tap on, A-1 counts as seen for user 7. Setting A-1 again therefore shows no dot,
    // while A-2 does.
    header->serviceButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_FALSE(header->serviceDot()->isShown());
    header->setUserAgentInfo(agent("A-1"));
    EXPECT_FALSE(header->serviceDot()->isShown()) << "the same agent again";
    header->setUserAgentInfo(agent("A-2"));
    EXPECT_TRUE(header->serviceDot()->isShown()) << "a new agent";

    // The next user on this device has not seen the first user's agent.
    setUser("8", false);
    header->setUserAgentInfo(agent("A-1"));
    EXPECT_TRUE(header->serviceDot()->isShown());
    header->setUserAgentInfo(std::nullopt);
    EXPECT_TRUE(header->serviceButton()->isHidden());
}

}  // namespace
