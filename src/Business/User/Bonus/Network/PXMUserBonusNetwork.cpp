/*
 * Turns each bonus call into one requestDataFromUrl call: a path under the shared prefix, a
 * parameter object, the HTTP method and the caller's model class, with the completion moved on.
 * Nothing is kept between calls, so overlapping calls share no state here. The model class is
 * passed on unread, so the caller has to pick the one that fits the endpoint's answer.
 */
#include "Business/User/Bonus/Network/PXMUserBonusNetwork.h"

namespace {

// The nested braces make an object, not an array, because each inner pair starts with a string.
// Page 2 of 20 becomes {"pageNum":2,"pageSize":20}, in that order, as ordered_json keeps insertion
// order. Neither number is checked here.
nlohmann::ordered_json bonusPageParameters(int64_t pageNo, int64_t pageSize) {
    return {{"pageNum", pageNo}, {"pageSize", pageSize}};
}

}  // namespace

PXMUserBonusNetwork::Task PXMUserBonusNetwork::getBonusInfoWithModelClass(const ModelClass& modelClass,
                                                                          Completion onCompletionBlock) {
    // An explicit empty object, since a default-constructed json value would be null.
    return requestDataFromUrl(urlWithSuffixPath("/activity/bonus/bonusInfo"), nlohmann::ordered_json::object(),
                              PXMNetGET, modelClass, std::move(onCompletionBlock));
}

PXMUserBonusNetwork::Task PXMUserBonusNetwork::exchangeBonusWithModelClass(const ModelClass& modelClass,
                                                                           Completion onCompletionBlock) {
    return requestDataFromUrl(urlWithSuffixPath("/activity/bonus/bonusExchange"), nlohmann::ordered_json::object(),
                              PXMNetPOST, modelClass, std::move(onCompletionBlock));
}

PXMUserBonusNetwork::Task PXMUserBonusNetwork::bonusExchangeRecordsWithPageNo(int64_t pageNo, int64_t pageSize,
                                                                              const ModelClass& modelClass,
                                                                              Completion onCompletionBlock) {
    // The method belongs to the endpoint, not to paging: this list and bonusRecord are posted,
    // friendHelpDetail is fetched with GET.
    return requestDataFromUrl(urlWithSuffixPath("/activity/bonus/exchangeRecord"), bonusPageParameters(pageNo, pageSize),
                              PXMNetPOST, modelClass, std::move(onCompletionBlock));
}

PXMUserBonusNetwork::Task PXMUserBonusNetwork::bonusRecordsWithPageNo(int64_t pageNo, int64_t pageSize,
                                                                      const ModelClass& modelClass,
                                                                      Completion onCompletionBlock) {
    return requestDataFromUrl(urlWithSuffixPath("/activity/bonus/bonusRecord"), bonusPageParameters(pageNo, pageSize),
                              PXMNetPOST, modelClass, std::move(onCompletionBlock));
}

PXMUserBonusNetwork::Task PXMUserBonusNetwork::bonusRecommandTaskWithModelClass(const ModelClass& modelClass,
                                                                                Completion onCompletionBlock) {
    return requestDataFromUrl(urlWithSuffixPath("/activity/bonus/recommendTask"), nlohmann::ordered_json::object(),
                              PXMNetGET, modelClass, std::move(onCompletionBlock));
}

PXMUserBonusNetwork::Task PXMUserBonusNetwork::bonusFriendsHelpDetailWithPageNo(int64_t pageNo, int64_t pageSize,
                                                                                const ModelClass& modelClass,
                                                                                Completion onCompletionBlock) {
    // Takes the same page object as the posted lists; how it travels with a GET is left to
    // requestDataFromUrl.
    return requestDataFromUrl(urlWithSuffixPath("/activity/bonus/friendHelpDetail"),
                              bonusPageParameters(pageNo, pageSize), PXMNetGET, modelClass,
                              std::move(onCompletionBlock));
}
