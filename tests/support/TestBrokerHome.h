#pragma once

class TestBroker;

// The broker's home data and server-edited texts: three notices, seven hot
// symbols (heat 0 to 3, prices and previous close from the market table, so
// the quote feed moves them), and every configuration and text item, the
// configuration rules and most texts as JSON texts, the piggy-bank rule as
// plain words. Home's image pop-up ("INDEX_POPUP" banners) is served to a
// user of its own alone, who signs in by e-mail with the sample password:
// served to everyone it would cover the first screen of every start.
class TestBrokerHome {
public:
    static constexpr const char* kPopupUserId = "40104";
    static constexpr const char* kPopupEmail = "home-popup@vexlin.test";
    // The hot symbols, in the broker's order.
    static constexpr const char* kHotSymbols[] = {"XAUUSD", "EURUSD", "BTCUSD", "GBPUSD",
                                                  "US500",  "USDJPY", "ETHUSD"};

    static void serve(TestBroker& broker);
};
