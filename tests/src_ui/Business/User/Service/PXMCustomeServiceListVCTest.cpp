#include "src_ui/Util/Router/RoutedAppFixture.h"

#include "src_ui/ShownTexts.h"

#include "Business/Common/View/PXMLabel.h"
#include "Business/User/Agent/DTO/PXMUserAgentInfoDTO.h"
#include "Business/User/Agent/VC/PXMUserAgentVC.h"
#include "Business/User/Service/VC/PXMCustomeServiceListVC.h"
#include "Business/User/Service/VW/PXMServiceListTVCL.h"
#include "Info/BundleEx.h"
#include "Util/LiveChat/PXMLiveConversationManager.h"
#include "Util/Webview/PXMWebViewVC.h"
#include "sdk/LiveChat.h"
#include "ui/controller/MailComposeViewController.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controls/Label.h"
#include "ui/event/EventDriver.h"
#include "ui/table/TableView.h"
#include "ui/window/Application.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kServiceListChatPage = "http://127.0.0.1:8686/test/livechat";

// Every kind once, in no listing order, with the cases the page must sort out.
Json everyKindOfChannel() {
    return Json::array({
        {{"contactType", "SKYPE"}, {"contactTypeName", "Skype"}, {"info", "vexlin.help"},
         {"appLink", "skype:vexlin.help?chat"}, {"webLink", "https://join.skype.com/vexlin"}},
        {{"contactType", "EMAIL"}, {"info", "support@vexlin.test"}},
        {{"contactType", "LINE"}, {"contactTypeName", "LINE"}, {"info", "@vexlin"}, {"appLink", "line://ti/p/@vexlin"},
         {"webLink", "https://line.me/vexlin"}, {"rewardMoney", 5}},
        {{"contactType", "PHONE"}, {"info", "852-12345678"}},
        {{"contactType", "PHONE"}, {"info", "999"}},  // a second phone: not listed
        {{"contactType", "OFFICIAL_GROUP"}, {"info", "Vexlin traders"}, {"appLink", "tg://resolve?domain=vexlin"},
         {"webLink", "https://t.me/vexlin"}},
        {{"contactType", "LIVE_CHAT"}, {"info", "7"}},
        {{"contactType", "WHATSAPP"}, {"contactTypeName", "WhatsApp"}, {"info", "+852 9123 4567"}, {"appLink", ""},
         {"webLink", "https://wa.me/85291234567"}},
        {{"contactType", "UDESK"}, {"info", "desk"}},
        {{"contactType", "TELEGRAM"}, {"info", "@vexlin"}},
        "no channel",
    });
}

class PXMCustomeServiceListVCTest : public RoutedAppFixture {
protected:
    void SetUp() override {
        RoutedAppFixture::SetUp();
        savedSchemes_ = app().openableSchemes();
        app().clearOpenedURLs();
        chat_ = sdk::LiveChatStandIn::installChatPage(kServiceListChatPage, PXMLiveConversationManager::openChatPage);
    }
    void TearDown() override {
        app().setOpenableSchemes(savedSchemes_);
        app().setURLOpener({});
        app().clearOpenedURLs();
        sdk::LiveChat::install(nullptr);
        RoutedAppFixture::TearDown();
    }
    static ui::Application& app() { return ui::Application::shared(); }

    // The page listing the agent's channels, pushed on the current stack.
    std::shared_ptr<PXMCustomeServiceListVC> openWithChannels(const Json& channels, bool hiddenGroup = false) {
        auto agent = std::make_shared<PXMUserAgentInfoDTO>();
        agent->setContactInfo(channels);
        PXMRouter::QueryDic query;
        if (hiddenGroup) query["hiddenGroup"] = "YES";
        auto page = PXMCustomeServiceListVC::instanceWithParms(query);
        page->setUserAgentInfo(agent);
        CommonKit::currentNavigationViewController()->pushViewController(page, false);
        advance(kTransitionMs);
        scene.window()->layoutIfNeeded();
        return page;
    }

