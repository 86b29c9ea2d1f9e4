/*
 * Maps a quiz question's members to keys of the same names and builds its numbered title.
 */
#include "Business/Other/Live/DTO/PXMLiveStreamAnswerDTO.h"

// Without a question name the title ends at the dot, as "2.".
std::string PXMLiveStreamAnswerDTO::titleText() const { return std::to_string(sort) + "." + questionName.value_or(""); }

void PXMLiveStreamAnswerDTO::describeFields(Fields& fields) {
    fields("analyze", analyze);
    fields("answer", answer);
    fields("questionName", questionName);
    fields("userAnswer", userAnswer);
    fields("id", id);
    fields("liveRecordId", liveRecordId);
    fields("sort", sort);
    fields("options", options);
}
