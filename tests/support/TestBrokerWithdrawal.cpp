/*
 * Answers the broker's withdrawal requests out of two in-memory lists: the withdrawals submitted
 * so far and a fixed set of samples. serve() registers the endpoints, withdrawalEndpoint() puts
 * the session check in front of them, and the handlers return a Reply that becomes the response
 * envelope. quote() and submit() share feeOf() and payeeOf(), so a stored withdrawal carries the
 * fee and payee that a quote gives for the same input and the same saved account. submit() and
 * cancel() book opposite flows on the trading account kept by broker.trading(). The samples come
 * from reset(), so there are none until it has run once.
 */
#include "support/TestBrokerWithdrawal.h"

#include "support/TestBroker.h"
#include "support/TestBrokerDecimal.h"
#include "support/TestBrokerOwnAccount.h"
#include "support/TestBrokerUsers.h"

#include <algorithm>
#include <tuple>

namespace {

using Json = nlohmann::ordered_json;
using Amount = TestBrokerDecimal;

// Decimals of the amounts written with fixed(); the fee and the withdrawn amount are sent with the
// digits they have.
constexpr int kWithdrawalMoneyPlaces = 2;
// Milliseconds since the epoch, and fixed, so that create times do not depend on the clock:
// samples count days back from it, submitted withdrawals count minutes forward.
constexpr int64_t kWithdrawalSampleTime = 1765000000000;
// In percent, which is why feeOf() multiplies by 0.01. The channel's "1.5%" and the page
// information's "1.5% + 2 USD" are separate texts, so a new rate or fixed fee has to be written
// there too.
constexpr const char* kWithdrawalFeeRate = "1.5";
constexpr const char* kWithdrawalFixedFee = "2";
constexpr const char* kWithdrawalMinFee = "3";

// A parameter as text, whether it came as text or as a number.
std::string withdrawalText(const Json& parameters, const char* name) {
    // A const JSON object must not be indexed with a key it lacks, hence the check first. Absent,
    // null, boolean and fractional values come out as empty text: the number 100 gives "100", but
    // 75.5 is read only when sent as the text "75.5".
    if (!parameters.contains(name)) return "";
    const Json& value = parameters[name];
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
    return "";
}

// The fallback stands in for empty text, not for bad text: strtoll makes 0 of "abc" and 12 of
// "12x", so a caller has to bring the result into its own range, as records() does.
int64_t withdrawalNumber(const Json& parameters, const char* name, int64_t fallback) {
    const std::string text = withdrawalText(parameters, name);
    if (text.empty()) return fallback;
    return std::strtoll(text.c_str(), nullptr, 10);
}

// Each channel with its logo, one of the broker's drawn pictures.
Json withdrawalChannels(const TestBroker& broker) {
    // The "bottom" and "top" of the EPAY and ZOTA channels are the limits submit() checks against;
    // those of the crypto channel are for display, since no amount is accepted for it.
    return Json::array({{{"id", TestBrokerWithdrawal::kEpayChannelId},
                         {"type", "EPAY"},
                         {"name", "Bank transfer"},
                         {"remark", "To your own bank account, 1 to 3 working days"},
                         {"tag", "hot"},
                         {"commission", "1.5%"},
                         {"bottom", TestBrokerWithdrawal::kBottomLimit},
                         {"top", TestBrokerWithdrawal::kTopLimit},
                         {"icon", broker.url("/static/pay-bank.png")}},
                        {{"id", TestBrokerWithdrawal::kUnknownChannelId},
                         {"type", "CRYPTO"},
                         {"name", "Crypto wallet"},
                         {"bottom", "50"},
                         {"top", "20000"},
                         {"icon", broker.url("/static/pay-usdt.png")}},
                        {{"id", TestBrokerWithdrawal::kZotaChannelId},
                         {"type", "ZOTA"},
                         {"name", "Local bank payout"},
                         {"remark", "To a local bank account, paid out the same working day"},
                         {"tag", ""},
                         {"commission", "0"},
                         {"bottom", TestBrokerWithdrawal::kBottomLimit},
                         {"top", TestBrokerWithdrawal::kTopLimit},
                         {"icon", broker.url("/static/pay-payout.png")}}});
}

// The gate for page information, fee rule, quote and submission. The crypto channel is listed but
// left out here, so those requests are refused for it just as for an id that does not exist.
bool isWithdrawalChannel(const std::string& channelId) {
    return channelId == TestBrokerWithdrawal::kEpayChannelId || channelId == TestBrokerWithdrawal::kZotaChannelId;
}

// The risk amount is passed on as whatever JSON it is, because a test may have scripted something
// other than text. "${amount}" stays in the texts as it stands; nothing is filled in here.
Json withdrawalPageInfo(const Json& riskAmount) {
    return {{"bottomLimit", TestBrokerWithdrawal::kBottomLimit},
            {"topLimit", TestBrokerWithdrawal::kTopLimit},
            {"riskAmount", riskAmount},
            {"riskAmountDescTitle", "Bonus at risk"},
            {"riskAmountDescContent", "Cash bonus counts towards your margin but cannot be withdrawn."},
            {"withdrawAmountDesc", "Withdrawals are paid out within 1 to 3 working days."},
            {"extraPrompt", "One withdrawal at a time. The name on the receiving account must match yours."},
            {"cashBonusUseRuleTips", "Withdrawing before you trade the required lots removes part of your cash bonus."},
            {"bonusLossFactor", TestBrokerWithdrawal::kBonusLossFactor},
            {"bonusLossReason", "Part of the bonus goes with every withdrawal until the bonus is unlocked."},
            {"bonusLossDesc", "This withdrawal removes ${amount} of your cash bonus."},
            {"bonusLossClosePositionDesc", "Closing now removes ${amount} of your cash bonus."},
            {"fee", "1.5% + 2 USD"}};
}

// Sends the constants feeOf() computes with, so a client that applies the rule itself (rate in
// percent plus fixed fee, but at least the minimum) reaches the fee that is booked.
Json withdrawalFeeRule(const std::string& channelId) {
    if (channelId == TestBrokerWithdrawal::kZotaChannelId) return {{"freeOfCharge", true}};
    return {{"fee", kWithdrawalFixedFee},
            {"feeRate", kWithdrawalFeeRate},
            {"freeOfCharge", false},
            {"minFee", kWithdrawalMinFee}};
}

// A signed-in endpoint: 402 without a session, else the reply for the user.
template <class ReplyFor>
void withdrawalEndpoint(TestBroker& broker, const char* method, const char* path, ReplyFor reply) {
    // The handler holds its own copy of reply but a reference to the broker, which must outlive
    // the registration. The result is taken as auto because TestBrokerWithdrawal::Reply is private
    // and cannot be named out here.
    broker.on(method, path, [&broker, reply](const TestBrokerRequest& request) {
        const std::string user = broker.users().signedInUser(request);
        // Leaving before reply is called means the handlers can rely on a user id that is not
        // empty.
        if (user.empty()) return TestBroker::envelope(402, "Please sign in again");
        const auto answered = reply(user, request.parameters);
        return TestBroker::envelope(answered.code, answered.msg, answered.data);
    });
}

}  // namespace

