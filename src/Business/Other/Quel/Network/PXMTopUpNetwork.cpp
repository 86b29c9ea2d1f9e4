/*
 * Wraps the deposit endpoints, one method each: the method builds a small JSON object and hands it
 * to requestDataFromUrl with the HTTP method, the caller's model class and the completion, which
 * is moved on. Reads go as GET; placing, cancelling and reporting a remittance go as POST. Only
 * the web payment page and the new remittance order pass their parameters through
 * assembleAccountWithParms. No state is kept between calls, so ids from an earlier answer must be
 * passed in by the caller.
 */
#include "Business/Other/Quel/Network/PXMTopUpNetwork.h"

#include <utility>

namespace {

using Json = nlohmann::ordered_json;

// Used for keys that stay in the body whatever the input: absent and empty both end up as "".
std::string textOrEmpty(const std::optional<std::string>& text) { return text.value_or(std::string()); }

// Leaves the key out for absent and empty text alike, unlike textOrEmpty, which would send "". A
// key already present would be overwritten.
void addWhenNotEmpty(Json& parms, const char* key, const std::optional<std::string>& text) {
    if (text && !text->empty()) parms[key] = *text;
}

// Page numbers pass through unchanged, so the caller must count from the first page number the
// server expects.
Json pageParms(int64_t pageNo, int64_t pageSize) { return {{"pageNo", pageNo}, {"pageSize", pageSize}}; }

}  // namespace

PXMTopUpNetwork::Task PXMTopUpNetwork::getChannelListWithModelClass(const ModelClass& modelClass,
                                                                    Completion onCompletionBlock) {
    // A request without parameters still gets an empty object; a default-constructed Json would be
    // null.
    return requestDataFromUrl(urlWithSuffixPath("/pay/channel/list"), Json::object(), PXMNetGET, modelClass,
                              std::move(onCompletionBlock));
}

PXMTopUpNetwork::Task PXMTopUpNetwork::getSubChannelListWithChannelId(int64_t channelId, const ModelClass& modelClass,
                                                                      Completion onCompletionBlock) {
    return requestDataFromUrl(urlWithSuffixPath("/pay/channel/sublist"), Json{{"channelId", channelId}}, PXMNetGET,
                              modelClass, std::move(onCompletionBlock));
}

PXMTopUpNetwork::Task PXMTopUpNetwork::getH5PayAddressWithChannelId(int64_t channelId,
                                                                    const std::optional<std::string>& amount,
                                                                    const ModelClass& modelClass,
                                                                    Completion onCompletionBlock) {
    // The amount goes under "money" as text: "250.00" stays "250.00", trailing zeros kept.
    const Json parms = assembleAccountWithParms(Json{{"channelId", channelId}, {"money", textOrEmpty(amount)}});
    return requestDataFromUrl(urlWithSuffixPath("/pay/h5/h5Page"), parms, PXMNetGET, modelClass,
                              std::move(onCompletionBlock));
}

PXMTopUpNetwork::Task PXMTopUpNetwork::getChannelRateWithChannelId(int64_t channelId, const ModelClass& modelClass,
                                                                   Completion onCompletionBlock) {
    return requestDataFromUrl(urlWithSuffixPath("/pay/exchange/rate/list"), Json{{"channelId", channelId}},
                              PXMNetGET, modelClass, std::move(onCompletionBlock));
}

PXMTopUpNetwork::Task PXMTopUpNetwork::addRemitWithChannelId(int64_t channelId,
                                                             const std::optional<std::string>& orderRecharge,
                                                             const ModelClass& modelClass,
                                                             Completion onCompletionBlock) {
    // The text goes under "orderRecharge" here, not "money" as in the web page request, so the two
    // bodies are built separately.
    const Json parms =
        assembleAccountWithParms(Json{{"channelId", channelId}, {"orderRecharge", textOrEmpty(orderRecharge)}});
    return requestDataFromUrl(urlWithSuffixPath("/pay/remittance/order"), parms, PXMNetPOST, modelClass,
                              std::move(onCompletionBlock));
}

