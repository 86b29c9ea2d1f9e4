/*
 * Lists an answer option's two members under their own names.
 */
#include "Business/Other/Live/DTO/PXMLiveStreamAnswerOptionDTO.h"

void PXMLiveStreamAnswerOptionDTO::describeFields(Fields& fields) {
    fields("content", content);
    fields("option", option);
}
