#pragma once

#include "Request/PXMBaseNetwork.h"

#include <memory>
#include <set>
#include <string>

struct PXMCouponsDTO;
namespace ui {
class ViewController;
}

// What a coupon's button does, the same from a list row and from the
// detail: open the coupon's action address, or claim it.
class PXMCouponsActions {
public:
    PXMCouponsActions() = delete;

    // Opens the coupon's action address through the router from
    // fromController (none: the current screen). When the address switched
    // the app to another tab, popStack (the screen the coupon was shown on)
    // goes back to the root of its navigation stack. Nothing for an empty address.
    static void openAction(const PXMCouponsDTO& coupon, const std::shared_ptr<ui::ViewController>& fromController,
                           const std::shared_ptr<ui::ViewController>& popStack);

    // Sends "/redpackage/get" for the coupon unless one is already out for
    // it: one claim per coupon at a time, however often its buttons are
    // tapped, on any screen. False, sending nothing, for a coupon without id
    // or one being claimed. completion runs once the answer is in.
    static bool claim(const std::string& redPackageId, PXMBaseNetwork::Completion completion);
    static bool isClaiming(const std::string& redPackageId);

private:
    static std::set<std::string>& claimsOut();
};
