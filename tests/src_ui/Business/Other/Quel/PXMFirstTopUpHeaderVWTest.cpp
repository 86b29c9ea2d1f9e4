/*
 * Builds the first-deposit header from hand-made offers and checks its tiles, bonus description,
 * selection reports, countdown and recent-deposit rows. The fixture's show puts a header in the
 * window and collects the indexes its selectBlock reports, which the selection test compares as
 * one running list. The countdown tests create headers without a window and move only the test
 * clock. The last test uses the header as the data source of a collection view.
 */
#include "Business/Other/Quel/VW/FirstDeposit/PXMFirstTopUpHeaderVW.h"

#include "Business/Other/Quel/VW/FirstDeposit/PXMFirstTopUpCycleCL.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMFirstTopUpStarterCreditVW.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMFirstTopupCustomAmountView.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/PXMThemeManager.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/collection/CollectionView.h"
#include "ui/collection/CollectionViewFlowLayout.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// An offer with tiers of 100, 200, ... dollars whose cash bonuses are given.
PXMActivityTopUpInfoDTO headerTestOffer(const std::vector<std::string>& rewards, bool firstDeposit) {
    // Tier i costs 100 * (i + 1), so three rewards make tiers of 100, 200 and 300. The description
    // names the cap twice, which lets a test tell the coloured first place from the second.
    PXMActivityTopUpInfoDTO offer;
    offer.firstDeposit = firstDeposit;
    offer.title = "First deposit offer";
    offer.u_description = "Up to #{bonusCap} now, #{bonusCap} in all";
    for (std::size_t index = 0; index < rewards.size(); ++index) {
        PXMFirstTopUpNoviceRechargeDTO tier;
        tier.money = std::to_string(100 * (index + 1));
        tier.cashReward = rewards[index];
        offer.u_depositBonus.push_back(tier);
    }
    return offer;
}

class PXMFirstTopUpHeaderVWTest : public KeyWindowTest {
protected:
    // The block is set after the layout pass, so reports holds only selections made after show
    // returns. The list is not cleared here and keeps growing over the headers of one test.
    std::shared_ptr<PXMFirstTopUpHeaderVW> show(const PXMActivityTopUpInfoDTO& offer) {
        auto header = PXMFirstTopUpHeaderVW::viewWithInfoModel(offer);
        window->view()->addSubview(header);
        window->layoutIfNeeded();
        header->selectBlock = [this](std::size_t index) { reports.push_back(index); };
        return header;
    }

    std::vector<std::size_t> reports;
};

// Two columns of tiles 80 points apart; the box takes the free place of an
// odd last row, else starts a row of its own, and the area ends with it.
TEST_F(PXMFirstTopUpHeaderVWTest, TheTiersStandInTwoColumnsFollowedByTheBox) {
    const double width = PXMFirstTopUpHeaderVW::tileWidth();
    // The right column ends 15 points before the screen's edge, mirroring the left column's start
    // at 15.
    const double right = zt_shorterSide() - 15 - width;
    struct Case {
        std::size_t tiers;
        std::vector<ui::Point> tiles;
        ui::Point box;
    };
    // Tile rows start 80 points apart, but a box on a row of its own comes 12 points below the
    // 60-point tiles, at 72 for two tiers. With three tiers it takes the free place beside the
    // last tile, at 80.
    const Case cases[] = {
        {0, {}, {15, 0}},
        {1, {{15, 0}}, {right, 0}},
        {2, {{15, 0}, {right, 0}}, {15, 72}},
        {3, {{15, 0}, {right, 0}, {15, 80}}, {right, 80}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.tiers);
        const auto header = show(headerTestOffer(std::vector<std::string>(test.tiers, "10"), true));
        for (std::size_t index = 0; index < test.tiers; ++index) {
            expectRectNear(header->tileAt(index)->frame(), {test.tiles[index].x, test.tiles[index].y, width, 60});
        }
        // An index one past the last tier gives null, which also shows that no extra tile was
        // made.
        EXPECT_EQ(header->tileAt(test.tiers), nullptr);
        const ui::Rect box = header->customAmountView()->frame();
        expectRectNear(box, {test.box.x, test.box.y, width, 60});
        // For two tiers this is 72 + 60 = 132 points; for three it is 80 + 60 = 140.
        EXPECT_NEAR(header->contentView()->bounds().height(), box.maxY(), 1e-6) << "the area ends with the box";
        EXPECT_NEAR(header->frame().height(), header->contentView()->frame().maxY() + 32, 1e-6)
            << "the header is sized to its content";
        header->removeFromSuperview();
    }
}

