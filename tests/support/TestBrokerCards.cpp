/*
 * Answers saved-card and card-payment requests from lists kept in memory per user. A handler first
 * asks the broker who is signed in, then works on that user's cards through store(), which makes
 * the samples on first use. A payment checks a saved card id or a complete new card, then hands
 * over to the broker's deposit orders, which create the order and settle it later. The refusal,
 * the delay and the last body are shared by payments of different users.
 */
#include "support/TestBrokerCards.h"

#include "support/TestBroker.h"
#include "support/TestBrokerDecimal.h"

#include <algorithm>

namespace {

using Json = nlohmann::ordered_json;

// The order shows in the answers: the loops below stop at the first empty field and name it, so a
// request without cvv2 and cardIssuer gets "Missing cvv2".
constexpr const char* kCardsNewCardFields[] = {"cardNo", "firstName", "lastName", "expiryYear",
                                          "expiryMonth", "cvv2", "cardIssuer"};

// A parameter as text, whether it came as text or as a number.
std::string cardParameterText(const TestBrokerRequest& request, const char* name) {
    if (!request.parameters.contains(name)) return "";
    const auto& value = request.parameters[name];
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    // A fraction sent as a JSON number, a null, an array or an object reads as empty, which
    // callers take as missing; an amount of 12.5 has to come as the text "12.5".
    return "";
}

// Zero stands for no id, as card ids start at 1. Text that does not begin with a number gives 0
// too, while "12x" gives 12, since strtoll stops at the first non-digit.
int64_t cardIdParameter(const TestBrokerRequest& request, const char* name) {
    const std::string text = cardParameterText(request, name);
    return text.empty() ? 0 : std::strtoll(text.c_str(), nullptr, 10);
}

// A number as card servers list it: the first six and the last four digits.
std::string listedCardNo(const std::string& number) {
    if (number.size() <= 4) return number;
    // With ten digits or fewer, six leading and four trailing ones would hide nothing, so just the
    // last four stay: "12345678" becomes "****5678".
    if (number.size() <= 10) return std::string(number.size() - 4, '*') + number.substr(number.size() - 4);
    // The stars keep the length: 4539148803436467 is listed as 453914******6467.
    return number.substr(0, 6) + std::string(number.size() - 10, '*') + number.substr(number.size() - 4);
}

}  // namespace

void TestBrokerCards::reset() {
    cards_.clear();
    nextId_ = 1;
    paymentRefusal_.reset();
    paymentDelayMs_ = 0;
    // Becomes JSON null, which lastPayment() returns until a signed-in user pays.
    lastPayment_ = nullptr;
}

// The id counter is shared by the users, so with no card added in between the second user's
// samples are 3 and 4. An entry stays in the map once made: a user who removed both samples keeps
// an empty list and does not get them again.
std::vector<TestBrokerCards::Card>& TestBrokerCards::store(const std::string& userId) {
    const auto found = cards_.find(userId);
    if (found != cards_.end()) return found->second;
    auto& cards = cards_[userId];
    cards.push_back({nextId_++, "4539148803436467", "VISA", "Alex", "Morgan", "8", "2029"});
    cards.push_back({nextId_++, "5425233430109903", "MASTERCARD", "Alex", "Morgan", "11", "2027"});
    return cards;
}

// Returns a copy, which later requests do not change; asking for a new user makes the samples and
// takes two ids.
std::vector<TestBrokerCards::Card> TestBrokerCards::cardsOf(const std::string& userId) { return store(userId); }

Json TestBrokerCards::cardJson(const Card& card) {
    return {{"id", card.id},
            {"cardNo", listedCardNo(card.cardNo)},
            {"issuingAuthority", card.issuer},
            {"createTime", "2026-11-02 10:15:00"},
            {"privacyInfo",
             {{"firstName", card.firstName},
              {"lastName", card.lastName},
              {"expiryMonth", card.expiryMonth},
              {"expiryYear", card.expiryYear}}}};
}

