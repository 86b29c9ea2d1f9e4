/*
 * Checks the VIP spread banner: the rule for showing it, the remembered time of closing, and the
 * text with both spreads. The rule is tested on hand-built audience values, each one change away
 * from a user who qualifies, so no banner is needed there. Closing the banner writes a time to the
 * user defaults, and currentAudience reads it back as closedAt. That store is shared between
 * tests, so the fixture removes the key afterwards.
 */
#include "Business/Quotation/VW/detail/PXMMarketDetailVipVW.h"
#include "QuotationRowFixture.h"

#include "core/UserDefaults.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/text/AttributedString.h"

#include <gtest/gtest.h>

namespace {

using Audience = PXMMarketDetailVipVW::Audience;

// A user who passes the rule. The time is fixed so that the age of a closing can be exact to the
// second; VIP, trial and closing time keep their defaults.
Audience liveUser() {
    Audience a;
    a.signedIn = true;
    a.liveAccount = true;
    a.priceDiff = "4";
    a.now = 1'800'000'000;
    return a;
}

class PXMMarketDetailVipVWTest : public QuotationRowFixture {
protected:
    // An override does not run the base version by itself, so the call to it must stay.
    void TearDown() override {
        core::UserDefaults::standard().removeObjectForKey(PXMMarketDetailVipVW::kClosedTimesKey);
        QuotationRowFixture::TearDown();
    }
};

TEST_F(PXMMarketDetailVipVWTest, ShownOnlyToLiveUsersWithoutVipWhileNotClosedRecently) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*change)(Audience&);
        bool shown;
    };
    // Three days are 3 x 86400 = 259200 seconds. At 259199 the banner is still held back, at
    // 259200 it may show again.
    const Case cases[] = {
        {"live user, positive difference", [](Audience&) {}, true},
        {"signed out", [](Audience& a) { a.signedIn = false; }, false},
        {"demo account only", [](Audience& a) { a.liveAccount = false; }, false},
        {"VIP", [](Audience& a) { a.vip = true; }, false},
        {"VIP trial", [](Audience& a) { a.vipTrial = true; }, false},
        {"zero difference", [](Audience& a) { a.priceDiff = "0"; }, false},
        {"negative difference", [](Audience& a) { a.priceDiff = "-1"; }, false},
        {"no difference", [](Audience& a) { a.priceDiff = std::nullopt; }, false},
        {"closed a moment ago", [](Audience& a) { a.closedAt = a.now - 1; }, false},
        {"closed just under three days ago", [](Audience& a) { a.closedAt = a.now - 259199; }, false},
        {"closed exactly three days ago", [](Audience& a) { a.closedAt = a.now - 259200; }, true},
        {"closed longer ago", [](Audience& a) { a.closedAt = a.now - 400000; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Audience audience = liveUser();
        c.change(audience);
        EXPECT_EQ(PXMMarketDetailVipVW::shouldShow(audience), c.shown);
    }
}

TEST_F(PXMMarketDetailVipVWTest, ClosingRemembersTheTimeForThisUserOnly) {
    // Another user's entry is stored first, to catch a closing that replaces the whole object
    // instead of adding to it.
    core::UserDefaults::standard().setObject({{"10002", 5.0}}, PXMMarketDetailVipVW::kClosedTimesKey);
    const auto banner = PXMMarketDetailVipVW::create();
    banner->closeButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_TRUE(banner->isHidden());
    const auto times = core::UserDefaults::standard().objectForKey(PXMMarketDetailVipVW::kClosedTimesKey);
    ASSERT_TRUE(times && times->is_object());
    EXPECT_EQ((*times)["10002"], 5.0) << "other users keep their entries";
    // Nobody is signed in during this test, so the time is filed under the key for signed-out use.
    ASSERT_TRUE(times->contains(PXMMarketDetailVipVW::kSignedOutKey));
    const auto audience = PXMMarketDetailVipVW::currentAudience("4");
    ASSERT_TRUE(audience.closedAt.has_value());
    EXPECT_EQ(*audience.closedAt, audience.now);
}

TEST_F(PXMMarketDetailVipVWTest, TextShowsBothSpreadsWithTheVipOneInTheMainColour) {
    const auto banner = PXMMarketDetailVipVW::create();
    EXPECT_EQ(banner->frame().size.height, PXMMarketDetailVipVW::kHeight);
    // The second argument is the difference, not the VIP spread: 12 - 4 = 8.
    banner->updateSpread("12", "4");
    const auto& text = banner->spreadLabel()->attributedText();
    EXPECT_EQ(text.string(), "Current spread: 12, VIP spread: 8");
    // The last character belongs to the VIP figure, so its colour stands for that part of the
    // text.
    EXPECT_EQ(text.attributesAt(text.length() - 1).foregroundColor, PXMThemeManager::sharedManager().mainColor);
    // An empty difference takes nothing off, so both spreads read 1.5.
    banner->updateSpread("1.5", "");
    EXPECT_EQ(banner->spreadLabel()->attributedText().string(), "Current spread: 1.5, VIP spread: 1.5");
}

}  // namespace