    // "kind: info" of every row, section by section.
    static std::vector<std::vector<std::string>> rows(const PXMCustomeServiceListVC& page) {
        std::vector<std::vector<std::string>> sections;
        for (const auto& section : page.serviceListArray()) {
            std::vector<std::string> kinds;
            for (const auto& row : section) kinds.push_back(row.contactType.value_or("") + ": " + row.info.value_or(""));
            sections.push_back(kinds);
        }
        return sections;
    }

    std::shared_ptr<PXMServiceListTVCL> cellAt(PXMCustomeServiceListVC& page, int section, int row) {
        return std::dynamic_pointer_cast<PXMServiceListTVCL>(
            page.tableView()->cellForRowAtIndexPath(ui::IndexPath::indexPathForRow(row, section)));
    }

    void tapRow(PXMCustomeServiceListVC& page, int section, int row) {
        const auto cell = cellAt(page, section, row);
        ASSERT_NE(cell, nullptr) << "row " << section << "/" << row << " is on screen";
        ui::EventDriver driver(scene.window()->touchDispatcher());
        EXPECT_TRUE(driver.tap(*cell));
        advance(kTransitionMs);
        advance(kTransitionMs);
    }

    std::set<std::string> savedSchemes_;
    std::shared_ptr<sdk::LiveChatStandIn> chat_;
};

TEST_F(PXMCustomeServiceListVCTest, ChannelsAreGroupedInTheirFixedOrderWithOrWithoutTheOfficialGroup) {
    const std::vector<std::string> contact = {"LIVE_CHAT: 7", "PHONE: +852-12345678", "EMAIL: support@vexlin.test"};
    const std::vector<std::string> apps = {"LINE: @vexlin", "WHATSAPP: +852 9123 4567", "SKYPE: vexlin.help"};
    struct Case {
        bool hiddenGroup;
        std::vector<std::vector<std::string>> sections;
    };
    const std::vector<Case> cases = {
        {false, {{"OFFICIAL_GROUP: Vexlin traders"}, contact, apps}},
        {true, {contact, apps}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.hiddenGroup ? "hidden group" : "with group");
        const auto page = openWithChannels(everyKindOfChannel(), each.hiddenGroup);
        EXPECT_EQ(rows(*page), each.sections);
        EXPECT_EQ(page->tableView()->numberOfSections(), static_cast<int>(each.sections.size()));
        CommonKit::currentNavigationViewController()->popToRootViewController(false);
        advance(kTransitionMs);
    }
}

TEST_F(PXMCustomeServiceListVCTest, TidyingTheSharedRecordTwiceChangesNothing) {
    auto agent = std::make_shared<PXMUserAgentInfoDTO>();
    agent->setContactInfo(everyKindOfChannel());
    for (int visit = 0; visit < 2; ++visit) {
        auto page = std::make_shared<PXMCustomeServiceListVC>();
        page->setUserAgentInfo(agent);
        CommonKit::currentNavigationViewController()->pushViewController(page, false);
        advance(kTransitionMs);
        EXPECT_EQ(page->serviceListArray()[1][1].info, "+852-12345678") << "visit " << visit;
        CommonKit::currentNavigationViewController()->popToRootViewController(false);
        advance(kTransitionMs);
    }
    ASSERT_TRUE(agent->u_contactInfo);
    EXPECT_EQ(agent->u_contactInfo->at(3).info, "+852-12345678");
}

