#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "Business/Other/Follow/DTO/PXMMyMasterDTO.h"

#include <optional>
#include <string>

// The signed-in user's account as the server describes it: identity, contact
// data, region, identity document, copy-trading state and VIP tier. The
// session holds the one current record; screens only read it.
//
// Its JSON text form (the cached copy, what trusted web pages get) holds the
// stored fields under their own names, except userId under "id", and also
// the derived values with what they compute to. Derived values found when
// reading are skipped: they are always computed from the stored fields.
struct PXMUserDTO : PXMBaseDTO {
    std::optional<std::string> userId;  // JSON "id"; part of every per-user key
    std::optional<std::string> nickname;
    // The bound phone as the server sends it; empty or absent when none is bound.
    std::optional<std::string> mobile;
    // The bound e-mail address; empty or absent when none is bound.
    std::optional<std::string> email;
    std::optional<std::string> profilePhoto;  // address of the avatar image
    std::optional<std::string> regionCode;
    std::optional<std::string> regionDesc;  // display name of the region
    // From the identity verification.
    std::optional<std::string> name;
    std::optional<std::string> documentNo;
    std::optional<std::string> documentType;
    // Whether demo-account offers may be shown; absent means they may.
    std::optional<bool> demoSwitch;
    // The copy-trading state; none until a refresh brings it.
    std::optional<PXMMyMasterDTO> geniusInfo;
    bool vip = false;
    bool trial = false;         // the VIP tier is a trial
    double trialEndTime = 0;    // end of the trial, seconds since 1970

    // geniusInfo's flags; false without geniusInfo.
    bool master() const;
    bool autoFollowFlag() const;
    // False only when demoSwitch is present and false.
    bool u_demoSwitch() const;
    // A trial whose end is still ahead of the run loop's wall clock.
    bool u_trail() const;

    void describeFields(Fields& fields) override;
};
