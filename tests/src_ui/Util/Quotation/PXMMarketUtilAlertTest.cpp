/*
 * Asks for the next-opening alert over a root screen and reads it back from the queued popup tasks
 * once the transition time has passed. Language and time zone are both pinned, because the
 * expected text is literal.
 */
#include "src_ui/Business/Base/PopupScreenFixture.h"

#include "Business/Base/PXMAlertVW.h"
#include "Info/BundleEx.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "src/Util/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class PXMMarketUtilAlertTest : public PopupScreenFixture {
protected:
    void SetUp() override {
        PopupScreenFixture::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        PopupScreenFixture::TearDown();
    }
    // As a member it is built before SetUp and destroyed after TearDown, so the zone covers the
    // whole test.
    ScopedTimeZone zone_{"Asia/Shanghai"};
};

TEST_F(PXMMarketUtilAlertTest, AClosedMarketSaysWhenItOpensInTheDevicesTimeZone) {
    // 2023-11-14 22:13:20 UTC.
    PXMMarketUtil::showNextOpenTimeAlert(1700000000000.0, root);
    advance(kTransitionMs);
    ASSERT_EQ(tasks().size(), 1u);
    const auto alert = std::dynamic_pointer_cast<PXMAlertVW>(tasks().front());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "Market closed");
    // Eight hours ahead of UTC, 22:13:20 on the 14th becomes 06:13:20 on the 15th.
    EXPECT_EQ(alert->content(), "Next opening time: 2023-11-15 06:13:20\n(CST)");
    ASSERT_EQ(alert->actions().size(), 1u);
    EXPECT_EQ(alert->actions().front()->title(), "Got it");
    EXPECT_TRUE(alert->actions().front()->isPrimary());
    EXPECT_TRUE(root->presentedViewController());
}

TEST_F(PXMMarketUtilAlertTest, NoOpeningTimeShowsNothing) {
    PXMMarketUtil::showNextOpenTimeAlert(0, root);
    advance(kTransitionMs);
    EXPECT_TRUE(tasks().empty());
    EXPECT_FALSE(root->presentedViewController());
}

}  // namespace
