/*
 * Fills deposit channel rows from hand-made channel data and reads back their labels, hidden flags
 * and remaining seconds. Deadlines are set relative to the manual clock, so advance moves a row's
 * countdown by exact amounts without real waiting. The rows are used outside a window, and filling
 * one through setChannelModel is what starts, replaces or ends its countdown.
 */
#include "Business/Other/Quel/VW/PXMDepositChannelListTableViewCell.h"

#include "Business/Common/View/PXMLabel.h"
#include "Extension/NSString+Format.h"
#include "Extension/NSString+TimeSpan.h"
#include "Info/BundleEx.h"
#include "core/RunLoop.h"
#include "support/ManualClockTest.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

constexpr int64_t kHourMs = 3600 * 1000;
constexpr int64_t kDayMs = 24 * kHourMs;

class PXMDepositChannelListTableViewCellTest : public ManualClockTest {
protected:
    std::shared_ptr<PXMDepositChannelListTableViewCell> makeRow() {
        return PXMBaseTVCL::create<PXMDepositChannelListTableViewCell>(ui::TableViewCellStyle::standard, "row");
    }
    // Makes a channel whose cash bonus ends inMs from now; a negative value puts the deadline in
    // the past. The cashback stays open for ten days, so a hidden offer strip can only come from
    // the cash bonus.
    PXMChannelDTO channelEnding(int64_t inMs) {
        PXMChannelDTO channel;
        channel.name = "Naira transfer";
        channel.rewardCashbonus = "5.50";
        channel.cashbonusDeadline = std::to_string(core::RunLoop::main().clock().wallMs() + inMs);
        channel.rewardCashback = "2";
        channel.cashbackDeadline = std::to_string(core::RunLoop::main().clock().wallMs() + 10 * kDayMs);
        return channel;
    }
};

