/*
 * Builds the filter sheet's sections from the two raw lists as soon as decoding ends. Both go
 * through filterSectionOf, which puts the "all" entry in front and then decodes the elements one
 * by one.
 */
#include "Business/Community/Calendar/DTO/PXMEconomicCalendarFilterDataDTO.h"

#include "Info/BundleEx.h"

namespace {

std::shared_ptr<PXMEconomicCalendarFilterDataSectionDTO> filterSectionOf(const char* titleKey,
                                                                          const nlohmann::ordered_json& list) {
    auto section = std::make_shared<PXMEconomicCalendarFilterDataSectionDTO>();
    section->sectionTitle = BundleEx::localized(titleKey);
    auto all = std::make_shared<PXMEconomicCalendarFilterDTO>();
    // This entry gets no code, and joinedSelectedCodes passes over it by this flag.
    all->u_isAll = true;
    all->categoryName = BundleEx::localized("Home_Genius_Filter_All");
    section->datas.push_back(all);
    // Even without a usable list the section exists with its "all" entry, so the section count
    // stays at two.
    if (!list.is_array()) return section;
    for (const auto& element : list) {
        auto entry = PXMBaseDTO::modelWithJSON<PXMEconomicCalendarFilterDTO>(element);
        if (entry) section->datas.push_back(std::make_shared<PXMEconomicCalendarFilterDTO>(std::move(*entry)));
    }
    return section;
}

}  // namespace

void PXMEconomicCalendarFilterDataDTO::describeFields(Fields& fields) {
    fields("countryCategoryDTOList", countryCategoryDTOList);
    fields("levelCategoryDTOList", levelCategoryDTOList);
}

void PXMEconomicCalendarFilterDataDTO::didFinishDecoding() {
    // The order must match kCountrySection and kLevelSection. The sections are replaced whole, so
    // marks made on earlier entries do not carry over.
    u_sectionDatas = {filterSectionOf("Open_Real_Country", countryCategoryDTOList),
                      filterSectionOf("Calendar_Level", levelCategoryDTOList)};
}
