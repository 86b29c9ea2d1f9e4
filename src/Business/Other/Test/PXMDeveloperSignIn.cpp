#include "Business/Other/Test/PXMDeveloperSignIn.h"

#include "AppDelegate.h"
#include "Business/User/Login/PXMSignInAnswer.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "Request/PXMResponseResult.h"
#include "Util/Router/PXMRouter.h"
#include "core/Log.h"
#include "core/RunLoop.h"

#include <cstdlib>
#include <utility>

namespace {

constexpr const char* kDeveloperSignInLogTag = "developer";

// A link handed in while the developer sign-in travels waits for its answer,
// so that a route that needs the user (the live opening, the identity form)
// opens for the signed-in user.
struct HeldDeveloperLink {
    bool signingIn = false;
    std::optional<std::pair<std::string, bool>> link;
};

HeldDeveloperLink& heldDeveloperLink() {
    static HeldDeveloperLink held;
    return held;
}

bool openDeveloperLink(const std::string& url, bool fromPush) {
    if (heldDeveloperLink().signingIn) {
        heldDeveloperLink().link = std::make_pair(url, fromPush);
        return true;
    }
    return fromPush ? PXMRouter::openPushURLString(url) : PXMRouter::openURLString(url);
}

void releaseDeveloperLink() {
    HeldDeveloperLink& held = heldDeveloperLink();
    held.signingIn = false;
    if (!held.link) return;
    const auto link = std::move(*held.link);
    held.link.reset();
    core::dispatchMain([link] { openDeveloperLink(link.first, link.second); });
}

}  // namespace

std::optional<PXMDeveloperSignIn::Account> PXMDeveloperSignIn::accountFrom(const char* value) {
    if (!value) return std::nullopt;
    const std::string text(value);
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    const std::string name = text.substr(0, colon);
    Account account;
    (name.find('@') == std::string::npos ? account.mobile : account.email) = name;
    account.password = text.substr(colon + 1);
    return account;
}

void PXMDeveloperSignIn::signInFromEnvironment() {
    const auto account = accountFrom(std::getenv(kEnvironmentName));
    if (!account) return;
    if (PXMUserManager::sharedManager().isLogin()) {
        core::Log::info(kDeveloperSignInLogTag, "already signed in: the developer sign-in is not sent");
        return;
    }
    heldDeveloperLink().signingIn = true;
    PXMUserNetwork::loginWithMobile(account->mobile, account->email, account->password, PXMUserNetwork::ModelClass(),
                                    [](const PXMResponseResult& result) {
                                        if (!signInWithAnswer(result)) {
                                            core::Log::warning(kDeveloperSignInLogTag,
                                                               "the developer sign-in failed: " +
                                                                   result.responseMessage().value_or(""));
                                        }
                                        releaseDeveloperLink();
                                    });
}

void PXMDeveloperSignIn::installOn(AppDelegate& appDelegate) {
    appDelegate.setSessionStartHook(signInFromEnvironment);
    if (accountFrom(std::getenv(kEnvironmentName))) AppDelegate::setRouteOpener(openDeveloperLink);
}