// The cap is the largest tier bonus of a first-deposit offer and the limit
// of a limited-time one, as money, in the main colour at its first place.
TEST_F(PXMFirstTopUpHeaderVWTest, TheDescriptionNamesTheBonusCapOfEitherKindOfOffer) {
    PXMActivityTopUpInfoDTO limited = headerTestOffer({"10", "60"}, false);
    limited.limitedTimeActivityInfo = PXMLimitedTimeActivityInfoDTO{};
    // Far above the tiers' 10 and 60, so a cap taken from the tiers by mistake could not pass.
    limited.limitedTimeActivityInfo->cashBonusLimit = "1000";
    struct Case {
        const char* name;
        PXMActivityTopUpInfoDTO offer;
        std::string cap;
    };
    // The largest bonus stands in the middle, so taking the first or last tier would fail. A
    // limited-time offer without its info has no known cap and shows dashes; it does not fall back
    // to its tiers.
    const Case cases[] = {
        {"first deposit, tiers not in order", headerTestOffer({"10", "150", "60"}, true), "$150.00"},
        {"limited time", limited, "$1,000.00"},
        {"limited time without its info", headerTestOffer({"10"}, false), "--"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto header = show(test.offer);
        const auto& text = header->descLabel()->attributedText();
        EXPECT_EQ(text.string(), "Up to " + test.cap + " now, " + test.cap + " in all");
        // "Up to " is six characters long, so index 6 is the first character of the cap.
        EXPECT_EQ(text.attributesAt(6).foregroundColor, PXMThemeManager::sharedManager().mainColor);
        EXPECT_EQ(text.attributesAt(0).foregroundColor, ui::Color::white());
        // The text between the two caps, " now, ", is six characters as well: with "$150.00" the
        // second cap starts at 6 + 7 + 6 = 19.
        const std::size_t second = 6 + test.cap.size() + 6;
        EXPECT_EQ(text.attributesAt(second).foregroundColor, ui::Color::white()) << "only the first is coloured";
        header->removeFromSuperview();
    }
    PXMActivityTopUpInfoDTO plain = headerTestOffer({"10"}, true);
    // Without a description there is nothing to fill in, and the result is an empty text, not a
    // bare cap.
    plain.u_description.reset();
    EXPECT_EQ(PXMFirstTopUpHeaderVW::descriptionText(plain), "");
}

// A limited-time offer promises no more than it still pays: its tiles and its
// description show at most the limit less what the user has received.
TEST_F(PXMFirstTopUpHeaderVWTest, ALimitedTimeOfferPromisesNoMoreThanIsLeft) {
    // Same tiers each time, so the cases differ only in the limit and in what was already
    // received.
    const auto limitedOffer = [](std::optional<std::string> limit, std::optional<std::string> received) {
        PXMActivityTopUpInfoDTO offer = headerTestOffer({"10", "60", "150"}, false);
        offer.limitedTimeActivityInfo = PXMLimitedTimeActivityInfoDTO{};
        offer.limitedTimeActivityInfo->cashBonusLimit = std::move(limit);
        offer.limitedTimeActivityInfo->acquiredCashBonus = std::move(received);
        return offer;
    };
    struct Case {
        const char* name;
        PXMActivityTopUpInfoDTO offer;
        std::string cap;
        std::vector<std::string> tiles;
    };
    // With 100 - 70 = 30 left, the tiers of 10, 60 and 150 show 10, 30 and 30. Receiving more than
    // the limit stops at 0 and does not go negative. Without a limit the tiles show 0 while the
    // description shows dashes. A first-deposit offer is not capped.
    const Case cases[] = {
        {"70 of 100 received", limitedOffer("100", "70"), "$30.00", {"+$10", "+$30", "+$30"}},
        {"nothing received", limitedOffer("100", std::nullopt), "$100.00", {"+$10", "+$60", "+$100"}},
        {"more received than the limit", limitedOffer("100", "120"), "$0.00", {"+$0", "+$0", "+$0"}},
        {"no limit named", limitedOffer(std::nullopt, "70"), "--", {"+$0", "+$0", "+$0"}},
        {"a first-deposit offer pays its tiers", headerTestOffer({"10", "60", "150"}, true), "$150.00",
         {"+$10", "+$60", "+$150"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto header = show(test.offer);
        EXPECT_EQ(header->descLabel()->text(), "Up to " + test.cap + " now, " + test.cap + " in all");
        for (std::size_t index = 0; index < test.tiles.size(); ++index) {
            const std::string cash = header->tileAt(index)->cashL()->text();
            // The spaces around the amount matter: without them "+$10" would also be found in
            // "+$100".
            EXPECT_NE(cash.find(" " + test.tiles[index] + " "), std::string::npos) << "tier " << index << ": " << cash;
        }
        header->removeFromSuperview();
    }
}

// selectAmount picks the first tier of that amount read as a number, tier 0
// when none has it, and reports it as a tap does; a tap on the chosen tile
// reports it again; unselectAll reports nothing.
TEST_F(PXMFirstTopUpHeaderVWTest, SelectingByAmountActsAsATap) {
    const auto header = show(headerTestOffer({"10", "60", "150"}, true));
    // The tier's amount is stored as "200", so only a comparison by number finds it.
    header->selectAmount("200.00");
    EXPECT_EQ(reports, (std::vector<std::size_t>{1}));
    EXPECT_TRUE(header->tileAt(1)->selected());
    EXPECT_FALSE(header->tileAt(0)->selected());
    header->selectAmount("0");
    EXPECT_EQ(reports, (std::vector<std::size_t>{1, 0}));
    EXPECT_TRUE(header->tileAt(0)->selected());
    EXPECT_FALSE(header->tileAt(1)->selected());
    // Tile 0 is already chosen, and the tap must still add a report.
    ASSERT_TRUE(driver->tap(*header->tileAt(0)));
    EXPECT_EQ(reports, (std::vector<std::size_t>{1, 0, 0}));
    header->unselectAll();
    EXPECT_EQ(reports.size(), 3u);
    for (std::size_t index = 0; index < 3; ++index) EXPECT_FALSE(header->tileAt(index)->selected());

    // The screen may move the choice from inside its report: that outcome stands.
    header->selectBlock = [&header, this](std::size_t index) {
        reports.push_back(index);
        // The nested call reports index 0, which fails this condition, so the recursion ends after
        // one step.
        if (index == 2) header->selectAmount("100");
    };
    // Tier 2 is reported first, then tier 0 from inside that report. When the outer call resumes
    // it must not mark tile 2 again.
    header->selectAmount("300");
    EXPECT_EQ(reports, (std::vector<std::size_t>{1, 0, 0, 2, 0}));
    EXPECT_TRUE(header->tileAt(0)->selected());
    EXPECT_FALSE(header->tileAt(2)->selected());

    const auto empty = show(headerTestOffer({}, true));
    reports.clear();
    empty->selectAmount("0");
    EXPECT_TRUE(reports.empty()) << "no tiers, no report";
}

// The extra cashback counts down once a second from the start; its end is
// reported once, on the first tick at or below zero: ceil(T) seconds on.
TEST_F(PXMFirstTopUpHeaderVWTest, TheCountdownEndIsReportedOnceWhenItRunsOut) {
    struct Case {
        const char* name;
        bool firstDeposit;
        std::optional<double> remainingMs;
        std::optional<int64_t> endMs;
    };
    // With 2500 ms the ticks leave 1500, 500 and then -500, so the end comes at 3000; with 3000 ms
    // the third tick lands on 0, which is already the end. A start at zero or below is not
    // reported at all, and a limited-time offer ignores the time even when it is sent.
    const Case cases[] = {
        {"two and a half seconds", true, 2500, 3000},
        {"three seconds", true, 3000, 3000},
        {"none left", true, 0, std::nullopt},
        {"negative", true, -1000, std::nullopt},
        {"not sent", true, std::nullopt, std::nullopt},
        {"a limited-time offer", false, 5000, std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        PXMActivityTopUpInfoDTO offer = headerTestOffer({"10"}, test.firstDeposit);
        if (test.remainingMs) {
            offer.firstDepositActivityInfo = PXMFirstTopUpActivityInfoDTO{};
            offer.firstDepositActivityInfo->extraCashbackRemainingTime = *test.remainingMs;
        }
        int ends = 0;
        auto header = PXMFirstTopUpHeaderVW::viewWithInfoModel(offer);
        // Set after the header is built, which is early enough because the clock has not moved yet
        // and no tick has come.
        header->countDownEndBlock = [&ends] { ++ends; };
        if (test.endMs) {
            // Stopping one millisecond short and then adding it pins the report to the exact tick.
            advance(*test.endMs - 1);
            EXPECT_EQ(ends, 0);
            advance(1);
            EXPECT_EQ(ends, 1);
        }
        // Ten more seconds would bring out a second report, or a late one in the cases that expect
        // none.
        advance(10'000);
        EXPECT_EQ(ends, test.endMs ? 1 : 0);
        EXPECT_FALSE(header->isCountingDown());
    }
}

// A header that goes away stops counting.
TEST_F(PXMFirstTopUpHeaderVWTest, AReplacedHeaderStopsCounting) {
    PXMActivityTopUpInfoDTO offer = headerTestOffer({"10"}, true);
    offer.firstDepositActivityInfo = PXMFirstTopUpActivityInfoDTO{};
    offer.firstDepositActivityInfo->extraCashbackRemainingTime = 2000;
    int ends = 0;
    auto header = PXMFirstTopUpHeaderVW::viewWithInfoModel(offer);
    header->countDownEndBlock = [&ends] { ++ends; };
    // This drops the test's only reference, and the header is in no view. A timer that kept the
    // header alive would reach the end after two seconds and count it.
    header.reset();
    advance(10'000);
    EXPECT_EQ(ends, 0);
}

// The header serves the recent-deposit rows, one a deposit.
TEST_F(PXMFirstTopUpHeaderVWTest, TheTickerRowsShowTheRecentDeposits) {
    PXMActivityTopUpInfoDTO offer = headerTestOffer({"10"}, true);
    PXMFirstTopUpHistoryDTO ana;
    ana.name = "Ana";
    ana.money = "250.00";
    ana.time = "5";
    // The second deposit is left at its defaults, so its row shows the fallback texts.
    offer.u_depositHistory = {ana, PXMFirstTopUpHistoryDTO{}};
    const auto header = show(offer);
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->setItemSize(PXMFirstTopUpCycleCL::collectionViewCellItemSize());
    auto ticker = std::make_shared<ui::CollectionView>(ui::Rect{0, 0, 345, 100}, layout);
    // The cell class is registered before the header is asked for cells, since a collection view
    // can hand out only registered classes.
    PXMBaseCVCL::registerCellClass<PXMFirstTopUpCycleCL>(*ticker);
    ticker->setDataSource(header);
    window->view()->addSubview(ticker);
    window->layoutIfNeeded();
    ASSERT_EQ(ticker->numberOfItemsInSection(0), 2);
    // The cell is requested from the header directly, so the check does not depend on which rows
    // the ticker has on screen.
    const auto first = std::dynamic_pointer_cast<PXMFirstTopUpCycleCL>(
        header->cellForItemAtIndexPath(*ticker, ui::IndexPath::forItem(0, 0)));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->nickL()->text(), "Ana");
    EXPECT_EQ(first->timeL()->text(), "5 min ago");
    const auto second = std::dynamic_pointer_cast<PXMFirstTopUpCycleCL>(
        header->cellForItemAtIndexPath(*ticker, ui::IndexPath::forItem(1, 0)));
    EXPECT_EQ(second->nickL()->text(), "");
    // Missing money and time read as 0 and the missing name as an empty text, so an incomplete
    // deposit still fills its row.
    EXPECT_EQ(second->depositL()->text(), "deposited $0");
    EXPECT_EQ(second->timeL()->text(), "0 min ago");
    // A row leaves 30 points of the screen's shorter side free, as much as the tiles' two side
    // margins of 15.
    EXPECT_EQ(PXMFirstTopUpCycleCL::collectionViewCellItemSize(), (ui::Size{zt_shorterSide() - 30, 50}));
}

}  // namespace
