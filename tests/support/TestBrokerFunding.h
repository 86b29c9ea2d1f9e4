#pragma once

class TestBroker;

// The broker's funding endpoint for a signed-in user: the deposit offer (a
// first-deposit offer with two bonus tiers). A request with an unknown
// token gets 402, as every signed-in endpoint does.
class TestBrokerFunding {
public:
    static void serve(TestBroker& broker);
};
