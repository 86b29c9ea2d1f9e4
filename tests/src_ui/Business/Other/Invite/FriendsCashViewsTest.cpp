/*
 * Drives the friends cash row, its header with the sort button and month picker, and the rules
 * view with its claim bar, and checks what they show and when they call back. Rows and summaries
 * get a record through a setter and are then read through their labels and frames. The header is
 * placed in the fixture's window, because its tests tap real buttons and look for the picker among
 * the window's views. Callbacks are replaced by counters or snapshots, which show how often a
 * reload, claim or update fires and, for the picked month, what state the header is in at that
 * moment.
 */
#include "../../Base/PopupScreenFixture.h"
#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Common/View/PXMSortButton.h"
#include "Business/Other/Invite/VW/friends/PXMEnticeFriendsCashCL.h"
#include "Business/Other/Invite/VW/friends/PXMFriendCashRulesVW.h"
#include "Business/Other/Invite/VW/friends/PXMFriendsCashHD.h"
#include "Business/Other/Invite/VW/progress/PXMInviteProgressRuleDataView.h"
#include "ui/controls/TextView.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/DateFormatter.h"
#include "Util/Picker/PXMDatePickerVW.h"
#include "core/RunLoop.h"
#include "ui/controls/Button.h"
#include "ui/controls/DatePicker.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Gives a complete friend in which just the two cash texts vary. inviterCash is the whole sum
// including extraCash, so 12.5 with 2.5 stands for a base part of 10.
std::shared_ptr<PXMEnticerDataMonthDTO> friendOf(std::optional<std::string> inviterCash,
                                                 std::optional<std::string> extraCash) {
    auto record = std::make_shared<PXMEnticerDataMonthDTO>();
    record->nickname = "Friend 1";
    record->name = "Ada Lovelace";
    record->mobile = "44-7700920001";
    record->registerDays = 5;
    record->volume = "1.20";
    record->inviterCash = std::move(inviterCash);
    record->extraCash = std::move(extraCash);
    return record;
}

// An image view without an image yields an empty name, so a comparison fails cleanly where a null
// image would otherwise be dereferenced.
std::string imageName(const ui::ImageView& view) { return view.image() ? view.image()->name() : ""; }

// Every view under root, depth first.
void collect(const std::shared_ptr<ui::View>& root, std::vector<std::shared_ptr<ui::View>>& all) {
    // A parent is added before its subviews, and results are appended to whatever the vector
    // already holds. The root is dereferenced, so it must not be null.
    all.push_back(root);
    for (const auto& child : root->subviews()) collect(child, all);
}

class FriendsCashViewsTest : public PopupScreenFixture {
protected:
    void SetUp() override {
        PopupScreenFixture::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        PopupScreenFixture::TearDown();
    }
    // The height comes from the row class itself, so layout is checked at the size the class
    // declares for a table.
    static std::shared_ptr<PXMEnticeFriendsCashCL> row() {
        auto cell = PXMBaseTVCL::create<PXMEnticeFriendsCashCL>(ui::TableViewCellStyle::standard, "row");
        cell->setFrame({0, 0, 375, PXMEnticeFriendsCashCL::tableViewRowHeight()});
        return cell;
    }
    // Configures the row as the page does.
    static void configure(PXMEnticeFriendsCashCL& cell, const std::shared_ptr<PXMEnticerDataMonthDTO>& record,
                          bool isCurrent, int64_t index) {
        // Rank, current month and stripe are separate from the record, so a reused row needs all
        // of them set again along with the model. Odd indexes are striped: row 1 is gray, rows 0
        // and 2 are not. Layout is forced last so that frames can be read right away.
        cell.setModel(record);
        cell.setIsCurrent(isCurrent);
        cell.setIndex(index);
        cell.setIsGray(index % 2 == 1);
        cell.layoutIfNeeded();
    }
    // The header must be in the root view's tree before a test taps it, since the driver's taps
    // and the picker it opens work on what is on screen.
    std::shared_ptr<PXMFriendsCashHD> shownHeader() {
        auto header = PXMFriendsCashHD::init();
        root->view()->addSubview(header);
        header->layoutIfNeeded();
        return header;
    }
    // Searches from the window's view, not the header, and returns the first picker found. It
    // gives nullptr when none is open, so callers must check before using it.
    std::shared_ptr<PXMDatePickerVW> shownPicker() {
        std::vector<std::shared_ptr<ui::View>> all;
        collect(window->view(), all);
        for (const auto& view : all) {
            if (auto picker = std::dynamic_pointer_cast<PXMDatePickerVW>(view)) return picker;
        }
        return nullptr;
    }
};

