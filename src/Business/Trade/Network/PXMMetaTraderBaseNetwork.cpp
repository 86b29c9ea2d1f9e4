/*
 * Passes trade parameters through the inherited method that adds the account.
 */
#include "Business/Trade/Network/PXMMetaTraderBaseNetwork.h"

nlohmann::ordered_json PXMMetaTraderBaseNetwork::mt_parms(const nlohmann::ordered_json& parms) {
    return assembleAccountWithParms(parms);
}
