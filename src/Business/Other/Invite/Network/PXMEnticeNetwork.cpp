/*
 * Wraps each invitation endpoint in one method that builds the path and parameters and passes them
 * to requestDataFromUrl. Reads use GET and take the model class that the caller wants for the
 * answer; actions use POST with an empty ModelClass. Some methods check their required texts first
 * and end in failMissingValue instead of a request. The completion is moved along whichever path
 * is taken, and the task of that path is returned.
 */
#include "Business/Other/Invite/Network/PXMEnticeNetwork.h"

namespace {

using Json = nlohmann::ordered_json;

// The argument is only the last path part: "redPackage" gives "/activity/invite/redPackage".
std::string invitePath(const char* endpoint) { return std::string("/activity/invite/") + endpoint; }

}  // namespace

PXMEnticeNetwork::Task PXMEnticeNetwork::getInviterDataWithModelClass(const ModelClass& modelClass,
                                                                      Completion onCompletionBlock) {
    // The empty parameter set is written as Json::object() because a default Json value is null,
    // not an object.
    return requestDataFromUrl(urlWithSuffixPath(invitePath("inviterData")), Json::object(), PXMNetGET, modelClass,
                              std::move(onCompletionBlock));
}

// Asks for the first page of 20 entries and offers no way to page further. The page values are
// sent as texts here, while the methods that take page arguments send numbers.
PXMEnticeNetwork::Task PXMEnticeNetwork::getReardFlowDataWithModelClass(const ModelClass& modelClass,
                                                                        Completion onCompletionBlock) {
    return requestDataFromUrl(urlWithSuffixPath(invitePath("rewardFlowBroadcast")),
                              Json{{"pageNo", "1"}, {"pageSize", "20"}}, PXMNetGET, modelClass,
                              std::move(onCompletionBlock));
}

PXMEnticeNetwork::Task PXMEnticeNetwork::getInviteBindInfoWithModelClass(const ModelClass& modelClass,
                                                                         Completion onCompletionBlock) {
    return requestDataFromUrl(urlWithSuffixPath(invitePath("bindInfo")), Json::object(), PXMNetGET, modelClass,
                              std::move(onCompletionBlock));
}

PXMEnticeNetwork::Task PXMEnticeNetwork::getInviteRedPackageWithModelClass(const ModelClass& modelClass,
                                                                           Completion onCompletionBlock) {
    return requestDataFromUrl(urlWithSuffixPath(invitePath("redPackage")), Json::object(), PXMNetGET, modelClass,
                              std::move(onCompletionBlock));
}

// The code is passed on as given, without a check for an empty text. The outcome reaches the
// caller through the completion, with no model class named for the data.
PXMEnticeNetwork::Task PXMEnticeNetwork::postToBindInviterWithInviteCode(const std::string& inviteCode,
                                                                         Completion onCompletionBlock) {
    // The inner pair starts with a string, so the JSON library reads the list as an object with
    // one key, not as an array.
    return requestDataFromUrl(urlWithSuffixPath(invitePath("bindInviter")), Json{{"inviteCode", inviteCode}},
                              PXMNetPOST, ModelClass(), std::move(onCompletionBlock));
}

// The caller does the paging: both numbers go into the request unchanged, and no range is checked
// here.
PXMEnticeNetwork::Task PXMEnticeNetwork::getHistoryStatisticsWithModelClass(const ModelClass& modelClass,
                                                                            int64_t pageNo, int64_t pageSize,
                                                                            Completion onCompletionBlock) {
    return requestDataFromUrl(urlWithSuffixPath(invitePath("historyStatistics")),
                              Json{{"pageNo", pageNo}, {"pageSize", pageSize}}, PXMNetGET, modelClass,
                              std::move(onCompletionBlock));
}

PXMEnticeNetwork::Task PXMEnticeNetwork::getReardFlowWithModelClass(const ModelClass& modelClass,
                                                                    const std::string& yearMonth,
                                                                    Completion onCompletionBlock) {
    // One page of 10000 stands in for paging, so a month's payments come in a single answer as
    // long as there are no more than that.
    return requestDataFromUrl(urlWithSuffixPath(invitePath("rewardFlow")),
                              Json{{"pageNo", "1"}, {"pageSize", "10000"}, {"yearMonth", yearMonth}}, PXMNetGET,
                              modelClass, std::move(onCompletionBlock));
}