TEST_F(FriendsCashViewsTest, TheCashLineShowsTheBasePartAndTheExtraPartApart) {
    // The base part is the total less the extra: 1234.56 less 1000 gives +$234.56(+$1,000.00). A
    // zero, empty or absent extra drops the bracket. A total that is zero, negative, absent or
    // unreadable turns the line into dashes whatever the extra is, and so does an extra such as
    // "abc". Exponent notation like "1e3" counts as unreadable.
    const struct {
        std::optional<std::string> inviterCash;
        std::optional<std::string> extraCash;
        const char* line;
    } cases[] = {
        {"12.5", "2.5", "+$10.00(+$2.50)"},
        {"12.5", "0", "+$12.50"},
        {"12.5", std::nullopt, "+$12.50"},
        {"12.5", "", "+$12.50"},
        {"0.01", "0.00", "+$0.01"},
        {"1234.56", "1000", "+$234.56(+$1,000.00)"},
        {"0", "0", "--"},
        {"0.00", "2.5", "--"},
        {"-3", std::nullopt, "--"},
        {"", std::nullopt, "--"},
        {std::nullopt, "2.5", "--"},
        {"abc", std::nullopt, "--"},
        {"12.5", "abc", "--"},
        {"1e3", std::nullopt, "--"},
    };
    auto cell = row();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inviterCash.value_or("(none)") + " / " + c.extraCash.value_or("(none)"));
        configure(*cell, friendOf(c.inviterCash, c.extraCash), false, 0);
        EXPECT_EQ(cell->amountLabel()->text(), c.line);
    }
}

TEST_F(FriendsCashViewsTest, OneReusedRowShowsEachFriendWholeAndMasked) {
    auto cell = row();
    auto first = friendOf("12.5", "2.5");
    first->doubleFlag = true;
    configure(*cell, first, false, 0);
    // Each word of the full name keeps its first letter and gets one star per hidden letter, so
    // Lovelace becomes L and seven stars.
    EXPECT_EQ(cell->nameLabel()->text(), "Friend 1(A** L*******)");
    // The part before the dash is dropped. Of 7700920001 the first three and last four digits
    // stay, and the three between them become a fixed-looking run of four stars, so the stars do
    // not tell the number's length.
    EXPECT_EQ(cell->phoneLabel()->text(), "(770****0001)");
    EXPECT_EQ(cell->daysLabel()->text(), "5 days");
    EXPECT_EQ(cell->lotsLabel()->text(), "1.2 Lots");
    EXPECT_FALSE(cell->coinsImageView()->isHidden());
    // In "1.2 Lots" index 0 lies in the number and index 4 is the L of the unit, so these two
    // positions show that number and unit are coloured apart.
    const ui::AttributedString& lots = cell->lotsLabel()->attributedText();
    EXPECT_EQ(lots.attributesAt(0).foregroundColor, PXMThemeManager::sharedManager().mainColor);
    EXPECT_EQ(lots.attributesAt(4).foregroundColor, PXMThemeManager::sharedManager().lightTitleColor);

    // The next friend has no full name, a short number, no volume and no double reward.
    auto second = std::make_shared<PXMEnticerDataMonthDTO>();
    second->nickname = "Bo";
    second->name = "";
    second->mobile = "44-12345";
    configure(*cell, second, false, 1);
    EXPECT_EQ(cell->nameLabel()->text(), "Bo");
    // 12345 is too short for the three-and-four pattern, so just its last two digits stay.
    EXPECT_EQ(cell->phoneLabel()->text(), "(***45)") << "a short number is masked too";
    EXPECT_EQ(cell->daysLabel()->text(), "0 days");
    EXPECT_EQ(cell->amountLabel()->text(), "--");
    // Changing the record does not refresh the row by itself; it has to be configured again before
    // the label is read.
    second->registerDays = 1;
    configure(*cell, second, false, 1);
    EXPECT_EQ(cell->daysLabel()->text(), "1 day") << "one day, worded as every screen words it";
    EXPECT_EQ(cell->lotsLabel()->text(), "0 Lots");
    // Showing a record without a volume writes "0" into the shared record itself, so other holders
    // of the same pointer see the filled-in value too.
    EXPECT_EQ(second->volume, "0") << "the record keeps the volume it was shown with";
    EXPECT_TRUE(cell->coinsImageView()->isHidden());
    EXPECT_EQ(cell->contentView()->backgroundColor(), ui::Color::fromHex("fafafa"));
    configure(*cell, first, false, 2);
    EXPECT_EQ(cell->contentView()->backgroundColor(), PXMThemeManager::sharedManager().backgroundColor);
}

