#pragma once

class TestBroker;

// The broker's home data and server-edited texts: three notices, seven hot
// symbols (heat 0 to 3, prices and previous close from the market table, so
// the quote feed moves them), and every configuration and text item, the
// configuration rules and most texts as JSON texts, the piggy-bank rule as
// plain words.
class TestBrokerHome {
public:
    // The hot symbols, in the broker's order.
    static constexpr const char* kHotSymbols[] = {"XAUUSD", "EURUSD", "BTCUSD", "GBPUSD",
                                                  "US500",  "USDJPY", "ETHUSD"};

    static void serve(TestBroker& broker);
};