// 1.5 % of the amount plus 2, raised to 3 where that comes to less. 120 gives 1.8 + 2 = 3.8, while
// 50 gives 0.75 + 2 = 2.75 and therefore 3; from about 66.67 upwards the minimum no longer
// matters.
std::string TestBrokerWithdrawal::feeOf(const std::string& channelId, const std::string& money) {
    if (channelId == kZotaChannelId) return "0";
    const Amount computed = Amount::orZero(kWithdrawalFeeRate) * Amount::orZero("0.01") * Amount::orZero(money) +
                            Amount::orZero(kWithdrawalFixedFee);
    const Amount minimum = Amount::orZero(kWithdrawalMinFee);
    return (computed < minimum ? minimum : computed).text();
}

// A value scripted with setRiskAmountOf() wins before the parameters are looked at, so it holds
// for whichever account the request names.
nlohmann::ordered_json TestBrokerWithdrawal::riskAmountOf(TestBroker& broker, const std::string& userId,
                                                          const Json& parameters) const {
    const auto found = riskAmounts_.find(userId);
    if (found != riskAmounts_.end()) return found->second;
    // What is at risk is the cash bonus the named account holds, as its capital says.
    const std::string accountId = withdrawalText(parameters, "accountId");
    // Only the user's own accounts are searched, so naming another user's account gives "0" like
    // naming none.
    for (const TestBrokerTrading::Account& account : broker.trading().user(userId).accounts) {
        if (!accountId.empty() && account.accountId == accountId) return account.cashBonus;
    }
    return "0";
}

