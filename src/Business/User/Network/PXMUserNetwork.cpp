#include "Business/User/Network/PXMUserNetwork.h"

#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Extension/NSString+Extension.h"
#include "Request/PXMRequestParameters.h"

#include <string_view>
#include <utility>

namespace {

using Json = nlohmann::ordered_json;

// The current trading account's id, when an account is current and has one.
void putCurrentAccountId(Json& parms) {
    const auto account = PXMMetaTraderACTManager::shardManager().currentAccount();
    if (account && !account->accountId.empty()) parms["accountId"] = account->accountId;
}

const char* authProviderType(int64_t type) {
    switch (type) {
        case PXMUserNetwork::kAuthProviderGoogle: return "GOOGLE";
        case PXMUserNetwork::kAuthProviderFacebook: return "FACEBOOK";
        case PXMUserNetwork::kAuthProviderApple: return "APPLE";
        default: return "";
    }
}

PXMUserNetwork::Task sendUserRequest(std::string_view path, const Json& parms, const char* method,
                          const PXMUserNetwork::ModelClass& modelClass, PXMUserNetwork::Completion completion) {
    return PXMUserNetwork::requestDataFromUrl(PXMUserNetwork::urlWithSuffixPath(path), parms, method, modelClass,
                                              std::move(completion));
}

PXMUserNetwork::Task sendUserRequest(std::string_view path, const Json& parms, const char* method,
                          PXMUserNetwork::Completion completion) {
    return sendUserRequest(path, parms, method, PXMUserNetwork::ModelClass(), std::move(completion));
}

}  // namespace

PXMUserNetwork::Task PXMUserNetwork::loginWithMobile(const std::optional<std::string>& mobile,
                                                     const std::optional<std::string>& orEmail,
                                                     const std::optional<std::string>& pwd,
                                                     const ModelClass& classModel, Completion onCompletionBlock) {
    Json parms = Json::object();
    putRequired(parms, "password", pwd);
    putWhenNonEmpty(parms, "mobile", mobile);
    putWhenNonEmpty(parms, "email", orEmail);
    return sendUserRequest("/user/auth/login", parms, PXMNetPUT, classModel, std::move(onCompletionBlock));
}

PXMUserNetwork::Task PXMUserNetwork::registerWithMobile(const std::optional<std::string>& mobile,
                                                        const std::optional<std::string>& orEmail,
                                                        const std::optional<std::string>& pwd,
                                                        const std::optional<std::string>& verificationCode,
                                                        const std::optional<std::string>& type,
                                                        const std::optional<std::string>& invitationCode,
                                                        const ModelClass& classModel, Completion onCompletionBlock) {
    Json parms = Json::object();
    putRequired(parms, "password", pwd);
    putRequired(parms, "verificationCode", verificationCode);
    putWhenNonEmpty(parms, "inviteCode", invitationCode);
    putWhenNonEmpty(parms, "mobile", mobile);
    putWhenNonEmpty(parms, "email", orEmail);
    putWhenNonEmpty(parms, "type", type);
    return sendUserRequest("/user/auth/register", parms, PXMNetPOST, classModel, std::move(onCompletionBlock));
}

PXMUserNetwork::Task PXMUserNetwork::otherLoginOrRegisterWithType(int64_t type,
                                                                  const std::optional<std::string>& authToken,
                                                                  const ModelClass& classModel,
                                                                  Completion onCompletionBlock) {
    Json parms = Json::object();
    parms["authProviderType"] = authProviderType(type);
    putRequired(parms, "authToken", authToken);
    return sendUserRequest("/user/auth/otherLoginOrRegister", parms, PXMNetPOST, classModel,
                           std::move(onCompletionBlock));
}

PXMUserNetwork::Task PXMUserNetwork::refreshTokenWithClassModel(const ModelClass& classModel,
                                                                Completion onCompletionBlock) {
    return sendUserRequest("/user/auth/token/refresh", Json::object(), PXMNetPUT, classModel,
                           std::move(onCompletionBlock));
}

PXMUserNetwork::Task PXMUserNetwork::getUserInfoWithClassModel(const ModelClass& classModel,
                                                               Completion onCompletionBlock) {
    return sendUserRequest("/user/info", Json::object(), PXMNetGET, classModel, std::move(onCompletionBlock));
}

PXMUserNetwork::Task PXMUserNetwork::updateUserInfoWithLocal(const std::optional<std::string>& local,
                                                             const std::optional<std::string>& nickname,
                                                             const std::optional<std::string>& profilePhoto,
                                                             const ModelClass& classModel,
                                                             Completion onCompletionBlock) {
    Json parms = Json::object();
    putWhenGiven(parms, "locale", local);
    putWhenGiven(parms, "nickname", nickname);
    putWhenGiven(parms, "profilePhoto", profilePhoto);
    return sendUserRequest("/user/info/update", parms, PXMNetPUT, classModel, std::move(onCompletionBlock));
}

