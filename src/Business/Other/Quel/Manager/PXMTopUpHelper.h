#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

// The funding codes every funding screen shares: the status of a funding
// order, the kind of a deposit channel and the road its payment takes. The
// server sends each as a text; comparisons are exact and case-sensitive.
// Class operations only, no state; main thread.
class PXMTopUpHelper {
public:
    // PXMFundingOrderStatus: deposit, remittance, crypto and withdrawal
    // orders all use these codes.
    static constexpr int64_t kStatusUnknown = 0;
    static constexpr int64_t kStatusOrder = 1;
    static constexpr int64_t kStatusWait = 2;
    static constexpr int64_t kStatusVerifyPass = 3;
    static constexpr int64_t kStatusSuccess = 4;
    static constexpr int64_t kStatusTimeout = 5;
    static constexpr int64_t kStatusFail = 6;
    static constexpr int64_t kStatusCancel = 7;
    static constexpr int64_t kStatusRefunded = 8;
    static constexpr int64_t kStatusProcessing = 9;

    // PXMDepositChannelType.
    static constexpr int64_t kChannelUnknown = 0;
    static constexpr int64_t kChannelCreditCard = 1;
    static constexpr int64_t kChannelRemittance = 2;
    static constexpr int64_t kChannelCrypto = 3;

    // PXMDepositOpenType: which road the amount screen's Next takes.
    static constexpr int64_t kOpenUnknown = 0;
    static constexpr int64_t kOpenCreditCard = 1;
    static constexpr int64_t kOpenRemittance = 2;
    static constexpr int64_t kOpenCrypto = 3;
    static constexpr int64_t kOpenH5 = 4;
    static constexpr int64_t kOpenH5External = 5;

    PXMTopUpHelper() = delete;

    // An absent or empty status is a placed order (1); a text outside the
    // table is unknown (0).
    static int64_t quelOrderStatusWithStatuString(const std::optional<std::string>& status);
    static const std::map<std::string, int64_t>& rechargeHeaderOrderStatus();
    // The status's display text: "" for an absent or empty status, nothing
    // for one outside the table. Looked up at each call, so it follows the
    // app language.
    static std::optional<std::string> localizedOrderStatusString(const std::optional<std::string>& status);
    static std::map<std::string, std::string> orderStatusLocalizedDic();

    // A channel's limits as its rows show them, "Limit $10-$5000"; when the
    // server left a bound out (absent or empty) the range shows "--", never a
    // bare "$".
    static std::string limitRangeText(const std::optional<std::string>& minimum,
                                      const std::optional<std::string>& maximum);

    // The title of a row whose figure is the deposit amount with its fee
    // added: the deposit amount's title, said to include the fee.
    static std::string depositAmountWithFeeTitle();

    static int64_t channelTypeWithChannel(const std::optional<std::string>& type);
    static int64_t channelOpenTypeWithOpenTyp(const std::optional<std::string>& openType);
    // The channel kind's localised name; "" for an unknown kind.
    static std::string localizedChannelStringWithChannelType(const std::optional<std::string>& type);
};
