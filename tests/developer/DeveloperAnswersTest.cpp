// The built developer client on a fresh home, headless: the notification
// reminder covers the root screen and the one-time guide covers the first
// quote detail, as nobody answers them without input; started with
// VEXLIN_DEV_ANSWERED=1 neither shows, so a picture shows the screen itself.
#include "Business/Other/Test/PXMDeveloperAnswers.h"
#include "DeveloperClientRun.h"
#include "support/LocalBrokerSettings.h"
#include "support/TemporaryFolder.h"
#include "support/TestBroker.h"
#include "support/TestBrokerSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using developer_run::holds;

class DeveloperAnswersTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto bundleSettings = std::filesystem::path(VEXLIN_SOURCE_DIR) / "resources" / "settings.json";
        broker_ = std::make_unique<TestBroker>(TestBrokerSettings::fromFile(bundleSettings).keyTable);
        writeLocalBrokerSettings(settings(), broker_->port());
    }

    // One start of the client on a fresh home of its own named name,
    // opening link, with more environment before it; answers the texts shown
    // once settled.
    std::vector<std::string> start(const std::string& name, const std::string& link, const std::string& environment) {
        const auto home = folder_.path() / name;
        std::filesystem::create_directories(home);
        return developer_run::shownTextsAfterOpening(home, settings(), link, name, environment);
    }

    std::filesystem::path settings() const { return folder_.path() / "settings.json"; }

    TemporaryFolder folder_;
    std::unique_ptr<TestBroker> broker_;
};

TEST_F(DeveloperAnswersTest, TheAnswersTakeAwayWhatCoversTheFirstPicture) {
    struct Case {
        const char* name;
        const char* link;
        const char* covering;  // what covers the screen on a fresh home
    };
    const std::vector<Case> cases = {
        {"markets", "vexlin://qzr/app/main?tab=quotation", "Turn on notifications"},
        {"quote-detail", "vexlin://qzr/quotation/detail?symbolCode=EURUSD",
         "Put the product in a floating window and find more here"},
    };
    const std::string answered = std::string(PXMDeveloperAnswers::kEnvironmentName) + "=1 ";
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const auto unanswered = start(std::string(test.name) + "-unanswered", test.link, "");
        EXPECT_TRUE(holds(unanswered, test.covering)) << ::testing::PrintToString(unanswered);
        const auto texts = start(std::string(test.name) + "-answered", test.link, answered);
        EXPECT_FALSE(holds(texts, test.covering)) << ::testing::PrintToString(texts);
    }
}

}  // namespace
