#include "Business/Other/Test/PXMDeveloperSignIn.h"

#include "AppDelegate.h"
#include "Business/User/Login/PXMSignInAnswer.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "Request/PXMResponseResult.h"
#include "core/Log.h"

#include <cstdlib>
#include <utility>
#include <vector>

namespace {

constexpr const char* kDeveloperSignInLogTag = "developer";

// What waits for the sign-in on its way; nothing while none is.
std::optional<std::vector<std::function<void()>>>& developerSignInWaiting() {
    static std::optional<std::vector<std::function<void()>>> waiting;
    return waiting;
}

void developerSignInAnswered() {
    auto waiting = std::move(developerSignInWaiting());
    developerSignInWaiting().reset();
    if (!waiting) return;
    for (const auto& then : *waiting) then();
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
    developerSignInWaiting().emplace();
    PXMUserNetwork::loginWithMobile(account->mobile, account->email, account->password, PXMUserNetwork::ModelClass(),
                                    [](const PXMResponseResult& result) {
                                        if (!signInWithAnswer(result)) {
                                            core::Log::warning(kDeveloperSignInLogTag,
                                                               "the developer sign-in failed: " +
                                                                   result.responseMessage().value_or(""));
                                        }
                                        developerSignInAnswered();
                                    });
}

void PXMDeveloperSignIn::installOn(AppDelegate& appDelegate) {
    appDelegate.setSessionStartHook(signInFromEnvironment);
}

void PXMDeveloperSignIn::afterSignIn(std::function<void()> then) {
    if (auto& waiting = developerSignInWaiting()) {
        waiting->push_back(std::move(then));
        return;
    }
    then();
}