PXMUserNetwork::Task PXMUserNetwork::modifyPwdWithOriginPwd(const std::optional<std::string>& originPwd,
                                                            const std::optional<std::string>& newPwd,
                                                            const ModelClass& classModel,
                                                            Completion onCompletionBlock) {
    Json parms = Json::object();
    putWhenGiven(parms, "oldPassword", originPwd);
    putWhenGiven(parms, "newPassword", newPwd);
    return sendUserRequest("/user/auth/password/modify", parms, PXMNetPUT, classModel, std::move(onCompletionBlock));
}

PXMUserNetwork::Task PXMUserNetwork::resetPwdWithMobile(const std::optional<std::string>& mobile,
                                                        const std::optional<std::string>& orEmail,
                                                        const std::optional<std::string>& pwd,
                                                        const std::optional<std::string>& verificationCode,
                                                        const ModelClass& classModel, Completion onCompletionBlock) {
    Json parms = Json::object();
    // A phone, when there is one, names the account; the e-mail only otherwise.
    if (mobile && !mobile->empty()) {
        parms["type"] = "PHONE";
        parms["mobile"] = *mobile;
    } else if (orEmail && !orEmail->empty()) {
        parms["type"] = "EMAIL";
        parms["email"] = *orEmail;
    }
    putWhenGiven(parms, "password", pwd);
    putWhenGiven(parms, "verificationCode", verificationCode);
    return sendUserRequest("/user/auth/password/reset", parms, PXMNetPUT, classModel, std::move(onCompletionBlock));
}

PXMUserNetwork::Task PXMUserNetwork::getRegionCodeListWithClassModel(const ModelClass& classModel,
                                                                     Completion onCompletionBlock) {
    return sendUserRequest("/common/region/code", Json::object(), PXMNetGET, classModel, std::move(onCompletionBlock));
}

PXMUserNetwork::Task PXMUserNetwork::sendCodeWithdest(const std::optional<std::string>& dest,
                                                      const std::optional<std::string>& type,
                                                      const ModelClass& classModel, Completion onCompletionBlock) {
    Json parms = Json::object();
    putWhenGiven(parms, "type", type);
    if (dest) parms["dest"] = trim(*dest);
    return sendUserRequest("/user/vcode/send", parms, PXMNetPOST, classModel, std::move(onCompletionBlock));
}

PXMUserNetwork::Task PXMUserNetwork::checkCodeWithdest(const std::optional<std::string>& dest,
                                                       const std::optional<std::string>& type,
                                                       const std::optional<std::string>& code,
                                                       const ModelClass& classModel, Completion onCompletionBlock) {
    Json parms = Json::object();
    putWhenGiven(parms, "dest", dest);
    putWhenGiven(parms, "type", type);
    putWhenGiven(parms, "verificationCode", code);
    return sendUserRequest("/user/vcode/verify", parms, PXMNetPUT, classModel, std::move(onCompletionBlock));
}

PXMUserNetwork::Task PXMUserNetwork::updateEmail(const std::optional<std::string>& email,
                                                 const std::optional<std::string>& code,
                                                 const std::optional<std::string>& oldCode,
                                                 const ModelClass& classModel, Completion onCompletionBlock) {
    Json parms = Json::object();
    parms["email"] = trim(email.value_or(""));
    putRequired(parms, "newCode", code);
    putWhenNonEmpty(parms, "oldCode", oldCode);
    return sendUserRequest("/user/info/update/email", parms, PXMNetPUT, classModel, std::move(onCompletionBlock));
}

PXMUserNetwork::Task PXMUserNetwork::updateMobile(const std::optional<std::string>& mobile,
                                                  const std::optional<std::string>& newMobileCode,
                                                  const std::optional<std::string>& oldMobileCode,
                                                  const ModelClass& classModel, Completion onCompletionBlock) {
    Json parms = Json::object();
    parms["mobile"] = trim(mobile.value_or(""));
    putRequired(parms, "newMobileCode", newMobileCode);
    putWhenNonEmpty(parms, "oldMobileCode", oldMobileCode);
    return sendUserRequest("/user/info/update/mobile", parms, PXMNetPUT, classModel, std::move(onCompletionBlock));
}

PXMUserNetwork::Task PXMUserNetwork::updateIdenfierAuditWithName(
    const std::optional<std::string>& name, const std::optional<std::string>& birthday,
    const std::optional<std::string>& documentNo, const std::optional<std::string>& documentType,
    const std::optional<std::string>& region, const std::optional<std::string>& photos, const ModelClass& classModel,
    Completion onCompletionBlock) {
    Json parms = Json::object();
    putWhenGiven(parms, "name", name);
    putWhenGiven(parms, "birthday", birthday);
    putWhenGiven(parms, "documentNo", documentNo);
    putWhenGiven(parms, "documentType", documentType);
    putWhenGiven(parms, "photos", photos);
    putWhenGiven(parms, "region", region);
    return sendUserRequest("/user/info/update/identity/audit", parms, PXMNetPUT, classModel,
                           std::move(onCompletionBlock));
}