TEST_F(PXMCustomeServiceListVCTest, RowsShowTheirNamesContactTextsAndRewardBadge) {
    const auto page = openWithChannels(everyKindOfChannel());
    struct Case {
        int section;
        int row;
        std::string name;
        std::string info;
        std::optional<std::string> badge;
    };
    const std::vector<Case> cases = {
        {0, 0, BundleEx::localized("Official_Group_Chat"), "Vexlin traders", std::nullopt},
        {1, 0, BundleEx::localized("Service_Type_UDESK"), BundleEx::localized("Service_Info_OnlineConversation"),
         std::nullopt},
        {1, 1, BundleEx::localized("Service_Type_PHONE"), "+852-12345678", std::nullopt},
        {1, 2, BundleEx::localized("Service_Type_EMAIL"), "support@vexlin.test", std::nullopt},
        {2, 0, "LINE", "@vexlin", "+$5"},
        {2, 1, "WhatsApp", "+852 9123 4567", std::nullopt},
    };
    for (const auto& each : cases) {
        const auto cell = cellAt(*page, each.section, each.row);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->nameLabel()->text(), each.name);
        EXPECT_EQ(cell->infoLabel()->text(), each.info);
        EXPECT_EQ(!cell->rewardLabel()->isHidden(), each.badge.has_value()) << each.name;
        if (each.badge) EXPECT_EQ(cell->rewardLabel()->text(), *each.badge);
        EXPECT_EQ(cell->accessoryType(), ui::TableViewCellAccessoryType::disclosureIndicator);
        EXPECT_NEAR(cell->frame().height(), 62, 0.5);
    }
    EXPECT_TRUE(showsWhole(host::FlowSelector("+$5")));
    EXPECT_TRUE(showsWhole(host::FlowSelector("+852-12345678")));
}

TEST_F(PXMCustomeServiceListVCTest, EachRowOpensItsChannelThroughTheOpenableSchemes) {
    struct Case {
        const char* label;
        int section;
        int row;
        std::set<std::string> schemes;
        std::vector<std::string> opened;
    };
    const std::vector<Case> cases = {
        {"phone", 1, 1, {"tel"}, {"tel:+852-12345678"}},
        {"group app", 0, 0, {"tg", "https"}, {"tg://resolve?domain=vexlin"}},
        {"group web", 0, 0, {"https"}, {"https://t.me/vexlin"}},
        {"LINE web", 2, 0, {"https"}, {"https://line.me/vexlin"}},
        {"WhatsApp without app link", 2, 1, {"whatsapp", "https"}, {"https://wa.me/85291234567"}},
        {"Skype, nothing openable", 2, 2, {"tel"}, {}},
    };
    const auto page = openWithChannels(everyKindOfChannel());
    for (const auto& each : cases) {
        SCOPED_TRACE(each.label);
        app().setOpenableSchemes(each.schemes);
        app().clearOpenedURLs();
        tapRow(*page, each.section, each.row);
        EXPECT_EQ(app().openedURLs(), each.opened);
        EXPECT_EQ(page->presentedViewController(), nullptr) << "no alert";
    }
}

// No chat service can be installed here: the chat is the configured chat
// page, shown in the in-app browser under the row's name.
TEST_F(PXMCustomeServiceListVCTest, TheLiveChatRowOpensTheChatPageOfItsGroup) {
    const auto page = openWithChannels(everyKindOfChannel());
    tapRow(*page, 1, 0);
    EXPECT_EQ(chat_->presentations(), 1);
    EXPECT_EQ(chat_->group(), "7");
    EXPECT_TRUE(app().openedURLs().empty()) << "nothing leaves the app";
    const auto browser = std::dynamic_pointer_cast<PXMWebViewVC>(CommonKit::currentViewController());
    ASSERT_NE(browser, nullptr) << "the in-app browser shows the chat";
    EXPECT_EQ(browser->url(), std::string(kServiceListChatPage) + "?group=7");
    EXPECT_EQ(browser->navigationItem()->title(), "Live chat");
}

// Without a chat page, or with one the customer's details must not travel
// to, no chat can show: its row is not listed.
TEST_F(PXMCustomeServiceListVCTest, WithoutAUsableChatPageTheLiveChatRowIsNotListed) {
    const std::vector<std::string> contact = {"PHONE: +852-12345678", "EMAIL: support@vexlin.test"};
    for (const char* chatPage : {"", "http://chat.example.com/live", "file:///tmp/chat.html", "https://"}) {
        SCOPED_TRACE(chatPage);
        sdk::LiveChatStandIn::installChatPage(chatPage, PXMLiveConversationManager::openChatPage);
        const auto page = openWithChannels(everyKindOfChannel());
        ASSERT_GE(rows(*page).size(), 2U);
        EXPECT_EQ(rows(*page)[1], contact);
        CommonKit::currentNavigationViewController()->popToRootViewController(false);
        advance(kTransitionMs);
    }
}

