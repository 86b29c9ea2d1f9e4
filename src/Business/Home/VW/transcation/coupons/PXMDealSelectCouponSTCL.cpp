/*
 * Formats an expiry time on a twelve-hour clock with its AM or PM.
 */
#include "Business/Home/VW/transcation/coupons/PXMDealSelectCouponSTCL.h"

#include "Util/PXMDateFormatter.h"

std::string PXMDealSelectCouponSTCL::plainExpiryText(double expireTime) {
    return PXMDateFormatter::stringFromTimeInteval(expireTime, "hh:mm a, dd MMM yyyy", false);
}