// Takes no month argument; which month is current is left to the server. For a chosen month's
// invitees, getInviteesListWithSortType takes a yearMonth.
PXMEnticeNetwork::Task PXMEnticeNetwork::getInviterDataInCurrentMonthWithModelClass(const ModelClass& modelClass,
                                                                                    Completion onCompletionBlock) {
    return requestDataFromUrl(urlWithSuffixPath(invitePath("monthInviterInfo")), Json::object(), PXMNetGET,
                              modelClass, std::move(onCompletionBlock));
}

PXMEnticeNetwork::Task PXMEnticeNetwork::getInviteesListWithSortType(const std::string& sortType,
                                                                     const std::string& yearMonth, int64_t pageNo,
                                                                     int64_t pageSize, const ModelClass& modelClass,
                                                                     Completion onCompletionBlock) {
    // Both texts are required. If either is empty, the completion goes to failMissingValue and no
    // request is made; the return matters, since the completion has been moved from and must not
    // be used again below.
    if (sortType.empty() || yearMonth.empty()) return failMissingValue(std::move(onCompletionBlock));
    return requestDataFromUrl(
        urlWithSuffixPath(invitePath("monthInviteesList")),
        Json{{"pageNo", pageNo}, {"pageSize", pageSize}, {"sortType", sortType}, {"yearMonth", yearMonth}}, PXMNetGET,
        modelClass, std::move(onCompletionBlock));
}

// The request names neither an amount nor a month, so the caller cannot choose what is claimed.
PXMEnticeNetwork::Task PXMEnticeNetwork::postToReceiveCashWithCompletionBlock(Completion onCompletionBlock) {
    return requestDataFromUrl(urlWithSuffixPath(invitePath("receiveCash")), Json::object(), PXMNetPOST, ModelClass(),
                              std::move(onCompletionBlock));
}

// Unlike the monthly list, this one treats its filter as optional: an empty inviteProgressType
// still makes a request.
PXMEnticeNetwork::Task PXMEnticeNetwork::getInviteesListWithInviteProgressType(const std::string& inviteProgressType,
                                                                               int64_t pageNo, int64_t pageSize,
                                                                               const ModelClass& modelClass,
                                                                               Completion onCompletionBlock) {
    Json parameters{{"pageNo", pageNo}, {"pageSize", pageSize}};
    // The key is added only when there is a value, so the server sees no filter at all rather than
    // an empty one. With page 1, size 20 and no type, the parameters hold just pageNo and
    // pageSize.
    if (!inviteProgressType.empty()) parameters["inviteProgressType"] = inviteProgressType;
    return requestDataFromUrl(urlWithSuffixPath(invitePath("inviteesList")), parameters, PXMNetGET, modelClass,
                              std::move(onCompletionBlock));
}

PXMEnticeNetwork::Task PXMEnticeNetwork::postToRemindProgressWithInviteesId(const std::string& inviteesId,
                                                                            const std::string& inviteesRemindType,
                                                                            Completion onCompletionBlock) {
    // A reminder needs both the invitee and the kind of reminder, so one empty text is enough to
    // stop it before the request.
    if (inviteesId.empty() || inviteesRemindType.empty()) return failMissingValue(std::move(onCompletionBlock));
    return requestDataFromUrl(urlWithSuffixPath(invitePath("remindProgress")),
                              Json{{"inviteesId", inviteesId}, {"inviteesRemindType", inviteesRemindType}},
                              PXMNetPOST, ModelClass(), std::move(onCompletionBlock));
}

PXMEnticeNetwork::Task PXMEnticeNetwork::postToGetRedpackageWithInviteesId(const std::string& inviteesId,
                                                                           const std::string& redPackageId,
                                                                           Completion onCompletionBlock) {
    // The invitee and the red package are both needed to name the reward. An empty id fails here,
    // through the caller's own completion, so the caller handles it in the same place as the
    // answer to a request.
    if (inviteesId.empty() || redPackageId.empty()) return failMissingValue(std::move(onCompletionBlock));
    return requestDataFromUrl(urlWithSuffixPath(invitePath("getRedPackage")),
                              Json{{"inviteesId", inviteesId}, {"redPackageId", redPackageId}}, PXMNetPOST,
                              ModelClass(), std::move(onCompletionBlock));
}
