#include "Business/Other/Message/DTO/PXMCorrespondenceListDTO.h"

void PXMCorrespondenceListDTO::describeFields(Fields& fields) {
    fields("idField", "id", idField);
    fields("title", title);
    fields("content", content);
    fields("link", link);
    fields("time", time);
}

void PXMCorrespondenceListDTO::modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) {
    // Older answers name the identifier "idField".
    if (json.contains("id")) return;
    const auto found = json.find("idField");
    if (found == json.end()) return;
    // Read by the same tolerant rules as "id" itself; "id" is present there.
    setWithJSON(nlohmann::ordered_json{{"id", *found}});
}
