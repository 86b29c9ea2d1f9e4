// The live room's watch-reward progress and quiz questions.
#include "Business/Other/Live/DTO/PXMLiveStreamAnswerDTO.h"
#include "Business/Other/Live/DTO/PXMLiveStreamRewardProgressDTO.h"
#include "FuzzCheck.h"
#include "FuzzJson.h"
#include "FuzzRecord.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto body = expectedJson<nlohmann::ordered_json>(text).value_or(nullptr);
    const auto progress = PXMBaseDTO::modelWithJSONString<PXMLiveStreamRewardProgressDTO>(text);
    const auto question = PXMBaseDTO::modelWithJSONString<PXMLiveStreamAnswerDTO>(text);
    // A body makes a record exactly when it is a JSON object.
    FUZZ_CHECK(progress.has_value() == body.is_object());
    FUZZ_CHECK(question.has_value() == body.is_object());
    if (!body.is_object()) return 0;
    FUZZ_CHECK(roundTrips(*progress));
    FUZZ_CHECK(roundTrips(*question));
    // The seconds watched come from the milliseconds alone, whatever else
    // the body says, and the minutes left count from the last milestone.
    FUZZ_CHECK(progress->u_totalWatchTime() == progress->totalWatchTime / 1000);
    const auto left = progress->minutesBeforeQuiz();
    FUZZ_CHECK(left.has_value() == !progress->rewardList.empty());
    if (left && progress->totalWatchTime >= 0 && progress->rewardList.back().time >= 0) {
        FUZZ_CHECK(*left == progress->rewardList.back().time - progress->totalWatchTime / 60000);
    }
    // One option record for each object of "options", nothing for others.
    std::size_t objects = 0;
    if (body.contains("options") && body["options"].is_array()) {
        for (const auto& option : body["options"]) objects += option.is_object() ? 1 : 0;
    }
    FUZZ_CHECK(question->options.size() == objects);
    FUZZ_CHECK(question->titleText().starts_with(std::to_string(question->sort) + "."));
    FUZZ_CHECK(question->isAnswered() == (question->userAnswer && !question->userAnswer->empty()));
    return 0;
}
