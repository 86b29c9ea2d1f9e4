#pragma once

#include "Util/Socket/PXMLatestMarketDTO.h"
#include "Util/Socket/PXMLatestRateDTO.h"
#include "Util/Socket/PXMQuotationWebSocketDelegate.h"

#include <cstdint>
#include <string>
#include <vector>

// A quote listener that writes what it hears into a shared log, one line
// each, prefixed with its name: "NAME quote EURUSD 1.08535/1.08523 @T",
// "NAME rate JPY 0.00662/0.00661", "NAME connected" or "NAME failed".
class QuoteListenerLog : public PXMQuotationWebSocketDelegate {
public:
    QuoteListenerLog(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

    void socket_onQuotationSocketConnectChanged(bool connected, const std::optional<net::StompError>&) override {
        log_.push_back(name_ + (connected ? " connected" : " failed"));
    }
    void socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) override {
        log_.push_back(name_ + " quote " + quote.s + " " + quote.a + "/" + quote.b + " @" +
                       std::to_string(static_cast<int64_t>(quote.t)));
    }
    void socket_onReceivedLatestRate(const PXMLatestRateDTO& rate) override {
        log_.push_back(name_ + " rate " + rate.c + " " + rate.a + "/" + rate.b);
    }

private:
    std::string name_;
    std::vector<std::string>& log_;
};
