/*
 * Sends the piggy bank's four GET requests and reads the balance out of an answer. Each request
 * adds its path through urlWithSuffixPath, passes on the caller's record class and completion, and
 * returns the task that requestDataFromUrl gives. The two paged requests add a page number and
 * size as they were given, with no range check here.
 */
#include "Business/User/Piggy/Network/PXMUserPiggyBankNetwork.h"

#include "Request/PXMResponseResult.h"

PXMUserPiggyBankNetwork::Task PXMUserPiggyBankNetwork::getPiggyBankInfoModelClass(const ModelClass& modelClass,
                                                                                  Completion onCompletionBlock) {
    return requestDataFromUrl(urlWithSuffixPath("/piggyBank/piggyBankInfo"), nlohmann::ordered_json::object(),
                              PXMNetGET, modelClass, std::move(onCompletionBlock));
}

PXMUserPiggyBankNetwork::Task PXMUserPiggyBankNetwork::getPiggyBankRecordsWithModelClass(const ModelClass& modelClass,
                                                                                         int64_t pageNo, int64_t pageSize,
                                                                                         Completion onCompletionBlock) {
    return requestDataFromUrl(urlWithSuffixPath("/piggyBank/record"),
                              nlohmann::ordered_json{{"pageNo", pageNo}, {"pageSize", pageSize}}, PXMNetGET, modelClass,
                              std::move(onCompletionBlock));
}

PXMUserPiggyBankNetwork::Task PXMUserPiggyBankNetwork::getPiggyBankTasksWithModelClass(const ModelClass& modelClass,
                                                                                       Completion onCompletionBlock) {
    return requestDataFromUrl(urlWithSuffixPath("/piggyBank/task"), nlohmann::ordered_json::object(), PXMNetGET,
                              modelClass, std::move(onCompletionBlock));
}

PXMUserPiggyBankNetwork::Task PXMUserPiggyBankNetwork::getPiggyBankWithdrawPostsWithModelClass(
    const ModelClass& modelClass, int64_t pageNo, int64_t pageSize, Completion onCompletionBlock) {
    return requestDataFromUrl(urlWithSuffixPath("/piggyBank/withdrawPost"),
                              nlohmann::ordered_json{{"pageNo", pageNo}, {"pageSize", pageSize}}, PXMNetGET, modelClass,
                              std::move(onCompletionBlock));
}

// Works on the raw data, not on a parsed record. The text "12.50" keeps its final zero, while the
// number 12.50 is written out again by dump() as "12.5". Data that is no object, or a balance that
// is null, a boolean or a list, gives "0".
std::string PXMUserPiggyBankNetwork::balanceText(const PXMResponseResult& result) {
    const auto* data = result.rawData();
    if (!data || !data->is_object()) return "0";
    const auto balance = data->find("balance");
    if (balance == data->end()) return "0";
    if (balance->is_string()) return balance->get<std::string>().empty() ? "0" : balance->get<std::string>();
    if (balance->is_number()) return balance->dump();
    return "0";
}
