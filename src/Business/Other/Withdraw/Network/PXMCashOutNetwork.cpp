#include "Business/Other/Withdraw/Network/PXMCashOutNetwork.h"

#include "Business/Other/Withdraw/DTO/PXMCashOutInfoDTO.h"

namespace {

using Json = nlohmann::ordered_json;

void cashOutPutEmptyIfAbsent(Json& parms, const char* key, const std::optional<std::string>& value) {
    parms[key] = value.value_or("");
}

void cashOutPutIfPresent(Json& parms, const char* key, const std::optional<std::string>& value) {
    if (value) parms[key] = *value;
}

void cashOutPutIfNotEmpty(Json& parms, const char* key, const std::optional<std::string>& value) {
    if (value && !value->empty()) parms[key] = *value;
}

}  // namespace

PXMCashOutNetwork::Task PXMCashOutNetwork::withdrawChannelWithModelClass(const ModelClass& modelClass,
                                                                        Completion onCompletionBlock) {
    return send("/pay/withdraw/common/channel", Json::object(), PXMNetGET, modelClass, std::move(onCompletionBlock));
}

PXMCashOutNetwork::Task PXMCashOutNetwork::withdrawalPageInfoWithModelClass(
    const ModelClass& modelClass, const std::optional<std::string>& channelId, Completion onCompletionBlock) {
    if (!channelId) return failMissingValue(std::move(onCompletionBlock));
    return send("/pay/withdraw/common/pageInfo", assembleAccountWithParms({{"channelId", *channelId}}), PXMNetGET,
                modelClass, std::move(onCompletionBlock));
}

PXMCashOutNetwork::Task PXMCashOutNetwork::getFeeInfoWithModelClass(const ModelClass& modelClass,
                                                                   const std::optional<std::string>& type,
                                                                   const std::optional<std::string>& channelId,
                                                                   Completion onCompletionBlock) {
    if (!type || !channelId) return failMissingValue(std::move(onCompletionBlock));
    return send("/pay/withdraw/common/withdrawFeeInfo", Json{{"type", *type}, {"channelId", *channelId}}, PXMNetGET,
                modelClass, std::move(onCompletionBlock));
}

PXMCashOutNetwork::Task PXMCashOutNetwork::getDrawAccountInfoWithModelClass(const ModelClass& modelClass,
                                                                           Completion onCompletionBlock) {
    return send("/pay/withdraw/user/check", Json::object(), PXMNetGET, modelClass, std::move(onCompletionBlock));
}

PXMCashOutNetwork::Task PXMCashOutNetwork::checkZotaWithModelClass(const ModelClass& modelClass,
                                                                  Completion onCompletionBlock) {
    return send("/pay/withdraw/zota/account/check", Json::object(), PXMNetGET, modelClass,
                std::move(onCompletionBlock));
}

PXMCashOutNetwork::Task PXMCashOutNetwork::getZotaWithdrawalBankCardWithModelClass(const ModelClass& modelClass,
                                                                                  Completion onCompletionBlock) {
    return send("/pay/withdraw/zota/account/query", Json::object(), PXMNetGET, modelClass,
                std::move(onCompletionBlock));
}

Json PXMCashOutNetwork::calcuteDrawOrderParms(const std::optional<std::string>& money,
                                              const std::optional<std::string>& channelId) {
    Json parms = Json::object();
    cashOutPutEmptyIfAbsent(parms, "money", money);
    cashOutPutEmptyIfAbsent(parms, "channelId", channelId);
    return parms;
}

PXMCashOutNetwork::Task PXMCashOutNetwork::calcuteDrawOrderWithMoney(const std::optional<std::string>& money,
                                                                    const std::optional<std::string>& channelId,
                                                                    const ModelClass& classModel,
                                                                    Completion onCompletionBlock) {
    return send("/pay/withdraw/common/calcOrder", calcuteDrawOrderParms(money, channelId), PXMNetGET, classModel,
                std::move(onCompletionBlock));
}

Json PXMCashOutNetwork::drawParms(const std::optional<std::string>& money,
                                  const std::optional<std::string>& channelId) {
    return assembleAccountWithParms(calcuteDrawOrderParms(money, channelId));
}

