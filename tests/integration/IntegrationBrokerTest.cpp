#include "IntegrationBrokerTest.h"

#include "Business/Home/Manager/PXMMainpageAlertManager.h"
#include "Business/Other/Launch/NewbieGuide/PXMNewNewbieGuideViewController.h"
#include "Business/Trade/PXMClosedDealsReading.h"
#include "Business/User/Manager/PXMBonusInfoManager.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Info/PXMDeploymentSettings.h"
#include "Info/PXMRunInfo.h"
#include "Request/PXMBaseNetwork.h"
#include "Request/PXMNetWorkConfig.h"
#include "support/TemporaryFolder.h"
#include "support/TestBrokerSettings.h"

#include "core/Keychain.h"
#include "core/MemoryKeychainBackend.h"
#include "core/RunLoop.h"
#include "core/UserDefaults.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace {

// Generous, as a loaded machine answers slowly; a passing test never waits it out.
constexpr int64_t kWaitMs = 20000;

// Where the bundle's settings put the local broker.
constexpr const char* kBundleBrokerAddress = "http://127.0.0.1:8686";

// Starts the broker and points the client's settings at it before any test runs.
class BrokerEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        folder_ = std::make_unique<TemporaryFolder>();
        // The settings in force for this run, with the broker's addresses in place of theirs.
        const auto runSettings = PXMDeploymentSettings::settingsFile();
        broker_ = std::make_unique<TestBroker>(TestBrokerSettings::fromFile(runSettings).keyTable);

        nlohmann::ordered_json settings = nlohmann::ordered_json::parse(std::ifstream(runSettings));
        settings["frontDomain"] = broker_->url();
        settings["market_socketUrl"] = "ws://127.0.0.1:" + std::to_string(broker_->port());
        settings["webDomain"] = broker_->url("/");
        // The services' pages and the outside providers' endpoints that the
        // bundle puts on the local broker are this broker's too.
        if (settings.contains("services") && settings["services"].is_object()) {
            for (auto& [key, value] : settings["services"].items()) {
                if (!value.is_string()) continue;
                const std::string text = value.get<std::string>();
                if (text.starts_with(kBundleBrokerAddress)) {
                    value = broker_->url() + text.substr(std::string_view(kBundleBrokerAddress).size());
                }
            }
        }
        const auto file = folder_->path() / "settings.json";
        std::ofstream(file) << settings.dump(2);
        // Read once per process by the client, so set before the first request.
        setenv("VEXLIN_SETTINGS", file.c_str(), 1);
        // The run information loads them and hands the request layer its
        // domain, as the application's start does before any request.
        PXMRunInfo::sharedManager();
    }
    void TearDown() override {
        broker_.reset();
        folder_.reset();
    }

    static std::unique_ptr<TestBroker> broker_;
    static std::unique_ptr<TemporaryFolder> folder_;
};

std::unique_ptr<TestBroker> BrokerEnvironment::broker_;
std::unique_ptr<TemporaryFolder> BrokerEnvironment::folder_;

[[maybe_unused]] auto* const environment = ::testing::AddGlobalTestEnvironment(new BrokerEnvironment());

}  // namespace

TestBroker& IntegrationBrokerTest::broker() { return *BrokerEnvironment::broker_; }

std::filesystem::path IntegrationBrokerTest::scratchFolder() { return BrokerEnvironment::folder_->path(); }

void IntegrationBrokerTest::SetUp() {
    ManualClockTest::SetUp();
    broker().reset();
    core::Keychain::setShared(std::make_shared<core::Keychain>(std::make_unique<core::MemoryKeychainBackend>()));
    PXMNetWorkConfig::resetGeneralDeviceInfoHeaderFiled();
    // Notifications are refused on this platform, so a launched Home tab would
    // remind of them over every screen under test: start just after a decline.
    core::UserDefaults::standard().setObject(
        nlohmann::json{{"timeStamp", std::to_string(static_cast<double>(clock().wallMs()) / 1000.0)}, {"count", "0"}},
        PXMMainpageAlertManager::kNotificationInfoKey);
    // The quotation guide covers the first quote detail page of an
    // installation; tests of the page start as if it had been seen, and the
    // guide's own tests clear the flag.
    PXMNewNewbieGuideViewController::markSeen();
    // What an earlier test's user read of the broker's sample deals would
    // keep this test's deals from showing unread: the defaults outlive a test.
    auto& defaults = core::UserDefaults::standard();
    const auto stored = defaults.dictionaryRepresentation();
    for (const auto& item : stored.items()) {
        if (item.key().starts_with(PXMClosedDealsReading::kClosedDealsReadingKey)) {
            defaults.removeObjectForKey(item.key());
        }
    }
}

void IntegrationBrokerTest::TearDown() {
    if (PXMUserManager::sharedManager().isLogin()) PXMUserManager::sharedManager().logout();
    // A change of user fetches the welcome bonus again: that answer, and
    // this last fetch's, land here rather than among the next test's requests.
    bool fetched = false;
    PXMBonusInfoManager::sharedManager().getBonusWithCompletion([&fetched] { fetched = true; });
    waitFor([&fetched] { return fetched; });
    core::RunLoop::main().drain();
    PXMBaseNetwork::setAccountRestrictedHandler(nullptr);
    PXMNetWorkConfig::resetGeneralDeviceInfoHeaderFiled();
    core::Keychain::setShared(nullptr);
    ManualClockTest::TearDown();
}

void IntegrationBrokerTest::waitFor(const std::function<bool()>& done) {
    ASSERT_TRUE(core::runUntil(done, kWaitMs)) << "timed out waiting";
}

void IntegrationBrokerTest::advanceUntil(const std::function<bool()>& done) {
    for (int step = 0; step < 40 && !done(); ++step) {
        advance(250);
        core::runUntil(done, 50);
    }
    EXPECT_TRUE(done()) << "never reached";
}
