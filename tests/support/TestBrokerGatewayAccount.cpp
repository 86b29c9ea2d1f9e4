/*
 * Plays a payment gateway's withdrawal account for the test broker: it lists banks and account
 * types and keeps one saved account per user id. A shared wrapper checks the sign-in, runs the
 * endpoint's own handler and turns its Reply into the broker's envelope. Add and update go through
 * the same checks before they write the map that the check and query endpoints read. The handlers
 * refer to both this object and the broker, so both must outlive the registration.
 */
#include "support/TestBrokerGatewayAccount.h"

#include "support/TestBroker.h"

#include <array>

namespace {

using Json = nlohmann::ordered_json;

// The ids count up from here, so the thirty banks run from 7001 to 7030.
constexpr int kGatewayFirstBankId = 7001;

// Thirty names: ten places, each with three kinds of bank, so a search by
// one word finds several.
const std::array<const char*, 10> kGatewayPlaces = {"Sakura", "Fuji",  "Hikari", "Minato", "Aozora",
                                                    "Kaede",  "Tsuki", "Midori", "Asahi",  "Hoshi"};
const std::array<const char*, 3> kGatewayKinds = {"Bank", "Trust Bank", "Shinkin Bank"};

// Reads a parameter as text. A missing one and one of another JSON type both read as empty, so a
// bankId sent as a number ends in the "choose a bank" refusal instead of an exception.
std::string gatewayText(const Json& parameters, const char* name) {
    if (!parameters.contains(name) || !parameters[name].is_string()) return "";
    return parameters[name].get<std::string>();
}

// Returns the wanted text of the first entry whose key equals value, or an empty string when none
// does. Each entry must hold both keys, because operator[] on a const JSON object does not add a
// missing one.
std::string gatewayLookUp(const Json& list, const char* key, const std::string& value, const char* wanted) {
    for (const Json& each : list) {
        if (each[key] == value) return each[wanted].get<std::string>();
    }
    return "";
}

}  // namespace

Json TestBrokerGatewayAccount::banks() {
    Json list = Json::array();
    int id = kGatewayFirstBankId;
    // The kinds form the outer loop, so ids 7001 to 7010 are the ten places with "Bank" and 7011
    // is "Sakura Trust Bank".
    for (const char* kind : kGatewayKinds) {
        for (const char* place : kGatewayPlaces) {
            // The id is text here because gatewayLookUp compares it with a string; a saved account
            // holds it as a number.
            list.push_back({{"id", std::to_string(id++)}, {"name", std::string(place) + " " + kind}});
        }
    }
    return list;
}

Json TestBrokerGatewayAccount::accountTypes() {
    return Json::array({{{"accountType", "1"}, {"accountTypeDesc", "Ordinary"}},
                        {{"accountType", "2"}, {"accountTypeDesc", "Checking"}},
                        {{"accountType", "4"}, {"accountTypeDesc", "Savings"}}});
}

Json TestBrokerGatewayAccount::account(const std::string& userId) const {
    // Using find rather than operator[] avoids creating an entry for the user, which save would
    // then take for a saved account.
    const auto found = accounts_.find(userId);
    return found == accounts_.end() ? Json(nullptr) : found->second;
}

void TestBrokerGatewayAccount::saveSampleAccount(const std::string& userId, const std::string& holder) {
    // Writes straight to the map, without a code check, and replaces an account the user already
    // has.
    accounts_[userId] = {{"bankAccountType", "1"},
                         {"bankAccountTypeDesc", "Ordinary"},
                         {"bankBranch", "Ginza"},
                         {"bankId", kGatewayFirstBankId},
                         {"bankName", gatewayLookUp(banks(), "id", std::to_string(kGatewayFirstBankId), "name")},
                         {"bankAccountNumber", "0620001234567"},
                         {"name", holder},
                         {"nameInKatakana", "サム サンプル"}};
}

