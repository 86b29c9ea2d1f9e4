/*
 * Builds and sends the bank-card requests. Each call turns a path suffix into a URL, passes it
 * with a JSON body, the HTTP method, the caller's model class and the completion to
 * requestDataFromUrl, and returns the task. The two payments share one path and differ in their
 * bodies, which come from savedCardRechargeParms and newCardRechargeParms. Those builders are
 * separate from the sending, so a body can be had without a request.
 */
#include "Business/Other/Quel/Network/PXMCardNetwork.h"

#include <utility>

namespace {

using Json = nlohmann::ordered_json;

// Both overloads of cardRechargeWithChannelId post here; the fields in the body tell a saved card
// from a new one.
constexpr const char* kCardNetPayPath = "/pay/creditcard/pay";

// Makes an absent text an empty string, so each key stays in the body with a string value instead
// of being dropped or null.
std::string cardBodyText(const std::optional<std::string>& value) { return value.value_or(std::string()); }

}  // namespace

PXMCardNetwork::Task PXMCardNetwork::getCardListWithModelClass(const ModelClass& modelClass,
                                                               Completion onCompletionBlock) {
    return requestDataFromUrl(urlWithSuffixPath("/pay/card/list"), Json::object(), PXMNetGET, modelClass,
                              std::move(onCompletionBlock));
}

// The last two texts are cvv2 then CardIssuer, the reverse of the new-card payment. All are
// optional strings, so the compiler accepts swapped arguments.
PXMCardNetwork::Task PXMCardNetwork::addCardWithCardNo(
    const std::optional<std::string>& cardNo, const std::optional<std::string>& firstName,
    const std::optional<std::string>& lastLame, const std::optional<std::string>& expireYear,
    const std::optional<std::string>& expireMonth, const std::optional<std::string>& cvv2,
    const std::optional<std::string>& CardIssuer, const ModelClass& withModelClass, Completion onCompletionBlock) {
    // The keys are the wire names and differ from some parameters: lastLame goes as "lastName",
    // expireYear as "expiryYear" and expireMonth as "expiryMonth".
    const Json parms{{"cardNo", cardBodyText(cardNo)},          {"firstName", cardBodyText(firstName)},
                     {"lastName", cardBodyText(lastLame)},      {"expiryYear", cardBodyText(expireYear)},
                     {"expiryMonth", cardBodyText(expireMonth)}, {"cvv2", cardBodyText(cvv2)},
                     {"cardIssuer", cardBodyText(CardIssuer)}};
    return requestDataFromUrl(urlWithSuffixPath("/pay/card/add"), parms, PXMNetPOST, withModelClass,
                              std::move(onCompletionBlock));
}

PXMCardNetwork::Task PXMCardNetwork::deleteCardWithCardId(int64_t cardId, const ModelClass& withModelClass,
                                                          Completion onCompletionBlock) {
    // The double braces make an object: cardId 42 gives {"cardId":42}, with the id a JSON number.
    return requestDataFromUrl(urlWithSuffixPath("/pay/card/remove"), Json{{"cardId", cardId}}, PXMNetPOST,
                              withModelClass, std::move(onCompletionBlock));
}

PXMCardNetwork::Task PXMCardNetwork::getCardIssureListWithModelClass(const ModelClass& modelClass,
                                                                     Completion onCompletionBlock) {
    return requestDataFromUrl(urlWithSuffixPath("/pay/card/issuerList"), Json::object(), PXMNetGET, modelClass,
                              std::move(onCompletionBlock));
}

// For channel 7, amount "100" and card 42, assembleAccountWithParms receives "channelId" 7,
// "money" "100", "cardId" 42 and "saveCard" true. The amount stays text, so no rounding happens
// here.
Json PXMCardNetwork::savedCardRechargeParms(int64_t channelId, const std::optional<std::string>& amount,
                                            int64_t cardId) {
    return assembleAccountWithParms(
        Json{{"channelId", channelId}, {"money", cardBodyText(amount)}, {"cardId", cardId}, {"saveCard", true}});
}

// Sends the card's own fields in place of a "cardId". addToPackage becomes "saveCard", so here the
// caller decides, whereas the saved-card body fixes it to true.
Json PXMCardNetwork::newCardRechargeParms(int64_t channelId, const std::optional<std::string>& amount,
                                          const std::optional<std::string>& cardNo,
                                          const std::optional<std::string>& firstName,
                                          const std::optional<std::string>& lastName,
                                          const std::optional<std::string>& expireYear,
                                          const std::optional<std::string>& expireMonth,
                                          const std::optional<std::string>& cardIssuer,
                                          const std::optional<std::string>& cvv2, bool addToPackage) {
    return assembleAccountWithParms(Json{{"channelId", channelId},
                                         {"money", cardBodyText(amount)},
                                         {"saveCard", addToPackage},
                                         {"cardNo", cardBodyText(cardNo)},
                                         {"cardIssuer", cardBodyText(cardIssuer)},
                                         {"cvv2", cardBodyText(cvv2)},
                                         {"expiryMonth", cardBodyText(expireMonth)},
                                         {"expiryYear", cardBodyText(expireYear)},
                                         {"firstName", cardBodyText(firstName)},
                                         {"lastName", cardBodyText(lastName)}});
}

// The overload is picked by its argument list: a number after the amount means a saved card's id,
// and texts mean a typed-in card.
PXMCardNetwork::Task PXMCardNetwork::cardRechargeWithChannelId(int64_t channelId,
                                                               const std::optional<std::string>& amount,
                                                               int64_t cardId, const ModelClass& withModelClass,
                                                               Completion onCompletionBlock) {
    return requestDataFromUrl(urlWithSuffixPath(kCardNetPayPath), savedCardRechargeParms(channelId, amount, cardId),
                              PXMNetPOST, withModelClass, std::move(onCompletionBlock));
}

PXMCardNetwork::Task PXMCardNetwork::cardRechargeWithChannelId(
    int64_t channelId, const std::optional<std::string>& amount, const std::optional<std::string>& CardNo,
    const std::optional<std::string>& firstName, const std::optional<std::string>& lastLame,
    const std::optional<std::string>& expireYear, const std::optional<std::string>& expireMonth,
    const std::optional<std::string>& cardIssuer, const std::optional<std::string>& cvv2, bool addToPackage,
    const ModelClass& withModelClass, Completion onCompletionBlock) {
    // Arguments must keep the builder's order, issuer before cvv2, since a swap gives no type
    // error.
    return requestDataFromUrl(urlWithSuffixPath(kCardNetPayPath),
                              newCardRechargeParms(channelId, amount, CardNo, firstName, lastLame, expireYear,
                                                   expireMonth, cardIssuer, cvv2, addToPackage),
                              PXMNetPOST, withModelClass, std::move(onCompletionBlock));
}