TEST_F(FriendsCashViewsTest, PastMonthsRankByPositionAndTheCurrentMonthShowsNoRank) {
    // The index counts from zero and the rank from one. Ranks 1 to 5 use a badge image, and later
    // ranks use a number padded to two digits: index 5 gives "06", index 99 gives "100". The final
    // case returns to index 2 after two current-month rows, to show that the badge comes back on a
    // reused row.
    const struct {
        int64_t index;
        bool isCurrent;
        const char* badge;  // "" when the badge is hidden
        const char* number;  // "" when the number is hidden
    } cases[] = {
        {0, false, "icon_invite_index_1", ""}, {1, false, "icon_invite_index_2", ""},
        {2, false, "icon_invite_index_3", ""}, {3, false, "icon_invite_index_4", ""},
        {4, false, "icon_invite_index_5", ""}, {5, false, "", "06"},
        {98, false, "", "99"},                 {99, false, "", "100"},
        {0, true, "", ""},                     {5, true, "", ""},
        {2, false, "icon_invite_index_3", ""},
    };
    auto cell = row();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + (c.isCurrent ? " current" : " past"));
        configure(*cell, friendOf("1", "0"), c.isCurrent, c.index);
        const bool badge = *c.badge != '\0';
        const bool number = *c.number != '\0';
        // Badge and number are checked for visibility first, and their content is compared just
        // when they are expected to show, since a hidden view may still hold an old image or text.
        EXPECT_EQ(!cell->indexImageView()->isHidden(), badge);
        if (badge) EXPECT_EQ(imageName(*cell->indexImageView()), c.badge);
        EXPECT_EQ(!cell->indexLabel()->isHidden(), number);
        if (number) EXPECT_EQ(cell->indexLabel()->text(), c.number);
        const double avatarLeft = cell->avatarImageView()->frame().minX();
        // Without a rank the avatar moves left into the freed space, from 35 to 15, and keeps its
        // size.
        EXPECT_DOUBLE_EQ(avatarLeft, c.isCurrent ? 15 : 7 + 24 + 4);
        EXPECT_EQ(cell->avatarImageView()->frame().size, (ui::Size{38, 38}));
    }
}

TEST_F(FriendsCashViewsTest, TheVolumeSortCyclesAscendingDescendingAndUnsortedWithOneReloadEach) {
    auto header = shownHeader();
    EXPECT_EQ(header->sortType(), "LOST_DESC");
    std::vector<std::string> reloads;
    // The header is captured by reference. A copy of the shared pointer inside a block that the
    // header stores would make the header own itself and never be released.
    header->setBlock([&] { reloads.push_back(header->sortType()); });
    for (int tap = 0; tap < 3; ++tap) ASSERT_TRUE(driver->tap(*header->volumeButton()));
    // The third tap clears the sort, and the unsorted state reports LOST_DESC, the same value the
    // header starts with. The last two entries are therefore equal, yet a reload still fires for
    // each tap.
    EXPECT_EQ(reloads, (std::vector<std::string>{"LOST_ASC", "LOST_DESC", "LOST_DESC"}));
    EXPECT_TRUE(header->daysButton()->isHidden());
    EXPECT_DOUBLE_EQ(header->frame().height(), PXMFriendsCashHD::kHeight);
    EXPECT_EQ(header->rightSubtitleLabel()->text(), "Cash/Monthly volume");
}

