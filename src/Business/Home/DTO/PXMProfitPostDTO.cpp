/*
 * Turns a published trade into display texts and lists its fields by key. Both texts are built
 * anew on each call from the stored strings, so they follow the fields and the current
 * localization.
 */
#include "Business/Home/DTO/PXMProfitPostDTO.h"

#include "Extension/NSString+Extension.h"
#include "Extension/NSString+Format.h"
#include "Info/BundleEx.h"
#include "Util/Quotation/PXMMarketUtil.h"

std::string PXMProfitPostDTO::u_profitText() const { return addSymbol(PXMMarketUtil::currencyString(profit)); }

std::string PXMProfitPostDTO::u_dealText() const {
    // The arguments fill the slots by position: side, symbol, volume, unit. The spaces belong to
    // the pattern, so a missing symbol still leaves both of its spaces between side and volume.
    return stringWithFormat("%@ %@ %@ %@", {BundleEx::localized(isBuy() ? "Deal_Buy" : "Deal_Sell"), symbol.value_or(""),
                                            volume.value_or(""), BundleEx::localized("Transcation_Message_Lots")});
}

void PXMProfitPostDTO::describeFields(Fields& fields) {
    fields("nickname", nickname);
    fields("profilePhoto", profilePhoto);
    fields("symbol", symbol);
    fields("openDirection", openDirection);
    fields("volume", volume);
    fields("openPrice", openPrice);
    fields("closePrice", closePrice);
    fields("closeTime", closeTime);
    fields("profit", profit);
}
