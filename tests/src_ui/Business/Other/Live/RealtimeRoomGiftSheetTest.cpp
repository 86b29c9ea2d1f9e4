/*
 * Taps the gift sheet the way a viewer would and collects the messages it hands to its send block.
 * A tap on a send button first depends on the signed-in user's stored consent: without it the
 * rules alert opens, with it the tap joins an open batch and gives one haptic. A batch becomes one
 * message when its time runs out after the last tap, or at once when another gift is tapped. The
 * user, the consent, the capital, the haptics and the language live outside the sheet, so teardown
 * puts them back. Simulated taps use up clock time too, which the timing sums allow for.
 */
#include "../../Base/PopupScreenFixture.h"

#include "Business/Other/Account/PXMMetaTraderCapitalDTO.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveGiftCell.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveGiftRulesAlert.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveGiftSheet.h"
#include "Info/BundleEx.h"
#include "core/Haptics.h"
#include "core/UserDefaults.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"
#include "support/PXMUserManagerTestAccess.h"
#include "ui/collection/CollectionView.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Ids count up from 801, so item 0 is gift 801 and item 1 is 802, which is how the tests recognise
// the gift in a message. The first costs 0.99 and the others their position, as in "2.00" for the
// second.
std::vector<ORVELZegoLiveGiftModel> sampleGifts(int count) {
    std::vector<ORVELZegoLiveGiftModel> gifts;
    for (int index = 0; index < count; ++index) {
        ORVELZegoLiveGiftModel gift;
        gift.id = 801 + index;
        gift.name = "Gift " + std::to_string(index + 1);
        gift.type = "TYPE" + std::to_string(index + 1);
        gift.amount = index == 0 ? "0.99" : std::to_string(index + 1) + ".00";
        gifts.push_back(gift);
    }
    return gifts;
}

// Only the id is filled in, as the consent is stored under a key that ends with it.
std::shared_ptr<PXMUserDTO> giftViewer(const std::string& userId) {
    auto user = std::make_shared<PXMUserDTO>();
    user->userId = userId;
    return user;
}

// The gift sheet on a plain screen, signed in as viewer 567, with a grid of
// gifts and the messages its batches send recorded.
class RealtimeRoomGiftSheetTest : public PopupScreenFixture {
protected:
    void SetUp() override {
        PopupScreenFixture::SetUp();
        BundleEx::setLanguage("en");
        // Consent is kept in the user defaults, beyond the life of the sheet. It is removed before
        // and after each test for both users, because a leftover entry would let a tap skip the
        // rules.
        for (const char* userId : {"567", "568"}) {
            core::UserDefaults::standard().removeObjectForKey(std::string(ORVELZegoLiveGiftRulesAlert::kAgreeLiveGiftRuleKey) + userId);
        }
        PXMUserManagerTestAccess::setUser(giftViewer("567"));
        core::Haptics::shared().reset();
        sheet = ORVELZegoLiveGiftSheet::sheet();
        // Each message is copied into the list, so the checks do not depend on the sheet keeping
        // it.
        sheet->setSendMessageBlock([this](const PXMConversationDTO& message) { sent.push_back(message); });
    }
    void TearDown() override {
        sheet.reset();
        for (const char* userId : {"567", "568"}) {
            core::UserDefaults::standard().removeObjectForKey(std::string(ORVELZegoLiveGiftRulesAlert::kAgreeLiveGiftRuleKey) + userId);
        }
        PXMUserManagerTestAccess::setUser(nullptr);
        PXMMetaTraderACTManagerTestAccess::setCapital(std::nullopt);
        core::Haptics::shared().reset();
        BundleEx::setLanguage(std::nullopt);
        PopupScreenFixture::TearDown();
    }

    // The gifts are set before the sheet opens. The transition then has to finish and the grid be
    // laid out, because the cells that the tests look up exist only after that.
    void showWithGifts(int count) {
        sheet->setGifts(sampleGifts(count));
        sheet->showSheetViewStyleOnParentController(root);
        advance(kTransitionMs);
        sheet->layoutIfNeeded();
    }
    // Gives null when the grid has no cell for the item, for instance when it is scrolled away.
    std::shared_ptr<ORVELZegoLiveGiftCell> cellAt(int item) {
        return std::dynamic_pointer_cast<ORVELZegoLiveGiftCell>(
            sheet->collection()->cellForItemAtIndexPath(ui::IndexPath::forItem(item, 0)));
    }
    // Dereferences the cell unchecked, so the item must be on screen when this is called.
    ui::Button& sendButtonOf(int item) { return *cellAt(item)->sendButton(); }
    // Stores the consent for whoever is signed in at the time, so the user has to be set first.
    static void agree() { ORVELZegoLiveGiftRulesAlert::setAgreedSendGiftRule(); }
    static size_t haptics() { return core::Haptics::shared().recorded().size(); }
    std::vector<int64_t> sentCounts() const {
        std::vector<int64_t> counts;
        // A message without gift details is listed as -1, so it shows up as a wrong count instead
        // of being read through an empty optional.
        for (const auto& message : sent) counts.push_back(message.messageExtra ? message.messageExtra->giftCount : -1);
        return counts;
    }

