/*
 * Turns the server's funding texts into numeric codes and localised labels. One static row table
 * feeds both the status-to-code map and the status-to-label map, so the two know the same
 * statuses. Channel and open types are matched by plain comparisons, and the channel label goes
 * through the channel code first. Nothing changes after the static tables are built.
 */
#include "Business/Other/Quel/Manager/PXMTopUpHelper.h"

#include "Business/Quotation/Manager/PXMSymbolManager.h"
#include "Extension/NSString+Format.h"
#include "Info/BundleEx.h"

#include <utility>
#include <vector>

namespace {

struct StatusRow {
    const char* status;
    int64_t code;
    const char* displayKey;
};

// Keeps label keys rather than translated text, because the rows are built once and a stored text
// would stay in the first language used. Each status must be unique: emplace in the maps drops a
// later duplicate.
const std::vector<StatusRow>& statusRows() {
    static const std::vector<StatusRow> rows = {
        {"ORDER", PXMTopUpHelper::kStatusOrder, "Record_Status_NO_TRANSFER"},
        {"WAIT", PXMTopUpHelper::kStatusWait, "Record_Status_USER_TRANSFER"},
        {"VERIFY_PASS", PXMTopUpHelper::kStatusVerifyPass, "Record_Status_VERIFY_PASS"},
        {"SUCCESS", PXMTopUpHelper::kStatusSuccess, "Record_Status_SUCCESS"},
        {"TIMEOUT", PXMTopUpHelper::kStatusTimeout, "Record_Status_TIMEOUT"},
        {"FAIL", PXMTopUpHelper::kStatusFail, "Record_Status_VERIFY_REJECT"},
        {"CANCEL", PXMTopUpHelper::kStatusCancel, "Record_Status_USER_CANCEL"},
        {"REFUNDED", PXMTopUpHelper::kStatusRefunded, "Record_Status_REFUNDED"},
        {"PROCESSING", PXMTopUpHelper::kStatusProcessing, "WithDraw_Step_Dealing"},
    };
    return rows;
}

constexpr const char* kMissingLimits = "--";


bool isEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

}  // namespace

const std::map<std::string, int64_t>& PXMTopUpHelper::rechargeHeaderOrderStatus() {
    static const std::map<std::string, int64_t> table = [] {
        std::map<std::string, int64_t> built;
        for (const auto& row : statusRows()) built.emplace(row.status, row.code);
        return built;
    }();
    return table;
}

// "WAIT" gives 2, "wait" gives 0 and "" gives 1, so missing and unrecognised statuses stay apart.
int64_t PXMTopUpHelper::quelOrderStatusWithStatuString(const std::optional<std::string>& status) {
    if (isEmpty(status)) return kStatusOrder;
    const auto& table = rechargeHeaderOrderStatus();
    const auto found = table.find(*status);
    return found == table.end() ? kStatusUnknown : found->second;
}

std::map<std::string, std::string> PXMTopUpHelper::orderStatusLocalizedDic() {
    std::map<std::string, std::string> table;
    for (const auto& row : statusRows()) table.emplace(row.status, BundleEx::localized(row.displayKey));
    return table;
}

// Builds the whole label map for one lookup; the found text is copied out before that local map
// goes away.
std::optional<std::string> PXMTopUpHelper::localizedOrderStatusString(const std::optional<std::string>& status) {
    if (isEmpty(status)) return std::string();
    const auto table = orderStatusLocalizedDic();
    const auto found = table.find(*status);
    if (found == table.end()) return std::nullopt;
    return found->second;
}

// The inner title is localised first and then filled into the outer one.
std::string PXMTopUpHelper::depositAmountWithFeeTitle() {
    return stringWithFormat(BundleEx::localized("Deposit_TopUpAmount_WithFee"), {BundleEx::localized("Deposit_TopUpAmount")});
}

std::string PXMTopUpHelper::limitRangeText(const std::optional<std::string>& minimum,
                                           const std::optional<std::string>& maximum) {
    const std::string label = BundleEx::localized("WithDraw_Limit");
    // One missing bound hides both: "10" with no maximum shows the label and "--", not a half-open
    // range.
    if (isEmpty(minimum) || isEmpty(maximum)) return label + " " + kMissingLimits;
    return label + " $" + *minimum + PXMSymbolManager::dashes() + "$" + *maximum;
}


// An absent optional equals none of these texts, so it falls through to unknown without a separate
// check.
int64_t PXMTopUpHelper::channelTypeWithChannel(const std::optional<std::string>& type) {
    if (type == "CREDITCARD") return kChannelCreditCard;
    if (type == "REMITTANCE") return kChannelRemittance;
    // Both coins share one code, and so one label in localizedChannelStringWithChannelType.
    if (type == "USDT" || type == "USDC") return kChannelCrypto;
    return kChannelUnknown;
}

int64_t PXMTopUpHelper::channelOpenTypeWithOpenTyp(const std::optional<std::string>& openType) {
    if (openType == "CREDITCARD") return kOpenCreditCard;
    if (openType == "REMITTANCE") return kOpenRemittance;
    if (openType == "USDT") return kOpenCrypto;
    if (openType == "H5") return kOpenH5;
    if (openType == "H5_EXTERNAL") return kOpenH5External;
    return kOpenUnknown;
}

std::string PXMTopUpHelper::localizedChannelStringWithChannelType(const std::optional<std::string>& type) {
    switch (channelTypeWithChannel(type)) {
        case kChannelCreditCard: return BundleEx::localized("Channel_CreditCard");
        case kChannelRemittance: return BundleEx::localized("Channel_Remit");
        case kChannelCrypto: return BundleEx::localized("Channel_USDT");
        default: return {};
    }
}