TEST_F(PXMCustomeServiceListVCTest, APhoneThatCannotBeDialledShowsTheAlert) {
    Json channels = Json::array({{{"contactType", "PHONE"}, {"info", "852 1234 5678"}}});
    const auto page = openWithChannels(channels);
    app().setOpenableSchemes({"tel"});
    tapRow(*page, 0, 0);
    EXPECT_TRUE(app().openedURLs().empty()) << "a number with spaces makes no link";
    EXPECT_TRUE(showsWhole(host::FlowSelector(BundleEx::localized("Service_UnSupportPhone"))));
    EXPECT_TRUE(isShown(BundleEx::localized("Btn_IKnow")));
}

TEST_F(PXMCustomeServiceListVCTest, MailGoesToTheDesktopsMailProgramAndItsResultIsSaid) {
    struct Case {
        const char* label;
        std::set<std::string> schemes;
        bool programTakesIt;
        std::vector<std::string> opened;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"sent", {"mailto"}, true, {"mailto:support@vexlin.test"}, BundleEx::localized("Msg_Successful")},
        {"no program took it", {"mailto"}, false, {"mailto:support@vexlin.test"},
         ui::MailComposeViewController::kNoMailProgramReason},
        {"no mail at all", {"https"}, true, {}, BundleEx::localized("Service_UnEmailDisable")},
    };
    const auto stack = CommonKit::currentNavigationViewController();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.label);
        const auto page = openWithChannels(everyKindOfChannel());
        app().setOpenableSchemes(each.schemes);
        app().setURLOpener([take = each.programTakesIt](const std::string&) { return take; });
        app().clearOpenedURLs();
        tapRow(*page, 1, 2);
        EXPECT_EQ(app().openedURLs(), each.opened);
        EXPECT_TRUE(isShown(each.shown));
        if (page->presentedViewController()) page->dismissViewController(false);
        stack->popToRootViewController(false);
        advance(kTransitionMs * 3);
    }
}

// The agent's row heads the first group and opens a fresh agent page.
TEST_F(PXMCustomeServiceListVCTest, TheAgentRowHeadsTheListAndOpensTheAgentPage) {
    const auto page = openWithChannels(Json::array({
        {{"contactType", "OFFICIAL_GROUP"}, {"info", "Vexlin traders"}, {"appLink", "tg://resolve?domain=vexlin"}},
        {{"contactType", "AGENT"}, {"info", "85291234567"}, {"appLink", "whatsapp://send?phone=85291234567"}},
        {{"contactType", "PHONE"}, {"info", "852-12345678"}},
    }));
    const std::vector<std::vector<std::string>> expected = {
        {"AGENT: WhatsApp: 85291234567", "OFFICIAL_GROUP: Vexlin traders"}, {"PHONE: +852-12345678"}};
    EXPECT_EQ(rows(*page), expected);
    tapRow(*page, 0, 0);
    EXPECT_TRUE(std::dynamic_pointer_cast<PXMUserAgentVC>(CommonKit::currentViewController()));
    EXPECT_TRUE(app().openedURLs().empty()) << "the page, not the agent's app";
}

TEST_F(PXMCustomeServiceListVCTest, AChannelListWithNothingListableShowsATableWithoutRows) {
    const auto page = openWithChannels(Json::array({{{"contactType", "UDESK"}}, {{"contactType", "AGENT"}, {"appLink", ""}}}));
    EXPECT_TRUE(page->serviceListArray().empty());
    EXPECT_EQ(page->tableView()->numberOfSections(), 0);
}

}  // namespace