    std::shared_ptr<ORVELZegoLiveGiftSheet> sheet;
    std::vector<PXMConversationDTO> sent;
};

TEST_F(RealtimeRoomGiftSheetTest, TheFirstGiftIsSelectedWithItsPriceAndSendButton) {
    showWithGifts(6);
    const auto first = cellAt(0);
    const auto second = cellAt(1);
    ASSERT_TRUE(first && second);
    // The selected cell shows the price where the others show the name, and it alone of the two
    // has a visible send button.
    EXPECT_EQ(first->nameLabel()->text(), "$0.99");
    EXPECT_FALSE(first->sendButton()->isHidden());
    EXPECT_EQ(second->nameLabel()->text(), "Gift 2");
    EXPECT_EQ(second->priceLabel()->text(), "$2.00");
    EXPECT_TRUE(second->sendButton()->isHidden());
    // Two and a half rows show: the grid's own height says it scrolls.
    EXPECT_DOUBLE_EQ(sheet->collection()->frame().height(), 2.5 * ORVELZegoLiveGiftCell::kHeight + 24);

    // An empty list given to a sheet already on screen must empty the grid, not leave the old
    // cells standing.
    sheet->setGifts({});
    EXPECT_EQ(sheet->collection()->numberOfItemsInSection(0), 0);
}

TEST_F(RealtimeRoomGiftSheetTest, TapsBecomeOneMessageHalfASecondAfterTheLastTap) {
    struct Case {
        const char* name;
        std::vector<int64_t> pausesMs;  // between the taps' starts
        std::vector<int64_t> counts;
    };
    // Pauses of 300 ms stay below the batch time, so three taps make one message of 3. A pause of
    // 600 ms exceeds it, so two taps make two messages of 1.
    const Case cases[] = {
        {"double tap", {}, {2}},
        {"three taps 0.3 s apart", {300, 300}, {3}},
        {"two taps 0.6 s apart", {600}, {1, 1}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The cases share one fixture, so messages and haptics are cleared before each of them;
        // the sheet is dismissed at the end of the loop and shown anew.
        sent.clear();
        core::Haptics::shared().reset();
        showWithGifts(6);
        agree();
        size_t taps = 1;
        if (test.pausesMs.empty()) {
            ASSERT_TRUE(driver->doubleTap(sendButtonOf(0)));
            taps = 2;
        } else {
            ASSERT_TRUE(driver->tap(sendButtonOf(0)));
            for (const int64_t pause : test.pausesMs) {
                // The tap itself moves the clock by its duration, so this much is taken off the
                // pause to keep the starts of two taps exactly that far apart.
                advance(pause - ui::EventDriver::kTapDurationMs);
                ASSERT_TRUE(driver->tap(sendButtonOf(0)));
                ++taps;
            }
        }
        EXPECT_EQ(haptics(), taps) << "one haptic per counted tap";
        // The batch's time runs from the finger's lift, where the tap ends.
        advance(ORVELZegoLiveGiftBatch::kBatchMs - 1);
        // One message is still missing a millisecond before the end. With counts {1, 1} the first
        // has been sent and the second is open; with {2} nothing has gone out yet.
        EXPECT_EQ(sent.size() + 1, test.counts.size()) << "the last batch is still open";
        advance(1);
        EXPECT_EQ(sentCounts(), test.counts);
        for (const auto& message : sent) {
            EXPECT_EQ(message.messageType, "GIFT");
            EXPECT_EQ(message.messageExtra->giftId, 801);
        }
        // Long enough for several more batch times, so a timer left running would show up as an
        // extra message.
        advance(2000);
        EXPECT_EQ(sent.size(), test.counts.size()) << "nothing is sent again";
        sheet->doDismissAlertAndSheetView();
        advance(kTransitionMs);
    }
}

// A reused cell shows another gift, but the open batch keeps the gift its
// first tap named; a tap on another gift closes the open batch at once.
TEST_F(RealtimeRoomGiftSheetTest, ABatchKeepsItsGiftWhenTheGridScrollsOrAnotherGiftIsTapped) {
    // As many as 24 gifts are needed for the grid to scroll far enough to take the first cell off
    // screen.
    showWithGifts(24);
    agree();
    ASSERT_TRUE(driver->tap(sendButtonOf(0)));
    ASSERT_TRUE(driver->tap(sendButtonOf(0)));
    // Scrolls the first gift away while its batch of two is open. The message must still name 801,
    // which it could not if the batch asked the cell for its gift at sending time.
    sheet->collection()->setContentOffset({-10, 600});
    sheet->collection()->layoutIfNeeded();
    advance(ORVELZegoLiveGiftBatch::kBatchMs);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].messageExtra->giftId, 801);
    EXPECT_EQ(sent[0].messageExtra->giftCount, 2);

    sheet->collection()->setContentOffset({-10, 0});
    sheet->collection()->layoutIfNeeded();
    ASSERT_TRUE(driver->tap(sendButtonOf(0)));
    // A tap on the cell selects the second gift and brings up its send button, which is hidden
    // until then.
    ASSERT_TRUE(driver->tap(*cellAt(1)));
    ASSERT_FALSE(cellAt(1)->sendButton()->isHidden());
    ASSERT_TRUE(driver->tap(sendButtonOf(1)));
    ASSERT_EQ(sent.size(), 2u) << "the batch of the first gift went out at the tap on the second";
    EXPECT_EQ(sent[1].messageExtra->giftId, 801);
    EXPECT_EQ(sent[1].messageExtra->giftCount, 1);
    // The batch of the second gift has its own time to run, so its message follows separately, as
    // the third.
    advance(ORVELZegoLiveGiftBatch::kBatchMs);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2].messageExtra->giftId, 802);
    EXPECT_EQ(sent[2].messageExtra->giftCount, 1);
}

