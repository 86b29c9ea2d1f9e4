#include "Util/Router/PXMLoginInterceptor.h"

#include "Business/User/Manager/PXMUserManager.h"
#include "Util/Router/PXMRouter.h"

bool PXMLoginInterceptor::checkHasValidAccessBeforeOpenWithURL(const std::optional<core::Url>&, const PXMRouterItem&) {
    if (PXMUserManager::sharedManager().isLogin()) return true;
    PXMRouter::openURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, PXMRouter::kLoginPath));
    return false;
}