// The id travels as a JSON number; the crypto counterpart sends its id as a string.
PXMTopUpNetwork::Task PXMTopUpNetwork::cancelRemitWithTransfarId(int64_t transferId, const ModelClass& modelClass,
                                                                 Completion onCompletionBlock) {
    return requestDataFromUrl(urlWithSuffixPath("/pay/remittance/cancelTransfer"), Json{{"id", transferId}},
                              PXMNetPOST, modelClass, std::move(onCompletionBlock));
}

PXMTopUpNetwork::Task PXMTopUpNetwork::getRemitWithRemitId(int64_t remitId, const ModelClass& modelClass,
                                                           Completion onCompletionBlock) {
    return requestDataFromUrl(urlWithSuffixPath("/pay/remittance/transferDetail"), Json{{"id", remitId}}, PXMNetGET,
                              modelClass, std::move(onCompletionBlock));
}

// actualMoney is the one plain string, so a caller must have a value for it. The last three texts
// come as picture, remark, time, while the body adds time first; match them by name.
PXMTopUpNetwork::Task PXMTopUpNetwork::submitRemitInfoWithActualMoney(
    const std::string& actualMoney, const std::optional<std::string>& cardNo, const std::optional<std::string>& name,
    const std::optional<std::string>& remittanceNo, const std::optional<std::string>& pictureVoucher,
    const std::optional<std::string>& remark, const std::optional<std::string>& time, const ModelClass& modelClass,
    Completion onCompletionBlock) {
    // With actualMoney "500", remark "rent" and the rest absent, the body is "actualMoney" "500",
    // then "cardNo", "name" and "remittanceNo" as "", then "remark" "rent"; "time" and
    // "pictureVoucher" do not appear.
    Json parms{{"actualMoney", actualMoney},
               {"cardNo", textOrEmpty(cardNo)},
               {"name", textOrEmpty(name)},
               {"remittanceNo", textOrEmpty(remittanceNo)}};
    addWhenNotEmpty(parms, "time", time);
    addWhenNotEmpty(parms, "remark", remark);
    addWhenNotEmpty(parms, "pictureVoucher", pictureVoucher);
    return requestDataFromUrl(urlWithSuffixPath("/pay/remittance/transferInfo"), parms, PXMNetPOST, modelClass,
                              std::move(onCompletionBlock));
}

PXMTopUpNetwork::Task PXMTopUpNetwork::getRemitListWithPageNo(int64_t pageNo, int64_t pageSize,
                                                              const ModelClass& modelClass,
                                                              Completion onCompletionBlock) {
    return requestDataFromUrl(urlWithSuffixPath("/pay/remittance/transferList"), pageParms(pageNo, pageSize),
                              PXMNetGET, modelClass, std::move(onCompletionBlock));
}

// An absent number still sends the request, with no early return or local failure.
PXMTopUpNetwork::Task PXMTopUpNetwork::getOrderDetailWithOrderNo(const std::optional<std::string>& orderNo,
                                                                 const ModelClass& modelClass,
                                                                 Completion onCompletionBlock) {
    return requestDataFromUrl(urlWithSuffixPath("/pay/order/orderDetail"), Json{{"orderNo", textOrEmpty(orderNo)}},
                              PXMNetGET, modelClass, std::move(onCompletionBlock));
}

// Shares pageParms with the remittance list, so a key changed there affects both.
PXMTopUpNetwork::Task PXMTopUpNetwork::getRechargeHistoryListWithPageNo(int64_t pageNo, int64_t pageSize,
                                                                        const ModelClass& modelClass,
                                                                        Completion onCompletionBlock) {
    return requestDataFromUrl(urlWithSuffixPath("/pay/order/orderList"), pageParms(pageNo, pageSize), PXMNetGET,
                              modelClass, std::move(onCompletionBlock));
}
