/*
 * Decodes both key sets into private fields, then folds them into one code and one name.
 */
#include "Business/Community/Calendar/DTO/PXMEconomicCalendarFilterDTO.h"

void PXMEconomicCalendarFilterDTO::describeFields(Fields& fields) {
    fields("countryCategoryCode", countryCategoryCode_);
    fields("levelCategoryCode", levelCategoryCode_);
    fields("countryCategoryName", countryCategoryName_);
    fields("levelCategoryName", levelCategoryName_);
}

void PXMEconomicCalendarFilterDTO::didFinishDecoding() {
    // Code and name are chosen separately, and a country text that is present but empty still wins
    // over the level text.
    categoryCode = countryCategoryCode_ ? countryCategoryCode_ : levelCategoryCode_;
    categoryName = countryCategoryName_ ? countryCategoryName_ : levelCategoryName_;
}
