/*
 * Supplies the sheet's title as two lines and its body as three confirmation points, one to a
 * line, joining the localized texts anew at each call, so no wording is stored here.
 */
#include "Business/User/Setting/VW/PXMWriteOffReviewSTVW.h"

#include "Extension/NSString+Format.h"
#include "Info/BundleEx.h"

std::string PXMWriteOffReviewSTVW::titleText() const {
    return BundleEx::localized("Setting_Write_Off") + "\n" + BundleEx::localized("Recharge_History_StatusReview");
}

// The fourth point of the confirmation is not repeated here.
std::string PXMWriteOffReviewSTVW::contentText() const {
    return stringWithFormat("%@\n%@\n%@", {BundleEx::localized("Setting_Write_Off_Confirm_Tip1"),
                                           BundleEx::localized("Setting_Write_Off_Confirm_Tip2"),
                                           BundleEx::localized("Setting_Write_Off_Confirm_Tip3")});
}
