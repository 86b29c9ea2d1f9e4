#include "Business/Other/Live/DTO/PXMLiveStreamRewardProgressDTO.h"

std::optional<int64_t> PXMLiveStreamRewardProgressDTO::minutesBeforeQuiz() const {
    if (rewardList.empty()) return std::nullopt;
    return rewardList.back().time - u_totalWatchTime() / 60;
}

void PXMLiveStreamRewardProgressDTO::describeFields(Fields& fields) {
    fields("rewardList", rewardList);
    fields("totalWatchTime", totalWatchTime);
    fields("answerRewardCashback", answerRewardCashback);
    fields("trueAnswerCount", trueAnswerCount);
    fields("questionReward", questionReward);
}
