#pragma once

#include "Business/Trade/VW/Close/PXMReceiveLossProtectionAT.h"

// The loss-protection claim alert of the coupon ticket's family: the same
// alert, texts, sizes and steps as the closed deal's.
class ORVELReceiveLossProtectionAlert : public PXMReceiveLossProtectionAT {
public:
    static std::shared_ptr<ORVELReceiveLossProtectionAlert> viewWithAmount(const std::string& amount,
                                                                           ReceiveBlock receiveBlock) {
        return make<ORVELReceiveLossProtectionAlert>(amount, std::move(receiveBlock));
    }
};
