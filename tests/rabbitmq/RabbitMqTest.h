#pragma once

#include "support/ManualClockTest.h"
#include "support/RabbitMqNode.h"

#include <functional>

class TestBroker;

// A test against a real RabbitMQ node. The node is one per test program,
// started before the first test and stopped after the last (it takes seconds
// to start); tests that restart it leave it running. The client's settings
// name the node as the socket base URL, and the local test broker answers
// its requests. Without the package the tests are skipped with the reason; a
// node that is installed but does not start fails them. Timers run on the
// manual clock; the node's own heart-beats and the sockets run in real time.
class RabbitMqTest : public ManualClockTest {
protected:
    void SetUp() override;

    static RabbitMqNode& node();
    static TestBroker& broker();
    // Turns the loop until done() holds; fails the test after ten seconds.
    static void waitFor(const std::function<bool()>& done);
};
