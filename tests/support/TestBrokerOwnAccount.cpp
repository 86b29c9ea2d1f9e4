/*
 * Keeps each user's withdrawal account, region and rejection state in maps by user id, and answers
 * the withdrawal and region requests from them. Saving goes through one method for both adding and
 * updating, which checks the verification code, then whether an account exists, and then replaces
 * the stored data. The check request reads the result back. The region a user has also decides
 * which account types are offered. Most handlers share a wrapper that requires a signed-in user,
 * while the region requests are registered directly.
 */
#include "support/TestBrokerOwnAccount.h"

#include "support/TestBroker.h"

#include <algorithm>
#include <iterator>

namespace {

using Json = nlohmann::ordered_json;

// Names for the region a user has. Every code in kAvailableRegions needs an entry here, or
// "/user/region" answers without data after a move to it.
constexpr const char* kOwnAccountRegionNames[][2] = {
    {"AR", "Argentina"}, {"AU", "Australia"}, {"BR", "Brazil"},       {"IN", "India"},
    {"JP", "Japan"},     {"CH", "Switzerland"}, {"GB", "United Kingdom"}, {"SG", "Singapore"},
};

// The regions a user may move to; Switzerland comes without its dialling code.
constexpr const char* kAvailableRegions[][3] = {
    {"GB", "United Kingdom", "44"}, {"SG", "Singapore", "65"}, {"AU", "Australia", "61"},
    {"JP", "Japan", "81"},          {"BR", "Brazil", "55"},    {"CH", "Switzerland", ""},
};
// Where the broker holds a licence.
constexpr const char* kLicensedRegions[] = {"GB", "AU", "SG"};

// A missing field or one that is not a string reads as empty, so get never throws on odd input.
std::string ownAccountText(const Json& parameters, const char* name) {
    if (!parameters.contains(name) || !parameters[name].is_string()) return "";
    return parameters[name].get<std::string>();
}

}  // namespace

// Regions go too, so afterwards a user has none until seedSample or a region update sets one.
void TestBrokerOwnAccount::reset() {
    accounts_.clear();
    regions_.clear();
    rejected_.clear();
    adds_.clear();
    updates_.clear();
}

Json TestBrokerOwnAccount::sampleBanks() {
    // The position decides the id: index 4 becomes bank 205 with LOC-205, which seedSample uses by
    // number and name. Reordering the list would break that match. The array must hold
    // kSampleBankCount names, since any slot left over would be a null pointer.
    static const char* names[kSampleBankCount] = {
        "Harbour Savings Bank", "Coastal Credit Union", "Pacific Trust Bank", "Banco do Brasil Central",
        "Banco Crédito Mineiro", "Straßen Kreditbank", "Caixa Económica Federal", "Banco Nación Argentina",
        "First Savings and Loans", "Savings Bank of the North", "North Harbour Bank", "Trust & Savings Co-operative",
        "Mountain Credit Bank", "River Valley Bank", "Golden Gate Savings", "Southern Cross Bank",
        "Metro City Bank", "Union Popular Bank", "Itaú Unibanco Regional", "Banco Santa Fé",
        "Kansai Regional Bank", "Tokyo Star Credit", "Mumbai Cooperative Bank", "Delhi Urban Bank",
        "Bank of the Alps", "Zürich Cantonal Bank", "Lisbon Commercial Bank", "Porto Savings Bank",
        "Andes Credit Union", "Patagonia Savings", "Outback Community Bank", "Reef Coast Credit",
        "Eastern Trust Bank", "Western Union Savings", "Capital City Bank", "Heritage Credit Bank",
        "Evergreen Savings", "Lakeside Bank", "Summit Trust", "Harbour View Credit"};
    Json banks = Json::array();
    for (std::size_t index = 0; index < kSampleBankCount; ++index) {
        banks.push_back({{"bankId", std::to_string(201 + index)},
                         {"bankName", names[index]},
                         {"countryCode", "BR"},
                         {"locationId", "LOC-" + std::to_string(201 + index)}});
    }
    return banks;
}