// An offer ending within three days counts down every second; a later one shows its days.
TEST_F(PXMDepositChannelListTableViewCellTest, TheOfferCountsDownWithinThreeDays) {
    struct Case {
        const char* name;
        int64_t endsInMs;
        bool stripShown;
        std::string countdown;
        int64_t seconds;
    };
    // Built from the same localized key and day text as the row, so the comparison does not depend
    // on the language.
    const std::string threeDays = stringWithFormat(BundleEx::localized("Demo_Account_Expired_In_Days"), {dayCountText(3)});
    // The fill itself takes the first second off: 2 days 5 hours are 190800 seconds, and the row
    // reads 190799, "52:59:59", at once. Counting starts strictly below three days; at exactly
    // three the row shows the day text and its seconds stay 0.
    const Case cases[] = {
        {"2 days 5 hours", 2 * kDayMs + 5 * kHourMs, true, "52:59:59", 2 * 86400 + 5 * 3600 - 1},
        {"exactly 3 days", 3 * kDayMs, true, threeDays, 0},
        {"a second under 3 days", 3 * kDayMs - 1000, true, "71:59:58", 3 * 86400 - 2},
        {"past", -kHourMs, false, "", 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto row = makeRow();
        row->setChannelModel(channelEnding(test.endsInMs));
        EXPECT_EQ(!row->cashContainer()->isHidden(), test.stripShown);
        if (!test.stripShown) {
            EXPECT_TRUE(row->cashBonusL()->isHidden()) << "a passed cash bonus shows no offer, the cashback included";
            // A hidden strip has no texts worth checking, so the remaining expectations apply only
            // to open offers.
            continue;
        }
        // The reward "5.50" loses its trailing zero on the way to the label.
        EXPECT_EQ(row->cashBonusL()->text(), "+5.5% " + BundleEx::localized("Bonus_Cash_Bonus"));
        EXPECT_EQ(row->countdownLabel()->text(), test.countdown);
        EXPECT_EQ(row->seconds(), test.seconds);
    }
}

TEST_F(PXMDepositChannelListTableViewCellTest, ReachingZeroHidesTheOfferAndStopsTheTimer) {
    const auto row = makeRow();
    // Three seconds show as 2 straight after the fill and as 1 after one tick; the two seconds
    // advanced next carry the count to zero.
    row->setChannelModel(channelEnding(3000));
    EXPECT_EQ(row->countdownLabel()->text(), "00:00:02");
    advance(1000);
    EXPECT_EQ(row->countdownLabel()->text(), "00:00:01");
    advance(2000);
    EXPECT_TRUE(row->cashContainer()->isHidden());
    EXPECT_EQ(row->seconds(), 0);
    // Shown again by hand as a probe: a timer still running would hide the strip again within the
    // next five seconds.
    row->cashContainer()->setHidden(false);
    advance(5000);
    EXPECT_FALSE(row->cashContainer()->isHidden()) << "a stopped timer does not tick again";
}

// A reused row never counts down for the channel it showed before.
TEST_F(PXMDepositChannelListTableViewCellTest, AFillStopsTheEarlierCountdown) {
    const auto row = makeRow();
    row->setChannelModel(channelEnding(kHourMs));
    PXMChannelDTO plain;
    plain.name = "Bank card";
    // This channel has no deadline, so the second fill has to end the hour-long countdown itself;
    // left running, it would leave seconds above 0.
    row->setChannelModel(plain);
    EXPECT_TRUE(row->cashContainer()->isHidden());
    advance(5000);
    EXPECT_EQ(row->seconds(), 0);
}

TEST_F(PXMDepositChannelListTableViewCellTest, FeeHotMarkerAndOpeningHours) {
    struct Case {
        std::optional<std::string> commission;
        std::optional<std::string> tag;
        std::optional<std::string> period;
        std::string percent;
        bool hot;
    };
    // A commission of "0" and a missing one both read "0.00%", while "1.5" keeps its own digits.
    // The hot marker looks for the word inside the tag whatever its case, so "new, Hot!" counts.
    // An empty period hides the opening hours just as a missing one does.
    const Case cases[] = {
        {"0", "HOT", "09:00-18:00", "0.00%", true},
        {"1.5", "", std::nullopt, "1.5%", false},
        {std::nullopt, "new, Hot!", "", "0.00%", true},
    };
    for (const Case& test : cases) {
        PXMChannelDTO channel;
        channel.commission = test.commission;
        channel.tag = test.tag;
        channel.showPeriod = test.period;
        channel.limitMinMoney = "10";
        channel.limitMaxMoney = "5000";
        const auto row = makeRow();
        row->setChannelModel(channel);
        EXPECT_EQ(row->feeLabel()->text(), BundleEx::localized("Remit_Fee") + " " + test.percent);
        EXPECT_EQ(!row->tagImageView()->isHidden(), test.hot);
        const bool hasPeriod = test.period && !test.period->empty();
        EXPECT_EQ(!row->openTimeLabel()->isHidden(), hasPeriod);
        if (hasPeriod) {
            EXPECT_EQ(row->openTimeLabel()->text(),
                      BundleEx::localized("Deposit_Channel_Open_Time") + ": " + *test.period);
        }
        EXPECT_EQ(row->limitLabel()->text(), BundleEx::localized("WithDraw_Limit") + " $10-$5000");
    }
}

// A bound the server left out never shows as a bare "$": the range reads "--".
TEST_F(PXMDepositChannelListTableViewCellTest, MissingLimitsShowDashes) {
    struct Case {
        std::optional<std::string> minimum;
        std::optional<std::string> maximum;
        std::string shown;
    };
    const std::string limit = BundleEx::localized("WithDraw_Limit");
    // One missing or empty bound is enough to replace the whole range, even when the other bound
    // is known.
    const Case cases[] = {
        {"10", "5000", limit + " $10-$5000"},
        {std::nullopt, "5000", limit + " --"},
        {"10", "", limit + " --"},
        {std::nullopt, std::nullopt, limit + " --"},
    };
    // The row is shared by the cases, so a limit left over from the previous channel would show up
    // as a failure.
    const auto row = makeRow();
    for (const Case& test : cases) {
        PXMChannelDTO channel;
        channel.limitMinMoney = test.minimum;
        channel.limitMaxMoney = test.maximum;
        row->setChannelModel(channel);
        EXPECT_EQ(row->limitLabel()->text(), test.shown);
    }
}

TEST_F(PXMDepositChannelListTableViewCellTest, TheSelectedRowHasABorder) {
    const auto row = makeRow();
    // The border is drawn on the inner container's layer, and clearing the flag must take its
    // width back to 0.
    row->setSelectFlag(true);
    EXPECT_EQ(row->container()->layer()->borderWidth(), 1);
    row->setSelectFlag(false);
    EXPECT_EQ(row->container()->layer()->borderWidth(), 0);
}

}  // namespace
