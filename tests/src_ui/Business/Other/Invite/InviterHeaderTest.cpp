/*
 * Checks the header of the inviter's page and the pieces it is built from: the reward steps, the
 * code and link card, the total, the page rows, the side tabs and the carousel of recent rewards.
 * What the header builds depends on the reward configuration and on the kind of account, both kept
 * in shared managers, so a test sets them before it creates the header. After that a summary
 * record fills the texts in. TearDown resets configuration, account and language, as they would
 * otherwise outlast the test.
 */
#include "Business/Other/Invite/VW/invite/PXMEnticeCodeOrLinkVW.h"
#include "Business/Other/Invite/VW/invite/PXMEnticeCycleCL.h"
#include "Business/Other/Invite/VW/invite/PXMEnticeCycleVW.h"
#include "Business/Other/Invite/VW/invite/PXMEnticeFlowVW.h"
#include "Business/Other/Invite/VW/invite/PXMEnticeItemVW.h"
#include "Business/Other/Invite/VW/progress/PXMEnticeProgressVW.h"
#include "Business/Other/Invite/VW/invite/PXMEnticeVW.h"
#include "Business/Other/Invite/VW/invite/PXMInviteCodeOrLinkItemView.h"
#include "Business/Common/View/PXMLabel.h"
#include "Extension/NSString+TextSize.h"
#include "Info/BundleEx.h"
#include "Info/PXMLocalized.h"
#include "core/Pasteboard.h"
#include "src_ui/Business/Base/PopupScreenFixture.h"
#include "support/PXMFrontConfigManagerTestAccess.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"
#include "ui/collection/CollectionView.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "core/Timer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <limits>
#include <memory>
#include <string>

// Reaches the header's texts without widening its interface.
class PXMEnticeVWTestAccess {
public:
    // Returns a reference into the header, so the header has to outlive it.
    static const ui::Label& subtitle(const PXMEnticeVW& header) { return *header.subtitleLabel_; }
    static const ui::View& picture(const PXMEnticeVW& header) { return *header.mainImageView_; }
};

