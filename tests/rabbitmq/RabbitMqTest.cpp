/*
 * Starts one RabbitMQ node and one local test broker for the whole program and lends them to the
 * tests through RabbitMqTest. The environment first asks whether a node can run at all, then
 * writes settings that point the client at both servers, and starts the node last. What went wrong
 * is kept in two optionals, which RabbitMqTest::SetUp() turns into a skip or a failure of each
 * test.
 */
#include "RabbitMqTest.h"

#include "Info/PXMDeploymentSettings.h"
#include "Info/PXMRunInfo.h"
#include "support/TemporaryFolder.h"
#include "support/TestBroker.h"
#include "support/TestBrokerSettings.h"

#include "core/RunLoop.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr int64_t kWaitMs = 10000;

class RabbitMqEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        unavailable_ = RabbitMqNode::unavailableReason();
        // Leaves the node, broker and folder pointers empty, so node() and broker() must not be
        // called in this case.
        if (unavailable_) return;
        folder_ = std::make_unique<TemporaryFolder>();
        node_ = std::make_unique<RabbitMqNode>();
        const auto runSettings = PXMDeploymentSettings::settingsFile();
        // The key table comes from the same file the client's settings are copied from, so both
        // sides work with the same keys.
        broker_ = std::make_unique<TestBroker>(TestBrokerSettings::fromFile(runSettings).keyTable);

        nlohmann::ordered_json settings = nlohmann::ordered_json::parse(std::ifstream(runSettings));
        settings["frontDomain"] = broker_->url();
        // Asked for before the node is started, so the address must be settled by the constructor.
        settings["market_socketUrl"] = node_->socketBaseUrl();
        settings["webDomain"] = broker_->url("/");
        const auto file = folder_->path() / "settings.json";
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before the client reads it.
        std::ofstream(file) << settings.dump(2);
        // Read once per process by the client, so set before its first use.
        setenv("VEXLIN_SETTINGS", file.c_str(), 1);
        PXMRunInfo::sharedManager();

        startFailure_ = node_->start();
    }
    void TearDown() override {
        node_.reset();
        broker_.reset();
        folder_.reset();
    }

    static std::optional<std::string> unavailable_;
    static std::optional<std::string> startFailure_;
    static std::unique_ptr<TemporaryFolder> folder_;
    static std::unique_ptr<RabbitMqNode> node_;
    static std::unique_ptr<TestBroker> broker_;
};

std::optional<std::string> RabbitMqEnvironment::unavailable_;
std::optional<std::string> RabbitMqEnvironment::startFailure_;
std::unique_ptr<TemporaryFolder> RabbitMqEnvironment::folder_;
std::unique_ptr<RabbitMqNode> RabbitMqEnvironment::node_;
std::unique_ptr<TestBroker> RabbitMqEnvironment::broker_;

// GoogleTest takes ownership of the environment and deletes it. As a static initialiser this
// registers it before main() runs the tests.
[[maybe_unused]] auto* const environment = ::testing::AddGlobalTestEnvironment(new RabbitMqEnvironment());

}  // namespace

void RabbitMqTest::SetUp() {
    ManualClockTest::SetUp();
    // Checked ahead of the rest, because node() below has nothing to refer to when the node is
    // unavailable.
    if (RabbitMqEnvironment::unavailable_) GTEST_SKIP() << *RabbitMqEnvironment::unavailable_;
    ASSERT_FALSE(RabbitMqEnvironment::startFailure_) << *RabbitMqEnvironment::startFailure_;
    // A test that stopped the node and failed before starting it again.
    if (!node().running()) {
        const auto failure = node().start();
        ASSERT_FALSE(failure) << *failure;
    }
}

RabbitMqNode& RabbitMqTest::node() { return *RabbitMqEnvironment::node_; }

TestBroker& RabbitMqTest::broker() { return *RabbitMqEnvironment::broker_; }

// A timeout is a non-fatal failure: the test is marked as failed, but the caller goes on with its
// next line.
void RabbitMqTest::waitFor(const std::function<bool()>& done) { EXPECT_TRUE(core::runUntil(done, kWaitMs)); }
