#include "Business/Other/Follow/DTO/PXMMasterFocusListDTO.h"

void PXMMasterFocusListDTO::describeFields(Fields& fields) {
    fields("masterId", masterId);
    fields("master", master);
    fields("nickname", nickname);
    fields("profilePhoto", profilePhoto);
    fields("profitPercent", profitPercent);
    fields("followFlag", followFlag);
}

void PXMMasterFocusListDTO::modelCustomTransformFromDictionary(const nlohmann::ordered_json&) { followFlag = true; }
