/*
 * Drives the message centre against the test broker, from the centre's rows and badges to the
 * lists behind them, and checks screens, recorded requests and the session's unread flag together.
 * Screens are opened by route through PXMRouter, rows are tapped where they are shown, and each
 * step is followed by a settle or a wait before anything is read. Where a test needs a new
 * request, it notes the request count before acting and waits for the count to pass it. Tests that
 * need other answers or another day change the broker's handler or the clock before the load
 * concerned.
 */
#include "support/SampleUserAppTest.h"

#include "Business/Other/Message/DTO/PXMCorrespondenceListDTO.h"
#include "Business/Other/Message/VC/PXMCorrespondenceListVC.h"
#include "Business/Other/Message/VC/PXMCorrespondenceNoticeListVC.h"
#include "Business/Other/Message/VC/PXMCorrespondenceTypeVC.h"
#include "Business/Other/Message/VW/PXMCorrespondenceHeaderVW.h"
#include "Business/Other/Message/VW/PXMCorrespondenceListTVCL.h"
#include "Business/Other/Message/VW/PXMCorrespondenceTypeTVCL.h"
#include "Business/Other/Message/VW/PXMMessageMoreListTableViewCell.h"
#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Info/BundleEx.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "src_ui/ShownTexts.h"
#include "support/TestBrokerMessages.h"
#include "support/TestBrokerUsers.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/event/EventDriver.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"
#include "ui/window/Application.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kListPath = "/front/message/list";
constexpr const char* kUnreadPath = "/front/message/unread";
constexpr int64_t kMessageSettleMs = 1000;

// A signed-in broker user opens the message centre by its route, as the Home
// and Me tabs' message buttons do, and taps through it.
class MessageCentreIntegrationTest : public SampleUserAppTest {
protected:
    // The order matters: time moves first so that delayed work falls due, the drain then runs it,
    // and the layout comes last so that frames and visible cells reflect the result.
    void settle() {
        advance(kMessageSettleMs);
        core::RunLoop::main().drain();
        scene_.window()->layoutIfNeeded();
    }
    // Built anew at each call from the window that is key at that moment, so a tap goes to the
    // window now in front and not to one remembered from earlier.
    static ui::EventDriver driver() { return ui::EventDriver(ui::Application::shared().keyWindow()->touchDispatcher()); }
    // Taps the centre of the first element found with the text, so the text should be unique on
    // the screen. The ASSERT returns from this helper only: when the text is missing the failure
    // is recorded, but the calling test runs on.
    void tapShown(const std::string& shown) {
        const auto found = shownElements(host::FlowSelector(shown));
        ASSERT_FALSE(found.empty()) << shown;
        EXPECT_TRUE(driver().tapAt(found.front().frame.center()));
        settle();
    }
    // Uses EXPECT because a gtest ASSERT cannot stand in a function that returns a value. The
    // result is null if another screen is on top, which is why callers assert it before use.
    std::shared_ptr<PXMCorrespondenceTypeVC> openCentre() {
        EXPECT_TRUE(PXMRouter::openURLString(std::string("vexlin://qzr/message/center")));
        settle();
        // Both loads answered: the types and the announcement count (3 at the start).
        waitFor([] {
            // Looked up again at each poll, as the centre may not be on top yet; the null check
            // has to stay ahead of the count read through the pointer.
            const auto centre = top<PXMCorrespondenceTypeVC>();
            return centre && isShown(TestBrokerMessages::kOddTypeName) &&
                   centre->noticeUnreadCount() == TestBrokerMessages::kUnreadNotices;
        });
        settle();
        return top<PXMCorrespondenceTypeVC>();
    }
    // The badge titles of the shown rows by row text; hidden badges are left out.
    static std::map<std::string, std::string> shownBadges(ui::TableView& table) {
        // Keyed by row text, so two rows with the same text would leave a single entry, the later
        // one. Only cells in view are read.
        std::map<std::string, std::string> badges;
        for (const auto& cell : table.visibleCells()) {
            const auto badge = std::dynamic_pointer_cast<ui::Button>(
                cell->contentView()->viewWithTag(PXMCorrespondenceTypeTVCL::kBadgeTag));
            // A shown badge without a title is kept as an empty entry, so it still makes a
            // comparison of the whole map fail instead of passing unnoticed.
            if (badge && !badge->isHidden()) badges[cell->textLabel()->text()] = badge->titleForState(ui::ControlState::normal).value_or("");
        }
        return badges;
    }
    // The rows whose text may run under their shown badge: the label's frame
    // reaches into the badge's.
    static std::vector<std::string> textsUnderBadges(ui::TableView& table) {
        std::vector<std::string> rows;
        for (const auto& cell : table.visibleCells()) {
            const auto badge = cell->contentView()->viewWithTag(PXMCorrespondenceTypeTVCL::kBadgeTag);
            if (!badge || badge->isHidden()) continue;
            // Both frames are converted to the same target space; in their own coordinates the two
            // edges could not be compared.
            const ui::Rect text = cell->textLabel()->convertRectTo(cell->textLabel()->bounds(), nullptr);
            const ui::Rect mark = badge->convertRectTo(badge->bounds(), nullptr);
            // Touching is allowed: a label ending at x = 200 beside a badge starting at 200
            // passes, one ending at 201 is reported.
            if (text.maxX() > mark.minX()) rows.push_back(cell->textLabel()->text());
        }
        return rows;
    }
    // Tells only lit from unlit. A count that falls from one positive number to a smaller one does
    // not show here.
    static bool unreadMessagesLit() { return PXMUserManager::sharedManager().unReadMessageCount() > 0; }
};

