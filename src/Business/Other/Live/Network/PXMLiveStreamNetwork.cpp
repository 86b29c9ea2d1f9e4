/*
 * Builds the requests of the live area and sends them. Each public method chooses a path, a JSON
 * object of parameters, GET or POST and a model class, then goes through liveRequest, which adds
 * the path to the base address and passes the rest to requestDataFromUrl. Nothing is kept between
 * calls, so the methods need no order among themselves. Where no model class is given, nullptr is
 * passed and the completion works from the raw answer, as the room screen does for the host flag
 * and the viewer count.
 */
#include "Business/Other/Live/Network/PXMLiveStreamNetwork.h"

#include <utility>

namespace {

using LiveJson = nlohmann::ordered_json;

// One co-host action: where it is posted, and the name its single id travels under. The name has
// to sit beside the path because applying sends a room while the other four send a co-host record.
struct MicRoute {
    const char* path;
    const char* key;
};

// By type 1 to 5.
constexpr MicRoute kMicRoutes[] = {
    {"/live/mic/accept", "micRecordId"}, {"/live/mic/apply", "roomId"},     {"/live/mic/cancel", "micRecordId"},
    {"/live/mic/end", "micRecordId"},    {"/live/mic/reject", "micRecordId"},
};

// The one way out for the requests built above and below: a change to how live paths are made or
// sent belongs here. The completion comes by value and is moved on, so callers move theirs in and
// must not use it afterwards.
PXMLiveStreamNetwork::Task liveRequest(const char* path, const LiveJson& parameters, const char* method,
                                       const PXMLiveStreamNetwork::ModelClass& modelClass,
                                       PXMLiveStreamNetwork::Completion completion) {
    return PXMLiveStreamNetwork::requestDataFromUrl(PXMLiveStreamNetwork::urlWithSuffixPath(path), parameters, method,
                                                    modelClass, std::move(completion));
}

// Gives an absent id and an empty one the same form, so the key "recordId" is present in both
// cases. This differs from playbackListWithModelClass, where an absent id leaves its key out.
std::string recordIdOrEmpty(const std::optional<std::string>& recordId) { return recordId.value_or(""); }

}  // namespace

PXMLiveStreamNetwork::Task PXMLiveStreamNetwork::getInMicUserWithRoomId(const std::string& roomId,
                                                                        const ModelClass& modelClass,
                                                                        Completion completion) {
    // nlohmann's JSON reads a braced list whose items are all pairs starting with a text as an
    // object: for room "7" this is {"roomId":"7"}, not an array. The doubled braces are what make
    // it so.
    return liveRequest("/live/getInMicUser", {{"roomId", roomId}}, PXMNetGET, modelClass, std::move(completion));
}

PXMLiveStreamNetwork::Task PXMLiveStreamNetwork::getWaitMicCountWithRoomId(const std::string& roomId,
                                                                           Completion completion) {
    return liveRequest("/live/getWaitMicCount", {{"roomId", roomId}}, PXMNetGET, nullptr, std::move(completion));
}

PXMLiveStreamNetwork::Task PXMLiveStreamNetwork::handleMicWithType(unsigned type,
                                                                   const std::string& micRecordIdOrRoomId,
                                                                   Completion completion) {
    // This test must stay ahead of the table: type 0 would wrap round in type - 1, and type 6
    // would read past the fifth route. The completion is dropped on this path, so a caller must
    // not hold anything open waiting for it.
    if (type < kMicAccept || type > kMicReject) return nullptr;
    // The table is in the order of MicType, shifted by one. Type 2 reads index 1 and posts
    // "roomId" to /live/mic/apply; type 4 reads index 3 and posts "micRecordId" to /live/mic/end.
    // A new type needs its route at the matching place and a wider range test.
    const MicRoute& route = kMicRoutes[type - 1];
    return liveRequest(route.path, {{route.key, micRecordIdOrRoomId}}, PXMNetPOST, nullptr, std::move(completion));
}

PXMLiveStreamNetwork::Task PXMLiveStreamNetwork::getGiftListWithModelClass(const ModelClass& modelClass,
                                                                           Completion completion) {
    // An empty object rather than a default value, which in this library would be null.
    return liveRequest("/live/giftList", LiveJson::object(), PXMNetGET, modelClass, std::move(completion));
}

PXMLiveStreamNetwork::Task PXMLiveStreamNetwork::sendGiftWithRoomId(const std::string& roomId, int64_t giftCount,
                                                                    int64_t giftId, Completion completion) {
    // Like the living list and the host flag, this request passes its parameters through
    // assembleAccountWithParms before sending; the count and the gift id go as JSON numbers.
    return liveRequest("/live/gift",
                       assembleAccountWithParms({{"roomId", roomId}, {"giftCount", giftCount}, {"giftId", giftId}}),
                       PXMNetPOST, nullptr, std::move(completion));
}

