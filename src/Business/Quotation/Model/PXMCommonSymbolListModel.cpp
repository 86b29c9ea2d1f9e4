/*
 * Works out the leverage text and the share test of a listed symbol, and binds its JSON keys.
 */
#include "Business/Quotation/Model/PXMCommonSymbolListModel.h"

#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Account/PXMMetaTraderAccountModel.h"
#include "Extension/NSString+Decimal.h"

#include <cstdint>

namespace {

constexpr const char* kCategoryShare = "SHARE";
constexpr const char* kCategoryShareHK = "SHARE_HK";

}  // namespace

std::string PXMCommonSymbolListModel::u_leverage() const {
    const bool byGroup = leverageType == kLeverageTypeGroup;
    const bool byAccount = leverageType == kLeverageTypeAccount;
    // An empty text counts as missing here, so the result is "0" and not a blank.
    if (!byGroup && !byAccount) return leverage.value_or("").empty() ? "0" : *leverage;
    const auto account = PXMMetaTraderACTManager::shardManager().currentAccount();
    int64_t factor = 0;
    if (account) factor = byGroup ? account->groupLeverage : account->leverage;
    // The whole factor goes in as text so that the product stays decimal: a group leverage of 500
    // and a symbol leverage of "0.5" give "250".
    return calculateTwoPriceOperationWithType(PXMPriceOperationType::Multiply, std::to_string(factor), leverage)
        .value_or("0");
}

bool PXMCommonSymbolListModel::isStock() const {
    // An optional without a value equals no text, so a symbol without a category is not a share.
    return categoryCode == kCategoryShare || categoryCode == kCategoryShareHK;
}

void PXMCommonSymbolListModel::describeFields(Fields& fields) {
    fields("symbolCode", symbolCode);
    fields("categoryCode", categoryCode);
    fields("groupCode", groupCode);
    fields("tag", tag);
    fields("leverageType", leverageType);
    fields("leverage", leverage);
}
