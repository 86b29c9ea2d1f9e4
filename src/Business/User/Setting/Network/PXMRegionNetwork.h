#pragma once

#include "Request/PXMBaseNetwork.h"

#include <optional>
#include <string>

// The requests about the user's region.
class PXMRegionNetwork : public PXMBaseNetwork {
public:
    // The region the server holds for the user.
    static Task getUserRegionWithModelClass(const ModelClass& modelClass, Completion completion);
    // The regions the user may choose.
    static Task getAvaiableRegionListWithModelClass(const ModelClass& modelClass, Completion completion);
    // Moves the user to the region of the code (an empty text for none).
    static Task updateRegion(const std::optional<std::string>& code, const ModelClass& modelClass,
                             Completion completion);
    // Whether the broker is licensed in the region of the code; the data is
    // a boolean. Without a code the request carries no parameters.
    static Task getIsInLicenseRegion(const std::optional<std::string>& code, Completion completion);
};
