/*
 * Plays the deposit side of the broker: it lists channels, hands out payment page addresses,
 * creates orders when such a page is opened, and settles them into accounts. serve() registers the
 * routes, and they work on the same maps that the direct calls createOrder() and settle() use. An
 * address from "/pay/h5/h5Page" carries a payer reference stored in payers_; the checkout page
 * looks it up to give the new order its owner. Orders live in orders_ by number, and the history
 * and detail routes join them with the bank-transfer and crypto orders kept by the broker's other
 * parts. Opening a page only creates an order; crediting needs a separate settle() or
 * settleLater().
 */
#include "support/TestBrokerDeposit.h"

#include "support/TestBroker.h"
#include "support/TestBrokerDecimal.h"
#include "support/TestBrokerUsers.h"

#include "core/Timer.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>

namespace {

using Json = nlohmann::ordered_json;

int64_t depositNowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// When the sample orders were placed: early December 2025.
constexpr int64_t kDepositSampleTime = 1765000000000;

// Money and percentages are kept as text so that TestBrokerDecimal reads them exactly. The icon
// stays empty here, because its full address needs the broker; the channel list route fills it in.
Json channel(int64_t id, const char* name, const char* type, const char* openType, const char* commission,
             const char* minimum, const char* maximum) {
    return {{"id", id},           {"name", name},         {"type", type},
            {"openType", openType}, {"commission", commission}, {"limitMinMoney", minimum},
            {"limitMaxMoney", maximum}, {"icon", ""},       {"remark", std::string(name) + " deposit"}};
}

// Returns a copy, since channels() builds a new list on each call and that list is gone when this
// function returns.
std::optional<Json> channelWithId(int64_t id) {
    for (const auto& each : TestBrokerDeposit::channels()) {
        if (each["id"].get<int64_t>() == id) return each;
    }
    return std::nullopt;
}

// The rate of a channel: local units per dollar and the places of a local amount.
struct Rate {
    const char* currency;
    // Text rather than a floating-point number, so 7.1234 enters the decimal arithmetic unchanged.
    const char* rate;
    int digits;
};

// Bank transfer, online banking, USDC and unknown ids share the last line, so an order through
// them costs the same number of dollars as amount plus fee.
Rate rateOf(int64_t channelId) {
    if (channelId == TestBrokerDeposit::kWebPayChannel) return {"NGN", "1500", 0};
    if (channelId == TestBrokerDeposit::kCardChannel) return {"CNY", "7.1234", 2};
    if (channelId == TestBrokerDeposit::kCryptoChannel) return {"USDT", "1", 2};
    return {"USD", "1", 2};
}

// Both bounds are inclusive: for the card channel 10 and 5000 pass, 9.99 and 5000.01 do not. The
// limits are in dollars, so the money compared must be too, not the local payment.
bool withinLimits(const Json& channel, const TestBrokerDecimal& money) {
    const auto minimum = TestBrokerDecimal::orZero(channel["limitMinMoney"].get<std::string>());
    const auto maximum = TestBrokerDecimal::orZero(channel["limitMaxMoney"].get<std::string>());
    return !(money < minimum) && !(maximum < money);
}

// ORDER_NO and MONEY are placeholders which checkoutPage() replaces; the script reports the order
// number as soon as the page runs.
constexpr const char* kCheckoutHtml = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Checkout</title></head>
<body><h1>Pay MONEY USD</h1><p id="order">ORDER_NO</p>
<script>
window.webkit.messageHandlers.rechargeEvent.postMessage({orderNo: 'ORDER_NO'});
</script></body></html>
)";

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

// Construction and reset() share one path, so a new object and a reset one start with the same
// orders and numbering.
TestBrokerDeposit::TestBrokerDeposit() { reset(); }

// The default covers online banking as well as unknown ids.
const char* TestBrokerDeposit::logoOf(int64_t channelId) {
    switch (channelId) {
    case kCardChannel: return "/static/pay-card.png";
    case kRemittanceChannel: return "/static/pay-bank.png";
    case kCryptoChannel: return "/static/pay-usdt.png";
    case kWebPayChannel: return "/static/pay-naira.png";
    case kUsdcChannel: return "/static/pay-usdc.png";
    default: return "/static/pay-online.png";
    }
}

