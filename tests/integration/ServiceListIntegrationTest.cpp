/*
 * Drives the customer service page against the test broker and checks the rows it lists, the
 * pictures they show, the use of cached channels and the result of a failed request. Tests push a
 * fresh page onto a navigation stack in a key window through open(), then read back the page's
 * array or its table's cells. supportRequests() looks at the broker's own record of calls, which
 * is how a test tells a list served from the cache from one the server sent.
 */
#include "integration/IntegrationBrokerTest.h"

#include "Business/User/Service/VC/PXMCustomeServiceListVC.h"
#include "Business/User/Service/VW/PXMServiceListTVCL.h"
#include "Info/PXMRunInfo.h"
#include "core/RunLoop.h"
#include "sdk/LiveChat.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/table/TableView.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kServiceDeskPath = "/front/common/support";

class ServiceListIntegrationTest : public IntegrationBrokerTest {
protected:
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        // A chat that can show, so that its row is listed.
        sdk::LiveChatStandIn::installChatPage("http://127.0.0.1:8686/test/livechat", [](const std::string&) {});
        navigation_ = std::make_shared<ui::NavigationController>();
        navigation_->pushViewController(std::make_shared<ui::ViewController>(), false);
        window_ = std::make_shared<ui::Window>();
        window_->setRootViewController(navigation_);
        window_->makeKeyAndVisible();
    }
    void TearDown() override {
        // The window goes before the controller it was given as root, and the chat is taken out
        // before the base fixture's own teardown.
        window_.reset();
        navigation_.reset();
        sdk::LiveChat::install(nullptr);
        IntegrationBrokerTest::TearDown();
    }

    // Returns without checking that any row arrived, so a test that needs the server's answer must
    // still wait for serviceListArray() to fill.
    std::shared_ptr<PXMCustomeServiceListVC> open(const std::string& query) {
        PXMRouter::QueryDic parms;
        // An empty query leaves hiddenGroup out of the parameters altogether; the page never sees
        // the key with an empty value.
        if (!query.empty()) parms["hiddenGroup"] = query;
        auto page = PXMCustomeServiceListVC::instanceWithParms(parms);
        navigation_->pushViewController(page, false);
        advance(1000);
        return page;
    }
    static int supportRequests() {
        int count = 0;
        for (const auto& request : broker().requests()) count += request.recorded.path == kServiceDeskPath ? 1 : 0;
        return count;
    }
    // Flattens the sections into one list that a single comparison can check for content, order
    // and grouping. A missing type or info becomes empty text, as in "LIVE_CHAT:", and "|" closes
    // each section, so a row that moves to a neighbouring section changes the result.
    static std::vector<std::string> kinds(const PXMCustomeServiceListVC& page) {
        std::vector<std::string> all;
        for (const auto& section : page.serviceListArray()) {
            for (const auto& row : section) all.push_back(row.contactType.value_or("") + ":" + row.info.value_or(""));
            all.push_back("|");
        }
        return all;
    }

    std::shared_ptr<ui::NavigationController> navigation_;
    std::shared_ptr<ui::Window> window_;
};

TEST_F(ServiceListIntegrationTest, WithoutCachedChannelsThePageAsksTheServerAndListsWhatItKnows) {
    // With channels in the cache the page would list those and send nothing, so the request count
    // below would prove nothing.
    ASSERT_FALSE(PXMRunInfo::sharedManager().serviceListArray());
    const auto page = open("");
    waitFor([&] { return !page->serviceListArray().empty(); });
    EXPECT_EQ(supportRequests(), 1);
    // The agent row first; unknown kinds and the element that is no object are dropped.
    EXPECT_EQ(kinds(*page), (std::vector<std::string>{"AGENT:WhatsApp: 85291234567", "OFFICIAL_GROUP:Vexlin traders",
                                                      "|", "LIVE_CHAT:",
                                                      std::string("PHONE:+") + TestBroker::kServicePhone,
                                                      std::string("EMAIL:") + TestBroker::kServiceEmail, "|",
                                                      "LINE:@vexlin", "WHATSAPP:+852 9123 4567", "|"}));
    EXPECT_FALSE(PXMRunInfo::sharedManager().serviceListArray()) << "the page's answer is not cached";
}