TEST_F(RealtimeRoomGiftSheetTest, WithoutConsentTheFirstTapOpensTheRulesAndContinueCountsItOnce) {
    showWithGifts(6);
    ASSERT_TRUE(driver->tap(sendButtonOf(0)));
    const auto alert = sheet->rulesAlert();
    ASSERT_TRUE(alert);
    advance(kTransitionMs);
    EXPECT_TRUE(alert->isPresented());
    EXPECT_EQ(haptics(), 0u) << "the tap that opens the rules is not counted";
    EXPECT_FALSE(sheet->batch().isOpen());

    // Continue needs both the ticked box and the end of the countdown, so the test does the one
    // and waits for the other.
    ASSERT_TRUE(driver->tap(*alert->checkbox()));
    advance(6000);
    ASSERT_TRUE(alert->continueButton()->isEnabled());
    EXPECT_FALSE(alert->continueButton()->isSelected());
    ASSERT_TRUE(driver->tap(*alert->continueButton()));
    // Its result is not asserted, since the alert is already closing. What matters is that the
    // postponed gift tap is counted once and not once per tap on Continue.
    driver->tap(*alert->continueButton());
    EXPECT_TRUE(ORVELZegoLiveGiftRulesAlert::haveAgreedSendGiftRule());
    EXPECT_EQ(sheet->batch().clickCount(), 1) << "a second tap on Continue counts nothing";
    advance(ORVELZegoLiveGiftBatch::kBatchMs);
    EXPECT_EQ(sentCounts(), std::vector<int64_t>{1});
    EXPECT_EQ(haptics(), 1u);
    EXPECT_FALSE(alert->isPresented());
}

TEST_F(RealtimeRoomGiftSheetTest, TheRulesCountDownSixSecondsAndNeedTheBoxTicked) {
    showWithGifts(6);
    ASSERT_TRUE(driver->tap(sendButtonOf(0)));
    const auto alert = sheet->rulesAlert();
    ASSERT_TRUE(alert);
    advance(kTransitionMs);
    ui::Button& go = *alert->continueButton();
    EXPECT_EQ(go.titleLabel()->text(), "Continue");
    struct Tick {
        int64_t atMs;
        const char* title;
    };
    // The title shows what is left of six seconds: 5 s after the first second, 1 s after the
    // fifth. Before the first tick it carries no number.
    const Tick ticks[] = {{1000, "Continue(5s)"}, {2000, "Continue(4s)"}, {3000, "Continue(3s)"},
                          {4000, "Continue(2s)"}, {5000, "Continue(1s)"}};
    // Counted from the tap's end, where the countdown starts.
    int64_t now = kTransitionMs;
    for (const auto& tick : ticks) {
        // Each check falls 10 ms after a tick. The second step, for example, advances 2000 - 1010
        // + 10 = 1000 ms and lands on 2010.
        advance(tick.atMs - now + 10);
        now = tick.atMs + 10;
        EXPECT_EQ(go.titleLabel()->text(), tick.title);
        EXPECT_FALSE(go.isEnabled());
    }
    driver->tap(go);
    EXPECT_TRUE(alert->isPresented()) << "a disabled Continue closes nothing";
    advance(1000);
    ASSERT_TRUE(go.isEnabled());
    // Enabled and selected are separate here: the countdown enables the button, while selected
    // marks it grey as long as the box is not ticked. A tap in this state is received but neither
    // closes the alert nor stores consent.
    EXPECT_TRUE(go.isSelected()) << "grey while the box is not ticked";
    ASSERT_TRUE(driver->tap(go));
    advance(kTransitionMs);
    EXPECT_TRUE(alert->isPresented()) << "a grey Continue shakes and stays";
    EXPECT_FALSE(ORVELZegoLiveGiftRulesAlert::haveAgreedSendGiftRule());
    driver->tap(*alert->checkbox());
    EXPECT_FALSE(go.isSelected());
    driver->tap(*alert->checkbox());
    EXPECT_TRUE(go.isSelected()) << "unticking turns Continue grey again";

    // Cancel drops the tap that opened the rules: no consent, no message and no haptic, so the
    // next tap on the send button has to open them again.
    ASSERT_TRUE(driver->tap(*alert->cancelButton()));
    advance(kTransitionMs);
    EXPECT_FALSE(alert->isPresented());
    EXPECT_FALSE(ORVELZegoLiveGiftRulesAlert::haveAgreedSendGiftRule());
    EXPECT_TRUE(sent.empty());
    ASSERT_TRUE(driver->tap(sendButtonOf(0)));
    EXPECT_NE(sheet->rulesAlert(), nullptr) << "the next tap asks again";
    EXPECT_EQ(haptics(), 0u);
}

