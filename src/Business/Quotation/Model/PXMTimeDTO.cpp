#include "Business/Quotation/Model/PXMTimeDTO.h"

void PXMTimeDTO::describeFields(Fields& fields) { fields("minute1Count", minute1Count); }

void PXMTimeDTO::modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) {
    const auto points = json.find("selectKlineCacheSubList");
    selectKlineCacheSubList = points == json.end() ? TimeModel::List() : TimeModel::ticksWithJSON(*points);
}