Json TestBrokerDeposit::channels() {
    // Deadlines are counted from the moment of the call, so a freshly read list shows offers that
    // are still running.
    const int64_t twoDaysAhead = depositNowMs() + 2 * 86400 * 1000LL;
    Json card = channel(kCardChannel, "Bank card", "CREDITCARD", "CREDITCARD", "2.5", "10", "5000");
    Json remit = channel(kRemittanceChannel, "Bank transfer", "REMITTANCE", "REMITTANCE", "0", "50", "10000");
    remit["showPeriod"] = "09:00-18:00";
    Json crypto = channel(kCryptoChannel, "USDT", "USDT", "USDT", "1", "20", "50000");
    crypto["rewardCashback"] = "2";
    crypto["cashbackDeadline"] = std::to_string(depositNowMs() + 5 * 86400 * 1000LL);
    Json web = channel(kWebPayChannel, "Naira transfer", "LOCAL", "H5", "1.5", "50", "5000");
    web["tag"] = "HOT";
    web["rewardCashbonus"] = "5";
    web["cashbonusDeadline"] = std::to_string(twoDaysAhead);
    // The two arrays belong together by index and follow the NGN rate in rateOf(): 15000 / 1500 =
    // 10 and 750000 / 1500 = 500. A change of that rate needs new pairs here.
    web["amountList"] = {{"amount", Json::array({15000, 75000, 150000, 750000})},
                         {"amountInUSD", Json::array({10, 50, 100, 500})},
                         {"currency", "NGN"},
                         {"currencySymbol", "\u20a6"},
                         {"customAmountDisable", false}};
    Json browser = channel(kBrowserPayChannel, "Online banking", "LOCAL", "H5_EXTERNAL", "0.65", "50", "1000000");
    Json usdc = channel(kUsdcChannel, "USDC", "USDC", "USDC", "0", "20", "50000");
    return Json::array({card, remit, crypto, web, browser, usdc});
}

// Waiting timers call back through this object's address, so they have to be invalidated before it
// goes away.
TestBrokerDeposit::~TestBrokerDeposit() { forgetSettlements(); }

void TestBrokerDeposit::forgetSettlements() {
    for (const auto& timer : settleTimers_) timer->invalidate();
    settleTimers_.clear();
}

void TestBrokerDeposit::reset() {
    // Comes before the orders are replaced: numbering restarts at 1, so a settlement left waiting
    // for "H5-1" could otherwise settle a new order of the same number.
    forgetSettlements();
    orders_.clear();
    createdOrders_.clear();
    nextNumber_ = 1;
    paymentPageAddress_.reset();
    // Addresses handed out before the reset lose their user; a page opened from one then makes an
    // order that belongs to nobody.
    payers_.clear();
    const std::string sample = TestBrokerUsers::kSampleUserId;
    // The times fall by one millisecond from row to row, which fixes the order in the history:
    // "D-ORDER-1" comes first of these. The values are positional and must follow the field order
    // of Order.
    const Order samples[] = {
        {sample, 0, "D-ORDER-1", "ORDER", "100", "1.50", "1.5", "152250", "NGN", 90, "", "Naira transfer", kDepositSampleTime},
        {sample, 0, "D-WAIT-1", "WAIT", "100", "0", "0", "100", "USD", 2881, "", "Bank transfer", kDepositSampleTime - 1},
        {sample, 0, "D-SUCCESS-1", "SUCCESS", "100", "2", "2", "3672", "THB", 0, "", "Bank card", kDepositSampleTime - 2},
        {sample, 0, "D-FAIL-1", "FAIL", "50", "0", "0", "50", "USD", 0, "The bank declined the payment", "Bank card",
         kDepositSampleTime - 3},
        {sample, 0, "D-PROCESSING-1", "PROCESSING", "80", "0", "0", "80", "USD", 60, "", "USDT", kDepositSampleTime - 4},
    };
    for (const Order& order : samples) orders_[order.orderNo] = order;
    addHistorySamples();
}

