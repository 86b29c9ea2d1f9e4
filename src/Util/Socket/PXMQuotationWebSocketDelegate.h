#pragma once

#include "net/StompError.h"

#include <optional>

struct PXMLatestMarketDTO;
struct PXMLatestRateDTO;

// What the quote feed tells its listeners, on the main thread, one listener
// after another. Every operation is optional: a listener overrides the ones it
// wants. A record is shared by all listeners of one message; keep copies.
class PXMQuotationWebSocketDelegate {
public:
    virtual ~PXMQuotationWebSocketDelegate() = default;
    // Kept for listeners that watch the device's network; the feed never calls it.
    virtual void socket_onDeviceNetOrAcvivityStatusChanged() {}
    // After every connection attempt of the feed, successful or not.
    virtual void socket_onQuotationSocketConnectChanged(bool connected, const std::optional<net::StompError>& error) {
        (void)connected;
        (void)error;
    }
    // Once per quote message.
    virtual void socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) { (void)quote; }
    // Once per exchange-rate message.
    virtual void socket_onReceivedLatestRate(const PXMLatestRateDTO& rate) { (void)rate; }
};