// Numbers start again at W900001, which is free because the list has been emptied. The samples
// must be cleared before addSamples() appends them, or a second reset would list them twice.
void TestBrokerWithdrawal::reset() {
    riskAmounts_.clear();
    gateway_.reset();
    withdrawals_.clear();
    samples_.clear();
    nextNumber_ = 1;
    addSamples();
}

// Rows stand newest first, because withdrawalsOf() passes them on unsorted. Row 1 becomes
// WS800001, dated one day before the sample time, and row 10 becomes WS800010, dated ten days
// before. A new row belongs at the end, or the numbers of the rows after it shift.
void TestBrokerWithdrawal::addSamples() {
    struct Sample {
        const char* status;
        const char* channelId;
        const char* money;
        const char* failReason;
    };
    // "ON_HOLD" has no entry in withdrawalJson()'s table of names, so it is the row that shows the
    // "Pending" fallback.
    const Sample samples[] = {
        {"ORDER", kEpayChannelId, "120", ""},
        {"WAIT", kZotaChannelId, "300", ""},
        {"VERIFY_PASS", kEpayChannelId, "75.5", ""},
        {"PROCESSING", kZotaChannelId, "640", ""},
        {"SUCCESS", kEpayChannelId, "1000", ""},
        {"TIMEOUT", kEpayChannelId, "50", "The bank did not confirm the payout in time"},
        {"FAIL", kZotaChannelId, "88.8", "The receiving account name does not match"},
        {"CANCEL", kEpayChannelId, "200", ""},
        {"REFUNDED", kEpayChannelId, "150", "Returned by the receiving bank"},
        {"ON_HOLD", kZotaChannelId, "60", ""},
    };
    int64_t age = 0;
    for (const Sample& sample : samples) {
        ++age;
        // The empty third value is the account id: a sample belongs to no trading account. Bank
        // and card number keep the defaults of Withdrawal. The age is in days of 86,400,000 ms.
        samples_.push_back({"WS" + std::to_string(800000 + age), TestBrokerUsers::kSampleUserId, "", sample.channelId,
                            sample.money, feeOf(sample.channelId, sample.money), sample.status,
                            kWithdrawalSampleTime - age * 86'400'000, sample.failReason});
    }
}

// Submitted withdrawals are appended, so walking them backwards gives the newest first. The
// pointers lead into the two vectors, which lets cancel() change the stored entry, but a push_back
// or a reset() can leave them dangling; use them within one call and do not keep them.
std::vector<TestBrokerWithdrawal::Withdrawal*> TestBrokerWithdrawal::withdrawalsOf(const std::string& userId) {
    std::vector<Withdrawal*> mine;
    for (auto each = withdrawals_.rbegin(); each != withdrawals_.rend(); ++each) {
        if (each->userId == userId) mine.push_back(&*each);
    }
    for (Withdrawal& sample : samples_) {
        if (sample.userId == userId) mine.push_back(&sample);
    }
    return mine;
}

// Both converted amounts here are worked out after the fee. For 120 on the EPAY channel the fee is
// 3.8, the actual amount 116.20 and the amount received, at 1.5, 174.30.
Json TestBrokerWithdrawal::withdrawalJson(const Withdrawal& withdrawal) {
    static const std::map<std::string, std::string> names = {
        {"ORDER", "Submitted"},   {"WAIT", "Under review"}, {"VERIFY_PASS", "Approved"},
        {"PROCESSING", "Paying"}, {"SUCCESS", "Completed"}, {"TIMEOUT", "Expired"},
        {"FAIL", "Failed"},       {"CANCEL", "Revoked"},    {"REFUNDED", "Refunded"}};
    const auto name = names.find(withdrawal.status);
    const Amount rate = Amount::orZero(kReceiveRate);
    const Amount actual = Amount::orZero(withdrawal.money) - Amount::orZero(withdrawal.fee);
    // The same two statuses cancel() accepts. The two conditions have to change together, or
    // "cancelAble" would offer a revoke that is then refused.
    const bool revocable = withdrawal.status == "ORDER" || withdrawal.status == "WAIT";
    // "id" is read from the third character of the number on: "WS800001" gives 800001 and
    // "W900001" gives 1.
    return {{"bankName", withdrawal.bank},
            {"cardNo", withdrawal.cardNo},
            {"createTime", withdrawal.createTime},
            {"exchangeRate", kReceiveRate},
            {"exchangeRateMoney", (actual * rate).fixed(kWithdrawalMoneyPlaces)},
            {"failReason", withdrawal.failReason},
            {"handingFee", withdrawal.fee},
            {"id", std::strtoll(withdrawal.withdrawNo.c_str() + 2, nullptr, 10)},
            {"receiveCurrency", kReceiveCurrency},
            {"receiveMoney", (actual * rate).fixed(kWithdrawalMoneyPlaces)},
            {"status", withdrawal.status},
            {"cancelAble", revocable},
            {"orderStatusName", name == names.end() ? "Pending" : name->second},
            {"withdrawMoney", withdrawal.money},
            {"withdrawActualMoney", actual.fixed(kWithdrawalMoneyPlaces)},
            {"withdrawNo", withdrawal.withdrawNo},
            {"actualArriveTime", 0},
            {"channelId", withdrawal.channelId}};
}

