#pragma once

#include "Business/User/Setting/VC/PXMPasswordChangeFormVC.h"

#include <cstdint>
#include <optional>
#include <string>

// The live trading account's password change ("/app/mt5/setpwd"): the old
// password needs the settings' shortest length (its field takes at most 16
// characters), the new one the trading-password rule, the confirmation must
// match it exactly. An accepted change says so and goes back; the session
// and the account records stay as they are.
class PXMMetaTrader5PasswordChangeVC : public PXMPasswordChangeFormVC {
public:
    static constexpr int64_t kOldPasswordLimit = 16;
    static constexpr int64_t kTradingPasswordMin = 8;
    static constexpr int64_t kTradingPasswordMax = 16;
    static constexpr int kTradingPasswordClasses = 2;

    // 8 to 16 characters holding at least two of: a digit, a lower-case and
    // an upper-case Latin letter, ASCII punctuation other than the
    // backslash. Other characters are allowed and count for no class.
    static bool p_checkIsVaildPwdFormat(const std::string& password);
    // The checks in their order, for the settings' shortest password.
    static std::optional<Warning> checkPasswords(const std::string& origin, const std::string& fresh,
                                                 const std::string& confirmation, int64_t minLength);

    PXMMetaTrader5PasswordChangeVC();

protected:
    std::optional<Warning> firstFailedCheck(const std::string& origin, const std::string& fresh,
                                            const std::string& confirmation) const override;
    void sendChange(const std::string& origin, const std::string& fresh, Completion completion) override;
    void changeDidSucceed() override;
};
