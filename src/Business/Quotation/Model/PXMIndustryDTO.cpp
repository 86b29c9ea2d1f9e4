/*
 * Binds the JSON keys of an industry to its members.
 */
#include "Business/Quotation/Model/PXMIndustryDTO.h"

void PXMIndustryDTO::describeFields(Fields& fields) {
    fields("industryCode", industryCode);
    fields("industryName", industryName);
}
