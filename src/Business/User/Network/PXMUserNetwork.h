#pragma once

#include "Request/PXMBaseNetwork.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

// The requests of the user area: sign-in, registration, passwords,
// verification codes, profile, identity verification, leverage, feedback,
// community groups, VIP state and the welcome bonus. Each builds the address
// and the parameters and hands them to requestDataFromUrl(), returning its task.
//
// Text arguments (optional strings) may be absent. A key "when given" is
// sent only for a present argument, a key "when non-empty" only for one with
// at least one character, and a required key whose argument is absent is sent as an empty text.
class PXMUserNetwork : public PXMBaseNetwork {
public:
    // Outside sign-in providers by number.
    static constexpr int64_t kAuthProviderGoogle = 0;
    static constexpr int64_t kAuthProviderFacebook = 1;
    static constexpr int64_t kAuthProviderApple = 2;

    // "PUT" "/user/auth/login": "password"; "mobile" (region-joined) and
    // "email" when non-empty.
    static Task loginWithMobile(const std::optional<std::string>& mobile, const std::optional<std::string>& orEmail,
                                const std::optional<std::string>& pwd, const ModelClass& classModel,
                                Completion onCompletionBlock);
    // "POST" "/user/auth/register": "password", "verificationCode";
    // "inviteCode", "mobile", "email" and "type" when non-empty.
    static Task registerWithMobile(const std::optional<std::string>& mobile, const std::optional<std::string>& orEmail,
                                   const std::optional<std::string>& pwd,
                                   const std::optional<std::string>& verificationCode,
                                   const std::optional<std::string>& type,
                                   const std::optional<std::string>& invitationCode, const ModelClass& classModel,
                                   Completion onCompletionBlock);
    // "POST" "/user/auth/otherLoginOrRegister": "authProviderType" by the
    // provider's number (empty for an unknown one) and "authToken".
    static Task otherLoginOrRegisterWithType(int64_t type, const std::optional<std::string>& authToken,
                                             const ModelClass& classModel, Completion onCompletionBlock);
    // "PUT" "/user/auth/token/refresh", no parameters.
    static Task refreshTokenWithClassModel(const ModelClass& classModel, Completion onCompletionBlock);
    // "GET" "/user/info".
    static Task getUserInfoWithClassModel(const ModelClass& classModel, Completion onCompletionBlock);
    // "PUT" "/user/info/update": "locale", "nickname", "profilePhoto" when given.
    static Task updateUserInfoWithLocal(const std::optional<std::string>& local,
                                        const std::optional<std::string>& nickname,
                                        const std::optional<std::string>& profilePhoto, const ModelClass& classModel,
                                        Completion onCompletionBlock);
    // "PUT" "/user/auth/password/modify": "oldPassword", "newPassword" when given.
    static Task modifyPwdWithOriginPwd(const std::optional<std::string>& originPwd,
                                       const std::optional<std::string>& newPwd, const ModelClass& classModel,
                                       Completion onCompletionBlock);
    // "PUT" "/user/auth/password/reset": "type" "PHONE" with "mobile" when
    // the phone is non-empty, otherwise "type" "EMAIL" with "email" when the
    // e-mail is; "password" and "verificationCode" when given.
    static Task resetPwdWithMobile(const std::optional<std::string>& mobile, const std::optional<std::string>& orEmail,
                                   const std::optional<std::string>& pwd,
                                   const std::optional<std::string>& verificationCode, const ModelClass& classModel,
                                   Completion onCompletionBlock);
    // "GET" "/common/region/code".
    static Task getRegionCodeListWithClassModel(const ModelClass& classModel, Completion onCompletionBlock);
    // "POST" "/user/vcode/send": "type" ("PHONE" or "EMAIL") when given;
    // "dest" trimmed (ends and inner spaces) when given.
    static Task sendCodeWithdest(const std::optional<std::string>& dest, const std::optional<std::string>& type,
                                 const ModelClass& classModel, Completion onCompletionBlock);
    // "PUT" "/user/vcode/verify": "dest", "type", "verificationCode" when given.
    static Task checkCodeWithdest(const std::optional<std::string>& dest, const std::optional<std::string>& type,
                                  const std::optional<std::string>& code, const ModelClass& classModel,
                                  Completion onCompletionBlock);
    // "PUT" "/user/info/update/email": "email" trimmed, "newCode"; "oldCode" when non-empty.
    static Task updateEmail(const std::optional<std::string>& email, const std::optional<std::string>& code,
                            const std::optional<std::string>& oldCode, const ModelClass& classModel,
                            Completion onCompletionBlock);
    // "PUT" "/user/info/update/mobile": "mobile" trimmed, "newMobileCode";
    // "oldMobileCode" when non-empty.
    static Task updateMobile(const std::optional<std::string>& mobile, const std::optional<std::string>& newMobileCode,
                             const std::optional<std::string>& oldMobileCode, const ModelClass& classModel,
                             Completion onCompletionBlock);
    // "PUT" "/user/info/update/identity/audit": "name", "birthday",
    // "documentNo", "documentType", "photos", "region" when given.
    static Task updateIdenfierAuditWithName(const std::optional<std::string>& name,
                                            const std::optional<std::string>& birthday,
                                            const std::optional<std::string>& documentNo,
                                            const std::optional<std::string>& documentType,
                                            const std::optional<std::string>& region,
                                            const std::optional<std::string>& photos, const ModelClass& classModel,
                                            Completion onCompletionBlock);
    // "GET" "/trade/account/leverageList": with forAccount, the current
    // trading account's "accountId" when there is one.
    static Task requestLeverageList(bool forAccount, const ModelClass& modelClass, Completion onCompletionBlock);
    // "PUT" "/trade/account/leverage": "leverage"; the current trading
    // account's "accountId" when there is one.
    static Task putLeverage(const std::optional<std::string>& leverage, Completion onCompletionBlock);
    // "POST" "/front/common/feedback" with the caller's parameters as they are.
    static Task feedbackWithParams(const nlohmann::ordered_json& params, Completion onCompletionBlock);
    // "GET" "/user/info/identity/region/list".
    static Task getIdentityRegionListWithModelClass(const ModelClass& modelClass, Completion onCompletionBlock);
    // "GET" "/user/info/identity/pageInfo": "region".
    static Task getPageInfoWithRegion(const std::optional<std::string>& region, Completion onCompletionBlock);
    // "GET" "/user/vip".
    static Task getIsVipWithCompletionBlock(Completion completion);
    // "GET" "/user/auth/userDestroyStatus".
    static Task getDestroyStatusWithCompletionBlock(Completion completion);
    // "PUT" "/user/auth/destruction": "serverType", "verificationCode";
    // "documentType", "idNo", "img", "name" when given.
    static Task destructionWithServerType(const std::optional<std::string>& serverType,
                                          const std::optional<std::string>& verificationCode,
                                          const std::optional<std::string>& documentType,
                                          const std::optional<std::string>& idNo, const std::optional<std::string>& img,
                                          const std::optional<std::string>& name, Completion completionBlock);
    // "GET" "/user/auth/documentType".
    static Task getDocumentTypeWithModelClass(const ModelClass& modelClass, Completion completionBlock);
    // "GET" "/user/tag".
    static Task getUserTagWithModelClass(const ModelClass& modelClass, Completion completionBlock);
    // "GET" "/association/list".
    static Task getGroupListWithModelClass(const ModelClass& modelClass, Completion completionBlock);
    // "POST" "/association/join": "associationId".
    static Task addGroupWithGroupId(const std::optional<std::string>& groupId, Completion completionBlock);
    // "GET" "/activity/welcome/bonusInfo": "latest".
    static Task getWelcomeBonusInfoWithClass(const ModelClass& modelClass, bool latest, Completion completionBlock);
};
