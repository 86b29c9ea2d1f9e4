#include "Business/User/Bonus/DTO/PXMUserBonusDTO.h"

void PXMUserBonusDTO::describeFields(Fields& fields) { fields("bonus", bonus); }
