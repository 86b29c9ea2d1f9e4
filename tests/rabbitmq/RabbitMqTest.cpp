#include "RabbitMqTest.h"

#include "core/RunLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

constexpr int64_t kWaitMs = 10000;

class RabbitMqEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        unavailable_ = RabbitMqNode::unavailableReason();
        if (unavailable_) return;
        node_ = std::make_unique<RabbitMqNode>();
        startFailure_ = node_->start();
    }
    void TearDown() override { node_.reset(); }

    static std::optional<std::string> unavailable_;
    static std::optional<std::string> startFailure_;
    static std::unique_ptr<RabbitMqNode> node_;
};

std::optional<std::string> RabbitMqEnvironment::unavailable_;
std::optional<std::string> RabbitMqEnvironment::startFailure_;
std::unique_ptr<RabbitMqNode> RabbitMqEnvironment::node_;

[[maybe_unused]] auto* const environment = ::testing::AddGlobalTestEnvironment(new RabbitMqEnvironment());

}  // namespace

void RabbitMqTest::SetUp() {
    ManualClockTest::SetUp();
    if (RabbitMqEnvironment::unavailable_) GTEST_SKIP() << *RabbitMqEnvironment::unavailable_;
    ASSERT_FALSE(RabbitMqEnvironment::startFailure_) << *RabbitMqEnvironment::startFailure_;
    // A test that stopped the node and failed before starting it again.
    if (!node().running()) {
        const auto failure = node().start();
        ASSERT_FALSE(failure) << *failure;
    }
}

RabbitMqNode& RabbitMqTest::node() { return *RabbitMqEnvironment::node_; }

void RabbitMqTest::waitFor(const std::function<bool()>& done) { EXPECT_TRUE(core::runUntil(done, kWaitMs)); }
