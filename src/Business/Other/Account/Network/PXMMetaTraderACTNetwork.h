#pragma once

#include "Request/PXMBaseNetwork.h"

#include <optional>
#include <string>

// The requests of the trade-account area: the user's trading accounts,
// opening one, the opening information, the capital of an account, the
// MetaTrader password and download link, and the identity-verification
// status. Each builds its address and parameters and hands them to
// requestDataFromUrl(), returning its task. A required parameter whose
// argument is absent is sent as an empty text.
class PXMMetaTraderACTNetwork : public PXMBaseNetwork {
public:
    using Text = std::optional<std::string>;

    // "GET" "/trade/account/list".
    static Task getMTAccountListWithClassModel(const ModelClass& classModel, Completion onCompletionBlock);
    // "POST" "/trade/account/open": "accountType" ("LIVE" or "DEMO") and
    // "leverage" when non-empty.
    static Task openMTAccountWithLiveStatus(const std::string& accountType, const Text& leverage,
                                            const ModelClass& classModel, Completion onCompletionBlock);
    // "GET" "/trade/account/open/info".
    static Task getMTAccountOpenInfoWithClassModel(const ModelClass& classModel, Completion onCompletionBlock);
    // "GET" "/trade/account/capital": "accountId".
    static Task getMTAccountCapital(const Text& accountId, const ModelClass& classModel, Completion onCompletionBlock);
    // "GET" "/trade/account/password/sendEmail": "accountId".
    static Task getMTAccountPwdByEmailWithAccountID(const Text& accountId, const ModelClass& classModel,
                                                    Completion onCompletionBlock);
    // "GET" "/trade/account/password/sendSms": "accountId".
    static Task getMTAccountPwdByPhoneWithAccountID(const Text& accountId, const ModelClass& classModel,
                                                    Completion onCompletionBlock);
    // "PUT" "/trade/account/password/change": "accountId", "oldPassword",
    // "newPassword" (enciphered with the body, as every "PUT").
    static Task changeMTAccountPwdWithAccountID(const Text& accountId, const Text& oldPwd, const Text& newPwd,
                                                const ModelClass& classModel, Completion onCompletionBlock);
    // "GET" "/trade/account/mt5/download/email": "accountId".
    static Task sendDownloadLinkToEmailWithAccountID(const Text& accountId, Completion completionBlock);
    // "GET" "/user/info/identity/status".
    static Task getKycStatusWithModelClass(const ModelClass& modelClass, Completion completionBlock);
};
