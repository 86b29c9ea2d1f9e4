#pragma once

#include "support/ManualClockTest.h"
#include "support/TestBroker.h"

#include <filesystem>
#include <functional>

// A test that talks to the local test broker through the real request layer.
// The broker is one per process, started before the first test on a free
// loopback port with the deployment's key table; the client reaches it through
// a settings file that differs from the bundle's only in the broker's
// addresses. Each test starts from the broker's sample answers with no request
// recorded, on the manual clock (slow answers and time-outs follow advance()).
class IntegrationBrokerTest : public ManualClockTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static TestBroker& broker();
    // A folder of this run for files a test needs.
    static std::filesystem::path scratchFolder();
    // Turns the loop until done() holds; fails the test after five seconds.
    static void waitFor(const std::function<bool()>& done);
    // Lets the clock run in small steps, with the network answering between
    // them, until done holds: endings of animations wait on the clock.
    void advanceUntil(const std::function<bool()>& done);
};