// Every region but AR gets the second pair, including the empty text of a user without a region.
Json TestBrokerOwnAccount::accountTypes(const std::string& region) {
    if (region == "AR") {
        return Json::array({{{"accountType", "CA"}, {"accountTypeDesc", "Caja de ahorro"}},
                            {{"accountType", "CC"}, {"accountTypeDesc", "Cuenta corriente"}}});
    }
    return Json::array({{{"accountType", "CHECKING"}, {"accountTypeDesc", "Conta corrente"}},
                        {{"accountType", "SAVINGS"}, {"accountTypeDesc", "Conta poupança"}}});
}

// Writes the account directly, without a verification code and without counting it as an add. An
// earlier rejection is left as it was.
void TestBrokerOwnAccount::seedSample(const std::string& userId, const std::string& region) {
    setRegion(userId, region);
    // The account type and its description match the pair accountTypes gives for regions other
    // than AR.
    accounts_[userId] = {{"address", "Rua Augusta, 1500"}, {"bankId", "205"}, {"cardBank", "Banco Crédito Mineiro"},
                         {"city", "Sao Paulo"}, {"email", "sample@vexlin.test"}, {"firstname", "Ana"},
                         {"lastname", "Silva"}, {"phone", "55-11987654321"}, {"gender", "FEMALE"},
                         {"locationId", "LOC-205"}, {"cardNumber", "062000123456789"}, {"branchCode", "0001"},
                         {"birthdayDate", "1990-05-01"}, {"issueDate", "2020-01-02"}, {"expireDate", "2031-01-02"},
                         {"cpf", "12345678909"}, {"accountType", "CHECKING"}, {"accountTypeDesc", "Conta corrente"},
                         {"idType", "Passport"}, {"idNumber", "P1234567"}, {"idField", 1}};
}

// Hands out a copy, so a caller can't change the stored account through it.
std::optional<Json> TestBrokerOwnAccount::account(const std::string& userId) const {
    const auto found = accounts_.find(userId);
    if (found == accounts_.end()) return std::nullopt;
    return found->second;
}

// Looks the user up with find, since a const method can't use the subscript; no entry means
// nothing was added.
int TestBrokerOwnAccount::adds(const std::string& userId) const {
    const auto found = adds_.find(userId);
    return found == adds_.end() ? 0 : found->second;
}

int TestBrokerOwnAccount::updates(const std::string& userId) const {
    const auto found = updates_.find(userId);
    return found == updates_.end() ? 0 : found->second;
}

// An empty text stands for no region, and callers pass it on without a special case.
std::string TestBrokerOwnAccount::regionOf(const std::string& userId) const {
    const auto found = regions_.find(userId);
    return found == regions_.end() ? std::string() : found->second;
}

// Three outcomes in order: no account, rejected, accepted. A rejection counts only while an
// account exists, and still returns the data so that it can be corrected.
TestBrokerOwnAccount::Reply TestBrokerOwnAccount::check(const std::string& userId) const {
    const auto found = accounts_.find(userId);
    if (found == accounts_.end()) return {kCodeNoAccount, "No withdrawal account yet", nullptr};
    const auto rejected = rejected_.find(userId);
    // The value is tested as well as the entry, because save leaves a false entry behind for each
    // user.
    if (rejected != rejected_.end() && rejected->second) {
        return {kCodeRejected, "Your withdrawal account was not accepted, please correct it", found->second};
    }
    return {200, "success", found->second};
}

TestBrokerOwnAccount::Reply TestBrokerOwnAccount::save(TestBroker& broker, const std::string& userId,
                                                       const Json& parameters, bool update) {
    // Any code type but EMAIL is refused without looking at the code. The code is checked against
    // the user's own e-mail address, where 0 from checkCode means it is accepted.
    if (ownAccountText(parameters, "verifyCodeType") != "EMAIL" ||
        broker.users().checkCode(broker.users().emailOf(userId), ownAccountText(parameters, "verifyCode")) != 0) {
        return {kCodeWrongCode, "The verification code is not valid", nullptr};
    }
    // One comparison covers both mistakes: updating without an account (true != false) and adding
    // a second one (false != true). It comes after the code check, so a wrong code is reported
    // first.
    if (update != accounts_.contains(userId)) {
        return {400, update ? "No account to update" : "An account is already saved", nullptr};
    }
    // The request replaces the stored account as a whole. A field left out of an update is gone
    // afterwards, not kept from before.
    Json account = parameters;
    // The verification fields belong to the request and not to the account, so they must not come
    // back in a later check.
    account.erase("verifyCode");
    account.erase("verifyCodeType");
    account.erase("accountId");
    // Set after the copy, so it overrides whatever the request sent and matches the seeded
    // account.
    account["idField"] = 1;
    accounts_[userId] = account;
    // Saving lifts a rejection: the next check answers 200 with the new data.
    rejected_[userId] = false;
    // Picks the map first, then counts in it; a user's first save starts from 0. Refused saves
    // return earlier and are not counted.
    ++(update ? updates_ : adds_)[userId];
    return {200, "success", nullptr};
}

