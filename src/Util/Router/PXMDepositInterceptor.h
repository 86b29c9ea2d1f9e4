#pragma once

#include "Util/Router/PXMRouterOpenInterceptor.h"

#include <memory>

namespace ui {
class ViewController;
}

// Lets a route on only once the user has made a first deposit, as the
// welcome-bonus record says; otherwise an alert offers the deposit.
//
// Without a record (none loaded yet, or dropped at a change of user) the
// gate does not guess: it fetches the record with the loading indicator on
// the host screen and then decides, opening the route again itself when the
// deposit is done, so a user who has deposited is never turned away. When
// the fetch brings no record the network error is shown instead of the alert.
class PXMDepositInterceptor : public PXMRouterInterceptor {
public:
    static constexpr const char* kDepositPath = "/account/recharge";

    bool checkHasValidAccessBeforeOpenWithURL(const std::optional<core::Url>& url, const PXMRouterItem& item) override;

private:
    static void p_showFirstDepositAlert();
    // host: the screen the route began on, or none once it has gone.
    static void p_decideOnFetchedRecord(const std::optional<core::Url>& url,
                                        const std::shared_ptr<ui::ViewController>& host);
};