// The two kinds of saved account name their fields differently, so each branch reads its own pair.
// Where nothing is saved, both fall through to the sample account. Any id other than the ZOTA one
// is treated as the own-account channel, so callers check the channel first.
std::pair<std::string, std::string> TestBrokerWithdrawal::payeeOf(TestBroker& broker, const std::string& userId,
                                                                   const std::string& channelId) const {
    if (channelId == kZotaChannelId) {
        const Json saved = gateway_.account(userId);
        if (saved.is_object()) return {withdrawalText(saved, "bankName"), withdrawalText(saved, "bankAccountNumber")};
    } else if (const auto saved = broker.ownAccount().account(userId)) {
        return {withdrawalText(*saved, "cardBank"), withdrawalText(*saved, "cardNumber")};
    }
    return {kSampleBank, kSampleCardNo};
}

// Stores and books nothing. Limits and available money are left to submit(), so 6000 gets a quote
// although its submission would be refused.
TestBrokerWithdrawal::Reply TestBrokerWithdrawal::quote(TestBroker& broker, const std::string& userId,
                                                        const Json& parameters) const {
    const std::string money = withdrawalText(parameters, "money");
    const std::string channelId = withdrawalText(parameters, "channelId");
    // Empty when the text is not a decimal, which is why the condition tests it before reading the
    // value; zero and negative amounts are refused as well.
    const auto amount = Amount::parse(money);
    if (!amount || !amount->isPositive() || !isWithdrawalChannel(channelId)) {
        return {kCodeRefused, "The amount or the channel is not valid", nullptr};
    }
    const Amount fee = Amount::orZero(feeOf(channelId, money));
    const Amount actual = *amount - fee;
    const auto [bank, cardNo] = payeeOf(broker, userId, channelId);
    // For 100 on the EPAY channel: fee 3.5, actual amount 96.50, received 144.75. Unlike in a
    // record, "exchangeRateMoney" converts the full amount here, giving 150.00.
    return {200,
            "success",
            {{"cardBank", bank},
             {"cardNo", cardNo},
             {"fee", fee.text()},
             {"withdrawActualMoney", actual.fixed(kWithdrawalMoneyPlaces)},
             {"receiveMoney", (actual * Amount::orZero(kReceiveRate)).fixed(kWithdrawalMoneyPlaces)},
             {"receiveCurrency", kReceiveCurrency},
             {"withdrawMoney", amount->text()},
             {"exchangeRate", kReceiveRate},
             {"exchangeRateMoney", (*amount * Amount::orZero(kReceiveRate)).fixed(kWithdrawalMoneyPlaces)}}};
}

