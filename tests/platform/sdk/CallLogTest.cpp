#include "sdk/CallLog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The client records every analytics event: the log keeps the latest calls
// only, in order, however long the process runs.
TEST(CallLogTest, KeepsOnlyTheLatestCallsInOrder) {
    auto& log = sdk::CallLog::shared();
    log.clear();
    std::string observed;
    log.setObserver([&observed](const std::string& call) { observed = call; });
    const std::size_t total = sdk::CallLog::kCapacity * 3 + 7;
    for (std::size_t i = 0; i < total; ++i) log.record("call " + std::to_string(i));

    ASSERT_EQ(log.calls().size(), sdk::CallLog::kCapacity);
    EXPECT_EQ(log.calls().front(), "call " + std::to_string(total - sdk::CallLog::kCapacity));
    EXPECT_EQ(log.calls().back(), "call " + std::to_string(total - 1));
    EXPECT_EQ(observed, "call " + std::to_string(total - 1));
    EXPECT_FALSE(log.contains("call 0"));
    log.setObserver({});
    log.clear();
}

}  // namespace
