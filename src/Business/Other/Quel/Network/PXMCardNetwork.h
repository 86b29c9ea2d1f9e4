#pragma once

#include "Request/PXMBaseNetwork.h"

#include <cstdint>
#include <optional>
#include <string>

// The bank-card side of the broker's payment API: the user's saved cards,
// the card issuers and card payments. Absent texts go as "", ids as
// numbers, the save flag as a truth value; only the payments carry the
// current trading account. Nothing of a card is logged or kept here.
class PXMCardNetwork : public PXMBaseNetwork {
public:
    // "GET" "/pay/card/list".
    static Task getCardListWithModelClass(const ModelClass& modelClass, Completion onCompletionBlock);
    // "POST" "/pay/card/add".
    static Task addCardWithCardNo(const std::optional<std::string>& cardNo, const std::optional<std::string>& firstName,
                                  const std::optional<std::string>& lastLame,
                                  const std::optional<std::string>& expireYear,
                                  const std::optional<std::string>& expireMonth,
                                  const std::optional<std::string>& cvv2,
                                  const std::optional<std::string>& CardIssuer, const ModelClass& withModelClass,
                                  Completion onCompletionBlock);
    // "POST" "/pay/card/remove" with "cardId".
    static Task deleteCardWithCardId(int64_t cardId, const ModelClass& withModelClass, Completion onCompletionBlock);
    // "GET" "/pay/card/issuerList".
    static Task getCardIssureListWithModelClass(const ModelClass& modelClass, Completion onCompletionBlock);
    // "POST" "/pay/creditcard/pay" with a saved card's id ("saveCard" true).
    static Task cardRechargeWithChannelId(int64_t channelId, const std::optional<std::string>& amount, int64_t cardId,
                                          const ModelClass& withModelClass, Completion onCompletionBlock);
    // "POST" "/pay/creditcard/pay" with a card typed in for this payment.
    static Task cardRechargeWithChannelId(int64_t channelId, const std::optional<std::string>& amount,
                                          const std::optional<std::string>& CardNo,
                                          const std::optional<std::string>& firstName,
                                          const std::optional<std::string>& lastLame,
                                          const std::optional<std::string>& expireYear,
                                          const std::optional<std::string>& expireMonth,
                                          const std::optional<std::string>& cardIssuer,
                                          const std::optional<std::string>& cvv2, bool addToPackage,
                                          const ModelClass& withModelClass, Completion onCompletionBlock);

    // The bodies the two payments send, account id included.
    static nlohmann::ordered_json savedCardRechargeParms(int64_t channelId, const std::optional<std::string>& amount,
                                                         int64_t cardId);
    static nlohmann::ordered_json newCardRechargeParms(
        int64_t channelId, const std::optional<std::string>& amount, const std::optional<std::string>& cardNo,
        const std::optional<std::string>& firstName, const std::optional<std::string>& lastName,
        const std::optional<std::string>& expireYear, const std::optional<std::string>& expireMonth,
        const std::optional<std::string>& cardIssuer, const std::optional<std::string>& cvv2, bool addToPackage);
};