PXMUserNetwork::Task PXMUserNetwork::requestLeverageList(bool forAccount, const ModelClass& modelClass,
                                                         Completion onCompletionBlock) {
    Json parms = Json::object();
    if (forAccount) putCurrentAccountId(parms);
    return sendUserRequest("/trade/account/leverageList", parms, PXMNetGET, modelClass, std::move(onCompletionBlock));
}

PXMUserNetwork::Task PXMUserNetwork::putLeverage(const std::optional<std::string>& leverage,
                                                 Completion onCompletionBlock) {
    Json parms = Json::object();
    putRequired(parms, "leverage", leverage);
    putCurrentAccountId(parms);
    return sendUserRequest("/trade/account/leverage", parms, PXMNetPUT, std::move(onCompletionBlock));
}

PXMUserNetwork::Task PXMUserNetwork::feedbackWithParams(const Json& params, Completion onCompletionBlock) {
    return sendUserRequest("/front/common/feedback", params, PXMNetPOST, std::move(onCompletionBlock));
}

PXMUserNetwork::Task PXMUserNetwork::getIdentityRegionListWithModelClass(const ModelClass& modelClass,
                                                                         Completion onCompletionBlock) {
    return sendUserRequest("/user/info/identity/region/list", Json::object(), PXMNetGET, modelClass,
                std::move(onCompletionBlock));
}

PXMUserNetwork::Task PXMUserNetwork::getPageInfoWithRegion(const std::optional<std::string>& region,
                                                           Completion onCompletionBlock) {
    Json parms = Json::object();
    putRequired(parms, "region", region);
    // The address joiner puts the leading "/" in front.
    return sendUserRequest("user/info/identity/pageInfo", parms, PXMNetGET, std::move(onCompletionBlock));
}

PXMUserNetwork::Task PXMUserNetwork::getIsVipWithCompletionBlock(Completion completion) {
    return sendUserRequest("/user/vip", Json::object(), PXMNetGET, std::move(completion));
}

PXMUserNetwork::Task PXMUserNetwork::getDestroyStatusWithCompletionBlock(Completion completion) {
    return sendUserRequest("/user/auth/userDestroyStatus", Json::object(), PXMNetGET, std::move(completion));
}

PXMUserNetwork::Task PXMUserNetwork::destructionWithServerType(
    const std::optional<std::string>& serverType, const std::optional<std::string>& verificationCode,
    const std::optional<std::string>& documentType, const std::optional<std::string>& idNo,
    const std::optional<std::string>& img, const std::optional<std::string>& name, Completion completionBlock) {
    Json parms = Json::object();
    putRequired(parms, "serverType", serverType);
    putRequired(parms, "verificationCode", verificationCode);
    putWhenGiven(parms, "documentType", documentType);
    putWhenGiven(parms, "idNo", idNo);
    putWhenGiven(parms, "img", img);
    putWhenGiven(parms, "name", name);
    return sendUserRequest("/user/auth/destruction", parms, PXMNetPUT, std::move(completionBlock));
}

PXMUserNetwork::Task PXMUserNetwork::getDocumentTypeWithModelClass(const ModelClass& modelClass,
                                                                   Completion completionBlock) {
    return sendUserRequest("/user/auth/documentType", Json::object(), PXMNetGET, modelClass,
                           std::move(completionBlock));
}

PXMUserNetwork::Task PXMUserNetwork::getUserTagWithModelClass(const ModelClass& modelClass,
                                                              Completion completionBlock) {
    return sendUserRequest("/user/tag", Json::object(), PXMNetGET, modelClass, std::move(completionBlock));
}

PXMUserNetwork::Task PXMUserNetwork::getGroupListWithModelClass(const ModelClass& modelClass,
                                                                Completion completionBlock) {
    return sendUserRequest("/association/list", Json::object(), PXMNetGET, modelClass, std::move(completionBlock));
}

PXMUserNetwork::Task PXMUserNetwork::addGroupWithGroupId(const std::optional<std::string>& groupId,
                                                         Completion completionBlock) {
    Json parms = Json::object();
    putRequired(parms, "associationId", groupId);
    return sendUserRequest("/association/join", parms, PXMNetPOST, std::move(completionBlock));
}

PXMUserNetwork::Task PXMUserNetwork::getWelcomeBonusInfoWithClass(const ModelClass& modelClass, bool latest,
                                                                  Completion completionBlock) {
    Json parms = Json::object();
    parms["latest"] = latest;
    return sendUserRequest("/activity/welcome/bonusInfo", parms, PXMNetGET, modelClass, std::move(completionBlock));
}