PXMLiveStreamNetwork::Task PXMLiveStreamNetwork::getZegoTokenWithClass(const ModelClass& modelClass,
                                                                       Completion completion) {
    return liveRequest("/live/zegoToken", LiveJson::object(), PXMNetGET, modelClass, std::move(completion));
}

// The record id is a number here and in recordDetailWithModelClass; the requests that use
// recordIdOrEmpty send it as text.
PXMLiveStreamNetwork::Task PXMLiveStreamNetwork::addPageviewsWithRecordId(int64_t recordId, Completion completion) {
    return liveRequest("/live/addPageviews", {{"recordId", recordId}}, PXMNetPOST, nullptr, std::move(completion));
}

PXMLiveStreamNetwork::Task PXMLiveStreamNetwork::broadcastWithModelClass(const ModelClass& modelClass,
                                                                         Completion completion) {
    return liveRequest("/live/columnList", LiveJson::object(), PXMNetGET, modelClass, std::move(completion));
}

PXMLiveStreamNetwork::Task PXMLiveStreamNetwork::livingListWithModelClass(const ModelClass& modelClass,
                                                                          Completion completion) {
    return liveRequest("/live/livingList", assembleAccountWithParms(LiveJson::object()), PXMNetGET, modelClass,
                       std::move(completion));
}

PXMLiveStreamNetwork::Task PXMLiveStreamNetwork::subscribeWithId(int64_t columnId, bool flag, Completion completion) {
    // One path serves both values of the flag: the choice travels in "orderFlag" as a JSON
    // boolean.
    return liveRequest("/live/orderColumn", {{"columnId", columnId}, {"orderFlag", flag}}, PXMNetPOST, nullptr,
                       std::move(completion));
}

PXMLiveStreamNetwork::Task PXMLiveStreamNetwork::playbackListWithModelClass(const ModelClass& modelClass,
                                                                            int64_t pageNo, int64_t pageSize,
                                                                            const std::optional<std::string>& columnId,
                                                                            Completion completion) {
    // Held in a variable because a key may still be added. Page 1 of 20 without a column stays
    // {"pageNo":1,"pageSize":20}; with column "3" it gains "columnId":"3" at the end.
    LiveJson parameters = {{"pageNo", pageNo}, {"pageSize", pageSize}};
    if (columnId) parameters["columnId"] = *columnId;
    return liveRequest("/live/playbackList", parameters, PXMNetGET, modelClass, std::move(completion));
}

PXMLiveStreamNetwork::Task PXMLiveStreamNetwork::recordDetailWithModelClass(const ModelClass& modelClass,
                                                                            int64_t recordId, Completion completion) {
    return liveRequest("/live/recordDetail", {{"recordId", recordId}}, PXMNetGET, modelClass, std::move(completion));
}

PXMLiveStreamNetwork::Task PXMLiveStreamNetwork::lastChatListWithModelClass(const ModelClass& modelClass,
                                                                            const std::string& roomId,
                                                                            const std::string& length,
                                                                            Completion completion) {
    return liveRequest("/im/lastList", {{"roomId", roomId}, {"length", length}}, PXMNetGET, modelClass,
                       std::move(completion));
}

PXMLiveStreamNetwork::Task PXMLiveStreamNetwork::hosterMessageList(const ModelClass& modelClass,
                                                                   const std::string& roomId, const std::string& length,
                                                                   const std::optional<std::string>& msgId,
                                                                   Completion completion) {
    LiveJson parameters = {{"roomId", roomId}, {"length", length}};
    // The first test guards the read of an absent id, the second keeps an empty one from being
    // sent. On the wire the key is "id", not the parameter's name.
    if (msgId && !msgId->empty()) parameters["id"] = *msgId;
    return liveRequest("/im/houseMasterList", parameters, PXMNetGET, modelClass, std::move(completion));
}

PXMLiveStreamNetwork::Task PXMLiveStreamNetwork::sendChatMsgWithRoomId(const std::string& roomId,
                                                                       const std::optional<std::string>& content,
                                                                       const std::optional<std::string>& messageType,
                                                                       Completion completion) {
    // Keys keep the order in which they are added. A message of type "SHARE" without content for
    // room "7" becomes {"roomId":"7","messageType":"SHARE"}.
    LiveJson parameters = {{"roomId", roomId}};
    if (content && !content->empty()) parameters["content"] = *content;
    // Absent and empty types are treated alike, so "messageType" is present in every message.
    parameters["messageType"] = messageType && !messageType->empty() ? *messageType : std::string("TEXT");
    return liveRequest("/im/sendMsg", parameters, PXMNetPOST, nullptr, std::move(completion));
}

