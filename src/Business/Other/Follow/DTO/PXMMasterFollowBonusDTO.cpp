#include "Business/Other/Follow/DTO/PXMMasterFollowBonusDTO.h"

#include "Extension/NSString+Decimal.h"

namespace {

// -1, 0 or 1 as one is below, equal to or above two.
int bonusOrder(const Decimal& one, const Decimal& two) {
    const Decimal difference = one.subtract(two);
    if (difference.isZero()) return 0;
    return difference.isNegative() ? -1 : 1;
}

}  // namespace

void PXMMasterFollowBonusDTO::describeFields(Fields& fields) {
    fields("startVolume", startVolume);
    fields("endVolume", endVolume);
    fields("reward", reward);
}

std::vector<PXMMasterFollowBonusDTO> PXMMasterFollowBonusDTO::tiersWithJSON(const nlohmann::ordered_json& json) {
    return modelArrayWithJSON<PXMMasterFollowBonusDTO>(json);
}

Decimal PXMMasterFollowBonusDTO::rewardForLots(const std::vector<PXMMasterFollowBonusDTO>& tiers,
                                               const std::string& lots) {
    const Decimal amount = decimalOrZero(lots);
    // No lots earn nothing, whatever the lowest tier starts at.
    if (bonusOrder(amount, Decimal()) <= 0) return Decimal();
    Decimal highestEnd;
    Decimal highestReward;
    for (const PXMMasterFollowBonusDTO& tier : tiers) {
        const Decimal end = decimalOrZero(tier.endVolume);
        if (bonusOrder(end, highestEnd) > 0) {
            highestEnd = end;
            highestReward = decimalOrZero(tier.reward);
        }
        if (bonusOrder(decimalOrZero(tier.startVolume), amount) <= 0 && bonusOrder(amount, end) < 0) {
            return decimalOrZero(tier.reward);
        }
    }
    return !tiers.empty() && bonusOrder(amount, highestEnd) >= 0 ? highestReward : Decimal();
}