PXMCashOutNetwork::Task PXMCashOutNetwork::doDrawWithMoney(const std::optional<std::string>& money,
                                                          const std::optional<std::string>& channelId,
                                                          const ModelClass& classModel,
                                                          Completion onCompletionBlock) {
    return send("/pay/withdraw/common", drawParms(money, channelId), PXMNetPOST, classModel,
                std::move(onCompletionBlock));
}

Json PXMCashOutNetwork::recordListParms(int64_t pageNo, int64_t pageSize) {
    return {{"pageNum", pageNo}, {"pageSize", pageSize}};
}

PXMCashOutNetwork::Task PXMCashOutNetwork::getDrawRcordListWithPageNo(int64_t pageNo, int64_t pageSize,
                                                                     const ModelClass& classModel,
                                                                     Completion onCompletionBlock) {
    return send("/pay/withdraw/common/records", recordListParms(pageNo, pageSize), PXMNetGET, classModel,
                std::move(onCompletionBlock));
}

PXMCashOutNetwork::Task PXMCashOutNetwork::getDrawRcordDetailWithDrawNo(const std::optional<std::string>& drawNo,
                                                                       const ModelClass& classModel,
                                                                       Completion onCompletionBlock) {
    Json parms = Json::object();
    cashOutPutEmptyIfAbsent(parms, "withdrawNo", drawNo);
    return send("/pay/withdraw/common/detail", parms, PXMNetGET, classModel, std::move(onCompletionBlock));
}

PXMCashOutNetwork::Task PXMCashOutNetwork::cancelWithdrawWithNo(const std::optional<std::string>& withdrawNo,
                                                               Completion onCompletionBlock) {
    if (!withdrawNo) return failMissingValue(std::move(onCompletionBlock));
    return send("/pay/withdraw/common/cancel", Json{{"withdrawNo", *withdrawNo}}, PXMNetPUT, nullptr,
                std::move(onCompletionBlock));
}

PXMCashOutNetwork::Task PXMCashOutNetwork::getDrawBankListWithClassModel(const ModelClass& classModel,
                                                                        Completion onCompletionBlock) {
    return send("/pay/withdraw/banks", Json::object(), PXMNetGET, classModel, std::move(onCompletionBlock));
}

PXMCashOutNetwork::Task PXMCashOutNetwork::getEpayCardAccountTypeWithModelClass(const ModelClass& modelClass,
                                                                               Completion onCompletionBlock) {
    return send("/pay/withdraw/user/accountType", Json::object(), PXMNetGET, modelClass,
                std::move(onCompletionBlock));
}

Json PXMCashOutNetwork::drawAccountParms(const PXMCashOutInfoDTO& info, const std::optional<std::string>& verfiCode,
                                         const std::optional<std::string>& verifyCodeType) {
    Json parms = Json::object();
    cashOutPutEmptyIfAbsent(parms, "address", info.address);
    cashOutPutEmptyIfAbsent(parms, "bankId", info.bankId);
    cashOutPutEmptyIfAbsent(parms, "cardBank", info.cardBank);
    cashOutPutEmptyIfAbsent(parms, "city", info.city);
    cashOutPutEmptyIfAbsent(parms, "email", info.email);
    cashOutPutEmptyIfAbsent(parms, "firstname", info.firstname);
    cashOutPutEmptyIfAbsent(parms, "lastname", info.lastname);
    cashOutPutEmptyIfAbsent(parms, "phone", info.phone);
    parms["gender"] = info.gender.value_or(PXMCashOutInfoDTO::kGenderFemale);
    cashOutPutEmptyIfAbsent(parms, "locationId", info.locationId);
    cashOutPutEmptyIfAbsent(parms, "cardNumber", info.cardNumber);
    cashOutPutIfNotEmpty(parms, "branchName", info.branchName);
    cashOutPutIfNotEmpty(parms, "branchCode", info.branchCode);
    cashOutPutIfPresent(parms, "verifyCode", verfiCode);
    cashOutPutIfPresent(parms, "verifyCodeType", verifyCodeType);
    cashOutPutIfPresent(parms, "birthdayDate", info.birthdayDate);
    cashOutPutIfPresent(parms, "issueDate", info.issueDate);
    cashOutPutIfPresent(parms, "expireDate", info.expireDate);
    cashOutPutIfPresent(parms, "middlename", info.middlename);
    cashOutPutIfPresent(parms, "postcode", info.postcode);
    cashOutPutIfPresent(parms, "state", info.state);
    cashOutPutIfPresent(parms, "cpf", info.cpf);
    cashOutPutIfPresent(parms, "accountType", info.accountType);
    cashOutPutIfPresent(parms, "accountTypeDesc", info.accountTypeDesc);
    return parms;
}

