// The calendar's filter categories: an answer's data mapped to the filter
// record, its two sections and the codes that marks in them post.
#include "Business/Community/Calendar/DTO/PXMEconomicCalendarFilterDataDTO.h"
#include "FuzzCheck.h"
#include "FuzzJson.h"
#include "FuzzSetup.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

size_t calendarFilterObjectsIn(const nlohmann::ordered_json& data, const char* key) {
    const auto list = data.find(key);
    if (list == data.end() || !list->is_array()) return 0;
    size_t objects = 0;
    for (const auto& element : *list) objects += element.is_object() ? 1 : 0;
    return objects;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto expected = expectedJson<nlohmann::ordered_json>(text);
    const auto filter = PXMBaseDTO::modelWithJSONString<PXMEconomicCalendarFilterDataDTO>(text);
    FUZZ_CHECK(filter.has_value() == (expected && expected->is_object()));
    if (!filter) return 0;
    // Two sections, each an unmarked "all" entry without a code followed by
    // one entry per object of its list.
    FUZZ_CHECK(filter->u_sectionDatas.size() == 2);
    const char* keys[] = {"countryCategoryDTOList", "levelCategoryDTOList"};
    for (size_t index = 0; index < 2; ++index) {
        auto& section = *filter->u_sectionDatas[index];
        FUZZ_CHECK(section.datas.size() == 1 + calendarFilterObjectsIn(*expected, keys[index]));
        FUZZ_CHECK(section.datas.front()->u_isAll && !section.datas.front()->categoryCode);
        FUZZ_CHECK(section.joinedSelectedCodes().empty());
        // Marking every specific entry posts codes exactly when one of them
        // has a code, and marking "all" afterwards leaves it alone and posts
        // nothing.
        bool anyCode = false;
        for (size_t entry = 1; entry < section.datas.size(); ++entry) {
            section.toggleEntryAt(entry);
            anyCode = anyCode || !section.datas[entry]->categoryCode.value_or("").empty();
        }
        FUZZ_CHECK(section.joinedSelectedCodes().empty() == !anyCode);
        section.toggleEntryAt(0);
        FUZZ_CHECK(section.datas.front()->u_selected);
        FUZZ_CHECK(section.joinedSelectedCodes().empty());
    }
    return 0;
}
