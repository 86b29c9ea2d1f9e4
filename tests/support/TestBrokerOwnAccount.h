#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>

class TestBroker;

// The broker's own withdrawal accounts ("EPAY" channels), per signed-in
// user: the check answers 1001 before an account is saved, 200 with it
// after, and 1002 with it while a test marks it rejected; add and update
// take the account with the last code sent to the user's e-mail (630 with
// a message for any other) and store what was sent. 40 sample banks (some
// sharing words, one with "ß" and accents), account types for Argentina
// and Brazil, and the user's region, which a test sets ("/user/region"
// answers nothing for a user without one).
class TestBrokerOwnAccount {
public:
    static constexpr int64_t kCodeNoAccount = 1001;
    static constexpr int64_t kCodeRejected = 1002;
    static constexpr int64_t kCodeWrongCode = 630;
    static constexpr std::size_t kSampleBankCount = 40;

    void serve(TestBroker& broker);
    void reset();

    void setRegion(const std::string& userId, const std::string& code) { regions_[userId] = code; }
    void setRejected(const std::string& userId, bool rejected) { rejected_[userId] = rejected; }
    // The user in the region, with a sample account already saved.
    void seedSample(const std::string& userId, const std::string& region);
    // The account as the user last saved it; none before.
    std::optional<nlohmann::ordered_json> account(const std::string& userId) const;
    // How many times the user's account was added and updated.
    int adds(const std::string& userId) const;
    int updates(const std::string& userId) const;

    static nlohmann::ordered_json sampleBanks();
    static nlohmann::ordered_json accountTypes(const std::string& region);

private:
    struct Reply {
        int64_t code = 200;
        std::string msg = "success";
        nlohmann::ordered_json data;
    };

    Reply check(const std::string& userId) const;
    Reply save(TestBroker& broker, const std::string& userId, const nlohmann::ordered_json& parameters, bool update);
    std::string regionOf(const std::string& userId) const;

    std::map<std::string, nlohmann::ordered_json> accounts_;
    std::map<std::string, std::string> regions_;
    std::map<std::string, bool> rejected_;
    std::map<std::string, int> adds_;
    std::map<std::string, int> updates_;
};
