#pragma once

#include "Business/Other/Account/Card/PXMMetaTraderDemoACTCDVW.h"

#include <cstdint>
#include <optional>
#include <string>

struct PXMMetaTraderAccountModel;

// The demo card with a pill on the right of the picture saying how long the
// demo account has left (days from ten down to two, then hours from 24 down
// to one) or that it has expired. The pill follows the current account; a
// tap on it, once the demo account has expired, offers to reopen it (when
// the broker allows) or to open a live account.
class PXMMetaTraderDemoAccountExpiredCard : public PXMMetaTraderDemoACTCDVW {
public:
    using PXMMetaTraderDemoACTCDVW::PXMMetaTraderDemoACTCDVW;

    // The pill's text for the account; none keeps the text it has (ten days or more).
    static std::optional<std::string> expiryText(const std::optional<PXMMetaTraderAccountModel>& account);

    const std::shared_ptr<PXMLabel>& expiredLabel() const { return expiredLabel_; }
    // The pill's tap.
    void p_expiredAction();

    // PXMMetaTraderACTManagerProtocol overrides:
    void onMTAccountManagerCurrentAccountChanged() override;

protected:
    void onInitView() override;

private:
    std::shared_ptr<PXMLabel> expiredLabel_;
};
