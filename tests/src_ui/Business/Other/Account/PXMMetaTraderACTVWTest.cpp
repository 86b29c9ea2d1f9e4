/*
 * Sets account states through Service and checks which card the container shows, how it sizes
 * itself and when its block reports a new card. The first card is expected as soon as make()
 * returns and is not reported, so a test sets the accounts before calling it. Later changes arrive
 * by calling the container's callbacks directly or by advance(0), which lets the service's own
 * status callback run. The reported list is shared by the whole fixture, so its size counts
 * rebuilds since it was last cleared. The last test follows a reported card into the list header
 * of PXMUserVC.
 */
#include "AccountCardFixture.h"

#include "Business/Other/Account/Card/PXMMetaTraderACTVW.h"
#include "Business/Other/Account/Card/PXMMetaTraderDemoAccountExpiredCard.h"
#include "Business/Other/Account/Card/PXMMetaTraderLiveAccountExpiredCard.h"
#include "Business/Other/Account/Card/PXMMetaTraderNoneACTCDVW.h"
#include "Business/User/VC/PXMUserVC.h"
#include "Business/Base/PXMNAVC.h"
#include "ui/table/TableView.h"

#include <gtest/gtest.h>

#include <typeindex>
#include <vector>

namespace {

using Container = PXMMetaTraderACTVW;

// Compares exact dynamic types: a subclass of an expected card would not match. A null card
// becomes nullopt, so "no card" can stand in the case table like any other result.
std::optional<std::type_index> kindOf(const std::shared_ptr<ui::View>& card) {
    if (!card) return std::nullopt;
    const ui::View& shown = *card;
    return std::type_index(typeid(shown));
}

class PXMMetaTraderACTVWTest : public AccountCardFixture {
protected:
    std::shared_ptr<Container> make() {
        auto container = Container::initWithNavController(nullptr);
        // Null cards are recorded too, so a report that there is no card still adds an entry.
        container->setOnStatusStyleChangeBlock([this](const std::shared_ptr<ui::View>& card) { reported.push_back(card); });
        return container;
    }

