/*
 * Checks that steps handed to notify wait until every enter has been matched by a leave, and then
 * run on a later turn of the main run loop, in the order they were added. The steps write to the
 * fixture's log, which the tests compare before and after each turn.
 */
#include "Util/PXMDispatchGroup.h"

#include "core/RunLoop.h"
#include "support/ManualClockTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class PXMDispatchGroupTest : public ManualClockTest {
protected:
    static void turn() { core::RunLoop::main().drain(); }
    std::vector<std::string> log;
};

TEST_F(PXMDispatchGroupTest, NotifyWithNothingPendingRunsOnTheNextTurn) {
    PXMDispatchGroup group;
    group.notify([&] { log.push_back("done"); });
    EXPECT_TRUE(log.empty()) << "never inside the notify call";
    turn();
    EXPECT_EQ(log, std::vector<std::string>{"done"});
}

TEST_F(PXMDispatchGroupTest, StepRunsOnceAfterTheLastLeaveInWhateverOrderTheAnswersCome) {
    const auto group = std::make_shared<PXMDispatchGroup>();
    group->enter();
    group->enter();
    group->notify([&] { log.push_back("first step"); });
    group->notify([&] { log.push_back("second step"); });

    core::dispatchMain([group, this] {
        log.push_back("bonus answered");
        group->leave();
    });
    // This turn delivers the first of two leaves, so one enter is still open and only the answer
    // itself is logged.
    turn();
    EXPECT_EQ(log, std::vector<std::string>{"bonus answered"});

    group->leave();
    EXPECT_EQ(log.size(), 1u) << "never inside the leave call";
    turn();
    EXPECT_EQ(log, (std::vector<std::string>{"bonus answered", "first step", "second step"}));
    turn();
    EXPECT_EQ(log.size(), 3u) << "each step runs once";
}

TEST_F(PXMDispatchGroupTest, StrayLeaveDoesNotReleaseALaterWait) {
    PXMDispatchGroup group;
    // If this leave took the count to -1, the enter below would bring it back to 0 and the step
    // would run while its work was still pending.
    group.leave();
    group.enter();
    group.notify([&] { log.push_back("done"); });
    turn();
    EXPECT_TRUE(log.empty()) << "the pending enter still holds the step";
    group.leave();
    turn();
    EXPECT_EQ(log, std::vector<std::string>{"done"});
}

}  // namespace
