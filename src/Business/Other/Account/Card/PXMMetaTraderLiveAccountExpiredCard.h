#pragma once

#include "Business/Other/Account/Card/PXMMetaTraderLiveACTCDVW.h"

#include <optional>
#include <string>

struct PXMMetaTraderAccountModel;

// The live card with a pill on the right of the picture: how many days the
// current account has left (at least one), or that it has expired. A tap on
// the pill says the same in an alert that offers a deposit. The pill is set
// once, from the current account when the card is built.
class PXMMetaTraderLiveAccountExpiredCard : public PXMMetaTraderLiveACTCDVW {
public:
    using PXMMetaTraderLiveACTCDVW::PXMMetaTraderLiveACTCDVW;

    // The pill's text and the alert's content for the account.
    struct Expiry {
        std::string pill;
        std::string alert;
    };
    static Expiry expiryOf(const std::optional<PXMMetaTraderAccountModel>& account);

    const std::shared_ptr<PXMLabel>& expiredLabel() const { return expiredLabel_; }

protected:
    void onInitView() override;

private:
    void p_expiredAction(const std::string& content);

    std::shared_ptr<PXMLabel> expiredLabel_;
};