    // Shared ownership keeps replaced cards alive, so a later card cannot reuse the address of an
    // earlier one and pass for it.
    std::vector<std::shared_ptr<ui::View>> reported;
};

TEST_F(PXMMetaTraderACTVWTest, ChoosesTheCardByStatusTimeLeftAndTheCurrentAccount) {
    const std::type_index none = typeid(PXMMetaTraderNoneACTCDVW);
    const std::type_index plainDemo = typeid(PXMMetaTraderDemoACTCDVW);
    const std::type_index demoExpiring = typeid(PXMMetaTraderDemoAccountExpiredCard);
    const std::type_index plainLive = typeid(PXMMetaTraderLiveACTCDVW);
    const std::type_index liveExpiring = typeid(PXMMetaTraderLiveAccountExpiredCard);
    struct Case {
        const char* label;
        std::optional<Account> live;
        std::optional<Account> demo;
        std::optional<std::type_index> card;
    };
    // Times are in milliseconds: ten days are 10 × 86,400,000 = 864,000,000, and that exact value
    // still gets the plain card. Zero differs by kind: a demo with 0 is expiring, a live account
    // with 0 has no expiry. A live account in review is judged by the demo's time, so 5 ×
    // 3,600,000 = 18,000,000 left on the demo gives the expiring live card, and without a demo
    // there is no card.
    const Case cases[] = {
        {"no account", std::nullopt, std::nullopt, none},
        {"demo with ten days", std::nullopt, demo(864'000'000), plainDemo},
        {"demo just under ten days", std::nullopt, demo(863'999'999), demoExpiring},
        {"demo expired with time left", std::nullopt, demo(900'000'000, true), demoExpiring},
        {"demo with nothing left", std::nullopt, demo(0), demoExpiring},
        {"demo below zero", std::nullopt, demo(-5), demoExpiring},
        {"live without expiry", live(0), std::nullopt, plainLive},
        {"live with ten days", live(864'000'000), std::nullopt, plainLive},
        {"live just under ten days", live(863'999'999), std::nullopt, liveExpiring},
        {"live with one millisecond", live(1), std::nullopt, liveExpiring},
        {"live below zero", live(-5), std::nullopt, liveExpiring},
        {"live expired", live(0, true), std::nullopt, liveExpiring},
        {"live in review, demo current", live(0, false, true), demo(864'000'000), plainLive},
        {"live in review, demo expiring", live(0, false, true), demo(5 * 3'600'000), liveExpiring},
        {"live in review alone", live(0, false, true), std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Service::setAccounts(c.live, c.demo);
        const auto container = make();
        EXPECT_EQ(kindOf(container->contentView()), c.card);
        if (c.card) {
            EXPECT_EQ(container->frame(), (ui::Rect{{}, container->contentView()->bounds().size}));
            EXPECT_EQ(container->contentView()->superview().get(), container.get());
        } else {
            EXPECT_EQ(container->frame(), ui::Rect{});
        }
        EXPECT_TRUE(reported.empty()) << "the first card is not reported";
        // Lets the callback from setAccounts run while this container still exists, then drops
        // whatever it reported, so the next case starts with an empty list.
        advance(0);
        reported.clear();
    }
}

TEST_F(PXMMetaTraderACTVWTest, RebuildsOnlyWhenStatusIdentityOrDemoSwitchChange) {
    Service::setAccounts(std::nullopt, std::nullopt);
    // Delivers the pending status callback before the container exists, so it cannot add to the
    // counts below.
    advance(0);
    const auto container = make();
    const auto first = container->contentView();

    container->onMTAccountManagerOpenAccountStatusChanged();
    ASSERT_EQ(reported.size(), 1u) << "the demo switch starts off in the container";
    // The account state is unchanged, yet the card must be a new object. Holding the old one in
    // first keeps this pointer comparison meaningful.
    EXPECT_NE(container->contentView(), first);
    EXPECT_EQ(reported.back(), container->contentView());

    container->onMTAccountManagerOpenAccountStatusChanged();
    container->onMTAccountManagerOpenUserInfoChanged();
    EXPECT_EQ(reported.size(), 1u) << "nothing changed";

    Service::setOpenInfoStatus(PXMMetaTraderACTManager::kOpenInfoPendingReview);
    container->onMTAccountManagerOpenUserInfoChanged();
    EXPECT_EQ(reported.size(), 2u) << "identity status";

    setDemoSwitch(false);
    container->onMTAccountManagerOpenAccountStatusChanged();
    ASSERT_EQ(reported.size(), 3u) << "demo switch";
    const auto noDemo = std::dynamic_pointer_cast<PXMMetaTraderNoneACTCDVW>(reported.back());
    ASSERT_NE(noDemo, nullptr);
    EXPECT_EQ(noDemo->demoButton(), nullptr);

    // The container is not called by hand here; the fourth report has to come through the service.
    // The demo switch is still off, which does not keep an existing demo account from getting its
    // card.
    Service::setAccounts(std::nullopt, demo(864'000'000));
    advance(0);
    ASSERT_EQ(reported.size(), 4u) << "the service's status callback";
    EXPECT_EQ(kindOf(reported.back()), std::type_index(typeid(PXMMetaTraderDemoACTCDVW)));
}

TEST_F(PXMMetaTraderACTVWTest, ReportsNoCardForALiveStatusWithoutACurrentAccount) {
    Service::setAccounts(std::nullopt, demo(864'000'000));
    const auto container = make();
    // The demo that gave the first card is gone, so the container must drop that card, report null
    // once and shrink to an empty frame.
    Service::setAccounts(live(0, false, true), std::nullopt);
    advance(0);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported.back(), nullptr);
    EXPECT_EQ(container->contentView(), nullptr);
    EXPECT_EQ(container->frame(), ui::Rect{});
}

TEST_F(PXMMetaTraderACTVWTest, TheMeTabCarriesTheReportedCardAsItsListHeader) {
    PXMUserManager::sharedManager().updateToken("session");
    Service::setAccounts(std::nullopt, std::nullopt);
    advance(0);
    auto screen = std::make_shared<PXMUserVC>();
    auto navigation = std::make_shared<PXMNAVC>();
    navigation->setViewControllers({screen}, false);
    window->setRootViewController(navigation);
    window->layoutIfNeeded();
    ASSERT_NE(screen->tableView(), nullptr);
    EXPECT_EQ(screen->tableView()->tableHeaderView(), screen->mtAccountView());
    EXPECT_NE(std::dynamic_pointer_cast<PXMMetaTraderNoneACTCDVW>(screen->mtAccountView()->contentView()), nullptr);

    Service::setAccounts(live(0), std::nullopt);
    advance(0);
    // The header was the container itself at first. After a report it is the card inside the
    // container, so code that looks for the header must expect both.
    const auto header = screen->tableView()->tableHeaderView();
    EXPECT_NE(std::dynamic_pointer_cast<PXMMetaTraderLiveACTCDVW>(header), nullptr);
    EXPECT_EQ(header, screen->mtAccountView()->contentView());
    // The user manager is shared beyond this test, so the session set at the start is ended here.
    navigation->setViewControllers({}, false);
    PXMUserManager::sharedManager().logout();
}

}  // namespace