// Adds 22 older orders to the five of reset(), giving the sample user 27. They cycle through the
// ten statuses, so each status occurs at least twice, and through four channel names.
void TestBrokerDeposit::addHistorySamples() {
    const char* statuses[] = {"ORDER",   "WAIT",   "VERIFY_PASS", "SUCCESS",    "TIMEOUT",
                              "FAIL",    "CANCEL", "REFUNDED",    "PROCESSING", "CHARGEBACK"};
    const char* channels[] = {"Bank card", "Bank transfer", "USDT", "Naira transfer"};
    constexpr int kHistorySamples = 22;
    for (int index = 1; index <= kHistorySamples; ++index) {
        // The padding to two digits makes the map's text order agree with the numeric order,
        // "D-H-09" before "D-H-10".
        const std::string number = std::string(index < 10 ? "D-H-0" : "D-H-") + std::to_string(index);
        const std::string status = statuses[index % std::size(statuses)];
        // Every third amount has a fraction: index 2 gives "50", index 3 gives "65.5".
        const std::string money = std::to_string(20 + index * 15) + (index % 3 == 0 ? ".5" : "");
        orders_[number] = {TestBrokerUsers::kSampleUserId,
                           0,
                           number,
                           status,
                           money,
                           "0",
                           "0",
                           money,
                           "USD",
                           0,
                           status == "FAIL" ? "The payment was declined" : "",
                           channels[index % std::size(channels)],
                           kDepositSampleTime - index * 3'600'000LL};
    }
}

// Collects the user's orders from three sources into rows of one shape, then sorts them together.
// The list is built anew for each call, so status changes show at the next request.
Json TestBrokerDeposit::historyOf(TestBroker& broker, const std::string& userId) const {
    // WAIT is an order whose payer has sent the money, which the broker has
    // still to confirm: its progress screen shows it being processed.
    static const std::map<std::string, std::string> names = {
        {"ORDER", "Awaiting payment"}, {"WAIT", "Awaiting confirmation"}, {"VERIFY_PASS", "In review"},
        {"SUCCESS", "Completed"},      {"TIMEOUT", "Expired"},       {"FAIL", "Failed"},
        {"CANCEL", "Cancelled"},       {"REFUNDED", "Refunded"},     {"PROCESSING", "Processing"}};
    // The lambda can use names without capturing it because names is static. A status without an
    // entry there, such as "CHARGEBACK" among the samples, reads "On hold".
    const auto entry = [](const std::string& orderNo, int64_t time, const std::string& money,
                          const std::string& status, const std::string& channel, const std::string& payChannel) {
        const auto name = names.find(status);
        return Json{{"orderTime", time},
                    {"orderMoney", money},
                    {"orderStatus", status},
                    {"orderStatusName", name == names.end() ? "On hold" : name->second},
                    {"payChannel", payChannel},
                    {"orderNo", orderNo},
                    {"channelName", channel}};
    };
    std::vector<Json> all;
    for (const auto& [number, order] : orders_) {
        if (order.userId != userId) continue;
        all.push_back(entry(number, order.orderTime, order.recharge, order.status, order.channelName, "ONLINE"));
    }
    // Orders from the other two sources are JSON with their own key names: "createTime" and
    // "remittanceStatus" become the row's time and status. A missing key gives the default instead
    // of an exception.
    const auto transfers = [&](const std::vector<Json>& orders, const char* channel, const char* payChannel) {
        for (const Json& order : orders) {
            all.push_back(entry(order.value("orderNo", ""), order.value("createTime", int64_t{0}),
                                order.value("orderRecharge", ""), order.value("remittanceStatus", ""), channel,
                                payChannel));
        }
    };
    transfers(broker.remittance().ordersOf(userId), "Bank transfer", "REMITTANCE");
    transfers(broker.crypto().ordersOf(userId), "USDT", "USDT");
    // The sort is stable, so rows with equal times keep the order they were collected in: deposits
    // by number, then bank transfers, then USDT.
    std::stable_sort(all.begin(), all.end(), [](const Json& left, const Json& right) {
        return left["orderTime"].get<int64_t>() > right["orderTime"].get<int64_t>();
    });
    return Json(all);
}