void TestBrokerOwnAccount::serve(TestBroker& broker) {
    // Adds the sign-in check and turns a Reply into the broker's envelope. The reply function is
    // copied into the handler, as this lambda ends with serve.
    const auto signedIn = [&broker](const char* method, const char* path, auto reply) {
        broker.on(method, path, [&broker, reply](const TestBrokerRequest& request) {
            const std::string user = broker.users().signedInUser(request);
            if (user.empty()) return TestBroker::envelope(402, "Please sign in again");
            const Reply answered = reply(user, request.parameters);
            return TestBroker::envelope(answered.code, answered.msg, answered.data);
        });
    };
    signedIn("GET", "/pay/withdraw/user/check", [this](const std::string& user, const Json&) { return check(user); });
    // Registers add and update with the same code; each handler captures its own value of update.
    for (const bool update : {false, true}) {
        signedIn("POST", update ? "/pay/withdraw/user/update" : "/pay/withdraw/user/add",
                 [this, &broker, update](const std::string& user, const Json& parameters) {
                     return save(broker, user, parameters, update);
                 });
    }
    signedIn("GET", "/pay/withdraw/banks", [](const std::string&, const Json&) {
        return Reply{200, "success", sampleBanks()};
    });
    // The region is looked up on each request, so a region change shows in the next answer.
    signedIn("GET", "/pay/withdraw/user/accountType", [this](const std::string& user, const Json&) {
        return Reply{200, "success", accountTypes(regionOf(user))};
    });
    // Passes the empty dialling code through as it is, so the client gets a "phoneCode" field for
    // every region.
    broker.on("GET", "/user/region/available", [&broker](const TestBrokerRequest& request) {
        if (broker.users().signedInUser(request).empty()) return TestBroker::envelope(402, "Please sign in again");
        Json list = Json::array();
        for (const auto& region : kAvailableRegions) {
            list.push_back({{"code", region[0]}, {"desc", region[1]}, {"phoneCode", region[2]}});
        }
        return TestBroker::envelope(200, "success", list);
    });
    broker.on("PUT", "/user/region/update", [this, &broker](const TestBrokerRequest& request) {
        const std::string userId = broker.users().signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in again");
        const std::string code = request.parameter("region").value_or("");
        // Only the regions offered for a move are accepted: "BR" passes, while "AR" is refused
        // although it has a name above.
        const bool offered = std::any_of(std::begin(kAvailableRegions), std::end(kAvailableRegions),
                                         [&code](const auto& region) { return code == region[0]; });
        // Returns before setRegion, so a refused request leaves the user's region unchanged.
        if (!offered) return TestBroker::envelope(400, "This region is not available");
        setRegion(userId, code);
        return TestBroker::envelope(200, "success");
    });
    // Needs no signed-in user and judges the code in the request, not the user's region. "GB"
    // gives true, while "BR" or a missing code gives false.
    broker.on("GET", "/user/region/inLicenseRegion", [](const TestBrokerRequest& request) {
        const std::string code = request.parameter("region").value_or("");
        const bool licensed = std::any_of(std::begin(kLicensedRegions), std::end(kLicensedRegions),
                                          [&code](const char* each) { return code == each; });
        return TestBroker::envelope(200, "success", Json(licensed));
    });
    broker.on("GET", "/user/region", [this, &broker](const TestBrokerRequest& request) {
        // There is no 402 here: without a signed-in user the lookup runs on an empty id.
        const std::string code = regionOf(broker.users().signedInUser(request));
        for (const auto& [each, name] : kOwnAccountRegionNames) {
            if (code == each) return TestBroker::envelope(200, "success", {{"code", code}, {"desc", name}});
        }
        // No region, or one without a name in the table, is still a success, only without data.
        return TestBroker::envelope(200, "success");
    });
}
