#include "Business/Quotation/DTO/PXMMarketWarningDTO.h"

#include "Business/Quotation/Manager/PXMMarketWarningManager.h"
#include "Info/BundleEx.h"

std::shared_ptr<PXMMarketWarningDTO> PXMMarketWarningDTO::newWarningDefaultModel() {
    auto model = std::make_shared<PXMMarketWarningDTO>();
    model->alarmType = PXMMarketWarningManager::keyStringWithRemindType(PXMMarketWarningRemindTypeOnlyOnce);
    model->direction = PXMMarketWarningManager::keyStringWithDirectionType(PXMMarketWarningDirectionTypeSell);
    model->compareOperator = PXMMarketWarningManager::keyStringWithCompareType(PXMMarketWarningCompareTypeGE);
    return model;
}

uint64_t PXMMarketWarningDTO::u_direction() const { return PXMMarketWarningManager::directionTypeWithKeyString(direction); }

uint64_t PXMMarketWarningDTO::u_compareOperator() const {
    return PXMMarketWarningManager::compareTypeWithKeyString(compareOperator);
}

uint64_t PXMMarketWarningDTO::u_alarmType() const { return PXMMarketWarningManager::remindTypeWithKeyString(alarmType); }

std::string PXMMarketWarningDTO::u_description() const {
    const bool bid = u_direction() == PXMMarketWarningDirectionTypeSell;
    const bool above = u_compareOperator() == PXMMarketWarningCompareTypeGE;
    const char* key = bid ? (above ? "Deal_Warning_All_Bid_Increase" : "Deal_Warning_All_Bid_Decrease")
                          : (above ? "Deal_Warning_All_Ask_Increase" : "Deal_Warning_All_Ask_Decrease");
    return BundleEx::localized(key) + " " + price.value_or("");
}

std::string PXMMarketWarningDTO::u_remindDescription() const {
    switch (u_alarmType()) {
    case PXMMarketWarningRemindTypeDayOnce:
        return BundleEx::localized("Deal_Warning_Frequency_Per_Day");
    case PXMMarketWarningRemindTypeEveryOnce:
        return BundleEx::localized("Deal_Warning_Frequency_Every_Time");
    default:
        return BundleEx::localized("Deal_Warning_Frequency_Once");
    }
}

void PXMMarketWarningDTO::describeFields(Fields& fields) {
    fields("id", id);
    fields("symbolCode", symbolCode);
    fields("direction", direction);
    fields("compareOperator", compareOperator);
    fields("price", price);
    fields("alarmType", alarmType);
    fields("switchFlag", switchFlag);
}