// The checks run in order and the first to fail answers: first deposit, account, amount and
// channel, available money. Nothing is changed until all have passed, so a refusal leaves the
// list, the number counter and the balance as they were.
TestBrokerWithdrawal::Reply TestBrokerWithdrawal::submit(TestBroker& broker, const std::string& userId,
                                                         const Json& parameters) {
    if (!broker.users().hasFirstDepositDone(userId)) {
        return {kCodeDepositFirst, "Please make a deposit before your first withdrawal", nullptr};
    }
    const std::string accountId = withdrawalText(parameters, "accountId");
    // A reference, because bookFlow() below has to change the broker's own account and not a copy
    // of it.
    auto& accounts = broker.trading().user(userId).accounts;
    const auto account = std::find_if(accounts.begin(), accounts.end(),
                                      [&accountId](const auto& each) { return each.accountId == accountId; });
    if (account == accounts.end()) return {kCodeRefused, "The trading account is not yours", nullptr};
    const std::string money = withdrawalText(parameters, "money");
    const std::string channelId = withdrawalText(parameters, "channelId");
    const auto amount = Amount::parse(money);
    // Both limits are inclusive: 10 and 5000 pass, 9.99 and 5000.01 do not.
    if (!amount || *amount < Amount::orZero(kBottomLimit) || Amount::orZero(kTopLimit) < *amount ||
        !isWithdrawalChannel(channelId)) {
        return {kCodeRefused, "The amount is outside the channel's limits", nullptr};
    }
    // An amount equal to what is available passes, so an account can be emptied down to what is
    // held back.
    if (availableOf(broker, userId, *account, parameters) < *amount) {
        return {kCodeRefused, "The amount is more than is available to withdraw", nullptr};
    }
    // Braced initialisers are evaluated from left to right, so the number takes the counter before
    // its increment and the time takes it after: following a reset the first withdrawal is
    // W900001, dated two minutes after the sample time.
    Withdrawal withdrawal{"W" + std::to_string(900000 + nextNumber_++), userId, accountId, channelId, money,
                          feeOf(channelId, money), "WAIT", kWithdrawalSampleTime + nextNumber_ * 60000};
    // Settled at submission: an account saved later does not change where this withdrawal says it
    // is paid.
    std::tie(withdrawal.bank, withdrawal.cardNo) = payeeOf(broker, userId, channelId);
    withdrawals_.push_back(withdrawal);
    // Taken from the balance at once, so that it cannot be withdrawn again;
    // a revoke gives it back.
    TestBrokerTrading::bookFlow(*account, Amount() - *amount, "Withdrawal " + withdrawal.withdrawNo);
    return {200, "success", withdrawal.withdrawNo};
}

// With a balance of 1000, a free margin of 900, a credit of 100 and 50 at risk, the balance allows
// 950 and the margin 750, so the answer is 750. The result can be negative, and submit() then
// refuses any amount.
Amount TestBrokerWithdrawal::availableOf(TestBroker& broker, const std::string& userId,
                                         const TestBrokerTrading::Account& account, const Json& parameters) const {
    const Json risk = riskAmountOf(broker, userId, parameters);
    // A scripted risk amount that is not text counts as 0 here, since get<std::string>() would
    // throw on it.
    const Amount atRisk = Amount::orZero(risk.is_string() ? risk.get<std::string>() : "0");
    const Json capital = broker.trading().capital(account);
    const Amount ofBalance = Amount::orZero(account.balance) - atRisk;
    const Amount ofFreeMargin = Amount::orZero(capital["freeMargin"].get<std::string>()) -
                                Amount::orZero(account.credit) - atRisk;
    return ofFreeMargin < ofBalance ? ofFreeMargin : ofBalance;
}

// Looks through the user's own withdrawals alone, so another user's number is answered as unknown.
// The status is what keeps money from being returned twice: once it is "CANCEL", the check refuses
// before anything is booked.
TestBrokerWithdrawal::Reply TestBrokerWithdrawal::cancel(TestBroker& broker, const std::string& userId,
                                                         const Json& parameters) {
    const std::string number = withdrawalText(parameters, "withdrawNo");
    for (Withdrawal* withdrawal : withdrawalsOf(userId)) {
        if (withdrawal->withdrawNo != number) continue;
        if (withdrawal->status != "ORDER" && withdrawal->status != "WAIT") {
            return {kCodeRefused, "This withdrawal can no longer be revoked", nullptr};
        }
        withdrawal->status = "CANCEL";
        // The whole amount goes back, fee included, because submit() took the whole amount. Where
        // the account is not found, the withdrawal is still marked revoked and nothing is booked.
        if (TestBrokerTrading::Account* account = broker.trading().account(withdrawal->accountId)) {
            TestBrokerTrading::bookFlow(*account, Amount::orZero(withdrawal->money),
                                        "Withdrawal " + withdrawal->withdrawNo + " revoked");
        }
        return {200, "success", nullptr};
    }
    return {kCodeRefused, "No such withdrawal", nullptr};
}

