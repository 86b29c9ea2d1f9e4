#include "Extension/UIViewController+PXMPageJump.h"

#include "Business/User/Service/DTO/PXMServiceDTO.h"
#include "Extension/NSString+Base64.h"
#include "Info/BundleEx.h"
#include "Info/PXMRunInfo.h"
#include "Info/PXMServiceSettings.h"
#include "Util/CommonKit.h"
#include "Util/LiveChat/PXMLiveConversationManager.h"
#include "Util/Router/PXMRouter.h"

namespace {

constexpr const char* kServicePath = "/app/service";
constexpr const char* kServiceTitleKey = "Setting_Service_Title";

}  // namespace

void gotoWebViewController(const std::shared_ptr<ui::ViewController>& screen, const std::optional<std::string>& url,
                           const std::optional<std::string>& title) {
    PXMRouter::openURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, PXMRouter::kBrowserPath),
                             screen,
                             PXMRouter::Parms{{"url", url ? zt_stringByURLEncode(*url) : ""},
                                              {"title", title ? zt_stringByURLEncode(*title) : ""}});
}

void gotoDefaultCustomServiceController() {
    PXMRouter::openURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, kServicePath));
}

bool canOpenCustomService() {
    return PXMRouter::canOpenURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, kServicePath));
}

void gotoDefaultCustomServiceControllerThenHiddenGroup() {
    PXMRouter::openURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, kServicePath) +
                             "?hiddenGroup=YES");
}

void gotoCustomServiceOrItsWebPage() {
    if (canOpenCustomService()) {
        gotoDefaultCustomServiceController();
        return;
    }
    const std::string& page = PXMServiceSettings::shared().customerServiceWebPage();
    if (page.empty()) return;
    gotoWebViewController(CommonKit::currentViewController(), page, BundleEx::localized(kServiceTitleKey));
}

bool canOpenCustomServiceOrItsWebPage() {
    return canOpenCustomService() || PXMRouter::canOpenURLString(PXMServiceSettings::shared().customerServiceWebPage());
}

void gotoLiveChat() {
    auto& runInfo = PXMRunInfo::sharedManager();
    const auto channel = runInfo.serviceModelWithType(PXMServiceDTO::kTypeLiveChat);
    if (!channel) {
        runInfo.syncServiceList();
        return;
    }
    PXMLiveConversationManager::show(channel->info);
}
