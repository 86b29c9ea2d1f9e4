#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "Business/Other/Live/DTO/PXMLiveStreamRewardProgressListDTO.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What one user has earned from watching one live record: the milestones in
// ascending order of minutes (two for watching, the last for the quiz), the
// watched time in milliseconds, the quiz's reward on offer (none: the record
// has no quiz) and the quiz reward already earned (none until answered).
struct PXMLiveStreamRewardProgressDTO : PXMBaseDTO {
    static constexpr const char* kStatusUnReceive = "UN_RECEIVE";
    static constexpr const char* kStatusCanReceive = "CAN_RECEIVE";
    static constexpr const char* kStatusReceived = "RECEIVED";

    std::vector<PXMLiveStreamRewardProgressListDTO> rewardList;
    int64_t totalWatchTime = 0;
    std::optional<std::string> answerRewardCashback;
    int64_t trueAnswerCount = 0;
    std::optional<std::string> questionReward;

    // Whole seconds watched, always derived from totalWatchTime.
    int64_t u_totalWatchTime() const { return totalWatchTime / 1000; }
    // Whether the record offers a quiz.
    bool hasQuiz() const { return questionReward && !questionReward->empty(); }
    // Whether the user has answered the quiz.
    bool hasQuizResult() const { return answerRewardCashback && !answerRewardCashback->empty(); }
    // Minutes still to watch before the last milestone; none without one.
    std::optional<int64_t> minutesBeforeQuiz() const;

    void describeFields(Fields& fields) override;
};
