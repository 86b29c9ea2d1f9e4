/*
 * Checks the card for a user without an account and its countdown, the demo and live cards with
 * their figures and layout, and the expiring variants with their pills and alerts. A test usually
 * fills the trading-account service first and then creates the card, which reads the service while
 * it is built. Later changes reach a card through a capital callback, through a change of accounts
 * followed by an advance of the clock, or through the notification that hides amounts. Cards that
 * are tapped or measured are first added to the root view.
 */
#include "AccountCardFixture.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Common/TitleValue/PXMTitleValueImageView.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Other/Account/Card/PXMMetaTraderDemoAccountExpiredCard.h"
#include "Business/Other/Account/Card/PXMMetaTraderLiveACTCDVW.h"
#include "Business/Other/Account/Card/PXMMetaTraderLiveAccountExpiredCard.h"
#include "Business/Other/Account/Card/PXMMetaTraderNoneACTCDVW.h"
#include "Business/Other/Withdraw/VW/Draw/Draw/PXMCashOutRewardDeductAT.h"
#include "Business/User/Register/PXMRegisterVC.h"
#include "Extension/NSString+Common.h"
#include "core/RunLoop.h"
#include "src_ui/ShownTexts.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/window/Screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Base = PXMMetaTraderBaseACTCDVW;
using Demo = PXMMetaTraderDemoACTCDVW;
using DemoExpiring = PXMMetaTraderDemoAccountExpiredCard;
using Live = PXMMetaTraderLiveACTCDVW;
using LiveExpiring = PXMMetaTraderLiveAccountExpiredCard;

// The solver's arithmetic leaves a few ulps on some edges.
constexpr double kLayoutTolerance = 1e-9;

// Compares each value on its own, so a failure shows which edge or side is off.
void expectNear(const ui::Rect& actual, const ui::Rect& expected) {
    EXPECT_NEAR(actual.x(), expected.x(), kLayoutTolerance);
    EXPECT_NEAR(actual.y(), expected.y(), kLayoutTolerance);
    EXPECT_NEAR(actual.width(), expected.width(), kLayoutTolerance);
    EXPECT_NEAR(actual.height(), expected.height(), kLayoutTolerance);
}

class PXMMetaTraderACTCardsTest : public AccountCardFixture {
protected:
    static double shorterSide() { return ui::Screen::main().shorterSide(); }
    // The picture leaves 8 points free on either side and keeps the proportion 357 to 166, so a
    // 373-point screen gives a height of 166.
    static double pictureHeight() { return (shorterSide() - 16) * 166 / 357; }

    // The three figures as shown: equity, floating profit, margin level.
    static std::vector<std::string> figures(const Demo& card) {
        // Live cards can be passed too, as they derive from the demo card. The cash bonus is not
        // included, so tests check it separately.
        return {card.totalEquityLabel()->text(), card.profitView()->valueLabel()->text(),
                card.levelView()->valueLabel()->text()};
    }
    // Frames can be read as soon as this returns. The card stays in the root view, so a test that
    // loops removes it itself; otherwise cards would pile up and a tap could land on the wrong
    // one.
    template <class Card>
    std::shared_ptr<Card> shown() {
        auto card = Base::create<Card>();
        root->view()->addSubview(card);
        card->layoutIfNeeded();
        return card;
    }
    // The labels need not share a parent, so their bounds are converted to the picture's
    // coordinates before positions are compared.
    static ui::Rect inPicture(const Demo& card, const ui::View& view) {
        return view.convertRectTo(view.bounds(), card.backgroundImageView().get());
    }
};

