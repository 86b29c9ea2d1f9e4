/*
 * Checks that PXMProxy reaches its target without owning it: calls go through while the target
 * lives and are dropped, or answer with an empty optional, once it is gone.
 */
#include "Util/PXMProxy.h"

#include "core/Timer.h"
#include "support/ManualClockTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A countdown cell as the resend and order countdowns keep one.
class Countdown {
public:
    void tick() { --remaining; }
    int secondsLeft() const { return remaining; }
    int remaining = 60;
};

class PXMProxyTest : public ManualClockTest {};

TEST_F(PXMProxyTest, TimerThroughTheProxyDoesNotKeepItsOwnerAndFiresEmptyOnceItIsGone) {
    auto countdown = std::make_shared<Countdown>();
    const std::weak_ptr<Countdown> watch = countdown;
    const auto proxy = std::make_shared<PXMProxy<Countdown>>(countdown);
    int firings = 0;
    // The closure captures the proxy and not the countdown; capturing the countdown would keep it
    // alive for as long as the timer.
    const auto timer = core::Timer::schedule(1000, true, [proxy, &firings](core::Timer&) {
        ++firings;
        proxy->perform(&Countdown::tick);
    });

    advance(3000);
    EXPECT_EQ(countdown->secondsLeft(), 57);

    countdown.reset();
    EXPECT_TRUE(watch.expired()) << "the timer keeps only the proxy";
    advance(2000);
    // Three firings came before the reset and two after it.
    EXPECT_EQ(firings, 5) << "the timer goes on and its messages are dropped";
    EXPECT_EQ(proxy->target(), nullptr);
    // The timer repeats and its closure refers to the local firings, so it is stopped before that
    // variable goes away.
    timer->invalidate();
}

TEST_F(PXMProxyTest, AnswersComeFromTheLiveTargetOnly) {
    auto countdown = std::make_shared<Countdown>();
    const PXMProxy<Countdown> proxy(countdown);
    EXPECT_EQ(proxy.perform(&Countdown::secondsLeft), 60);
    // A callable gets the live target first and then the extra arguments: 60 - 5 = 55.
    EXPECT_EQ(proxy.perform([](Countdown& target, int by) { return target.remaining - by; }, 5), 55);

    countdown.reset();
    EXPECT_EQ(proxy.perform(&Countdown::secondsLeft), std::nullopt);
}

}  // namespace