namespace {

using Json = nlohmann::ordered_json;
// Used for every write of the reward configuration, so that set-up, the single cases and tear-down
// all address the same entry.
constexpr int64_t kRewardConfig = 2;

class InviterHeaderTest : public PopupScreenFixture {
protected:
    void SetUp() override {
        PopupScreenFixture::SetUp();
        BundleEx::setLanguage("en");
        PXMFrontConfigManagerTestAccess::setResult(kRewardConfig, Json{{"inviteesKyc", "12.50"}, {"inviteesFirstDeposit", "5%"}});
    }
    void TearDown() override {
        PXMFrontConfigManagerTestAccess::setResult(kRewardConfig, std::nullopt);
        PXMMetaTraderACTManagerTestAccess::forget();
        BundleEx::setLanguage(std::nullopt);
        PopupScreenFixture::TearDown();
    }
    // Sets one kind of account and clears the other, so the header never finds both: a live
    // account goes in as the first argument, a demo one as the second.
    static void liveAccount(bool live) {
        using Access = PXMMetaTraderACTManagerTestAccess;
        if (live) Access::setAccounts(Access::account("L1"), std::nullopt);
        else Access::setAccounts(std::nullopt, Access::account("D1"));
    }
    // Creates the header from the shared state as it is at this moment, so configuration, account
    // and language must be set before the call. Without rows given, none of them has a page to
    // open.
    std::shared_ptr<PXMEnticeVW> header(PXMEnticeVW::Rows rows = {}) {
        auto view = PXMEnticeVW::create(std::move(rows));
        window->view()->addSubview(view);
        window->layoutIfNeeded();
        return view;
    }
    static PXMEnticeRewardFlowDTO flow(const std::string& nickname) {
        PXMEnticeRewardFlowDTO entry;
        entry.nickname = nickname;
        entry.mobile = "447700900123";
        entry.money = "12.5";
        return entry;
    }
};

// One amount above zero is enough: with the identity reward missing, 5% alone still brings the
// steps. Texts that are no number, a null and an array all count as no reward. The static check
// and the header actually built must agree.
TEST_F(InviterHeaderTest, TheStepsAreBuiltOnlyForARewardAboveZero) {
    struct Case {
        const char* name;
        Json config;
        bool steps;
    };
    const Case cases[] = {
        {"kyc 0 and 0%", Json{{"inviteesKyc", "0"}, {"inviteesFirstDeposit", "0%"}}, false},
        {"kyc missing, 5%", Json{{"inviteesFirstDeposit", "5%"}}, true},
        {"kyc 12.50 as a number", Json{{"inviteesKyc", 12.5}}, true},
        {"no configuration", Json(nullptr), false},
        {"no object", Json::array({1, 2}), false},
        {"a text that is no number", Json{{"inviteesKyc", "abc"}, {"inviteesFirstDeposit", "x%"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PXMEnticeVW::showsFlow(c.config), c.steps);
        // Has to come before header(), since the steps are either built or left out at creation.
        PXMFrontConfigManagerTestAccess::setResult(kRewardConfig, c.config);
        const auto view = header();
        ASSERT_TRUE(view->isBuilt());
        EXPECT_EQ(view->flowView() != nullptr, c.steps);
        view->removeFromSuperview();
    }
}

TEST_F(InviterHeaderTest, TheStepsShowTheConfiguredAmountsAndReserveTheirHeights) {
    struct Case {
        Json config;
        std::string kyc;
        std::string rate;
    };
    // The amount is parsed and rewritten, so 12.50 becomes $12.5 and an unreadable one $0. The
    // rate is passed on as it was sent: 7 without a percent sign stays "7", and only a missing one
    // becomes 0%.
    const Case cases[] = {{Json{{"inviteesKyc", "12.50"}, {"inviteesFirstDeposit", "5%"}}, "$12.5", "5%"},
                          {Json::object(), "$0", "0%"},
                          {Json{{"inviteesKyc", "abc"}, {"inviteesFirstDeposit", "7"}}, "$0", "7"}};
    for (const Case& c : cases) {
        const auto steps = PXMEnticeFlowVW::initWithInviteRewardConfig(c.config);
        ASSERT_EQ(steps->datas().size(), 4u);
        EXPECT_EQ(steps->datas()[1].at("subtitle"),
                  "When your friend verifies their identity you get " + c.kyc + " cashback.");
        EXPECT_EQ(steps->datas()[2].at("subtitle"), "You get " + c.rate + " of your friend's first deposit.");
        double reserved = 0;
        for (const auto& step : steps->datas()) {
            const double width = 375 - 80;
            const auto height = [width](const std::string& text, const ui::Font& font) {
                return boundingRectWithfont(text, font, {width, std::numeric_limits<double>::max()}).height + 1;
            };
            // A row is 9 plus title plus subtitle, each measured at 375 - 80 = 295 wide and
            // increased by 1. If a font here and in the cell differed, long texts would get too
            // little room.
            const double expected = 9 + height(step.at("title"), ui::Font::system(14, ui::FontWeight::medium)) +
                                    height(step.at("subtitle"), ui::Font::system(12));
            EXPECT_DOUBLE_EQ(PXMInviteFlowCell::rowHeightWithTitle(step.at("title"), step.at("subtitle")), expected);
            reserved += expected;
        }
        EXPECT_DOUBLE_EQ(steps->listHeight(), reserved);
        // The rows' heights plus 40 above them and 12 below make up the whole view, so a subtitle
        // that wraps pushes its lower edge down.
        EXPECT_DOUBLE_EQ(steps->frame().height(), 40 + reserved + 12);
    }
}

// With a live account the total starts below the code card: 15, then the card's height, then a gap
// of 30. A demo account has no card, and the total moves up to where the card would begin.
TEST_F(InviterHeaderTest, ADemoAccountHasNoCodeCardAndTheTotalStarts15BelowTheCardsTop) {
    for (const bool live : {true, false}) {
        SCOPED_TRACE(live);
        liveAccount(live);
        const auto view = header();
        EXPECT_EQ(view->linkOrCodeView() != nullptr, live);
        const double expected = live ? 15 + PXMEnticeCodeOrLinkVW::height() + 30 : 15;
        EXPECT_DOUBLE_EQ(view->progressView()->frame().minY(), expected);
        view->removeFromSuperview();
    }
}

// Hands over the same record twice with changed fields, so the header must read it anew each time
// and not skip an object it already knows.
TEST_F(InviterHeaderTest, TheSummaryFillsTotalFriendsCashNewTagAndInviteeRow) {
    liveAccount(true);
    const auto view = header();
    EXPECT_EQ(view->progressView()->valueLabel()->text(), "--");
    EXPECT_EQ(view->linkOrCodeView()->codeItemView()->valueLabel()->text(), "--");
    EXPECT_FALSE(view->linkOrCodeView()->codeItemView()->ccopyButton()->isEnabled()) << "no placeholder is copied";
    auto data = std::make_shared<PXMEnticerDataDTO>();
    data->inviteCode = "VX1";
    // The 80 extra characters make the link far longer than its line, so a copy taken from the
    // visible text could differ from the full address.
    data->inviteAddress = "https://vexlin.test/invite/register?inviteCode=VX1&campaign=" + std::string(80, 'x');
    // Zero is treated as nothing earned in both spellings, "0" and "0.00", but shown differently:
    // the total goes back to dashes and the friends' cash stays blank.
    data->totalCash = "0";
    data->monthCanReceiveCash = "0.00";
    view->setDataModel(data);
    EXPECT_EQ(view->progressView()->valueLabel()->text(), "--") << "a total of 0";
    EXPECT_EQ(view->friendCashView()->valueLabel()->text(), "") << "no friends' cash value at 0";
    EXPECT_TRUE(view->inviteProgressView()->tagLabel()->isHidden());
    EXPECT_EQ(view->inviteeView()->valueLabel()->text(), "Bind a code");
    // Every field that was empty or zero now has a value, so each label and the tag must change
    // from the state checked above.
    data->totalCash = "12.5";
    data->monthCanReceiveCash = "3";
    data->unReceive = true;
    data->bind = true;
    view->setDataModel(data);
    EXPECT_EQ(view->progressView()->valueLabel()->text(), "$12.50 Cash");
    EXPECT_EQ(view->friendCashView()->valueLabel()->text(), "$3.00 Cash");
    EXPECT_FALSE(view->inviteProgressView()->tagLabel()->isHidden());
    EXPECT_EQ(view->inviteProgressView()->tagLabel()->text(), "New");
    EXPECT_EQ(view->inviteeView()->valueLabel()->text(), "Bound");

    const auto& link = *view->linkOrCodeView()->linkItemView();
    // The card's contents have changed since the last layout, so the frames are brought up to date
    // before the driver aims at the copy button.
    window->layoutIfNeeded();
    EXPECT_TRUE(link.ccopyButton()->isEnabled());
    ASSERT_TRUE(driver->tap(*link.ccopyButton()));
    EXPECT_EQ(core::Pasteboard::general().string(), data->inviteAddress) << "a long link is copied whole";
}

TEST_F(InviterHeaderTest, TheRowsRunTheirPagesAndRowsWithoutOneStayHidden) {
    int invitee = 0;
    PXMEnticeVW::Rows rows;
    // Only this one of the page rows gets an action; the friends' cash and progress rows stay
    // empty and must therefore be hidden.
    rows.invitee = [&invitee] { ++invitee; };
    const auto view = header(std::move(rows));
    EXPECT_TRUE(view->friendCashView()->isHidden());
    EXPECT_TRUE(view->inviteProgressView()->isHidden());
    ASSERT_FALSE(view->inviteeView()->isHidden());
    ASSERT_TRUE(driver->tap(*view->inviteeView()));
    advance(500);
    EXPECT_EQ(invitee, 1);
}

// The break depends on the language: English is broken at the space between words, and a title
// without one stays whole, while Chinese is broken between characters. The tests after that look
// at the English header.
TEST_F(InviterHeaderTest, SideTabsReadDownwardsAndShareOneSize) {
    EXPECT_EQ(PXMEnticeVW::vertical("T&C"), "T&C");
    EXPECT_EQ(PXMEnticeVW::vertical("Invite rules"), "Invite\nrules");
    PXMLocalized::sharedInstance().setLanguage("zh-Hans");
    EXPECT_EQ(PXMEnticeVW::vertical("规则"), "规\n则");
    PXMLocalized::sharedInstance().setLanguage("en");
    const auto view = header();
    EXPECT_EQ(view->ruleLabel()->frame().size, view->guidelineLabel()->frame().size);
    // Where a tab meets the broadcast pills, the pills lie above it.
    const auto& layers = view->subviews();
    // A view's position among the subviews is its drawing order, a later one lying above an
    // earlier one, so a greater index means on top.
    const auto place = [&layers](const std::shared_ptr<ui::View>& child) {
        return std::find(layers.begin(), layers.end(), child) - layers.begin();
    };
    EXPECT_GT(place(view->cycleView()), place(view->ruleLabel()));
    EXPECT_GT(place(view->cycleView()), place(view->guidelineLabel()));
    // The pills never pass over a tab: with the one-line English title the
    // picture starts beside the guide tab, and the broadcast runs below it.
    for (const auto& tab : {view->ruleLabel(), view->guidelineLabel()}) {
        EXPECT_FALSE(tab->frame().intersects(view->cycleView()->frame()))
            << "a tab at y " << tab->frame().minY() << " meets the broadcast at y " << view->cycleView()->frame().minY();
    }
}

// A long title brings the subtitle down beside the side tabs: its words end
// short of them, in every language, and the picture stays below it.
TEST_F(InviterHeaderTest, TheSubtitleKeepsClearOfTheSideTabsInEveryLanguage) {
    // Runs over the app's own list, so a language added later is checked as well. Each round needs
    // a new header, because the texts are set for the language in force at creation.
    for (const auto& language : PXMLocalized::languages()) {
        SCOPED_TRACE(language.code);
        BundleEx::setLanguage(language.code);
        const auto view = header();
        const ui::Label& subtitle = PXMEnticeVWTestAccess::subtitle(*view);
        // Without this, a subtitle that was simply cut off could pass the overlap check below.
        EXPECT_FALSE(subtitle.isTextCutShort());
        const std::optional<ui::Rect> ink = subtitle.textInkRect();
        ASSERT_TRUE(ink.has_value());
        // The ink rectangle is relative to the label, so it is moved by the label's origin to be
        // compared with the tabs' frames. The drawn words count here, not the label's frame, which
        // may reach further than they do.
        const ui::Rect drawn = ink->offsetBy(subtitle.frame().origin.x, subtitle.frame().origin.y);
        for (const auto& tab : {view->ruleLabel(), view->guidelineLabel()}) {
            EXPECT_FALSE(drawn.intersects(tab->frame()))
                << "the subtitle drawn to x " << drawn.maxX() << " meets a tab at x " << tab->frame().minX()
                << " and y " << tab->frame().minY();
        }
        EXPECT_GE(PXMEnticeVWTestAccess::picture(*view).frame().minY(), subtitle.frame().maxY());
        view->removeFromSuperview();
    }
}

TEST_F(InviterHeaderTest, TheCarouselMovesAPointATickAndWrapsWithOneTimer) {
    auto carousel = PXMEnticeCycleVW::create();
    carousel->setFrame({0, 0, 375, 24});
    window->view()->addSubview(carousel);
    EXPECT_TRUE(carousel->isHidden()) << "hidden without entries";
    // The entries are set twice on purpose. If the second call started another timer beside the
    // first, the strip would move 100 points in the second measured below instead of 50.
    carousel->setRewardFlows({flow("Ann"), flow("Bob")});
    carousel->setRewardFlows({flow("Ann"), flow("Bob"), flow("Cy")});
    EXPECT_FALSE(carousel->isHidden());
    window->layoutIfNeeded();
    auto& strip = *carousel->collection();
    const double start = strip.contentOffset().x;
    // 50 points in 1,000 milliseconds at one point a tick means a tick every 20 milliseconds. The
    // start offset is taken beforehand, so only the movement counts.
    advance(1'000);
    EXPECT_NEAR(strip.contentOffset().x - start, 50, 1) << "50 points a second with one timer running";
    EXPECT_FALSE(strip.isScrollEnabled());
    // The content has left the view completely once the offset reaches its width plus one view
    // width. Coming back at -375 puts its first pill just beyond the right edge.
    const double end = strip.contentSize().width + 375;
    strip.setContentOffset({end, 0});
    // Calling the tick by hand tests the wrap on its own, without waiting for the strip to travel
    // its whole length.
    carousel->p_tick();
    EXPECT_DOUBLE_EQ(strip.contentOffset().x, -375) << "past the end it comes back from the right edge";
    const ui::Size pill = PXMEnticeCycleCL::itemSizeWithModel(flow("Ann"));
    EXPECT_DOUBLE_EQ(pill.height, 24);
    // The pill's width follows its text, so a nickname of 40 wide letters must need more room than
    // "Ann".
    EXPECT_GT(PXMEnticeCycleCL::itemSizeWithModel(flow(std::string(40, 'W'))).width, pill.width);
}

}  // namespace
