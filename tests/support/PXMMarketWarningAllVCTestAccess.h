#pragma once

#include "Business/Quotation/VC/warning/PXMMarketWarningAllVC.h"

#include <utility>

// Gives all alerts a list as if the server had answered it.
class PXMMarketWarningAllVCTestAccess {
public:
    static void showGroups(PXMMarketWarningAllVC& screen, PXMMarketWarningAllVC::Groups groups) {
        screen.groups_ = std::move(groups);
        screen.reloadList();
        screen.p_handleActionView();
    }
};