TEST_F(MessageCentreIntegrationTest, TheCentreListsAnnouncementsAndTypesWithTheirUnreadBadges) {
    const auto centre = openCentre();
    ASSERT_TRUE(centre);
    EXPECT_TRUE(showsWhole("Messages"));
    for (const char* row : {"Announcements", "Trade notices", "System messages", TestBrokerMessages::kOddTypeName}) {
        EXPECT_TRUE(showsWhole(row)) << row;
    }
    // The announcement count comes as the text "3"; a type with 0 unread shows no badge.
    EXPECT_EQ(shownBadges(*centre->tableView()),
              (std::map<std::string, std::string>{
                  {"Announcements", "3"}, {"System messages", "1"}, {TestBrokerMessages::kOddTypeName, "12"}}));
    EXPECT_EQ(textsUnderBadges(*centre->tableView()), std::vector<std::string>{})
        << "a name stops short of its badge, however long it is";
}

// The code and the name are checked on the list screen, and the code again as the broker received
// it, because a query sign sent unescaped would cut a value short at whichever step lost the
// escaping.
TEST_F(MessageCentreIntegrationTest, ATypeWhoseCodeAndNameHoldQuerySignsReachesItsListIntact) {
    const auto centre = openCentre();
    ASSERT_TRUE(centre);
    tapShown(TestBrokerMessages::kOddTypeName);
    waitFor([] { return top<PXMCorrespondenceListVC>() != nullptr; });
    const auto list = top<PXMCorrespondenceListVC>();
    EXPECT_EQ(list->msgType(), TestBrokerMessages::kOddType);
    EXPECT_EQ(list->title(), TestBrokerMessages::kOddTypeName);
    // The list can be on top before its request is recorded; until then the pointer is null and
    // the checks below would dereference it.
    waitFor([] { return broker().lastRequest(kListPath) != nullptr; });
    EXPECT_EQ(broker().lastRequest(kListPath)->parameter("type"), TestBrokerMessages::kOddType);
    // The fallback of 0 makes a request without a pageSize fail the comparison with 20.
    EXPECT_EQ(broker().lastRequest(kListPath)->number("pageSize", 0), 20);
}

// Opening one of two types with unread messages leaves the session's message
// dot lit: it is asked of the server again once the list has loaded, and the
// server still counts the other type. Once both are read it goes out.
TEST_F(MessageCentreIntegrationTest, TheMessageDotStaysLitWhileAnotherTypeIsUnread) {
    // The flag has to be lit before the centre opens, otherwise the later check that it stays lit
    // would have nothing to start from.
    PXMUserManager::sharedManager().checkHasUnReadMessageAndNotice();
    waitFor(unreadMessagesLit);
    const auto centre = openCentre();
    ASSERT_TRUE(centre);
    // Taken before the tap, since tapShown settles and the new request may be recorded by the time
    // it returns; a count taken afterwards could already include it, and the wait would not be
    // met.
    const int asked = requestsTo(kUnreadPath);
    tapShown("System messages");
    waitFor([&] { return requestsTo(kUnreadPath) > asked; });
    // The flag was lit already, so a check made before the new answer is applied would pass on the
    // old value.
    settle();
    EXPECT_TRUE(unreadMessagesLit()) << "the other type still holds 12 unread messages";
    CommonKit::currentNavigationViewController()->popViewController(false);
    settle();
    EXPECT_EQ(shownBadges(*centre->tableView()).count("System messages"), 0u) << "the tapped row's badge goes";

    const int askedAgain = requestsTo(kUnreadPath);
    tapShown(TestBrokerMessages::kOddTypeName);
    waitFor([&] { return requestsTo(kUnreadPath) > askedAgain; });
    // The 3 announcements are still unread at this point, so the flag can go out only because they
    // do not count towards it.
    waitFor([] { return !unreadMessagesLit(); });
}