std::optional<Json> TestBrokerDeposit::transferDetailOf(TestBroker& broker, const std::string& userId,
                                                        const std::string& orderNo) {
    // A reported transfer is expected within two working days.
    constexpr int64_t kTransferExpectMinutes = 2 * 1440;
    // Bank transfers are searched first and the first match wins. Only this user's two lists are
    // looked at, so another user's number ends in nullopt.
    for (const auto* orders : {&broker.remittance().ordersOf(userId), &broker.crypto().ordersOf(userId)}) {
        for (const Json& order : *orders) {
            if (order.value("orderNo", "") != orderNo) continue;
            return Json{{"id", order.value("id", int64_t{0})},
                        {"orderNo", orderNo},
                        {"orderStatus", order.value("remittanceStatus", "")},
                        {"orderRecharge", order.value("orderRecharge", "")},
                        {"handingFee", order.value("handingFee", "")},
                        {"handingFeeRate", order.value("handingFeeRate", "")},
                        {"paymentMoney", order.value("orderMoney", "")},
                        {"currencyType", order.value("currencyType", "")},
                        {"expectReceiptTime", kTransferExpectMinutes},
                        {"failReason", ""}};
        }
    }
    return std::nullopt;
}

// Must keep the same keys as transferDetailOf(), because "/pay/order/orderDetail" answers with
// either of them.
Json TestBrokerDeposit::orderJson(const Order& order) const {
    // The id is derived from the order number, so it stays the same between requests without being
    // stored. Two numbers can share an id; the order number is what identifies an order.
    return {{"id", static_cast<int64_t>(std::hash<std::string>()(order.orderNo) % 100000)},
            {"orderNo", order.orderNo},
            {"orderStatus", order.status},
            {"orderRecharge", order.recharge},
            {"handingFee", order.fee},
            {"handingFeeRate", order.feeRate},
            {"paymentMoney", order.payment},
            {"currencyType", order.currency},
            {"expectReceiptTime", order.expectMinutes},
            {"failReason", order.failReason}};
}

std::string TestBrokerDeposit::paymentAddress(const TestBroker& broker, const std::string& userId,
                                              int64_t channelId, const std::string& money) {
    // The reference names the payer without giving away who it is or
    // letting anyone guess another's.
    std::random_device source;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string payer;
    for (int i = 0; i < 24; ++i) payer += "0123456789abcdef"[digit(source)];
    // The entry stays after the page is opened, so the same address can be opened again and still
    // finds its user, until reset().
    payers_[payer] = userId;
    const std::string base = paymentPageAddress_.value_or(broker.url(kCheckoutPath));
    // A replaced base address must not have a query of its own, since "?" is appended here. The
    // money comes from TestBrokerDecimal::text(), which holds no character that needs escaping.
    return base + "?channelId=" + std::to_string(channelId) + "&money=" + money + "&payer=" + payer;
}

const TestBrokerDeposit::Order* TestBrokerDeposit::orderOf(const std::string& userId, const std::string& orderNo) const {
    const auto found = orders_.find(orderNo);
    // An empty user id is refused explicitly; without that check it would match the orders that
    // belong to nobody, whose userId is "" as well. The returned pointer points into orders_ and
    // ends with reset().
    if (found == orders_.end() || userId.empty() || found->second.userId != userId) return nullptr;
    return &found->second;
}

// Books an order with the fee added on top of the amount. For 100 through the web payment channel
// the fee is 100 * 1.5 / 100 = 1.50, and the payment (100 + 1.50) * 1500 = 152250 NGN. An unknown
// channel has no commission and the rate 1, and money that is no plain decimal counts as 0.
std::string TestBrokerDeposit::createOrder(const std::string& prefix, const std::string& userId, int64_t channelId,
                                           const std::string& money, const std::string& status) {
    const auto channel = channelWithId(channelId);
    const std::string commission = channel ? (*channel)["commission"].get<std::string>() : "0";
    const auto amount = TestBrokerDecimal::orZero(money);
    const auto fee = (amount * TestBrokerDecimal::orZero(commission) / TestBrokerDecimal::orZero("100")).rounded(2);
    const Rate rate = rateOf(channelId);
    // Uses the fee already rounded to cents, so the stored parts add up to the payment. By card,
    // 100 has the fee 2.50, and 102.50 * 7.1234 = 730.1485 is stored as "730.15".
    const auto payment = ((amount + fee) * TestBrokerDecimal::orZero(rate.rate)).rounded(rate.digits);
    // The running number is shared by all prefixes and goes back to 1 only in reset(). The amount
    // is stored in its shortest form, "100.50" as "100.5", while the fee always has two decimals.
    Order order{userId,
                channelId,
                prefix + std::to_string(nextNumber_++),
                status,
                amount.text(),
                fee.fixed(2),
                commission,
                payment.fixed(rate.digits),
                rate.currency,
                90,
                "",
                channel ? (*channel)["name"].get<std::string>() : "",
                depositNowMs()};
    orders_[order.orderNo] = order;
    return order.orderNo;
}