void TestBrokerCards::serve(TestBroker& broker) {
    const auto userOf = [&broker](const TestBrokerRequest& request) { return broker.users().signedInUser(request); };
    const auto signIn = [] { return TestBroker::envelope(402, "Please sign in again"); };
    broker.on("GET", "/pay/card/list", [=, this](const TestBrokerRequest& request) {
        const std::string user = userOf(request);
        if (user.empty()) return signIn();
        Json list = Json::array();
        for (const Card& card : store(user)) list.push_back(cardJson(card));
        return TestBroker::envelope(200, "success", list);
    });
    broker.on("POST", "/pay/card/add", [=, this](const TestBrokerRequest& request) {
        const std::string user = userOf(request);
        if (user.empty()) return signIn();
        for (const char* field : kCardsNewCardFields) {
            if (cardParameterText(request, field).empty()) return TestBroker::envelope(4102, std::string("Missing ") + field);
        }
        store(user).push_back({nextId_++, cardParameterText(request, "cardNo"), cardParameterText(request, "cardIssuer"),
                               cardParameterText(request, "firstName"), cardParameterText(request, "lastName"),
                               cardParameterText(request, "expiryMonth"), cardParameterText(request, "expiryYear")});
        return TestBroker::envelope(200, "success");
    });
    broker.on("POST", "/pay/card/remove", [=, this](const TestBrokerRequest& request) {
        const std::string user = userOf(request);
        if (user.empty()) return signIn();
        auto& cards = store(user);
        const int64_t id = cardIdParameter(request, "cardId");
        const auto found = std::find_if(cards.begin(), cards.end(), [id](const Card& card) { return card.id == id; });
        if (found == cards.end()) return TestBroker::envelope(4104, "Card not found");
        cards.erase(found);
        return TestBroker::envelope(200, "success");
    });
    broker.on("GET", "/pay/card/issuerList", [=](const TestBrokerRequest& request) {
        if (userOf(request).empty()) return signIn();
        return TestBroker::envelope(200, "success",
                                    Json::array({{{"name", "VISA"}, {"value", "Visa"}},
                                                 {{"name", "MASTERCARD"}, {"value", "Mastercard"}},
                                                 {{"name", "AMEX"}, {"value", "American Express"}},
                                                 {{"name", "UNIONPAY"}, {"value", "UnionPay"}}}));
    });
    broker.on("POST", "/pay/creditcard/pay", [=, this, &broker](const TestBrokerRequest& request) {
        const std::string user = userOf(request);
        if (user.empty()) return signIn();
        // Kept before the refusal and the checks, so tests can read the body of a payment that was
        // turned down.
        lastPayment_ = request.parameters;
        // The refusal stays in force for later payments until it is cleared or reset() runs. It
        // honours the delay, while the error answers of the checks below go out without one.
        if (paymentRefusal_) return TestBroker::envelope(kRefusalCode, *paymentRefusal_, nullptr, paymentDelayMs_);
        const auto money = TestBrokerDecimal::parse(cardParameterText(request, "money"));
        if (!money || !money->isPositive()) return TestBroker::envelope(4002, "Amount out of range");
        auto& cards = store(user);
        const int64_t cardId = cardIdParameter(request, "cardId");
        // A non-zero id pays with a saved card and skips the card fields; 0 or no id means the
        // card comes with the request.
        if (cardId != 0) {
            const bool known = std::any_of(cards.begin(), cards.end(), [cardId](const Card& card) {
                return card.id == cardId;
            });
            if (!known) return TestBroker::envelope(4104, "Card not found");
        } else {
            for (const char* field : kCardsNewCardFields) {
                if (cardParameterText(request, field).empty()) {
                    return TestBroker::envelope(4102, std::string("Missing ") + field);
                }
            }
            // The flag comes as true, or as 1 through the form transport.
            const std::string keep = cardParameterText(request, "saveCard");
            if (keep == "true" || keep == "1") {
                cards.push_back({nextId_++, cardParameterText(request, "cardNo"), cardParameterText(request, "cardIssuer"),
                                 cardParameterText(request, "firstName"), cardParameterText(request, "lastName"),
                                 cardParameterText(request, "expiryMonth"), cardParameterText(request, "expiryYear")});
            }
        }
        // The order begins as PROCESSING and settleLater arranges its end, so success here means
        // accepted, not settled. The answer's data is the order number as plain text.
        const std::string orderNo =
            broker.deposit().createOrder("C-", user, cardIdParameter(request, "channelId"), money->text(), "PROCESSING");
        broker.deposit().settleLater(broker, user, orderNo);
        return TestBroker::envelope(200, "success", orderNo, paymentDelayMs_);
    });
}
