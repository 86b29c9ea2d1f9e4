/*
 * Refuses a signed-out user's route and hands its link, if it has one, to the sign-in gate, which
 * takes over from there.
 */
#include "Util/Router/PXMLoginInterceptor.h"

#include "Business/User/Manager/PXMUserManager.h"
#include "Util/Router/PXMSignInGate.h"

bool PXMLoginInterceptor::checkHasValidAccessBeforeOpenWithURL(const std::optional<core::Url>& url,
                                                               const PXMRouterItem&) {
    if (PXMUserManager::sharedManager().isLogin()) return true;
    PXMSignInGate::openSignInResuming(url ? url->string() : std::nullopt);
    return false;
}
