#pragma once

#include "Business/User/Setting/VC/PXMPasswordChangeFormVC.h"

#include <cstdint>
#include <optional>
#include <string>

// The login password's change ("/app/setpwd"): the new password must have
// the settings' length and the general password rule, the confirmation must
// match it exactly; the old one is the server's to check. An accepted change
// ends the session on this device and leaves the user on sign-in, over the
// first screen of the stack.
class PXMEditPasswordVC : public PXMPasswordChangeFormVC {
public:
    // The checks in their order, for the settings' length bounds.
    static std::optional<Warning> checkPasswords(const std::string& fresh, const std::string& confirmation,
                                                 int64_t minLength, int64_t maxLength);

    PXMEditPasswordVC();

protected:
    std::optional<Warning> firstFailedCheck(const std::string& origin, const std::string& fresh,
                                            const std::string& confirmation) const override;
    void sendChange(const std::string& origin, const std::string& fresh, Completion completion) override;
    void changeDidSucceed() override;
};
