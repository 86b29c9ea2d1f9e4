/*
 * Pairs the notice's five text fields with keys of the same names.
 */
#include "Business/Home/DTO/PXMMainpageNoticeDTO.h"

void PXMMainpageNoticeDTO::describeFields(Fields& fields) {
    fields("id", id);
    fields("title", title);
    fields("content", content);
    fields("link", link);
    fields("time", time);
}