TEST_F(MessageCentreIntegrationTest, TheAnnouncementRowOpensTheAnnouncementsAndLeavesTheDotAlone) {
    PXMUserManager::sharedManager().checkHasUnReadMessageAndNotice();
    waitFor(unreadMessagesLit);
    const auto centre = openCentre();
    ASSERT_TRUE(centre);
    tapShown("Announcements");
    waitFor([] { return top<PXMCorrespondenceNoticeListVC>() != nullptr; });
    waitFor([] { return isShown("Announcement 23"); });
    EXPECT_TRUE(showsWhole("Announcements"));
    EXPECT_TRUE(unreadMessagesLit());
    CommonKit::currentNavigationViewController()->popViewController(false);
    settle();
    // Read from the centre held since before the tap, the same instance that lay under the
    // announcement list, so its own count must have dropped from 3 to 0.
    EXPECT_EQ(centre->noticeUnreadCount(), 0);
    EXPECT_EQ(shownBadges(*centre->tableView()).count("Announcements"), 0u);
}

// The broker's announcements and messages are of the weeks before the day of
// the run, whatever that day: none is dated later than the moment it is
// shown, nor a year old.
TEST_F(MessageCentreIntegrationTest, AnnouncementsAndMessagesAreDatedBeforeTheDayTheyAreShown) {
    // The LL suffix keeps the products in 64 bits: 365 days are 31,536,000,000 ms, more than 32
    // bits hold.
    constexpr int64_t kDayMs = 24 * 3'600'000LL;
    constexpr int64_t kLeapDayNoonMs = 1'835'438'400'000;  // 29 February 2028 12:00 UTC
    struct Case {
        const char* name;
        // Without a value the clock stays as it is. Such a case must come before those that set
        // the clock, because the leap day is not undone between cases.
        std::optional<int64_t> wallMs;
        const char* route;
    };
    const Case cases[] = {
        {"announcements, first day of the clock", std::nullopt, "vexlin://qzr/message/notice"},
        {"announcements, a leap day", kLeapDayNoonMs, "vexlin://qzr/message/notice"},
        {"messages, a leap day", kLeapDayNoonMs, "vexlin://qzr/message/list?msgType=SYSTEM&typeDesc=System"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the route opens, so that the list is loaded and judged on the same day.
        if (c.wallMs) clock().setWallMs(*c.wallMs);
        ASSERT_TRUE(PXMRouter::openURLString(std::string(c.route)));
        waitFor([] { return top<PXMCorrespondenceListVC>() && !top<PXMCorrespondenceListVC>()->dataSourceArray().empty(); });
        settle();
        const int64_t nowMs = clock().wallMs();
        for (const auto& each : top<PXMCorrespondenceListVC>()->dataSourceArray()) {
            const auto record = std::dynamic_pointer_cast<const PXMCorrespondenceListDTO>(each);
            ASSERT_NE(record, nullptr);
            // A time of 0 would fail the lower bound below, so this record is left out of the date
            // check.
            if (record->time == 0) continue;  // the one sent without a time
            EXPECT_LT(record->time, static_cast<double>(nowMs)) << record->title.value_or("");
            // At noon on 29 February 2028 the lower bound is 1,835,438,400,000 - 31,536,000,000 =
            // 1,803,902,400,000, which is noon on 1 March 2027. Doubles hold whole milliseconds of
            // this size exactly.
            EXPECT_GT(record->time, static_cast<double>(nowMs - 365 * kDayMs)) << record->title.value_or("");
        }
        // Leaves no filled list on top for the next case, whose wait could otherwise be met by the
        // rows of this one.
        top<PXMCorrespondenceListVC>()->navigationController()->popViewController(false);
        settle();
    }
}

TEST_F(MessageCentreIntegrationTest, APageShowsLinkedAndPlainCardsUnderTheTipBoxAndALinkOpensItsScreen) {
    ASSERT_TRUE(PXMRouter::openURLString(std::string("vexlin://qzr/message/list?msgType=SYSTEM&typeDesc=System")));
    waitFor([] { return top<PXMCorrespondenceListVC>() && !top<PXMCorrespondenceListVC>()->dataSourceArray().empty(); });
    settle();
    const auto list = top<PXMCorrespondenceListVC>();
    ui::TableView& table = *list->tableView();
    EXPECT_NE(std::dynamic_pointer_cast<PXMCorrespondenceHeaderVW>(table.tableHeaderView()), nullptr);
    EXPECT_TRUE(showsWhole(BundleEx::localized("Message_Tip_Desc")));
    // One full page, the 20 that the list asks for as its pageSize.
    EXPECT_EQ(list->dataSourceArray().size(), 20u);
    // Newest first: 25 has an in-app link, 24 none, 23 a web link.
    int linked = 0;
    int plain = 0;
    for (const auto& cell : table.visibleCells()) {
        // The linked kind is tested first and the plain kind in the else, so a cell is counted
        // once even if it matches both.
        if (std::dynamic_pointer_cast<PXMMessageMoreListTableViewCell>(cell)) ++linked;
        else if (std::dynamic_pointer_cast<PXMCorrespondenceListTVCL>(cell)) ++plain;
    }
    // Only cells in view are counted, and how many fit depends on the layout, so the test asks for
    // at least one of each kind rather than exact numbers.
    EXPECT_GT(linked, 0);
    EXPECT_GT(plain, 0);
    EXPECT_TRUE(showsWhole("View details >"));
    // A plain card opens nothing.
    tapShown(TestBrokerMessages::messageTitle(TestBrokerMessages::kSystemType, 24));
    // The same instance must still be on top. This card is tapped before the linked one because
    // that one leaves the list.
    EXPECT_EQ(top<PXMCorrespondenceListVC>(), list);
    tapShown(TestBrokerMessages::messageTitle(TestBrokerMessages::kSystemType, 25));
    // Holds for whatever screen the link opens: with another kind of screen on top the lookup
    // gives null, which also differs from the list.
    EXPECT_NE(top<PXMCorrespondenceListVC>(), list) << "the in-app link opens its screen";
}

TEST_F(MessageCentreIntegrationTest, AFailedSecondPageKeepsTheRowsAndSaysWhy) {
    ASSERT_TRUE(PXMRouter::openURLString(std::string("vexlin://qzr/message/list?msgType=SYSTEM&typeDesc=System")));
    waitFor([] { return top<PXMCorrespondenceListVC>() && !top<PXMCorrespondenceListVC>()->dataSourceArray().empty(); });
    const auto list = top<PXMCorrespondenceListVC>();
    // Replaced only after the first page has loaded; set earlier, it would fail that page too and
    // leave no rows to keep.
    broker().on("GET", kListPath, [](const TestBrokerRequest&) { return TestBroker::envelope(510, "Busy, try later"); });
    const int before = requestsTo(kListPath);
    // As the end of the list coming into view starts it.
    startInfiniteScrolling(*list->tableView());
    waitFor([&] { return requestsTo(kListPath) > before; });
    // A recorded request does not mean its answer has been handled, so the message gets its own
    // wait.
    advanceUntil([] { return isShown("Busy, try later"); });
    EXPECT_EQ(broker().lastRequest(kListPath)->number("pageNo", 0), 2);
    EXPECT_EQ(list->dataSourceArray().size(), 20u) << "the rows already shown stay";
    EXPECT_NE(list->tableView()->tableHeaderView(), nullptr);
}

TEST_F(MessageCentreIntegrationTest, ARouteWithoutTypeOrNameAsksForTypeEmptyAndShowsNoTipBoxOverNoItems) {
    ASSERT_TRUE(PXMRouter::openURLString(std::string("vexlin://qzr/message/list")));
    // Waits for the request and not for rows as the other list tests do: this list stays empty, so
    // a wait for rows would not be met.
    waitFor([] { return top<PXMCorrespondenceListVC>() != nullptr && broker().lastRequest(kListPath) != nullptr; });
    settle();
    EXPECT_EQ(broker().lastRequest(kListPath)->parameter("type"), "") << "the key goes even without a type";
    const auto empty = top<PXMCorrespondenceListVC>();
    EXPECT_EQ(empty->title(), "") << "no typeDesc, no title";
    EXPECT_TRUE(empty->dataSourceArray().empty());
    // The tip box depends on there being items: it is absent here, while a list that keeps its
    // rows after a failed second page keeps its header.
    EXPECT_EQ(empty->tableView()->tableHeaderView(), nullptr);
}

}  // namespace