TEST_F(FriendsCashViewsTest, ThePickerOffersMarch2023ToNowAndAPickedMonthIsSetBeforeTheReload) {
    auto header = shownHeader();
    // Read from the run loop's clock, which also gives the lower bound for the picker's latest
    // date further down.
    const int64_t now = core::RunLoop::main().clock().wallMs();
    const std::string thisMonth = DateFormatter("yyyy-MM").stringFromDate(Date(std::chrono::milliseconds(now)));
    EXPECT_EQ(header->yearMonth(), thisMonth);
    EXPECT_EQ(header->titleButton()->currentTitle(), thisMonth);
    EXPECT_TRUE(header->isCurrent());

    ASSERT_TRUE(driver->tap(*header->titleButton()));
    // The picker opens with a transition, so time has to move on before it is searched for.
    advance(kTransitionMs);
    const auto picker = shownPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->pickerMode(), ui::DatePickerView::Mode::yearMonth);
    EXPECT_EQ(picker->datePicker()->minimumDate(), PXMFriendsCashHD::earliestMonthMs());
    EXPECT_EQ(DateFormatter("yyyy-MM-dd HH:mm").stringFromDate(
                  Date(std::chrono::milliseconds(PXMFriendsCashHD::earliestMonthMs()))),
              "2023-03-01 00:00");
    ASSERT_TRUE(picker->datePicker()->maximumDate().has_value());
    EXPECT_GE(*picker->datePicker()->maximumDate(), now) << "the picker ends at the moment it opened";
    // The clock advanced by at most the transition time since now was read, so the upper bound
    // allows for that span and no more.
    EXPECT_LE(*picker->datePicker()->maximumDate(), now + kTransitionMs);
    EXPECT_EQ(picker->isAutoSelect(), true);
    EXPECT_EQ(picker->cancelButton()->currentTitle(), "Cancel");
    EXPECT_EQ(picker->doneButton()->currentTitle(), "Confirm");

    // Values are copied inside the block, at the moment of the reload. Reading the header after
    // the call would not show whether month, title and current flag were set before the block ran.
    struct Seen {
        std::string yearMonth;
        std::string title;
        bool isCurrent;
    };
    std::vector<Seen> reloads;
    header->setBlock([&] {
        reloads.push_back({header->yearMonth(), header->titleButton()->currentTitle().value_or(""), header->isCurrent()});
    });
    // Earlier than the earliest month, the wheels hold March 2023.
    picker->setSelectDate(PXMFriendsCashHD::earliestMonthMs() - 40LL * 86'400'000);
    ASSERT_TRUE(picker->resultBlock);
    // The result block is called directly with the picker's own selection, in place of a tap on
    // the confirm button. The size check that follows shows that one pick causes exactly one
    // reload.
    picker->resultBlock(picker->selectDate(), picker->selectedText());
    ASSERT_EQ(reloads.size(), 1u);
    EXPECT_EQ(reloads[0].yearMonth, "2023-03");
    EXPECT_EQ(reloads[0].title, "2023-03");
    EXPECT_FALSE(reloads[0].isCurrent);
}

}  // namespace

