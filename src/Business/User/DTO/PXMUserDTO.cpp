/*
 * Computes the account's flags from its stored fields and lists both kinds in describeFields.
 * Reading and writing share that one list, so the computed flags pass through local variables,
 * which a read can overwrite without touching the record.
 */
#include "Business/User/DTO/PXMUserDTO.h"

#include "core/RunLoop.h"

bool PXMUserDTO::master() const { return geniusInfo && geniusInfo->master; }

bool PXMUserDTO::autoFollowFlag() const { return geniusInfo && geniusInfo->autoFollowFlag; }

bool PXMUserDTO::u_demoSwitch() const { return demoSwitch.value_or(true); }

bool PXMUserDTO::u_trail() const {
    // The clock counts milliseconds and trialEndTime seconds: 1700000000500 becomes 1700000000.5,
    // so a trial ending at 1700000000 is over. A trial ending at this very moment is over too.
    const double nowSeconds = double(core::RunLoop::main().clock().wallMs()) / 1000.0;
    return trial && trialEndTime - nowSeconds > 0;
}

void PXMUserDTO::describeFields(Fields& fields) {
    fields("userId", "id", userId);
    fields("nickname", nickname);
    fields("mobile", mobile);
    fields("email", email);
    fields("profilePhoto", profilePhoto);
    fields("regionCode", regionCode);
    fields("regionDesc", regionDesc);
    fields("name", name);
    fields("documentNo", documentNo);
    fields("documentType", documentType);
    fields("demoSwitch", demoSwitch);
    fields("geniusInfo", geniusInfo);
    fields("vip", vip);
    fields("trial", trial);
    fields("trialEndTime", trialEndTime);

    // Written with their computed values; what reading puts here is dropped.
    bool masterValue = master();
    bool autoFollowFlagValue = autoFollowFlag();
    bool demoSwitchValue = u_demoSwitch();
    bool trailValue = u_trail();
    fields("master", masterValue);
    fields("autoFollowFlag", autoFollowFlagValue);
    fields("u_demoSwitch", demoSwitchValue);
    fields("u_trail", trailValue);
}
