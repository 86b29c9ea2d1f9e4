#pragma once

#include "Business/Base/PXMNoticeSheetSTVW.h"

#include <string>

// The bottom sheet that tells a user whose deletion request waits for its
// review that nothing more can be done for now, with what the deletion means.
class PXMWriteOffReviewSTVW : public PXMNoticeSheetSTVW {
protected:
    std::string titleText() const override;
    std::string contentText() const override;
};
