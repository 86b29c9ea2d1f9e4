#pragma once

#include "Business/Base/PXMBaseAlertGroup.h"
#include "Util/CommonKit.h"
#include "support/ManualClockTest.h"
#include "support/TestBroker.h"

#include <filesystem>
#include <functional>
#include <memory>

// A test that talks to the local test broker through the real request layer.
// The broker is one per process, started before the first test on a free
// loopback port with the deployment's key table; the client reaches it through
// a settings file that differs from the bundle's only in the broker's
// addresses. Each test starts from the broker's sample answers with no request
// recorded, on the manual clock (slow answers and time-outs follow advance()).
class IntegrationBrokerTest : public ManualClockTest {
public:
    // A folder of this run for files a test needs (pictures of its screens
    // among them), removed when the run ends: never the working folder.
    static std::filesystem::path scratchFolder();

protected:
    void SetUp() override;
    void TearDown() override;

    static TestBroker& broker();
    // Turns the loop until done() holds; fails the test after five seconds.
    static void waitFor(const std::function<bool()>& done);
    // The screen on top when it is a Screen; nullptr otherwise.
    template <class Screen>
    static std::shared_ptr<Screen> top() {
        return std::dynamic_pointer_cast<Screen>(CommonKit::currentViewController());
    }
    // The first pop-up of class Popup on show or waiting its turn; nullptr when none.
    template <class Popup>
    static std::shared_ptr<Popup> popup() {
        for (const auto& task : PXMBaseAlertGroup::shared().tasks()) {
            if (auto found = std::dynamic_pointer_cast<Popup>(task)) return found;
        }
        return nullptr;
    }
    // Lets the clock run in small steps, with the network answering between
    // them, until done holds: endings of animations wait on the clock.
    void advanceUntil(const std::function<bool()>& done);
};