// No model class is given: the room reads the answer from the raw data, as a boolean or a number.
PXMLiveStreamNetwork::Task PXMLiveStreamNetwork::getIsHoster(Completion completion) {
    return liveRequest("/im/houseMasterFlag", assembleAccountWithParms(LiveJson::object()), PXMNetGET, nullptr,
                       std::move(completion));
}

PXMLiveStreamNetwork::Task PXMLiveStreamNetwork::getQuestionListWithModelClass(
    const ModelClass& modelClass, const std::optional<std::string>& recordId, Completion completion) {
    return liveRequest("/live/questionList", {{"recordId", recordIdOrEmpty(recordId)}}, PXMNetGET, modelClass,
                       std::move(completion));
}

PXMLiveStreamNetwork::Task PXMLiveStreamNetwork::receiveWatchRewardWithRecordId(
    const std::optional<std::string>& recordId, const std::string& time, Completion completion) {
    return liveRequest("/live/receiveWatchReward", {{"recordId", recordIdOrEmpty(recordId)}, {"time", time}},
                       PXMNetPOST, nullptr, std::move(completion));
}

// The count is a whole burst of likes: the room gathers taps and sends their sum once the burst is
// over, not one request per tap.
PXMLiveStreamNetwork::Task PXMLiveStreamNetwork::repeatSupportWithRecordId(const std::optional<std::string>& recordId,
                                                                           int64_t count, Completion completion) {
    return liveRequest("/live/repeatSupport", {{"recordId", recordIdOrEmpty(recordId)}, {"count", count}},
                       PXMNetPOST, nullptr, std::move(completion));
}

PXMLiveStreamNetwork::Task PXMLiveStreamNetwork::rewardProgressWithModelClass(
    const ModelClass& modelClass, const std::optional<std::string>& recordId, Completion completion) {
    return liveRequest("/live/rewardProgress", {{"recordId", recordIdOrEmpty(recordId)}}, PXMNetGET, modelClass,
                       std::move(completion));
}

PXMLiveStreamNetwork::Task PXMLiveStreamNetwork::submitAnswerWithAnswerList(const nlohmann::ordered_json& answerList,
                                                                            const std::optional<std::string>& recordId,
                                                                            Completion completion) {
    // dump() turns the list into text, so the value is a JSON string holding JSON: a list [1,2]
    // travels as "[1,2]". It throws when a text inside the list is not valid UTF-8.
    return liveRequest("/live/submitAnswer",
                       {{"recordId", recordIdOrEmpty(recordId)}, {"answerList", answerList.dump()}}, PXMNetPOST,
                       nullptr, std::move(completion));
}

PXMLiveStreamNetwork::Task PXMLiveStreamNetwork::uploadLiveInfoWithDirection(const std::string& direction,
                                                                             const std::optional<std::string>& recordId,
                                                                             const std::string& time,
                                                                             Completion completion) {
    // The room sends "IN", "OUT" and "HEARTBEAT" as the direction, with a time in milliseconds cut
    // down to a whole second.
    return liveRequest("/live/uploadLiveInfo",
                       {{"recordId", recordIdOrEmpty(recordId)}, {"direction", direction}, {"time", time}},
                       PXMNetPOST, nullptr, std::move(completion));
}

PXMLiveStreamNetwork::Task PXMLiveStreamNetwork::fetchLiveIndexInfoWithModelClass(const ModelClass& modelClass,
                                                                                  Completion completion) {
    return liveRequest("/live/indexInfo", LiveJson::object(), PXMNetGET, modelClass, std::move(completion));
}

PXMLiveStreamNetwork::Task PXMLiveStreamNetwork::finishWatchLivingMission(Completion completion) {
    // The mission name is fixed, so the call needs nothing from the room.
    return liveRequest("/mission/finishViewMission", {{"missionName", "WATCH_LIVE"}}, PXMNetPOST, nullptr,
                       std::move(completion));
}

PXMLiveStreamNetwork::Task PXMLiveStreamNetwork::liveIncreaseCount(Completion completion) {
    // A GET without parameters; the room shows the number it answers as the base viewer count.
    return liveRequest("/live/increaseCount", LiveJson::object(), PXMNetGET, nullptr, std::move(completion));
}
