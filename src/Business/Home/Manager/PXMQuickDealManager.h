#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ORVELQuickTranscationCouponsController;
class PXMResponseResult;
struct PXMCouponsForTradeDTO;
struct PXMSymbolDTO;
namespace ui {
class ViewController;
}

// The one entry into the quick order ticket, for a symbol and a side, from
// anywhere in the application: the long press on a symbol row, the quote
// detail's order bar, a web page's quick-trade message. Signed out, the user
// goes to sign-in; without a usable trading account, the trade page that
// leads to account opening is pushed with its back arrow. Otherwise the
// coupons usable on a new position are asked for over the screen on top:
// with some, a market order opens the full-screen coupon ticket, anything
// else the bottom sheet over that screen; either shows over a pop-up on top. A refused coupon request shows the server's message and opens
// nothing; when the screen has gone by the time the answer comes, no ticket
// opens. Stateless; main thread only.
class PXMQuickDealManager {
public:
    // Where a call leads.
    enum class Route { signIn, noAccount, couponTicket, sheet, failed };

    // The version names of the callers, which the order placement logs.
    static constexpr const char* kVersionNew = "new";
    static constexpr const char* kVersionAnalyze = "analyze";
    static constexpr const char* kVersionLiving = "living";
    // Every caller starts from these lots.
    static constexpr const char* kDefaultLots = "0.01";

    PXMQuickDealManager() = delete;

    static void quickTranscationWithSymbol(const std::shared_ptr<PXMSymbolDTO>& symbol, int64_t side,
                                           const std::string& lots, const std::optional<std::string>& takeProfit,
                                           const std::optional<std::string>& stopLoss, bool pending,
                                           const std::string& version, const nlohmann::ordered_json& extra);
    // The quick-trade message of a web page: 0 buy, 1 sell, 2 a pending sell.
    static void quickTranscationFromWebWithSymbolCode(const std::string& symbolCode, int64_t type);

    // Before asking: sign-in, then the account; nothing when the request may go.
    static std::optional<Route> routeBeforeRequest(bool isLogin, bool hasAccount);
    // After the coupon answer: the ticket to open.
    static Route routeForCouponAnswer(const PXMResponseResult& result, bool pending);
    // The coupons of an answer an order can carry (with an id and an amount).
    static std::vector<std::shared_ptr<const PXMCouponsForTradeDTO>> usableCoupons(const PXMResponseResult& result);

private:
    // The coupon ticket over the screen the user is on: pushed onto its
    // stack, or over it in a stack of its own when it is a pop-up.
    static void showTicket(const std::shared_ptr<ORVELQuickTranscationCouponsController>& ticket,
                           const std::shared_ptr<ui::ViewController>& screen);
};
