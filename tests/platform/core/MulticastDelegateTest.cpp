/*
 * Checks who hears a call made through core::MulticastDelegate, at once or later from the main
 * loop. Each listener writes its name into the fixture's list, so one comparison shows who was
 * called, how often and in what order.
 */
#include "core/MulticastDelegate.h"
#include "core/RunLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Listener {
    std::string name;
    std::vector<std::string>* heard;
    void hear() { heard->push_back(name); }
};

class MulticastDelegateTest : public ::testing::Test {
protected:
    std::shared_ptr<Listener> make(const std::string& name) {
        return std::make_shared<Listener>(Listener{name, &heard});
    }

    core::MulticastDelegate<Listener> delegates;
    std::vector<std::string> heard;
};

TEST_F(MulticastDelegateTest, EveryDelegateHearsOnceInTheOrderAdded) {
    const auto first = make("first");
    const auto second = make("second");
    delegates.add(first);
    delegates.add(second);
    // Adding the same object again and adding null both change nothing, so four calls leave a
    // count of 2.
    delegates.add(first);
    delegates.add(nullptr);

    delegates.invoke([](Listener& listener) { listener.hear(); });

    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(delegates.count(), 2u);
}

TEST_F(MulticastDelegateTest, RemovedAndReleasedDelegatesHearNothing) {
    const auto kept = make("kept");
    const auto removed = make("removed");
    auto released = make("released");
    delegates.add(removed);
    delegates.add(released);
    delegates.add(kept);

    delegates.remove(removed.get());
    // This was the last owner: the list does not keep its delegates alive, so letting go is enough
    // to leave it.
    released.reset();
    delegates.invoke([](Listener& listener) { listener.hear(); });

    EXPECT_EQ(heard, std::vector<std::string>{"kept"});
}

TEST_F(MulticastDelegateTest, ALaterCallArrivesOnTheMainLoopAndSkipsDelegatesGoneMeanwhile) {
    const auto kept = make("kept");
    auto released = make("released");
    delegates.add(kept);
    delegates.add(released);

    delegates.invokeLater([](Listener& listener) { listener.hear(); });
    EXPECT_TRUE(heard.empty());
    // Released after the call was queued but before the loop runs it, so who hears is settled on
    // delivery.
    released.reset();
    core::RunLoop::main().drain();

    EXPECT_EQ(heard, std::vector<std::string>{"kept"});
}

}  // namespace
