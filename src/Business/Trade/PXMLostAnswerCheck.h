#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class PXMResponseResult;
struct PXMMetaTraderPendingDTO;
struct PXMMetaTraderPositionDTO;
namespace ui {
class View;
}

// What to do when a trade request (an order, a close, a change of levels, a
// cancel) reached the server, perhaps, but its answer was lost: sending it
// again could place or close a second time, so the server is asked what it
// holds now instead, and the screen learns whether the request took effect.
// The broker's protocol carries no request id, so the answer is read from
// the open positions or pending orders themselves. Main thread only.
class PXMLostAnswerCheck {
public:
    enum class Outcome {
        done,     // what was asked for shows in what the server holds
        notDone,  // the server holds nothing of it: trying again is safe
        unknown,  // the server could not be asked either
    };
    using Completion = std::function<void(Outcome outcome)>;
    using Positions = std::vector<std::shared_ptr<const PXMMetaTraderPositionDTO>>;
    using PendingOrders = std::vector<std::shared_ptr<const PXMMetaTraderPendingDTO>>;

    PXMLostAnswerCheck() = delete;

    // Loads the open positions and asks tookEffect of them.
    static void checkPositions(std::function<bool(const Positions&)> tookEffect, Completion completion);
    // Loads the pending orders and asks tookEffect of them.
    static void checkPendingOrders(std::function<bool(const PendingOrders&)> tookEffect, Completion completion);

    // The answer of a cancel of the pending order with orderId as it came,
    // or, when it was lost, as the pending orders tell it (checking runs as
    // the check starts): a success when the order is gone, else a failure
    // whose message says what the check found.
    using ResultCompletion = std::function<void(const PXMResponseResult& result)>;
    static void resolveCancel(const PXMResponseResult& result, int64_t orderId, std::function<void()> checking,
                              ResultCompletion completion);
    // The same for new stop loss and take profit of a position ("0": none).
    static void resolveLevels(const PXMResponseResult& result, int64_t orderId, const std::string& sl,
                              const std::string& tp, std::function<void()> checking, ResultCompletion completion);
    // The same for a pending order's new price, stop loss and take profit.
    static void resolvePendingChange(const PXMResponseResult& result, int64_t orderId, const std::string& price,
                                     const std::string& sl, const std::string& tp, std::function<void()> checking,
                                     ResultCompletion completion);

    // The spinner that says the server is being asked, on view.
    static void showChecking(ui::View& view);
    // The local failure that tells the user what the check found, for a
    // request that did not take effect (notDoneKey: its text) or whose
    // outcome stays unknown.
    static PXMResponseResult failure(Outcome outcome, const char* notDoneKey);
    // A success in the envelope's form, for a request found to have taken effect.
    static PXMResponseResult success();

private:
    static void resolve(const PXMResponseResult& result, std::function<void()> checking,
                        std::function<void(Completion)> check, const char* notDoneKey, ResultCompletion completion);
};