TEST_F(PXMMetaTraderACTCardsTest, CountdownRunsFromTheStoredRegistrationTimeOnTheClock) {
    struct Case {
        const char* label;
        std::optional<int64_t> registeredSecondsAgo;
        int64_t count;
    };
    // The count is the window of 172,800 seconds less the time since registration, wrapped to one
    // window. A whole window ago therefore gives a full one again, ten seconds ago gives 172,790,
    // and a time 20 seconds ahead of the clock gives 172,820.
    const Case cases[] = {
        {"a whole window ago", 172'800, 172'800},
        {"ten seconds ago", 10, 172'790},
        {"in the future", -20, 172'820},
        {"nothing stored: the window starts now", std::nullopt, 172'800},
    };
    const std::string key = JoinUserIDAfterLastCharacter(PXMRegisterVC::kRegisterSuccessTimeKey);
    auto& defaults = core::UserDefaults::standard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.registeredSecondsAgo) {
            // The time is stored as text in seconds and is relative to the wall time set below:
            // ten seconds ago is "1799999990".
            defaults.setString(std::to_string(1'800'000'000 - *c.registeredSecondsAgo), key);
        } else {
            defaults.removeObjectForKey(key);
        }
        auto card = Base::create<PXMMetaTraderNoneACTCDVW>();
        // Calling timer() alone does not start the countdown; five seconds pass and the count
        // stays 0.
        card->timer();
        advance(5'000);
        EXPECT_EQ(card->count(), 0) << "paused until started";
        // Set after the five-second wait, so that startTimer reads exactly this time and the
        // expected counts need no correction.
        clock().setWallMs(1'800'000'000'000);
        card->startTimer();
        EXPECT_EQ(card->count(), c.count);
        // A tick is due at once, so even an advance of zero takes one second off the count.
        advance(0);
        EXPECT_EQ(card->count(), c.count - 1) << "the first tick comes at once";
        advance(1'000);
        EXPECT_EQ(card->count(), c.count - 2);
    }
    // The fixture's teardown does not clear this key, so the test removes it itself.
    defaults.removeObjectForKey(key);
}

TEST_F(PXMMetaTraderACTCardsTest, CountdownStartsTheNextWindowOneSecondAfterZero) {
    auto card = Base::create<PXMMetaTraderNoneACTCDVW>();
    // Zero is shown for one tick before the count jumps to the full window: 1, 0, 172,800.
    card->setCount(1);
    card->handleTimer();
    EXPECT_EQ(card->count(), 0);
    card->handleTimer();
    EXPECT_EQ(card->count(), Base::kCountdownWindowSeconds);
}

TEST_F(PXMMetaTraderACTCardsTest, NoAccountCardOffersDemoOnlyWhileTheUserMayHaveOne) {
    struct Case {
        const char* label;
        bool signedIn;
        std::optional<bool> demoSwitch;
        bool demoButton;
    };
    // An absent switch counts as on, but an absent user record counts as off, so the two must not
    // be treated alike.
    const Case cases[] = {
        {"switch absent", true, std::nullopt, true},
        {"switch on", true, true, true},
        {"switch off", true, false, false},
        {"no user record", false, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.signedIn) {
            setDemoSwitch(c.demoSwitch);
        } else {
            PXMUserManager::sharedManager().updateUserInfo(nullptr);
        }
        // Created after the user is set, because the demo button is either made with the card or
        // left out altogether; it is null then, not hidden.
        const auto card = shown<PXMMetaTraderNoneACTCDVW>();
        // Without the demo button the card is exactly as tall as its picture; the button's strip
        // below adds 68 points.
        EXPECT_EQ(card->frame(), (ui::Rect{0, 0, shorterSide(), pictureHeight() + (c.demoButton ? 68 : 0)}));
        EXPECT_EQ(card->demoButton() != nullptr, c.demoButton);
        const ui::Rect live = card->liveButton()->frame();
        EXPECT_DOUBLE_EQ(live.maxY(), card->bgImageView()->frame().maxY() - 24) << "on the picture";
        if (card->demoButton()) {
            EXPECT_DOUBLE_EQ(card->demoButton()->frame().maxY(), card->frame().height() - 16);
        }
        card->removeFromSuperview();
    }
}

TEST_F(PXMMetaTraderACTCardsTest, NoAccountCardReportsTapsOnlyOnceTheBlocksAreSet) {
    const auto card = shown<PXMMetaTraderNoneACTCDVW>();
    // These taps come before a block is set: the buttons must still take the touch, and an empty
    // block must not be called.
    EXPECT_TRUE(driver->tap(*card->liveButton()));
    EXPECT_TRUE(driver->tap(*card->demoButton()));
    int live = 0;
    int demo = 0;
    card->setOnLiveTapBlock([&] { ++live; });
    card->setOnDemoTapBlock([&] { ++demo; });
    EXPECT_TRUE(driver->tap(*card->liveButton()));
    EXPECT_EQ(live, 1);
    EXPECT_EQ(demo, 0);
    EXPECT_TRUE(driver->tap(*card->demoButton()));
    EXPECT_EQ(demo, 1);
}

TEST_F(PXMMetaTraderACTCardsTest, FiguresAreMoneyTextsAndNeverAWrongNumber) {
    struct Case {
        const char* label;
        std::optional<PXMMetaTraderCapitalDTO> capital;
        std::vector<std::string> shown;
    };
    // Money is rounded to cents and grouped, so 12345.678 becomes $12,345.68. Without a record the
    // amounts read as zero, whereas a record with an absent or unreadable amount gives "--". The
    // margin level falls back to 0.00% in all these cases and also when it is negative.
    const Case cases[] = {
        {"amounts", capital("12345.678", "-20.5", "153.27"), {"$12,345.68", "-$20.50", "153.27%"}},
        {"no capital record", std::nullopt, {"$0.00", "$0.00", "0.00%"}},
        {"empty texts", capital("", "", ""), {"--", "--", "0.00%"}},
        {"absent texts", capital(std::nullopt, std::nullopt, std::nullopt), {"--", "--", "0.00%"}},
        {"no numbers", capital("abc", "--", "x1"), {"--", "--", "0.00%"}},
        {"margin level zero or below", capital("1", "1", "-3"), {"$1.00", "$1.00", "0.00%"}},
    };
    Service::setAccounts(std::nullopt, demo(864'000'000));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Service::setCapital(c.capital);
        const auto card = Base::create<Demo>();
        EXPECT_EQ(figures(*card), c.shown) << "built from the service's capital";
        // Sends the same capital through the second route; building a card and updating it must
        // give the same texts. A null pointer stands for no record.
        card->onMTAccountManagerCapitalChanged(c.capital ? shared(*c.capital) : nullptr);
        EXPECT_EQ(figures(*card), c.shown) << "a capital callback";
    }
}

TEST_F(PXMMetaTraderACTCardsTest, DemoCardIsLaidOutOnItsPicture) {
    const auto card = shown<Demo>();
    const double s = shorterSide();
    EXPECT_EQ(card->frame(), (ui::Rect{0, 0, s, pictureHeight() + 68}));
    EXPECT_EQ(card->backgroundImageView()->frame(), (ui::Rect{8, 0, s - 16, pictureHeight()}));
    EXPECT_EQ(card->titleView()->text(), "DEMO");
    EXPECT_EQ(inPicture(*card, *card->titleView()).origin, (ui::Point{18, 20}));
    const ui::Rect equity = inPicture(*card, *card->totalEquityLabel());
    // Measured from the top of the picture, this puts the equity label at y 53.
    EXPECT_DOUBLE_EQ(equity.y(), 20 + 18 + 15);
    const ui::Rect profit = inPicture(*card, *card->profitView());
    EXPECT_EQ(profit.origin, (ui::Point{20, equity.maxY() + 16}));
    // The first layout of the two columns: on a 375-point screen each is (375 - 85) / 2 = 145
    // wide, with 15 between them.
    EXPECT_DOUBLE_EQ(profit.width(), (s - 85) / 2);
    EXPECT_DOUBLE_EQ(inPicture(*card, *card->levelView()).x(), profit.maxX() + 15);
    // The button is centred, 216 by 42, and its lower edge lies 16 above the card's.
    EXPECT_EQ(card->openLiveButton()->frame(), (ui::Rect{(s - 216) / 2, card->frame().height() - 16 - 42, 216, 42}));
    EXPECT_TRUE(card->titleImageView()->isHidden());
}

TEST_F(PXMMetaTraderACTCardsTest, DemoExpiryPillCountsDaysThenHours) {
    struct Case {
        const char* label;
        int64_t timeLeft;
        bool expired;
        std::string pill;
    };
    // Exactly one day is worded as 2 days, while below a day hours are rounded up: 3,600,000 ms is
    // 1 hour and one millisecond more is 2. Zero and negative times are held at 1 hour. The
    // expired flag wins over the time left, as the last case shows.
    const Case cases[] = {
        {"ten days", 864'000'000, false, "Expired"},
        {"one day exactly", 86'400'000, false, "Expires in 2 days"},
        {"just under a day", 86'399'999, false, "Expires in 24 hours"},
        {"just over an hour", 3'600'001, false, "Expires in 2 hours"},
        {"one hour exactly", 3'600'000, false, "Expires in 1 hour"},
        {"nothing left", 0, false, "Expires in 1 hour"},
        {"below zero", -5, false, "Expires in 1 hour"},
        {"expired", 900'000'000, true, "Expired"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Service::setAccounts(std::nullopt, demo(c.timeLeft, c.expired));
        const auto card = Base::create<DemoExpiring>();
        EXPECT_EQ(card->expiredLabel()->text(), c.pill);
    }
}

TEST_F(PXMMetaTraderACTCardsTest, DemoExpiryPillFollowsTheCurrentAccount) {
    // The days are whole days plus one, so five days read as 6.
    Service::setAccounts(std::nullopt, demo(5 * 86'400'000));
    const auto card = Base::create<DemoExpiring>();
    advance(0);
    EXPECT_EQ(card->expiredLabel()->text(), "Expires in 6 days");
    // The card from above is kept and must change its own pill. 7,200,001 ms is just over two
    // hours and is rounded up to 3.
    Service::setAccounts(std::nullopt, demo(2 * 3'600'000 + 1));
    // The new account reaches the pill when the clock is advanced, even by zero.
    advance(0);
    EXPECT_EQ(card->expiredLabel()->text(), "Expires in 3 hours");
}

TEST_F(PXMMetaTraderACTCardsTest, ExpiredDemoPillOffersReopeningOrALiveAccount) {
    struct Case {
        const char* label;
        bool expired;
        bool canReset;
        std::optional<std::string> content;
        std::vector<std::string> buttons;
    };
    // Whether an expired account can be reset decides both the text and the second button:
    // reopening it, or opening a live account instead. An account that has not expired brings up
    // no alert.
    const Case cases[] = {
        {"may be reopened", true, true, BundleEx::localized("Demo_Account_Reopen_Tip"),
         {BundleEx::localized("Btn_Cancel"), BundleEx::localized("Demo_Account_Reopen")}},
        {"may not be reopened", true, false, BundleEx::localized("Demo_Account_Open_Live_Tip"),
         {BundleEx::localized("Btn_IKnow"), BundleEx::localized("AccountList_OpenLiveTitle")}},
        {"not expired", false, true, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The time left is one hour in every case, so only the expired flag and canReset can make
        // the difference.
        Service::setAccounts(std::nullopt, demo(3'600'000, c.expired, c.canReset));
        const auto card = shown<DemoExpiring>();
        // The pill takes the tap even when nothing is to follow, so the case without an alert is
        // not just a missed touch.
        EXPECT_TRUE(driver->tap(*card->expiredLabel()));
        advance(kTransitionMs);
        const auto popups = tasks();
        if (!c.content) {
            EXPECT_TRUE(popups.empty());
        } else {
            ASSERT_EQ(popups.size(), 1u);
            const auto alert = std::dynamic_pointer_cast<PXMAlertVW>(popups.front());
            ASSERT_NE(alert, nullptr);
            EXPECT_EQ(alert->title(), std::nullopt);
            EXPECT_EQ(alert->content(), *c.content);
            std::vector<std::string> titles;
            for (const auto& action : alert->actions()) titles.push_back(action->title());
            EXPECT_EQ(titles, c.buttons);
            // Closing the alert and removing the card keeps the next case from counting this
            // pop-up or tapping this card.
            alert->doDismissAlertAndSheetView();
            advance(kTransitionMs);
        }
        card->removeFromSuperview();
    }
}

// One day is worded as one, more as more, in each language's own words.
TEST_F(PXMMetaTraderACTCardsTest, LiveExpiryPillCountsWholeDaysAndAtLeastOne) {
    struct Case {
        const char* label;
        const char* language;
        int64_t timeLeft;
        bool expired;
        std::string pill;
        std::string alert;
    };
    // Days are whole days plus one, and at least 1: 86,399,999 ms holds no whole day and reads as
    // 1, while 86,400,000 reads as 2. Unlike the demo pill, the last day is not split into hours.
    // The localized texts of the expired case are looked up while the table is built, when the
    // language is still English, which matches the language given there.
    const Case cases[] = {
        {"just under a day", "en", 86'399'999, false, "Expires in 1 day", "Your live account expires in 1 day."},
        {"one day exactly", "en", 86'400'000, false, "Expires in 2 days", "Your live account expires in 2 days."},
        {"below zero", "en", -5, false, "Expires in 1 day", "Your live account expires in 1 day."},
        {"German, one day", "de", 86'399'999, false, "Noch 1 Tag gültig", "Ihr Live-Konto ist noch 1 Tag gültig."},
        {"German, two days", "de", 86'400'000, false, "Noch 2 Tage gültig", "Ihr Live-Konto ist noch 2 Tage gültig."},
        {"Spanish, one day", "es", 86'399'999, false, "Caduca en 1 día", "Su cuenta real caduca en 1 día."},
        {"Italian, two days", "it", 86'400'000, false, "Scade tra 2 giorni", "Il tuo conto reale scade tra 2 giorni."},
        {"Japanese, one day", "ja", 86'399'999, false, "あと1日で期限切れ", "リアル口座はあと1日で有効期限が切れます。"},
        {"expired", "en", 86'400'000, true, BundleEx::localized("Live_Account_Expired"),
         BundleEx::localized("Live_Account_Expired")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The language is switched before the card is created, so that the pill and the alert
        // opened from it both use it.
        BundleEx::setLanguage(std::string(c.language));
        Service::setAccounts(live(c.timeLeft, c.expired), std::nullopt);
        const auto card = shown<LiveExpiring>();
        EXPECT_EQ(card->expiredLabel()->text(), c.pill);
        EXPECT_TRUE(driver->tap(*card->expiredLabel()));
        advance(kTransitionMs);
        const auto popups = tasks();
        ASSERT_EQ(popups.size(), 1u);
        const auto alert = std::dynamic_pointer_cast<PXMAlertVW>(popups.front());
        ASSERT_NE(alert, nullptr);
        // rfind with position 0 tests whether the content starts with this sentence; text after it
        // is not compared.
        EXPECT_EQ(alert->content().rfind(c.alert, 0), 0u) << alert->content();
        ASSERT_EQ(alert->actions().size(), 2u);
        // Looked up in the language of the case, since that is still set here.
        EXPECT_EQ(alert->actions()[1]->title(), BundleEx::localized("Capital_Deposit"));
        alert->doDismissAlertAndSheetView();
        advance(kTransitionMs);
        card->removeFromSuperview();
    }
    BundleEx::setLanguage("en");
}

TEST_F(PXMMetaTraderACTCardsTest, TheEyeHidesTheAmountsOfEveryCardAndIsRemembered) {
    Service::setAccounts(live(0), std::nullopt);
    Service::setCapital(capital("2000", "15", "180.5", "40"));
    const auto first = shown<Live>();
    const auto second = shown<Demo>();
    // Both cards start at the top of the root view. The second is moved below the first so that it
    // does not cover the eye button about to be tapped.
    second->setFrame({{0, first->frame().maxY()}, second->frame().size});
    // The margin level is not padded to two decimals as money is: 180.5 stays "180.5%".
    EXPECT_EQ(figures(*second), (std::vector<std::string>{"$2,000.00", "$15.00", "180.5%"}));

    EXPECT_TRUE(driver->tap(*first->eyeButton()));
    EXPECT_TRUE(core::UserDefaults::standard().boolForKey(Demo::kAmountSecurityKey));
    const std::vector<std::string> masked(3, Demo::kMaskedAmount);
    EXPECT_EQ(figures(*first), masked);
    // Only the first card was tapped, so the second can have learned of the change from outside
    // alone.
    EXPECT_EQ(figures(*second), masked) << "through the notification";
    EXPECT_TRUE(second->eyeButton()->isSelected());

    // This card is created after the tap and gets no notification of it, so it has to read the
    // stored flag while it is built.
    const auto later = Base::create<Live>();
    EXPECT_TRUE(later->eyeButton()->isSelected()) << "a new card starts masked";
    EXPECT_EQ(figures(*later), masked);

    // Figures that arrive while masked must be kept but not shown; the next tap on the eye has to
    // bring up 2100 and not the 2000 from before.
    first->onMTAccountManagerCapitalChanged(shared(capital("2100", "16", "190", "55")));
    EXPECT_EQ(figures(*first), masked) << "new figures wait behind the mask";
    EXPECT_EQ(first->cashBonusView()->valueLabel()->text(), Demo::kMaskedAmount);

    EXPECT_TRUE(driver->tap(*first->eyeButton()));
    EXPECT_EQ(figures(*first), (std::vector<std::string>{"$2,100.00", "$16.00", "190%"}));
    EXPECT_EQ(first->cashBonusView()->valueLabel()->text(), "$55.00");
    EXPECT_FALSE(second->eyeButton()->isSelected()) << "the other card opens its eye";
    EXPECT_EQ(figures(*second), masked) << "and shows figures with the next capital";
    second->onMTAccountManagerCapitalChanged(shared(capital("2100", "16", "190")));
    EXPECT_EQ(figures(*second), (std::vector<std::string>{"$2,100.00", "$16.00", "190%"}));
}

TEST_F(PXMMetaTraderACTCardsTest, CashBonusAddsAThirdColumnOnlyWhileAboveZero) {
    Service::setAccounts(live(0), std::nullopt);
    const auto card = shown<Live>();
    const double s = shorterSide();
    // Lays the card out before measuring, since a capital callback can change the columns. The
    // third frame is added only while the bonus column is visible, so the length of the result is
    // the number of columns.
    const auto columns = [&] {
        card->layoutIfNeeded();
        std::vector<ui::Rect> frames = {inPicture(*card, *card->profitView()), inPicture(*card, *card->levelView())};
        if (!card->cashBonusView()->isHidden()) frames.push_back(inPicture(*card, *card->cashBonusView()));
        return frames;
    };
    const ui::Rect firstProfit = columns()[0];
    EXPECT_DOUBLE_EQ(firstProfit.width(), (s - 85) / 2) << "the demo card's layout at first";
    EXPECT_EQ(card->cashBonus(), "--");

    // One cent is already enough to bring in the third column.
    card->onMTAccountManagerCapitalChanged(shared(capital("1", "1", "1", "0.01")));
    auto three = columns();
    ASSERT_EQ(three.size(), 3u);
    // The 86 points are the picture's insets of 8 on each side, 20 at either edge of the picture
    // and two gaps of 15. A 375-point screen gives columns of 289 / 3, about 96.3.
    const double w3 = (s - 86) / 3;
    const double equityBottom = inPicture(*card, *card->totalEquityLabel()).maxY();
    // The columns now start 20 below the equity label, where the demo card's layout has 16.
    expectNear(three[0], {20, equityBottom + 20, w3, three[0].height()});
    EXPECT_NEAR(three[1].x(), three[0].maxX() + 15, kLayoutTolerance);
    EXPECT_NEAR(three[1].width(), w3, kLayoutTolerance);
    EXPECT_NEAR(three[2].maxX(), s - 16 - 20, kLayoutTolerance);
    EXPECT_NEAR(three[2].width(), w3, kLayoutTolerance);
    EXPECT_NEAR(three[2].midY(), three[0].midY(), kLayoutTolerance);
    EXPECT_EQ(card->cashBonusView()->valueLabel()->text(), "$0.01");

    card->onMTAccountManagerCapitalChanged(shared(capital("1", "1", "1", "0")));
    const auto two = columns();
    ASSERT_EQ(two.size(), 2u);
    // When the bonus goes, the columns do not return to their first widths. Here 71 is 16 for the
    // insets, 20 at either edge and one gap of 15, so a 375-point screen gives 152 instead of the
    // earlier 145.
    const double w2 = (s - 71) / 2;
    expectNear(two[0], {20, equityBottom + 20, w2, two[0].height()});
    EXPECT_NEAR(two[1].x(), two[0].maxX() + 15, kLayoutTolerance);
    EXPECT_NEAR(two[1].width(), w2, kLayoutTolerance);

    card->onMTAccountManagerCapitalChanged(shared(capital("1", "1", "1", "5")));
    const auto withFive = columns();
    card->onMTAccountManagerCapitalChanged(shared(capital("1", "1", "1", "7")));
    // Compared exactly, without the tolerance: going from one bonus above zero to another must not
    // move a column.
    EXPECT_EQ(columns(), withFive) << "a second bonus above zero keeps the layout";
    EXPECT_EQ(card->cashBonusView()->valueLabel()->text(), "$7.00");
    card->onMTAccountManagerCapitalChanged(shared(capital("1", "1", "1", "abc")));
    EXPECT_TRUE(card->cashBonusView()->isHidden()) << "a bonus that is no number counts as 0";
}

TEST_F(PXMMetaTraderACTCardsTest, LiveCardNeverShowsTheDemoAccountsMoney) {
    // The live account is under review, so the demo account is the current one and the service's
    // capital belongs to it.
    Service::setAccounts(live(0, false, true), demo(864'000'000));
    Service::setCapital(capital("10230.9", "1045", "450.4", "20"));
    const auto card = shown<Live>();
    const std::vector<std::string> dashes(3, "--");
    EXPECT_EQ(figures(*card), dashes);
    EXPECT_TRUE(card->cashBonusView()->isHidden());
    // The callback has to check the current account as well; a check made only while building
    // would let the demo figures in here.
    card->onMTAccountManagerCapitalChanged(shared(capital("10231", "1046", "451", "20")));
    EXPECT_EQ(figures(*card), dashes) << "while the demo account is current";
    EXPECT_TRUE(card->cashBonusView()->isHidden());

    // Once the review is over the live account is current, although the demo account is still
    // there, and the same card now accepts the next capital.
    Service::setAccounts(live(0), demo(864'000'000));
    card->onMTAccountManagerCapitalChanged(shared(capital("500", "5", "120", "20")));
    EXPECT_EQ(figures(*card), (std::vector<std::string>{"$500.00", "$5.00", "120%"}));
    EXPECT_FALSE(card->cashBonusView()->isHidden());
}

TEST_F(PXMMetaTraderACTCardsTest, LiveCardTradesTheOpenLiveButtonForDepositAndWithdraw) {
    Service::setAccounts(live(0), std::nullopt);
    const auto card = shown<Live>();
    const double s = shorterSide();
    EXPECT_EQ(card->frame(), (ui::Rect{0, 0, s, pictureHeight() + 68}));
    EXPECT_TRUE(card->openLiveButton()->isHidden());
    EXPECT_EQ(card->titleView()->text(), "LIVE");
    // There are 15 points at either edge and 15 between the buttons, so a 375-point screen gives
    // 165 for each.
    const double width = (s - 45) / 2;
    // This is the row where the demo card has its open-live button, which is hidden here.
    const double top = card->frame().height() - 16 - 42;
    EXPECT_EQ(card->depositButton()->frame(), (ui::Rect{15, top, width, 42}));
    EXPECT_EQ(card->withdrawButton()->frame(), (ui::Rect{s - 15 - width, top, width, 42}));
}

// The bonus column's tap shows the account's cash-bonus rules when it has any.
TEST_F(PXMMetaTraderACTCardsTest, TheCashBonusTapShowsTheAccountsRules) {
    Service::setAccounts(live(0), std::nullopt);
    auto record = capital("500", "5", "120", "20");
    // The description alone does not count as rules: the tap does nothing until the record also
    // has the rule tips.
    record.cashBonusDescContent = "A cash bonus counts towards your margin.";
    Service::setCapital(record);
    const auto card = shown<Live>();
    card->cashBonusAction();
    EXPECT_TRUE(tasks().empty()) << "no rules, no pop-up";

    record.cashBonusUseRuleTips = "Trade 1 lot for every 10 USD of bonus.";
    // Only the service is updated and no callback is sent, so the action must read the capital at
    // the time of the tap.
    Service::setCapital(record);
    card->cashBonusAction();
    advance(kTransitionMs);
    ASSERT_EQ(tasks().size(), 1u);
    const auto rules = std::dynamic_pointer_cast<PXMCashOutRewardDeductAT>(tasks()[0]);
    ASSERT_NE(rules, nullptr);
    // The rule tips become the title of the pop-up and the description its content.
    EXPECT_EQ(rules->titleL()->text(), "Trade 1 lot for every 10 USD of bonus.");
    EXPECT_EQ(rules->contentL()->text(), "A cash bonus counts towards your margin.");
    ASSERT_EQ(rules->actionButtons().size(), 1u);
}

}  // namespace

// The account cards lead to deposits, withdrawals and the opening, not to
// the trading statistics: on an expiring live card nothing lies over its
// "LIVE" pill or past its edge.
TEST_F(PXMMetaTraderACTCardsTest, NoAccountCardShowsTheTradingStatistics) {
    const std::string statistics = BundleEx::localized("Transcation_Statistics");
    Service::setAccounts(live(0), std::nullopt);
    shown<Live>();
    window->layoutIfNeeded();
    EXPECT_FALSE(isShown(statistics)) << "the live card";
    Service::setAccounts(live(5 * 86'400'000), std::nullopt);
    // The first card is still in the root view, so the check below covers both cards.
    shown<LiveExpiring>();
    window->layoutIfNeeded();
    EXPECT_FALSE(isShown(statistics)) << "the expiring live card";
    // Shows that the search does find text on these cards; without it the two negative checks
    // would also pass on an empty window.
    EXPECT_TRUE(isShown("LIVE"));
}
