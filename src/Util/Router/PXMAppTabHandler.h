#pragma once

#include "Util/Router/PXMRouterOpenInterceptor.h"

#include <optional>
#include <string>

// "/app/main": selects a tab of the root by the link's "tab" ("quotation",
// "trade", "mine", "home", "community"; anything else is Markets). A screen
// presented over the root is closed first, without animation; selecting the
// tab already shown takes its stack back to its root; where no root tab
// screen is left, a new one becomes the window's root. Afterwards, on the
// main queue, "type" "share" selects the shares category when the Markets
// tab's root is the current screen.
class PXMAppTabHandler : public PXMRouterHandler {
public:
    void customePageOpenHandleWithURL(const std::optional<core::Url>& url, const PXMRouterItem& item) override;

    // The root's item tag for a "tab" value.
    static int tagForTab(const std::optional<std::string>& tab);
};