void TestBrokerDeposit::settle(TestBroker& broker, const std::string& userId, const std::string& orderNo) {
    const auto found = orders_.find(orderNo);
    // An unknown number, another user's order and a settled one are all ignored silently, so a
    // repeated call cannot credit twice.
    if (found == orders_.end() || found->second.userId != userId || found->second.status == "SUCCESS") return;
    Order& order = found->second;
    order.status = "SUCCESS";
    // What the offer made to the user before this deposit promised for it.
    const auto promise = broker.depositOffer().promiseFor(broker, userId, order.recharge, order.channelId);
    // Only the first "LIVE" account is credited; the break at the end keeps a second one from
    // getting the same money.
    for (TestBrokerTrading::Account& account : broker.trading().user(userId).accounts) {
        if (account.accountType != "LIVE") continue;
        // The credit is the dollar amount of the deposit, not the payment: the fee and the local
        // currency do not reach the account.
        TestBrokerTrading::bookFlow(account, TestBrokerDecimal::orZero(order.recharge), "Deposit " + order.orderNo);
        if (promise && promise->cashback.isPositive()) {
            TestBrokerTrading::bookFlow(account, promise->cashback.rounded(2), "Deposit cashback " + order.orderNo);
        }
        if (promise && promise->cashBonus.isPositive()) {
            // The bonus goes into a separate balance of the account and, unlike the cashback, gets
            // no flow row here.
            account.cashBonus = (TestBrokerDecimal::orZero(account.cashBonus) + promise->cashBonus.rounded(2)).text();
        }
        break;
    }
    // Stands outside the loop, so it is recorded even when the user has no "LIVE" account.
    broker.users().setFirstDepositDone(userId, true);
}

void TestBrokerDeposit::settleLater(TestBroker& broker, const std::string& userId, const std::string& orderNo) {
    // The callback keeps copies of the ids and looks the order up again when it fires, so an order
    // settled in the meantime is left alone. The broker is held by reference and has to outlive
    // the wait.
    settleTimers_.push_back(core::Timer::schedule(kCardSettleMs, false, [this, &broker, userId, orderNo](core::Timer&) {
        settle(broker, userId, orderNo);
    }));
}

std::string TestBrokerDeposit::checkoutPage(const TestBrokerRequest& request) {
    const std::string money = request.parameter("money").value_or("0");
    const auto payer = payers_.find(request.parameter("payer").value_or(""));
    // A missing or unknown reference gives an empty user id; the order is still created and
    // reported by the page, but orderOf() returns it to no one.
    const std::string userId = payer == payers_.end() ? "" : payer->second;
    // Each opening of the page creates another order, so loading the same address twice gives two
    // numbers, both kept in createdOrders_.
    const std::string orderNo = createOrder("H5-", userId, request.number("channelId", 0), money, "ORDER");
    createdOrders_.push_back(orderNo);
    std::string html = kCheckoutHtml;
    replaceAll(html, "ORDER_NO", orderNo);
    // Shows the parsed amount instead of the raw parameter, so text that is no decimal appears as
    // 0, the same amount the order was booked with.
    replaceAll(html, "MONEY", TestBrokerDecimal::orZero(money).text());
    return html;
}