// Page numbers start at 1; a page or size below 1 is raised to 1, which keeps the first index from
// going negative. With ten entries and a size of 4, page 3 starts at index 8 and lists two rows,
// and nothing follows because 12 is not less than 10. A page past the end has an empty list.
TestBrokerWithdrawal::Reply TestBrokerWithdrawal::records(const std::string& userId, const Json& parameters) {
    const int64_t page = std::max<int64_t>(withdrawalNumber(parameters, "pageNum", 1), 1);
    const int64_t size = std::max<int64_t>(withdrawalNumber(parameters, "pageSize", 20), 1);
    const std::vector<Withdrawal*> mine = withdrawalsOf(userId);
    Json list = Json::array();
    const auto first = static_cast<std::size_t>((page - 1) * size);
    for (std::size_t index = first; index < mine.size() && index < first + static_cast<std::size_t>(size); ++index) {
        list.push_back(withdrawalJson(*mine[index]));
    }
    return {200, "success", TestBroker::paged(list, first + static_cast<std::size_t>(size) < mine.size())};
}

// Searches the list records() pages through, so a sample can be opened as well as a submitted
// withdrawal.
TestBrokerWithdrawal::Reply TestBrokerWithdrawal::detail(const std::string& userId, const Json& parameters) {
    const std::string number = withdrawalText(parameters, "withdrawNo");
    for (const Withdrawal* withdrawal : withdrawalsOf(userId)) {
        if (withdrawal->withdrawNo == number) return {200, "success", withdrawalJson(*withdrawal)};
    }
    return {kCodeRefused, "No such withdrawal", nullptr};
}

// The handlers capture this object and the broker by reference, so both must outlive the routes.
// They read the lists when a request comes in, so a reset() needs no second serve().
void TestBrokerWithdrawal::serve(TestBroker& broker) {
    const auto signedIn = [&broker](const char* method, const char* path, auto reply) {
        withdrawalEndpoint(broker, method, path, reply);
    };
    signedIn("GET", "/pay/withdraw/common/channel", [&broker](const std::string&, const Json&) {
        return Reply{200, "success", withdrawalChannels(broker)};
    });
    signedIn("GET", "/pay/withdraw/common/pageInfo", [this, &broker](const std::string& user, const Json& parameters) {
        if (!isWithdrawalChannel(withdrawalText(parameters, "channelId"))) {
            return Reply{kCodeRefused, "Unknown channel", nullptr};
        }
        return Reply{200, "success", withdrawalPageInfo(riskAmountOf(broker, user, parameters))};
    });
    signedIn("GET", "/pay/withdraw/common/withdrawFeeInfo", [](const std::string&, const Json& parameters) {
        const std::string channelId = withdrawalText(parameters, "channelId");
        if (!isWithdrawalChannel(channelId)) return Reply{kCodeRefused, "Unknown channel", nullptr};
        return Reply{200, "success", withdrawalFeeRule(channelId)};
    });
    // "finishFirstDeposit" asks the same question submit() asks first, so the tag and the 1003
    // refusal agree.
    signedIn("GET", "/user/tag", [&broker](const std::string& user, const Json&) {
        return Reply{200,
                     "success",
                     {{"finishFirstDeposit", broker.users().hasFirstDepositDone(user)}, {"openLiveAccount", true}}};
    });
    signedIn("GET", "/pay/withdraw/common/calcOrder", [this, &broker](const std::string& user, const Json& parameters) {
        return quote(broker, user, parameters);
    });
    signedIn("POST", "/pay/withdraw/common", [this, &broker](const std::string& user, const Json& parameters) {
        return submit(broker, user, parameters);
    });
    signedIn("GET", "/pay/withdraw/common/records",
             [this](const std::string& user, const Json& parameters) { return records(user, parameters); });
    signedIn("GET", "/pay/withdraw/common/detail",
             [this](const std::string& user, const Json& parameters) { return detail(user, parameters); });
    signedIn("PUT", "/pay/withdraw/common/cancel",
             [this, &broker](const std::string& user, const Json& parameters) {
                 return cancel(broker, user, parameters);
             });
    // Needs no channel, unlike the page information; both take the value from riskAmountOf() and
    // so agree for the same user and account.
    signedIn("GET", "/pay/withdraw/risk", [this, &broker](const std::string& user, const Json& parameters) {
        return Reply{200, "success", {{"riskAmount", riskAmountOf(broker, user, parameters)}}};
    });
    // The gateway account registers its own endpoints; payeeOf() reads what has been saved there.
    gateway_.serve(broker);
}
