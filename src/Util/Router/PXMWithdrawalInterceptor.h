#pragma once

#include "Util/Router/PXMRouterOpenInterceptor.h"

#include <memory>
#include <vector>

struct PXMCashOutChannelDTO;

// Never lets its route on: it asks the server for the withdrawal channels,
// with the loading indicator on the host screen, and picks the next screen
// from the answer: the channel list for two or more channels this app can
// serve, the amount screen for exactly one, nothing for none or a failed
// request. The host is held weakly while the request is under way.
//
// Neither withdrawal screen is in the app yet, so the choice is logged and
// nothing is pushed; the screens take the kept channels once they exist.
class PXMWithdrawalInterceptor : public PXMRouterInterceptor {
public:
    using Channels = std::vector<std::shared_ptr<const PXMCashOutChannelDTO>>;

    enum class NextScreen { none, channelList, amount };
    struct Choice {
        NextScreen next = NextScreen::none;
        Channels channels;  // the known channels, in answer order
    };

    // The next screen for the server's channels: unknown types are left out.
    static Choice choiceForChannels(const Channels& channels);

    bool checkHasValidAccessBeforeOpenWithURL(const std::optional<core::Url>& url, const PXMRouterItem& item) override;
};
