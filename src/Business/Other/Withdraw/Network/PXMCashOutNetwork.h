#pragma once

#include "Request/PXMBaseNetwork.h"

#include <cstdint>
#include <optional>
#include <string>

struct PXMCashOutInfoDTO;

// The requests of the withdrawal area, one per endpoint. Parameters follow
// three rules: an "empty-if-absent" value goes as "", an "only-if-present"
// key is left out when its value is absent, and a required value must be
// there: a request missing one is not sent and completes with the local
// failure (500 and the network-error text). Account-bound requests start
// from the current trading account's "accountId"; their own keys win.
class PXMCashOutNetwork : public PXMBaseNetwork {
public:
    // "GET" "/pay/withdraw/common/channel", no parameters: the withdrawal channels.
    static Task withdrawChannelWithModelClass(const ModelClass& modelClass, Completion onCompletionBlock);
    // "GET" "/pay/withdraw/common/pageInfo": the account, "channelId" (required).
    static Task withdrawalPageInfoWithModelClass(const ModelClass& modelClass,
                                                 const std::optional<std::string>& channelId,
                                                 Completion onCompletionBlock);
    // "GET" "/pay/withdraw/common/withdrawFeeInfo": "type" and "channelId" (both required).
    static Task getFeeInfoWithModelClass(const ModelClass& modelClass, const std::optional<std::string>& type,
                                         const std::optional<std::string>& channelId, Completion onCompletionBlock);
    // "GET" "/pay/withdraw/user/check": the own withdrawal account.
    static Task getDrawAccountInfoWithModelClass(const ModelClass& modelClass, Completion onCompletionBlock);
    // "GET" "/pay/withdraw/zota/account/check": the gateway bank account.
    static Task checkZotaWithModelClass(const ModelClass& modelClass, Completion onCompletionBlock);
    // "GET" "/pay/withdraw/zota/account/query".
    static Task getZotaWithdrawalBankCardWithModelClass(const ModelClass& modelClass, Completion onCompletionBlock);
    // "GET" "/pay/withdraw/common/calcOrder": the quote of one withdrawal, without the account.
    static Task calcuteDrawOrderWithMoney(const std::optional<std::string>& money,
                                          const std::optional<std::string>& channelId, const ModelClass& classModel,
                                          Completion onCompletionBlock);
    // "POST" "/pay/withdraw/common": submits a withdrawal; the answer's data is its number.
    static Task doDrawWithMoney(const std::optional<std::string>& money, const std::optional<std::string>& channelId,
                                const ModelClass& classModel, Completion onCompletionBlock);
    // "GET" "/pay/withdraw/common/records": "pageNum" and "pageSize".
    static Task getDrawRcordListWithPageNo(int64_t pageNo, int64_t pageSize, const ModelClass& classModel,
                                           Completion onCompletionBlock);
    // "GET" "/pay/withdraw/common/detail": "withdrawNo".
    static Task getDrawRcordDetailWithDrawNo(const std::optional<std::string>& drawNo, const ModelClass& classModel,
                                             Completion onCompletionBlock);
    // "PUT" "/pay/withdraw/common/cancel": "withdrawNo" (required).
    static Task cancelWithdrawWithNo(const std::optional<std::string>& withdrawNo, Completion onCompletionBlock);
    // "GET" "/pay/withdraw/banks".
    static Task getDrawBankListWithClassModel(const ModelClass& classModel, Completion onCompletionBlock);
    // "GET" "/pay/withdraw/user/accountType".
    static Task getEpayCardAccountTypeWithModelClass(const ModelClass& modelClass, Completion onCompletionBlock);
    // "POST" "/pay/withdraw/user/update" (update) or "/pay/withdraw/user/add".
    static Task addOrUpdateDrawAccount(const PXMCashOutInfoDTO& info, const std::optional<std::string>& verfiCode,
                                       const std::optional<std::string>& verifyCodeType, bool update,
                                       const ModelClass& classModel, Completion onCompletionBlock);
    // "GET" "/pay/bank/list": "channel" and "operationType" (both required).
    static Task getZotaBankListWithModelClass(const ModelClass& modelClass, const std::optional<std::string>& channel,
                                              const std::optional<std::string>& operationType,
                                              Completion onCompletionBlock);
    // "GET" "/pay/withdraw/zota/account/accountType".
    static Task getZotaCardAccountTypeWithModelClass(const ModelClass& modelClass, Completion onCompletionBlock);

    // The gateway bank account's fields: the first four required, the rest only-if-present.
    struct ZotaBankCard {
        std::optional<std::string> bankId;
        std::optional<std::string> bankAccountNumber;
        std::optional<std::string> verifyCode;
        std::optional<std::string> verifyCodeType;
        std::optional<std::string> bankAccountType;
        std::optional<std::string> bankBranch;
        std::optional<std::string> bankRouteringNumber;
        std::optional<std::string> nameInKatakana;
    };
    // "POST" "/pay/withdraw/zota/account/add" and ".../update"; no model class.
    static Task addZotaWithdrawalBankCardWithId(const ZotaBankCard& card, Completion onCompletionBlock);
    static Task updateZotaWithdrawalBankCardWithId(const ZotaBankCard& card, Completion onCompletionBlock);
    // "GET" "/pay/withdraw/risk": the account only; the data's "riskAmount".
    static Task getRiskAmountOnCompletionBlock(Completion onCompletionBlock);

    // The parameters the requests above send.
    static nlohmann::ordered_json drawParms(const std::optional<std::string>& money,
                                            const std::optional<std::string>& channelId);
    static nlohmann::ordered_json calcuteDrawOrderParms(const std::optional<std::string>& money,
                                                        const std::optional<std::string>& channelId);
    static nlohmann::ordered_json drawAccountParms(const PXMCashOutInfoDTO& info,
                                                   const std::optional<std::string>& verfiCode,
                                                   const std::optional<std::string>& verifyCodeType);
    // Nothing when a required field is missing.
    static std::optional<nlohmann::ordered_json> zotaBankCardParms(const ZotaBankCard& card);
    static nlohmann::ordered_json recordListParms(int64_t pageNo, int64_t pageSize);

private:
    static Task sendZotaBankCard(const char* path, const ZotaBankCard& card, Completion onCompletionBlock);
};
