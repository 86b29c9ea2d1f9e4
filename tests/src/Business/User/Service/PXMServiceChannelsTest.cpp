/*
 * Holds the service channels to their rules: how a contact text is tidied in place, which records
 * a list of type numbers picks, and which link opens. Records come from one helper, so a test
 * names only the values it cares about. The tidying and picking tests work on plain values, while
 * the opening test goes through the shared application object and therefore needs a fixture that
 * puts its state back.
 */
#include "Business/User/Service/Manager/PXMServiceChannels.h"

#include "core/RunLoop.h"
#include "ui/window/Application.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// Arguments left out stay none, which is not the same as an empty string: the picking test passes
// "" as an app link to get a link that is present but empty.
PXMServiceDTO serviceChannel(const std::string& kind, std::optional<std::string> info = std::nullopt,
                             std::optional<std::string> appLink = std::nullopt,
                             std::optional<std::string> webLink = std::nullopt) {
    PXMServiceDTO record;
    record.contactType = kind;
    record.info = std::move(info);
    record.appLink = std::move(appLink);
    record.webLink = std::move(webLink);
    return record;
}

// A phone text gains a "+" only when it has a hyphen and no "+" yet, so "852-12345678" changes and
// "12345678" does not. The kind is matched by case, as "phone" shows. Each record is tidied twice,
// because a prefix must not pile up when the same record passes through again.
TEST(PXMServiceChannelsTest, ContactTextsAreTidiedOnceAndOnlyWhereTheyNeedIt) {
    struct Case {
        std::string kind;
        std::optional<std::string> info;
        std::optional<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"PHONE", "852-12345678", "+852-12345678"},
        {"PHONE", "+852-12345678", "+852-12345678"},
        {"PHONE", "12345678", "12345678"},
        {"PHONE", std::nullopt, std::nullopt},
        {"AGENT", "85291234567", "WhatsApp: 85291234567"},
        {"AGENT", "WhatsApp: 85291234567", "WhatsApp: 85291234567"},
        // Other kinds keep their text, hyphen or not.
        {"WHATSAPP", "852-1", "852-1"},
        {"phone", "852-1", "852-1"},
    };
    for (const auto& each : cases) {
        auto record = serviceChannel(each.kind, each.info);
        PXMServiceChannels::normalizeInfo(record);
        EXPECT_EQ(record.info, each.expected) << each.kind << " " << each.info.value_or("(none)");
        PXMServiceChannels::normalizeInfo(record);
        EXPECT_EQ(record.info, each.expected) << "a second run changed " << each.kind;
    }
}

TEST(PXMServiceChannelsTest, EachNumberListsTheFirstRecordOfItsKindAndGroupsNeedAnAppLink) {
    const std::vector<PXMServiceDTO> services = {
        serviceChannel("AGENT", "1", ""),  // empty app link: no agent row, the later one does not count
        serviceChannel("AGENT", "2", "whatsapp://send?phone=2"),
        serviceChannel("OFFICIAL_GROUP", "group", "tg://group"),
        serviceChannel("PHONE", "first"),
        serviceChannel("PHONE", "second"),
        serviceChannel("LINE", "line", std::nullopt, "https://line.me"),
        serviceChannel("UDESK", "desk"),
        serviceChannel("TELEGRAM", "unknown"),
    };
    // Seven numbers give four rows: a number without a usable record adds nothing, neither a gap
    // nor an error. The second "PHONE" record and the "TELEGRAM" one never show up.
    const auto listed = PXMServiceChannels::filterServices(services, {10, 9, 8, 1, 2, 5, 0});
    std::vector<std::string> kinds;
    for (const auto& record : listed) kinds.push_back(*record.contactType + ":" + record.info.value_or(""));
    EXPECT_EQ(kinds, (std::vector<std::string>{"OFFICIAL_GROUP:group", "PHONE:first", "LINE:line", "UDESK:desk"}));
    EXPECT_FALSE(PXMServiceChannels::serviceModelWithType(PXMServiceDTO::kTypeAgent, services));
    EXPECT_FALSE(PXMServiceChannels::serviceModelWithType(PXMServiceDTO::kTypeOfficialGroup, {}));
    EXPECT_TRUE(PXMServiceChannels::filterServices({}, {10, 9, 8}).empty());
}

// The application object outlives each test, so the openable schemes are saved before and restored
// after, and the opened addresses are cleared at both ends. Otherwise the outcome of other tests
// could depend on the order they run in.
class PXMServiceChannelsOpenTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = app().openableSchemes();
        app().clearOpenedURLs();
    }
    void TearDown() override {
        app().setOpenableSchemes(saved_);
        app().clearOpenedURLs();
    }
    static ui::Application& app() { return ui::Application::shared(); }

    std::set<std::string> saved_;
};

TEST_F(PXMServiceChannelsOpenTest, TheAppLinkIsTriedFirstThenTheWebLinkAndOnlyOpenableSchemesOpen) {
    struct Case {
        std::set<std::string> schemes;
        std::optional<std::string> appLink;
        std::optional<std::string> webLink;
        std::vector<std::string> opened;
    };
    // With both schemes openable only the app link opens, so the web link is a fallback and not a
    // second opening. In the fourth case neither scheme is in the set, and nothing opens.
    const std::vector<Case> cases = {
        {{"whatsapp", "https"}, "whatsapp://send?phone=1", "https://wa.me/1", {"whatsapp://send?phone=1"}},
        {{"https"}, "whatsapp://send?phone=1", "https://wa.me/1", {"https://wa.me/1"}},
        {{"https"}, std::nullopt, "https://wa.me/1", {"https://wa.me/1"}},
        {{"https"}, "javascript:alert(1)", "file:///etc/passwd", {}},
        {{"https"}, std::nullopt, std::nullopt, {}},
    };
    for (const auto& each : cases) {
        app().setOpenableSchemes(each.schemes);
        app().clearOpenedURLs();
        PXMServiceChannels::openLinks(serviceChannel("WHATSAPP", "1", each.appLink, each.webLink));
        EXPECT_EQ(app().openedURLs(), each.opened) << each.appLink.value_or("(none)");
    }
}

}  // namespace
