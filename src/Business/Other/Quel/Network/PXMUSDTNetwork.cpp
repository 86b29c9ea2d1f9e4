/*
 * Sends the crypto deposit requests: place, cancel, report, list and tutorial. Two bodies have
 * builders of their own, orderParms and transferInfoParms, which the sending methods call, so
 * those bodies can be had without a request. Only the order passes through
 * assembleAccountWithParms.
 */
#include "Business/Other/Quel/Network/PXMUSDTNetwork.h"

#include <utility>

namespace {

using Json = nlohmann::ordered_json;

std::string usdtBodyText(const std::optional<std::string>& value) { return value.value_or(std::string()); }

}  // namespace

Json PXMUSDTNetwork::orderParms(int64_t channelId, const std::optional<std::string>& orderRecharge) {
    return assembleAccountWithParms(Json{{"channelId", channelId}, {"orderRecharge", usdtBodyText(orderRecharge)}});
}

// The reported sum goes under "amount", not under "actualMoney" as in the bank remittance report,
// and may be absent, in which case it is "".
Json PXMUSDTNetwork::transferInfoParms(const std::optional<std::string>& actualMoney,
                                       const std::optional<std::string>& from, const std::optional<std::string>& txID,
                                       const std::optional<std::string>& remittanceNo,
                                       const std::optional<std::string>& pictureVoucher) {
    Json parms{{"amount", usdtBodyText(actualMoney)},
               {"from", usdtBodyText(from)},
               {"txID", usdtBodyText(txID)},
               {"remittanceNo", usdtBodyText(remittanceNo)}};
    // The picture is the one field left out when absent or empty; the four above are sent
    // regardless. ordered_json appends it last.
    if (pictureVoucher && !pictureVoucher->empty()) parms["pictureVoucher"] = *pictureVoucher;
    return parms;
}

PXMUSDTNetwork::Task PXMUSDTNetwork::addUSDTWithChannelId(int64_t channelId,
                                                          const std::optional<std::string>& orderRecharge,
                                                          const ModelClass& modelClass, Completion onCompletionBlock) {
    return requestDataFromUrl(urlWithSuffixPath("/pay/digital/currency/order"), orderParms(channelId, orderRecharge),
                              PXMNetPOST, modelClass, std::move(onCompletionBlock));
}

// Takes the id as text and sends it so: "42" goes out as the string "42", not the number 42.
PXMUSDTNetwork::Task PXMUSDTNetwork::cancelUSDTWithTransfarId(const std::string& transfarId,
                                                              const ModelClass& modelClass,
                                                              Completion onCompletionBlock) {
    return requestDataFromUrl(urlWithSuffixPath("/pay/digital/currency/cancelTransfer"), Json{{"id", transfarId}},
                              PXMNetPOST, modelClass, std::move(onCompletionBlock));
}

// The texts are neighbouring optional strings, so a swap compiles; keep the order of
// transferInfoParms.
PXMUSDTNetwork::Task PXMUSDTNetwork::submitUSDTInfoWithActualMoney(
    const std::optional<std::string>& actualMoney, const std::optional<std::string>& from,
    const std::optional<std::string>& txID, const std::optional<std::string>& remittanceNo,
    const std::optional<std::string>& pictureVoucher, const ModelClass& modelClass, Completion onCompletionBlock) {
    return requestDataFromUrl(urlWithSuffixPath("/pay/digital/currency/transferInfo"),
                              transferInfoParms(actualMoney, from, txID, remittanceNo, pictureVoucher), PXMNetPOST,
                              modelClass, std::move(onCompletionBlock));
}

// pageSize is unsigned here but pageNo is signed; a negative size would convert to a huge value
// before it reaches the body.
PXMUSDTNetwork::Task PXMUSDTNetwork::getUSDTListWithPageNo(int64_t pageNo, uint64_t pageSize,
                                                           const ModelClass& modelClass, Completion onCompletionBlock) {
    return requestDataFromUrl(urlWithSuffixPath("/pay/digital/currency/transferList"),
                              Json{{"pageNo", pageNo}, {"pageSize", pageSize}}, PXMNetGET, modelClass,
                              std::move(onCompletionBlock));
}

// Passes nullptr as the model class, since the caller supplies none; the completion is the only
// thing it chooses.
PXMUSDTNetwork::Task PXMUSDTNetwork::getTutorialWithCompletionBlock(Completion completionBlock) {
    return requestDataFromUrl(urlWithSuffixPath("/pay/digital/currency/tutorial"), Json::object(), PXMNetGET, nullptr,
                              std::move(completionBlock));
}
