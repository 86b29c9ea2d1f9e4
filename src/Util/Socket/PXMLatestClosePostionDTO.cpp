/*
 * Names the JSON keys that fill an order event's fields.
 */
#include "Util/Socket/PXMLatestClosePostionDTO.h"

void PXMLatestClosePostionDTO::describeFields(Fields& fields) {
    fields("type", type);
    fields("title", title);
    fields("content", content);
    fields("link", link);
}
