#pragma once

#include "support/TestBrokerDecimal.h"
#include "support/TestBrokerGatewayAccount.h"
#include "support/TestBrokerTrading.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class TestBroker;

// The broker's withdrawal area, per signed-in user (402 otherwise): three
// channels (an own-account "EPAY" one, a gateway "ZOTA" one and one of a
// kind the app cannot serve), each naming its logo among the broker's drawn
// pictures, each channel's page information (limits 10
// to 5,000, a risk amount that is the named account's cash bonus, a
// bonus-loss factor of 0.3, texts with
// "{amount}", cash-bonus rules), the fee rules (1.5 % + 2 with a minimum of
// 3; the gateway channel is free), the user tag, a quote worked out from
// the fee rule and paid out in a sample receiving currency, and the
// submission, which records a withdrawal ("WAIT", revocable) and answers
// its number, or 1003 while the user has made no first deposit (the
// broker's users keep who has). A withdrawal takes at most what is
// available, as the amount screen works it out (the smaller of the balance
// and the free margin less the credit, less the bonus at risk), and takes
// its amount out of the balance at once; a revoke gives it back. The
// quote and the withdrawal name the account the channel pays into.
// Records (newest first, paged by "pageNum"), detail and revoke follow the
// recorded withdrawals and, for the sample user, older samples in every
// status; a withdrawal can be revoked while it is "ORDER" or "WAIT", and
// a revoke makes it "CANCEL" (a second one is refused). A withdrawal keeps
// the amount exactly as it was sent. The gateway withdrawal account is
// TestBrokerGatewayAccount's, the own account TestBrokerOwnAccount's.
// Money is the broker's own decimals.
class TestBrokerWithdrawal {
public:
    static constexpr const char* kEpayChannelId = "31";
    static constexpr const char* kZotaChannelId = "32";
    static constexpr const char* kUnknownChannelId = "33";
    static constexpr const char* kBottomLimit = "10";
    static constexpr const char* kTopLimit = "5000";
    static constexpr const char* kBonusLossFactor = "0.3";
    static constexpr const char* kReceiveCurrency = "AUD";
    static constexpr const char* kReceiveRate = "1.5";
    static constexpr const char* kSampleBank = "Harbour Savings Bank";
    static constexpr const char* kSampleCardNo = "062000123456789";
    static constexpr int64_t kCodeDepositFirst = 1003;
    static constexpr int64_t kCodeRefused = 400;

    struct Withdrawal {
        std::string withdrawNo;
        std::string userId;
        std::string accountId;
        std::string channelId;
        std::string money;
        std::string fee;
        std::string status;  // "WAIT", then "CANCEL" when revoked
        int64_t createTime = 0;
        std::string failReason;
        // The account it is paid into, as the quote named it.
        std::string bank = kSampleBank;
        std::string cardNo = kSampleCardNo;
    };

    void serve(TestBroker& broker);
    // No withdrawal recorded and no withdrawal account.
    void reset();

    // What the risk answer's and the page information's "riskAmount" hold
    // for the user from now on (a text, or any other JSON a test wants
    // refused); unless set, the cash bonus of the account they name.
    void setRiskAmountOf(const std::string& userId, nlohmann::ordered_json amount) {
        riskAmounts_[userId] = std::move(amount);
    }
    // Every withdrawal recorded, in order.
    const std::vector<Withdrawal>& withdrawals() const { return withdrawals_; }
    // The sample user's older withdrawals, newest first.
    const std::vector<Withdrawal>& samples() const { return samples_; }
    TestBrokerGatewayAccount& gateway() { return gateway_; }

    // The fee of a channel for an amount, as the broker charges it.
    static std::string feeOf(const std::string& channelId, const std::string& money);

private:
    struct Reply {
        int64_t code = 200;
        std::string msg = "success";
        nlohmann::ordered_json data;
    };

    Reply submit(TestBroker& broker, const std::string& userId, const nlohmann::ordered_json& parameters);
    Reply quote(TestBroker& broker, const std::string& userId, const nlohmann::ordered_json& parameters) const;
    // The bank and account number the channel pays the user into: the saved
    // gateway account for the gateway channel, the saved own account for
    // the own-account one, else the sample account.
    std::pair<std::string, std::string> payeeOf(TestBroker& broker, const std::string& userId,
                                                const std::string& channelId) const;
    Reply cancel(TestBroker& broker, const std::string& userId, const nlohmann::ordered_json& parameters);
    // What the account may withdraw now.
    TestBrokerDecimal availableOf(TestBroker& broker, const std::string& userId,
                                  const TestBrokerTrading::Account& account,
                                  const nlohmann::ordered_json& parameters) const;
    Reply records(const std::string& userId, const nlohmann::ordered_json& parameters);
    Reply detail(const std::string& userId, const nlohmann::ordered_json& parameters);
    static nlohmann::ordered_json withdrawalJson(const Withdrawal& withdrawal);
    // The user's withdrawals, newest first: the recorded, then the samples.
    std::vector<Withdrawal*> withdrawalsOf(const std::string& userId);
    void addSamples();
    nlohmann::ordered_json riskAmountOf(TestBroker& broker, const std::string& userId,
                                        const nlohmann::ordered_json& parameters) const;

    std::map<std::string, nlohmann::ordered_json> riskAmounts_;  // user id -> scripted risk amount
    TestBrokerGatewayAccount gateway_;
    std::vector<Withdrawal> withdrawals_;
    std::vector<Withdrawal> samples_;
    int64_t nextNumber_ = 1;
};
