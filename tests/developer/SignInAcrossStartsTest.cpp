// The built developer client started one time after another on one home,
// with its secrets in a real Secret Service: gnome-keyring on a session bus
// of its own, which tests/support/with-secret-service starts for this suite
// alone (ctest's signed_in_across_starts). Anywhere else it is skipped, so
// that no test writes into a person's own keyring. The broker lives through
// all the starts, as a real one does, and renews the session's token at each
// start, revoking the one it renewed.
#include "Business/Other/Test/PXMDeveloperSignIn.h"
#include "DeveloperClientRun.h"
#include "support/DeclinedNotificationReminder.h"
#include "support/LocalBrokerSettings.h"
#include "support/TemporaryFolder.h"
#include "support/TestBroker.h"
#include "support/TestBrokerSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using developer_run::holds;

constexpr const char* kMeTab = "vexlin://qzr/app/main?tab=mine";
constexpr const char* kSignInPath = "/user/auth/login";
constexpr const char* kRenewalPath = "/user/auth/token/refresh";
constexpr const char* kSampleUserName = "Sample Trader";

class SignInAcrossStartsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("VEXLIN_SECRET_SERVICE_TESTS")) {
            GTEST_SKIP() << "runs only under tests/support/with-secret-service, against a keyring of its own";
        }
        const auto bundleSettings = std::filesystem::path(VEXLIN_SOURCE_DIR) / "resources" / "settings.json";
        broker_ = std::make_unique<TestBroker>(TestBrokerSettings::fromFile(bundleSettings).keyTable);
        writeLocalBrokerSettings(settings(), broker_->port());
        writeDeclinedNotificationReminder(folder_.path() / "config");
    }

    // One start of the client on the home, opening the Me tab, with more
    // environment before it; answers the texts the tab shows once settled.
    std::vector<std::string> start(const std::string& name, const std::string& environment = "") {
        return developer_run::shownTextsAfterOpening(folder_.path(), settings(), kMeTab, name, environment);
    }

    // The tokens the requests to path since the request numbered from were sent with.
    std::vector<std::string> tokensSentTo(const std::string& path, size_t from) const {
        std::vector<std::string> tokens;
        const auto& requests = broker_->requests();
        for (size_t index = from; index < requests.size(); ++index) {
            if (requests[index].recorded.path != path) continue;
            tokens.push_back(requests[index].recorded.header("Authorization").value_or(""));
        }
        return tokens;
    }
    size_t requestsSoFar() const { return broker_->requests().size(); }

    std::filesystem::path settings() const { return folder_.path() / "settings.json"; }

    TemporaryFolder folder_;
    std::unique_ptr<TestBroker> broker_;
};

TEST_F(SignInAcrossStartsTest, ASignInIsKeptThroughEveryLaterStart) {
    const auto first = start("signed-in", std::string(PXMDeveloperSignIn::kEnvironmentName) + "='" +
                                              TestBrokerUsers::kSampleMobile + ":" +
                                              TestBrokerUsers::kSamplePassword + "' ");
    EXPECT_TRUE(holds(first, kSampleUserName)) << ::testing::PrintToString(first);
    ASSERT_EQ(tokensSentTo(kSignInPath, 0).size(), 1u);

    std::vector<std::string> renewedWith;
    for (int restart = 1; restart <= 3; ++restart) {
        SCOPED_TRACE("restart " + std::to_string(restart));
        const size_t before = requestsSoFar();
        const auto shown = start("restart-" + std::to_string(restart));
        EXPECT_TRUE(holds(shown, kSampleUserName)) << ::testing::PrintToString(shown);
        EXPECT_FALSE(holds(shown, "Log in")) << ::testing::PrintToString(shown);
        EXPECT_TRUE(tokensSentTo(kSignInPath, before).empty()) << "no new sign-in";
        // Each start renews the token the last one was given: one it renewed
        // already the broker has revoked, and would sign the user out.
        const auto renewals = tokensSentTo(kRenewalPath, before);
        ASSERT_EQ(renewals.size(), 1u);
        EXPECT_TRUE(renewals.front().starts_with("Bearer tok-")) << renewals.front();
        EXPECT_EQ(std::count(renewedWith.begin(), renewedWith.end(), renewals.front()), 0);
        renewedWith.push_back(renewals.front());
    }
}

}  // namespace