TEST_F(ServiceListIntegrationTest, EveryRowShowsItsOwnChannelsPicture) {
    const auto page = open("");
    waitFor([&] { return !page->serviceListArray().empty(); });
    ui::TableView& table = *page->tableView();
    std::vector<std::shared_ptr<PXMServiceListTVCL>> rows;
    for (int section = 0; section < table.numberOfSections(); ++section) {
        for (int row = 0; row < table.numberOfRowsInSection(section); ++row) {
            table.layoutIfNeeded();
            // The cast gives null for a missing cell and for one of another class, and the
            // assertion stops the test before either is used.
            const auto cell = std::dynamic_pointer_cast<PXMServiceListTVCL>(table.cellForRowAtIndexPath({section, row}));
            ASSERT_TRUE(cell);
            rows.push_back(cell);
        }
    }
    // Two, three and two rows. A wrong count would let the comparison below pass on too few
    // pictures.
    ASSERT_EQ(rows.size(), 7u);
    waitFor([&] { return std::all_of(rows.begin(), rows.end(), [](const auto& row) { return row->iconImageView()->image(); }); });
    std::vector<std::vector<uint8_t>> pictures;
    for (const auto& row : rows) {
        SCOPED_TRACE(row->nameLabel()->text());
        const auto image = row->iconImageView()->image();
        ASSERT_TRUE(image) << "the row shows no picture";
        const std::vector<uint8_t> bytes = image->pngData();
        // Compares the encoded bytes, so two separate image objects that hold the same picture
        // still count as a repeat.
        EXPECT_EQ(std::count(pictures.begin(), pictures.end(), bytes), 0) << "another channel's picture";
        pictures.push_back(bytes);
    }
}

TEST_F(ServiceListIntegrationTest, CachedChannelsAreListedWithoutARequestAndStayAsSent) {
    auto& info = PXMRunInfo::sharedManager();
    info.syncServiceList();
    waitFor([&] { return info.serviceListArray().has_value(); });
    // Taken after the cache is filled, so a request made by the sync itself is not charged to the
    // pages.
    const int before = supportRequests();
    for (const char* hidden : {"YES", ""}) {
        SCOPED_TRACE(hidden);
        const auto page = open(hidden);
        EXPECT_EQ(supportRequests(), before) << "no request while the cache has channels";
        ASSERT_FALSE(page->serviceListArray().empty());
        const auto& first = page->serviceListArray().front();
        EXPECT_EQ(first.front().contactType, std::string("AGENT"));
        // With "YES" the first section both starts and ends with an agent row. With empty text
        // *hidden is the terminating zero, so the group is expected last.
        EXPECT_EQ(first.back().contactType, std::string(*hidden ? "AGENT" : "OFFICIAL_GROUP"))
            << "the group only without hiddenGroup";
        // Second section, second row: the phone, after the live chat.
        EXPECT_EQ(page->serviceListArray()[1][1].info, std::string("+") + TestBroker::kServicePhone);
    }
    // The cache's records are shared read-only: the pages tidied copies.
    EXPECT_EQ(info.serviceModelWithType(PXMServiceDTO::kTypePhone)->info, TestBroker::kServicePhone);
}

TEST_F(ServiceListIntegrationTest, AFailedRequestShowsTheFailedStateAndNoRows) {
    broker().on("GET", kServiceDeskPath, [](const TestBrokerRequest&) { return TestBroker::envelope(501, "Down"); });
    const auto page = open("");
    waitFor([] { return supportRequests() == 1; });
    // The broker has recorded the request, but the page may not have handled the answer yet. The
    // condition never holds, so the loop runs until the limit of 200 and gives a wrongly added row
    // time to appear.
    core::runUntil([] { return false; }, 200);
    EXPECT_TRUE(page->serviceListArray().empty());
    EXPECT_EQ(page->tableView()->numberOfSections(), 0);
}

}  // namespace
