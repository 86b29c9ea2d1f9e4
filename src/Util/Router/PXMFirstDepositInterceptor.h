#pragma once

#include "Util/Router/PXMRouterOpenInterceptor.h"

class PXMResponseResult;
namespace ui {
class ViewController;
}  // namespace ui

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// The deposit route's last word: it never lets the route on. It asks the
// server for the user's deposit offer, with the loading indicator on the
// host screen, and picks the next screen from the answer: the offer screen
// when the user can deposit into a live account already (an e-mail in the
// opening information and the live-account agreements accepted, on this
// device or shown by a live account approved or under review), the
// live-account opening when not, and the deposit channel list when the
// offer cannot be had. The host is held weakly while the request is under
// way; when it has gone, nothing opens. Screens go onto the host's
// navigation stack.
class PXMFirstDepositInterceptor : public PXMRouterInterceptor {
public:
    // The user default, joined with the user's id, set once the user has
    // accepted the live-account opening agreements.
    static constexpr const char* kAcceptProtocolsKey = "kAcceptProtocolsKey";

    enum class NextScreen { offer, liveAccountOpening, channelList };

    // The next screen for the offer answer's code, the e-mail of the opening
    // information and whether the agreements were accepted.
    static NextScreen nextScreenFor(int64_t responseCode, const std::optional<std::string>& openInfoEmail,
                                    bool protocolsAccepted);

    bool checkHasValidAccessBeforeOpenWithURL(const std::optional<core::Url>& url, const PXMRouterItem& item) override;

private:
    // Runs then once the user record, the opening information and a live
    // account are held, loading whichever is missing first (each once; a
    // failed load decides without it).
    static void whenReadyToChoose(std::function<void()> then);
    // The screen the offer answer leads to, on the host's stack; nothing
    // once the host has gone.
    static void openNextScreen(const std::weak_ptr<ui::ViewController>& weakHost, const PXMResponseResult& result);
};
