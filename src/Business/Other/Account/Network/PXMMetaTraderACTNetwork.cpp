#include "Business/Other/Account/Network/PXMMetaTraderACTNetwork.h"

#include <utility>

namespace {

using Json = nlohmann::ordered_json;

Json accountParms(const PXMMetaTraderACTNetwork::Text& accountId) {
    Json parms = Json::object();
    parms["accountId"] = accountId.value_or("");
    return parms;
}

}  // namespace

PXMMetaTraderACTNetwork::Task PXMMetaTraderACTNetwork::getMTAccountListWithClassModel(const ModelClass& classModel,
                                                                                      Completion onCompletionBlock) {
    return send("/trade/account/list", Json::object(), PXMNetGET, classModel, std::move(onCompletionBlock));
}

PXMMetaTraderACTNetwork::Task PXMMetaTraderACTNetwork::openMTAccountWithLiveStatus(const std::string& accountType,
                                                                                   const Text& leverage,
                                                                                   const ModelClass& classModel,
                                                                                   Completion onCompletionBlock) {
    Json parms = Json::object();
    parms["accountType"] = accountType;
    if (leverage && !leverage->empty()) parms["leverage"] = *leverage;
    return send("/trade/account/open", parms, PXMNetPOST, classModel, std::move(onCompletionBlock));
}

PXMMetaTraderACTNetwork::Task PXMMetaTraderACTNetwork::getMTAccountOpenInfoWithClassModel(
    const ModelClass& classModel, Completion onCompletionBlock) {
    return send("/trade/account/open/info", Json::object(), PXMNetGET, classModel, std::move(onCompletionBlock));
}

PXMMetaTraderACTNetwork::Task PXMMetaTraderACTNetwork::getMTAccountCapital(const Text& accountId,
                                                                           const ModelClass& classModel,
                                                                           Completion onCompletionBlock) {
    return send("/trade/account/capital", accountParms(accountId), PXMNetGET, classModel,
                std::move(onCompletionBlock));
}

PXMMetaTraderACTNetwork::Task PXMMetaTraderACTNetwork::getMTAccountPwdByEmailWithAccountID(
    const Text& accountId, const ModelClass& classModel, Completion onCompletionBlock) {
    return send("/trade/account/password/sendEmail", accountParms(accountId), PXMNetGET, classModel,
                std::move(onCompletionBlock));
}

PXMMetaTraderACTNetwork::Task PXMMetaTraderACTNetwork::getMTAccountPwdByPhoneWithAccountID(
    const Text& accountId, const ModelClass& classModel, Completion onCompletionBlock) {
    return send("/trade/account/password/sendSms", accountParms(accountId), PXMNetGET, classModel,
                std::move(onCompletionBlock));
}

PXMMetaTraderACTNetwork::Task PXMMetaTraderACTNetwork::changeMTAccountPwdWithAccountID(
    const Text& accountId, const Text& oldPwd, const Text& newPwd, const ModelClass& classModel,
    Completion onCompletionBlock) {
    Json parms = accountParms(accountId);
    parms["oldPassword"] = oldPwd.value_or("");
    parms["newPassword"] = newPwd.value_or("");
    return send("/trade/account/password/change", parms, PXMNetPUT, classModel, std::move(onCompletionBlock));
}

PXMMetaTraderACTNetwork::Task PXMMetaTraderACTNetwork::sendDownloadLinkToEmailWithAccountID(const Text& accountId,
                                                                                           Completion completionBlock) {
    return send("/trade/account/mt5/download/email", accountParms(accountId), PXMNetGET, ModelClass(),
                std::move(completionBlock));
}

PXMMetaTraderACTNetwork::Task PXMMetaTraderACTNetwork::getKycStatusWithModelClass(const ModelClass& modelClass,
                                                                                  Completion completionBlock) {
    return send("/user/info/identity/status", Json::object(), PXMNetGET, modelClass, std::move(completionBlock));
}
