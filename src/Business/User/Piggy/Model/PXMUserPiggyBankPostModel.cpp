/*
 * Fills the localized tip with two texts, name first and amount second; an amount of "25" becomes
 * "$25".
 */
#include "Business/User/Piggy/Model/PXMUserPiggyBankPostModel.h"

#include "Extension/NSString+Format.h"
#include "Info/BundleEx.h"

std::string PXMUserPiggyBankPostModel::u_title() const {
    return stringWithFormat(BundleEx::localized("Success_Withdraw_Tip"),
                            {nickname.value_or("User Unknown"), amount ? "$" + *amount : "$0"});
}