PXMCashOutNetwork::Task PXMCashOutNetwork::addOrUpdateDrawAccount(const PXMCashOutInfoDTO& info,
                                                                 const std::optional<std::string>& verfiCode,
                                                                 const std::optional<std::string>& verifyCodeType,
                                                                 bool update, const ModelClass& classModel,
                                                                 Completion onCompletionBlock) {
    return send(update ? "/pay/withdraw/user/update" : "/pay/withdraw/user/add",
                drawAccountParms(info, verfiCode, verifyCodeType), PXMNetPOST, classModel,
                std::move(onCompletionBlock));
}

PXMCashOutNetwork::Task PXMCashOutNetwork::getZotaBankListWithModelClass(const ModelClass& modelClass,
                                                                        const std::optional<std::string>& channel,
                                                                        const std::optional<std::string>& operationType,
                                                                        Completion onCompletionBlock) {
    if (!channel || !operationType) return failMissingValue(std::move(onCompletionBlock));
    return send("/pay/bank/list", Json{{"channel", *channel}, {"operationType", *operationType}}, PXMNetGET,
                modelClass, std::move(onCompletionBlock));
}

PXMCashOutNetwork::Task PXMCashOutNetwork::getZotaCardAccountTypeWithModelClass(const ModelClass& modelClass,
                                                                               Completion onCompletionBlock) {
    return send("/pay/withdraw/zota/account/accountType", Json::object(), PXMNetGET, modelClass,
                std::move(onCompletionBlock));
}

std::optional<Json> PXMCashOutNetwork::zotaBankCardParms(const ZotaBankCard& card) {
    if (!card.bankId || !card.bankAccountNumber || !card.verifyCode || !card.verifyCodeType) return std::nullopt;
    Json parms = {{"bankId", *card.bankId},
                  {"bankAccountNumber", *card.bankAccountNumber},
                  {"verifyCode", *card.verifyCode},
                  {"verifyCodeType", *card.verifyCodeType}};
    cashOutPutIfPresent(parms, "nameInKatakana", card.nameInKatakana);
    cashOutPutIfPresent(parms, "bankAccountType", card.bankAccountType);
    cashOutPutIfPresent(parms, "bankBranch", card.bankBranch);
    cashOutPutIfPresent(parms, "bankRoutingNumber", card.bankRouteringNumber);
    return parms;
}

PXMCashOutNetwork::Task PXMCashOutNetwork::sendZotaBankCard(const char* path, const ZotaBankCard& card,
                                                           Completion onCompletionBlock) {
    const auto parms = zotaBankCardParms(card);
    if (!parms) return failMissingValue(std::move(onCompletionBlock));
    return send(path, *parms, PXMNetPOST, nullptr, std::move(onCompletionBlock));
}

PXMCashOutNetwork::Task PXMCashOutNetwork::addZotaWithdrawalBankCardWithId(const ZotaBankCard& card,
                                                                          Completion onCompletionBlock) {
    return sendZotaBankCard("/pay/withdraw/zota/account/add", card, std::move(onCompletionBlock));
}

PXMCashOutNetwork::Task PXMCashOutNetwork::updateZotaWithdrawalBankCardWithId(const ZotaBankCard& card,
                                                                             Completion onCompletionBlock) {
    return sendZotaBankCard("/pay/withdraw/zota/account/update", card, std::move(onCompletionBlock));
}

PXMCashOutNetwork::Task PXMCashOutNetwork::getRiskAmountOnCompletionBlock(Completion onCompletionBlock) {
    return send("/pay/withdraw/risk", assembleAccountWithParms(Json::object()), PXMNetGET, nullptr,
                std::move(onCompletionBlock));
}
