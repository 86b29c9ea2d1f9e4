#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>

class TestBroker;

// The payment gateway's withdrawal bank account, one per signed-in user
// (402 otherwise). The check answers 200 with the saved account, or 200
// without data while there is none (a test scripts 1001 or 1002 with
// on()); its account types are the three Japanese ones; its bank list,
// for the channel "ZOTA" and the operation "WITHDRAW" only, holds 30
// banks. Add and update take the code last e-mailed to the user (630 for
// another, 631 for an expired one), refuse an add over a saved account and
// an update without one, and keep the account as the check then answers it:
// the bank's name and the type's text looked up, the holder's name the
// user's own.
class TestBrokerGatewayAccount {
public:
    static constexpr int64_t kCodeRefused = 400;
    static constexpr std::size_t kBankCount = 30;
    static constexpr const char* kSampleHolder = "Sam Sample";

    void serve(TestBroker& broker);
    // No saved account for anybody.
    void reset() { accounts_.clear(); }
    // A saved Japanese account for the user, as the broker run on its own offers the sample user.
    // The account is held in holder's name.
    void saveSampleAccount(const std::string& userId, const std::string& holder = kSampleHolder);

    // The user's saved account as the check answers it; null when none.
    nlohmann::ordered_json account(const std::string& userId) const;
    // The gateway's banks: {"id", "name"} each, ids "7001" and on.
    static nlohmann::ordered_json banks();
    // The Japanese account types: {"accountType", "accountTypeDesc"} each.
    static nlohmann::ordered_json accountTypes();

private:
    struct Reply {
        int64_t code = 200;
        std::string msg = "success";
        nlohmann::ordered_json data;
    };

    Reply save(TestBroker& broker, const std::string& userId, const nlohmann::ordered_json& parameters, bool update);

    std::map<std::string, nlohmann::ordered_json> accounts_;
};