TEST_F(RealtimeRoomGiftSheetTest, ConsentBelongsToTheUserWhoGaveIt) {
    agree();
    EXPECT_TRUE(ORVELZegoLiveGiftRulesAlert::haveAgreedSendGiftRule());
    // Only the signed-in user changes; the consent of 567 stays stored and must not be found for
    // 568.
    PXMUserManagerTestAccess::setUser(giftViewer("568"));
    EXPECT_FALSE(ORVELZegoLiveGiftRulesAlert::haveAgreedSendGiftRule());
    showWithGifts(6);
    ASSERT_TRUE(driver->tap(sendButtonOf(0)));
    EXPECT_NE(sheet->rulesAlert(), nullptr);
    PXMUserManagerTestAccess::setUser(nullptr);
    EXPECT_FALSE(ORVELZegoLiveGiftRulesAlert::haveAgreedSendGiftRule()) << "nobody signed in agreed to nothing";
}

TEST_F(RealtimeRoomGiftSheetTest, TheBalanceIsTheFreeMarginAndFollowsTheCapital) {
    // Until a capital is known the label shows dashes rather than a zero amount.
    EXPECT_EQ(sheet->balanceLabel()->text(), "Available: --");
    PXMMetaTraderCapitalDTO capital;
    capital.balance = "1250.5";
    capital.margin = "200";
    PXMMetaTraderACTManagerTestAccess::setCapital(capital);
    // The totals are worked out from the capital just set, and the zero step lets the change reach
    // the label. The amounts are 1250.50 - 200 = 1050.50 and then 1247.53 - 200 = 1047.53,
    // although the sheet was never shown.
    PXMMetaTraderACTManagerTestAccess::calculateTotals();
    advance(0);
    EXPECT_EQ(sheet->balanceLabel()->text(), "Available: $1,050.50");
    capital.balance = "1247.53";
    PXMMetaTraderACTManagerTestAccess::setCapital(capital);
    PXMMetaTraderACTManagerTestAccess::calculateTotals();
    advance(0);
    EXPECT_EQ(sheet->balanceLabel()->text(), "Available: $1,047.53");
}

}  // namespace

namespace {

// German's long confirmation wraps inside the alert instead of running out of it.
TEST_F(RealtimeRoomGiftSheetTest, TheCheckRowStaysInsideTheAlertInEveryLength) {
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        BundleEx::setLanguage(language);
        // A new alert is made after each language change, so its texts and its layout belong to
        // the language being checked.
        const auto alert = ORVELZegoLiveGiftRulesAlert::alert();
        alert->layoutIfNeeded();
        const ui::Rect row = alert->checkView()->frame();
        // The row keeps 20 points to either side and has to end above the Cancel button, which
        // itself must end inside the alert. A text that wraps to more lines must therefore make
        // the alert taller. The 1e-6 covers floating-point sums.
        EXPECT_GE(row.minX(), 20 - 1e-6);
        EXPECT_LE(row.maxX(), alert->bounds().width() - 20 + 1e-6);
        EXPECT_LT(row.maxY(), alert->cancelButton()->frame().minY());
        EXPECT_LE(alert->cancelButton()->frame().maxY(), alert->bounds().height() + 1e-6);
    }
}

}  // namespace
