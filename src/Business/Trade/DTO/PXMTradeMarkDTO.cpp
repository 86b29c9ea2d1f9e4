/*
 * Builds a mark record from its JSON through the shared model mapper, with keys named in
 * describeFields.
 */
#include "Business/Trade/DTO/PXMTradeMarkDTO.h"

std::optional<PXMTradeMarkDTO> PXMTradeMarkDTO::fromMark(const nlohmann::ordered_json& mark) {
    return modelWithJSON<PXMTradeMarkDTO>(mark);
}

void PXMTradeMarkDTO::describeFields(Fields& fields) {
    fields("markType", markType);
    fields("markTitle", markTitle);
    fields("markContent", markContent);
}