TestBrokerGatewayAccount::Reply TestBrokerGatewayAccount::save(TestBroker& broker, const std::string& userId,
                                                               const Json& parameters, bool update) {
    // Zero means the code is accepted; any other value is the code to answer with.
    const int64_t codeProblem =
        broker.users().checkCode(broker.users().emailOf(userId), gatewayText(parameters, "verifyCode"));
    // A code type other than EMAIL gets the same 630 as a wrong code, even when the code itself
    // matches.
    if (gatewayText(parameters, "verifyCodeType") != "EMAIL" || codeProblem == 630) {
        return {630, "Incorrect verification code", nullptr};
    }
    if (codeProblem != 0) return {codeProblem, "Verification code expired", nullptr};
    const std::string bankName = gatewayLookUp(banks(), "id", gatewayText(parameters, "bankId"), "name");
    if (bankName.empty()) return {kCodeRefused, "Please choose a bank", nullptr};
    if (gatewayText(parameters, "bankAccountNumber").empty()) {
        return {kCodeRefused, "Please enter the account number", nullptr};
    }
    // The two flags differ in just the refused cases: an add (false) over a saved account (true),
    // and an update (true) without one (false).
    if (update != accounts_.contains(userId)) {
        return {kCodeRefused, update ? "No account to update" : "An account is already saved", nullptr};
    }
    // The conversion cannot fail, since the lookup above has matched the text with one of the
    // numeric ids from banks.
    Json saved{{"bankId", std::stoll(gatewayText(parameters, "bankId"))},
               {"bankName", bankName},
               {"bankAccountNumber", gatewayText(parameters, "bankAccountNumber")},
               {"name", kSampleHolder}};
    // Optional fields are stored only when they were sent. The whole account is replaced below, so
    // an update that leaves one out drops its earlier value.
    for (const char* key : {"nameInKatakana", "bankAccountType", "bankBranch", "bankRoutingNumber"}) {
        if (parameters.contains(key)) saved[key] = gatewayText(parameters, key);
    }
    // An unknown type is not refused; its description becomes empty.
    if (saved.contains("bankAccountType")) {
        saved["bankAccountTypeDesc"] =
            gatewayLookUp(accountTypes(), "accountType", saved["bankAccountType"].get<std::string>(), "accountTypeDesc");
    }
    accounts_[userId] = saved;
    return {200, "success", nullptr};
}

void TestBrokerGatewayAccount::serve(TestBroker& broker) {
    const auto on = [&broker](const char* method, const char* path, auto reply) {
        // The reply function is captured by value, because the handler runs long after this helper
        // has returned.
        broker.on(method, path, [&broker, reply](const TestBrokerRequest& request) {
            const std::string user = broker.users().signedInUser(request);
            if (user.empty()) return TestBroker::envelope(402, "Please sign in again");
            const Reply answered = reply(user, request.parameters);
            return TestBroker::envelope(answered.code, answered.msg, answered.data);
        });
    };
    for (const char* path : {"/pay/withdraw/zota/account/check", "/pay/withdraw/zota/account/query"}) {
        on("GET", path, [this](const std::string& user, const Json&) { return Reply{200, "success", account(user)}; });
    }
    on("GET", "/pay/withdraw/zota/account/accountType",
       [](const std::string&, const Json&) { return Reply{200, "success", accountTypes()}; });
    on("GET", "/pay/bank/list", [](const std::string&, const Json& parameters) {
        if (gatewayText(parameters, "channel") != "ZOTA" || gatewayText(parameters, "operationType") != "WITHDRAW") {
            return Reply{kCodeRefused, "Unknown bank list", nullptr};
        }
        return Reply{200, "success", banks()};
    });
    // One loop registers both endpoints; each handler keeps its own copy of update.
    for (const bool update : {false, true}) {
        on("POST", update ? "/pay/withdraw/zota/account/update" : "/pay/withdraw/zota/account/add",
           [this, &broker, update](const std::string& user, const Json& parameters) {
               return save(broker, user, parameters, update);
           });
    }
}