void TestBrokerDeposit::serve(TestBroker& broker) {
    // The handlers take a copy of this lambda, which itself refers to the broker, so the broker
    // must exist as long as its routes are used.
    const auto signedIn = [&broker](const TestBrokerRequest& request) {
        return !broker.users().signedInUser(request).empty();
    };
    const auto signIn = [] { return TestBroker::envelope(402, "Please sign in again"); };
    broker.on("GET", "/pay/channel/list", [=, &broker](const TestBrokerRequest& request) {
        if (!signedIn(request)) return signIn();
        Json listed = channels();
        // Turns each logo path into a full address on this broker, in the copy that is answered.
        for (auto& each : listed) each["icon"] = broker.url(logoOf(each["id"].get<int64_t>()));
        return TestBroker::envelope(200, "success", listed);
    });
    broker.on("GET", "/pay/exchange/rate/list", [=](const TestBrokerRequest& request) {
        if (!signedIn(request)) return signIn();
        const Rate rate = rateOf(request.number("channelId", 0));
        return TestBroker::envelope(200, "success",
                                    {{"currency", rate.currency}, {"rate", rate.rate}, {"digits", rate.digits}});
    });
    broker.on("GET", "/pay/h5/h5Page", [=, this, &broker](const TestBrokerRequest& request) {
        if (!signedIn(request)) return signIn();
        const auto channel = channelWithId(request.number("channelId", 0));
        // parse() is used instead of orZero(), so text that is no amount stays distinct from 0 and
        // is refused with 4002.
        const auto money = TestBrokerDecimal::parse(request.parameter("money").value_or(""));
        if (!channel) return TestBroker::envelope(4001, "Unknown payment channel");
        if (!money || !withinLimits(*channel, *money)) return TestBroker::envelope(4002, "Amount out of range");
        // An address set to "" still answers success, with an empty object as data. The channel
        // and the amount are checked before this, so a wrong request gets its error in this case
        // too.
        if (paymentPageAddress_ && paymentPageAddress_->empty()) return TestBroker::envelope(200, "success", Json::object());
        return TestBroker::envelope(200, "success",
                                    {{"openAddress", paymentAddress(broker, broker.users().signedInUser(request),
                                                                    (*channel)["id"].get<int64_t>(), money->text())}});
    });
    // Answers plain HTML without an envelope and does not ask for a signed-in user; the payer
    // reference in the address says whose order it becomes.
    broker.on("GET", kCheckoutPath, [this](const TestBrokerRequest& request) {
        return TestAnswer{200, {{"Content-Type", "text/html; charset=utf-8"}}, checkoutPage(request)};
    });
    broker.on("GET", "/pay/order/orderDetail", [=, this, &broker](const TestBrokerRequest& request) {
        const std::string user = broker.users().signedInUser(request);
        if (user.empty()) return signIn();
        const std::string orderNo = request.parameter("orderNo").value_or("");
        // The user's own deposit orders are tried before the transfers. A number that belongs to
        // someone else gets the same 4004 as one that does not exist.
        if (const Order* found = orderOf(user, orderNo)) return TestBroker::envelope(200, "success", orderJson(*found));
        if (const auto transfer = transferDetailOf(broker, user, orderNo)) {
            return TestBroker::envelope(200, "success", *transfer);
        }
        return TestBroker::envelope(4004, "Order not found");
    });
    broker.on("GET", "/pay/order/orderList", [=, this, &broker](const TestBrokerRequest& request) {
        const std::string user = broker.users().signedInUser(request);
        if (user.empty()) return signIn();
        const Json history = historyOf(broker, user);
        // Values below 1 are raised to 1, which keeps the start index from going negative.
        const int64_t pageNo = std::max<int64_t>(1, request.number("pageNo", 0));
        const int64_t pageSize = std::max<int64_t>(1, request.number("pageSize", 0));
        const auto total = static_cast<int64_t>(history.size());
        Json list = Json::array();
        // With 27 orders and a page size of 20, page 2 covers the indexes 20 to 26. A page past
        // the end skips the loop and answers an empty list.
        for (int64_t at = (pageNo - 1) * pageSize; at < std::min(total, pageNo * pageSize); ++at) {
            list.push_back(history[static_cast<std::size_t>(at)]);
        }
        // The flag tells whether more rows follow: for 27 orders 1 * 20 < 27 is true, 2 * 20 < 27
        // is false.
        return TestBroker::envelope(200, "success", TestBroker::paged(list, pageNo * pageSize < total));
    });
}