namespace {

// Total and invite count stay fixed, so they must read "$45.00" and "15" in every case while the
// claimable cash varies.
std::shared_ptr<PXMEnticerDataMonthDTO> summaryOf(std::optional<std::string> receivable) {
    auto summary = std::make_shared<PXMEnticerDataMonthDTO>();
    summary->totalCash = "45";
    summary->inviteSuccess = 15;
    summary->monthCanReceiveCash = std::move(receivable);
    return summary;
}

TEST_F(FriendsCashViewsTest, ClaimAllIsOfferedOnlyForCashAboveZero) {
    auto rules = PXMFriendCashRulesVW::initWithHtmlString1("<p>Rules</p>", std::nullopt);
    // The button starts enabled and the line starts empty; the amount check takes effect with the
    // first summary.
    EXPECT_TRUE(rules->cashButton()->isEnabled()) << "before any summary";
    EXPECT_EQ(rules->cashLabel()->text(), "");
    EXPECT_EQ(rules->dataView()->cashBonusLabel()->text(), "--");
    // The button follows the number, not the presence of text: 0.01 enables it, while zero, a
    // negative, an unreadable and an absent sum disable it. A negative sum is still written out as
    // -$1.00, whereas unreadable and absent ones become dashes.
    const struct {
        std::optional<std::string> receivable;
        bool enabled;
        const char* line;
    } cases[] = {
        {"0.01", true, "Ready to claim: $0.01"}, {"12.5", true, "Ready to claim: $12.50"},
        {"0.00", false, "Ready to claim: $0.00"}, {"-1", false, "Ready to claim: -$1.00"},
        {"abc", false, "Ready to claim: --"},     {std::nullopt, false, "Ready to claim: --"},
    };
    int claims = 0;
    rules->setOnekeyReceiveBlock([&claims] { ++claims; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.receivable.value_or("(none)"));
        rules->setModel(summaryOf(c.receivable));
        EXPECT_EQ(rules->cashButton()->isEnabled(), c.enabled);
        EXPECT_EQ(rules->cashLabel()->text(), c.line);
        EXPECT_EQ(rules->dataView()->cashBonusLabel()->text(), "$45.00");
        EXPECT_EQ(rules->dataView()->cashBackLabel()->text(), "15");
    }
    // The last case left the button disabled, so a claimable sum is set again before the press is
    // sent.
    rules->setModel(summaryOf("3"));
    const auto& money = rules->cashLabel()->attributedText();
    // The colour is read where the amount starts, found by search so that the wording before it
    // does not matter. The range is optional and is asserted before it is dereferenced.
    const auto at = money.rangeOf("$3.00");
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(money.attributesAt(at->location).foregroundColor, ui::Color::fromHex("FF8900"));
    rules->cashButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_EQ(claims, 1);
    // A null record is ignored, so the line from the previous summary stays.
    rules->setModel(nullptr);
    EXPECT_EQ(rules->cashLabel()->text(), "Ready to claim: $3.00") << "no record changes nothing";
}

TEST_F(FriendsCashViewsTest, TheDetailRulesFoldOutAndBackWithAnUpdateEachTime) {
    // The first text is shown at once, and the second is the detail that stays hidden until it is
    // unfolded.
    auto rules = PXMFriendCashRulesVW::initWithHtmlString1(
        "<p>Invite friends <span style=\"color:#FF0000\">now</span></p><script>alert(1)</script>",
        "<p>Detail one</p><p>Detail two</p><p>Detail three</p>");
    EXPECT_EQ(rules->textView()->attributedText().string(), "Invite friends now") << "the script is dropped";
    // The view reports the height it needs for a width and leaves its own frame to the host. The
    // test plays the host: it measures, sets the frame and lays out again after unfolding.
    const double folded = rules->sizeThatFits({375, 0}).height;
    rules->setFrame({0, 0, 375, folded});
    rules->layoutIfNeeded();
    int updates = 0;
    rules->setUpdateBlock([&updates] { ++updates; });
    EXPECT_TRUE(rules->rulesTextContainerView()->isHidden());

    // Folding changes the needed height, so the update block is what tells the host to measure
    // again. It has to fire once for each direction.
    rules->p_detailAction();
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(rules->isUnfolded());
    EXPECT_FALSE(rules->rulesTextContainerView()->isHidden());
    const double unfolded = rules->sizeThatFits({375, 0}).height;
    EXPECT_GT(unfolded, folded);
    rules->setFrame({0, 0, 375, unfolded});
    rules->layoutIfNeeded();
    // Read after the second layout, because the earlier frames belong to the folded height.
    const ui::Rect detail = rules->rulesTextContainerView()->frame();
    EXPECT_DOUBLE_EQ(rules->detailButton()->frame().minY(), detail.maxY() + 10) << "10 below the detail text";
    EXPECT_TRUE(rules->detailButton()->isSelected());
    EXPECT_EQ(rules->detailButton()->currentImage(), rules->detailButton()->imageForState(ui::ControlState::selected))
        << "the up arrow";

    rules->p_detailAction();
    EXPECT_EQ(updates, 2);
    // Exact equality with the first measurement shows that the detail text adds no height once it
    // is hidden again.
    EXPECT_DOUBLE_EQ(rules->sizeThatFits({375, 0}).height, folded) << "back to the first layout";
    EXPECT_TRUE(rules->rulesTextContainerView()->isHidden());
}

TEST_F(FriendsCashViewsTest, MissingOrUnreadableRulesLeaveTheirBoxesEmpty) {
    // One text is absent and the other empty, and both must end as empty attributed text.
    auto rules = PXMFriendCashRulesVW::initWithHtmlString1(std::nullopt, "");
    EXPECT_TRUE(rules->textView()->attributedText().empty());
    EXPECT_TRUE(rules->ruleTextView()->attributedText().empty());
    // The figures, then the rules box with only its detail button (10 + 18 + 12), then the cash bar.
    const double figures = rules->dataView()->sizeThatFits({375 - 48, 0}).height;
    // Below the figures come 12, the rules box of 40, 12, the cash bar of 50 and 12, so the total
    // is the figures' height plus 126. An empty text that still took up a line would break this
    // sum.
    EXPECT_DOUBLE_EQ(rules->sizeThatFits({375, 0}).height, figures + 12 + 40 + 12 + 50 + 12);
}

}  // namespace
