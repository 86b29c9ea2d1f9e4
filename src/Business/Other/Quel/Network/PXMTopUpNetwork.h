#pragma once

#include "Request/PXMBaseNetwork.h"

#include <cstdint>
#include <optional>
#include <string>

// The deposit side of the broker's payment API: channels and their crypto
// networks, a channel's exchange rate, the web payment page, remittance
// orders and deposit orders. One class method per endpoint; the record
// class is the caller's.
class PXMTopUpNetwork : public PXMBaseNetwork {
public:
    // "GET" "/pay/channel/list".
    static Task getChannelListWithModelClass(const ModelClass& modelClass, Completion onCompletionBlock);
    // "GET" "/pay/channel/sublist" with "channelId": the channel's crypto networks.
    static Task getSubChannelListWithChannelId(int64_t channelId, const ModelClass& modelClass,
                                               Completion onCompletionBlock);
    // "GET" "/pay/h5/h5Page" with "accountId" (when known), "channelId" and
    // "money": the data's "openAddress" is the payment page.
    static Task getH5PayAddressWithChannelId(int64_t channelId, const std::optional<std::string>& amount,
                                             const ModelClass& modelClass, Completion onCompletionBlock);
    // "GET" "/pay/exchange/rate/list" with "channelId".
    static Task getChannelRateWithChannelId(int64_t channelId, const ModelClass& modelClass,
                                            Completion onCompletionBlock);
    // "POST" "/pay/remittance/order" with "accountId" (when known),
    // "channelId" and "orderRecharge".
    static Task addRemitWithChannelId(int64_t channelId, const std::optional<std::string>& orderRecharge,
                                      const ModelClass& modelClass, Completion onCompletionBlock);
    // "POST" "/pay/remittance/cancelTransfer" with "id".
    static Task cancelRemitWithTransfarId(int64_t transferId, const ModelClass& modelClass,
                                          Completion onCompletionBlock);
    // "GET" "/pay/remittance/transferDetail" with "id".
    static Task getRemitWithRemitId(int64_t remitId, const ModelClass& modelClass, Completion onCompletionBlock);
    // "POST" "/pay/remittance/transferInfo": the payer's report. "cardNo",
    // "name" and "remittanceNo" go as "" when missing; "time", "remark" and
    // "pictureVoucher" only when not empty.
    static Task submitRemitInfoWithActualMoney(const std::string& actualMoney, const std::optional<std::string>& cardNo,
                                               const std::optional<std::string>& name,
                                               const std::optional<std::string>& remittanceNo,
                                               const std::optional<std::string>& pictureVoucher,
                                               const std::optional<std::string>& remark,
                                               const std::optional<std::string>& time, const ModelClass& modelClass,
                                               Completion onCompletionBlock);
    // "GET" "/pay/remittance/transferList" with "pageNo" and "pageSize".
    static Task getRemitListWithPageNo(int64_t pageNo, int64_t pageSize, const ModelClass& modelClass,
                                       Completion onCompletionBlock);
    // "GET" "/pay/order/orderDetail" with "orderNo" ("" when none).
    static Task getOrderDetailWithOrderNo(const std::optional<std::string>& orderNo, const ModelClass& modelClass,
                                          Completion onCompletionBlock);
    // "GET" "/pay/order/orderList" with "pageNo" and "pageSize".
    static Task getRechargeHistoryListWithPageNo(int64_t pageNo, int64_t pageSize, const ModelClass& modelClass,
                                                 Completion onCompletionBlock);
};
