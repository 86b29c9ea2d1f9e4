#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "Business/Other/Live/DTO/PXMLiveStreamAnswerOptionDTO.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One question of a live record's quiz. The server sends the correct option
// (answer) and its explanation (analyze) only once the user has submitted;
// userAnswer is the option the user chose, from the server once answered or
// from the quiz page while answering.
struct PXMLiveStreamAnswerDTO : PXMBaseDTO {
    std::optional<std::string> analyze;
    std::optional<std::string> answer;
    std::optional<std::string> questionName;
    std::optional<std::string> userAnswer;
    int64_t id = 0;
    int64_t liveRecordId = 0;
    int64_t sort = 0;
    std::vector<PXMLiveStreamAnswerOptionDTO> options;

    bool isAnswered() const { return userAnswer && !userAnswer->empty(); }
    // The numbered question: "2.What moves gold?".
    std::string titleText() const;

    void describeFields(Fields& fields) override;
};
