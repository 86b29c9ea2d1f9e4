#include "Business/Other/Live/DTO/PXMLiveStreamRewardProgressDTO.h"

#include <cstdint>

std::optional<int64_t> PXMLiveStreamRewardProgressDTO::minutesBeforeQuiz() const {
    if (rewardList.empty()) return std::nullopt;
    // A server's figures far out of range give the nearest whole number,
    // never a wrapped one.
    int64_t left = 0;
    if (__builtin_sub_overflow(rewardList.back().time, u_totalWatchTime() / 60, &left)) {
        return rewardList.back().time < 0 ? INT64_MIN : INT64_MAX;
    }
    return left;
}

void PXMLiveStreamRewardProgressDTO::describeFields(Fields& fields) {
    fields("rewardList", rewardList);
    fields("totalWatchTime", totalWatchTime);
    fields("answerRewardCashback", answerRewardCashback);
    fields("trueAnswerCount", trueAnswerCount);
    fields("questionReward", questionReward);
}
