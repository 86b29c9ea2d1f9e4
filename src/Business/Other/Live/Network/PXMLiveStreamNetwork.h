#pragma once

#include "Request/PXMBaseNetwork.h"

#include <cstdint>
#include <optional>
#include <string>

// The live area's endpoints: rooms, broadcasts and playbacks, a record's
// detail, chat history and sending, gifts, likes, co-host requests, the
// quiz, watch reports and rewards. Each completion receives one
// PXMResponseResult on the main thread. Where a record id may be absent the
// empty text is sent in its place.
class PXMLiveStreamNetwork : public PXMBaseNetwork {
public:
    // What handleMicWithType does: the path it posts to.
    enum MicType : unsigned { kMicAccept = 1, kMicApply = 2, kMicCancel = 3, kMicEnd = 4, kMicReject = 5 };

    static Task getInMicUserWithRoomId(const std::string& roomId, const ModelClass& modelClass, Completion completion);
    static Task getWaitMicCountWithRoomId(const std::string& roomId, Completion completion);
    // Apply names the room, the others the co-host record. A type outside
    // 1 to 5 sends nothing, answers no task and never completes.
    static Task handleMicWithType(unsigned type, const std::string& micRecordIdOrRoomId, Completion completion);
    static Task getGiftListWithModelClass(const ModelClass& modelClass, Completion completion);
    static Task sendGiftWithRoomId(const std::string& roomId, int64_t giftCount, int64_t giftId, Completion completion);
    static Task getZegoTokenWithClass(const ModelClass& modelClass, Completion completion);
    static Task addPageviewsWithRecordId(int64_t recordId, Completion completion);
    static Task broadcastWithModelClass(const ModelClass& modelClass, Completion completion);
    static Task livingListWithModelClass(const ModelClass& modelClass, Completion completion);
    static Task subscribeWithId(int64_t columnId, bool flag, Completion completion);
    // "columnId" goes only when a column is given; an empty one is sent empty.
    static Task playbackListWithModelClass(const ModelClass& modelClass, int64_t pageNo, int64_t pageSize,
                                           const std::optional<std::string>& columnId, Completion completion);
    static Task recordDetailWithModelClass(const ModelClass& modelClass, int64_t recordId, Completion completion);
    static Task lastChatListWithModelClass(const ModelClass& modelClass, const std::string& roomId,
                                           const std::string& length, Completion completion);
    // "id" goes only for a non-empty message id.
    static Task hosterMessageList(const ModelClass& modelClass, const std::string& roomId, const std::string& length,
                                  const std::optional<std::string>& msgId, Completion completion);
    // "content" goes only when not empty; no type sends "TEXT".
    static Task sendChatMsgWithRoomId(const std::string& roomId, const std::optional<std::string>& content,
                                      const std::optional<std::string>& messageType, Completion completion);
    static Task getIsHoster(Completion completion);
    static Task getQuestionListWithModelClass(const ModelClass& modelClass, const std::optional<std::string>& recordId,
                                              Completion completion);
    static Task receiveWatchRewardWithRecordId(const std::optional<std::string>& recordId, const std::string& time,
                                               Completion completion);
    static Task repeatSupportWithRecordId(const std::optional<std::string>& recordId, int64_t count,
                                          Completion completion);
    static Task rewardProgressWithModelClass(const ModelClass& modelClass, const std::optional<std::string>& recordId,
                                             Completion completion);
    // The answers travel as JSON text.
    static Task submitAnswerWithAnswerList(const nlohmann::ordered_json& answerList,
                                           const std::optional<std::string>& recordId, Completion completion);
    static Task uploadLiveInfoWithDirection(const std::string& direction, const std::optional<std::string>& recordId,
                                            const std::string& time, Completion completion);
    static Task fetchLiveIndexInfoWithModelClass(const ModelClass& modelClass, Completion completion);
    static Task finishWatchLivingMission(Completion completion);
    static Task liveIncreaseCount(Completion completion);
};
