#pragma once

#include "Business/Base/PXMNoticeSheetSTVW.h"

#include <string>

// The bottom sheet that tells the user the live-account application (or the
// identity documents) is being reviewed and nothing more can be done for now.
// The confirm button (or a tap on the dimmed background) closes it and then
// runs the opener's dismissal block. Making it has the trading-account
// service reload the opening information and then the account list, whose
// delegates hear the outcome.
class PXMOpenLiveReviewSTVW : public PXMNoticeSheetSTVW {
public:
    void setupViews() override;

protected:
    std::string titleText() const override;
    std::string contentText() const override;
};
