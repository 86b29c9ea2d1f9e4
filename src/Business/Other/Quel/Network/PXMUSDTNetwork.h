#pragma once

#include "Request/PXMBaseNetwork.h"

#include <cstdint>
#include <optional>
#include <string>

// The USDT deposit side of the broker's payment API: opening an order,
// cancelling it, reporting the sender's transfer, paging past orders and the
// tutorial links. Only the order carries the current trading account.
class PXMUSDTNetwork : public PXMBaseNetwork {
public:
    // "POST" "/pay/digital/currency/order".
    static Task addUSDTWithChannelId(int64_t channelId, const std::optional<std::string>& orderRecharge,
                                     const ModelClass& modelClass, Completion onCompletionBlock);
    // "POST" "/pay/digital/currency/cancelTransfer" with "id".
    static Task cancelUSDTWithTransfarId(const std::string& transfarId, const ModelClass& modelClass,
                                         Completion onCompletionBlock);
    // "POST" "/pay/digital/currency/transferInfo": "amount", "from", "txID"
    // and "remittanceNo" always, "pictureVoucher" only when not empty.
    static Task submitUSDTInfoWithActualMoney(const std::optional<std::string>& actualMoney,
                                              const std::optional<std::string>& from,
                                              const std::optional<std::string>& txID,
                                              const std::optional<std::string>& remittanceNo,
                                              const std::optional<std::string>& pictureVoucher,
                                              const ModelClass& modelClass, Completion onCompletionBlock);
    // "GET" "/pay/digital/currency/transferList".
    static Task getUSDTListWithPageNo(int64_t pageNo, uint64_t pageSize, const ModelClass& modelClass,
                                      Completion onCompletionBlock);
    // "GET" "/pay/digital/currency/tutorial": {"url", "videoUrl"}.
    static Task getTutorialWithCompletionBlock(Completion completionBlock);

    // What each request sends.
    static nlohmann::ordered_json orderParms(int64_t channelId, const std::optional<std::string>& orderRecharge);
    static nlohmann::ordered_json transferInfoParms(const std::optional<std::string>& actualMoney,
                                                    const std::optional<std::string>& from,
                                                    const std::optional<std::string>& txID,
                                                    const std::optional<std::string>& remittanceNo,
                                                    const std::optional<std::string>& pictureVoucher);
};
