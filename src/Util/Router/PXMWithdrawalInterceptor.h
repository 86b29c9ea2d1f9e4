#pragma once

#include "Util/Router/PXMRouterOpenInterceptor.h"

#include <memory>
#include <string>
#include <vector>

class PXMResponseResult;
struct PXMCashOutChannelDTO;
namespace ui {
class ViewController;
}

// Never lets its route on: it asks the server for the withdrawal channels,
// with the loading indicator on the host screen, and pushes the next screen
// from the answer on the host's navigation stack: the channel list for two
// or more channels this app can serve, the amount screen for exactly one,
// nothing for none or an answer that is no list. A failed request opens
// nothing and says so on the host. The host is held weakly while the
// request is under way.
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
    // The screen that choice opens, with its channels; choice.next is not none.
    static std::shared_ptr<ui::ViewController> screenForChoice(const Choice& choice);
    // What a failed channel request says: the server's refusal in its own
    // words, the network error for no answer or a refusal without words.
    static std::string failureText(const PXMResponseResult& result);

    bool checkHasValidAccessBeforeOpenWithURL(const std::optional<core::Url>& url, const PXMRouterItem& item) override;
};
