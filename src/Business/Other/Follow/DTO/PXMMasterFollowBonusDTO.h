#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "Util/Decimal.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// One tier of the cashback a copied order earns: lots from startVolume
// (included) up to endVolume (excluded) earn reward dollars. The broker sets
// the tiers in its front configuration. Bounds and rewards are decimal texts;
// one that is missing or no number counts as 0.
struct PXMMasterFollowBonusDTO : PXMBaseDTO {
    std::string startVolume;
    std::string endVolume;
    std::string reward;

    // The tiers of a configuration entry, in its order; none unless it is an array.
    static std::vector<PXMMasterFollowBonusDTO> tiersWithJSON(const nlohmann::ordered_json& json);
    // The cashback of lots: the reward of the first tier, in configuration
    // order, that holds them; lots at or above every tier earn the reward of
    // the tier that ends highest (the first of equal ends); lots below the
    // tiers or in a gap between them earn 0.
    static Decimal rewardForLots(const std::vector<PXMMasterFollowBonusDTO>& tiers, const std::string& lots);

    void describeFields(Fields& fields) override;
};
