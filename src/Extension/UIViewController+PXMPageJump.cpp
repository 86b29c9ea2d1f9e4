/*
 * Turns shortcuts into router addresses built from one scheme and host, so callers need not know
 * the target screens' classes. The web page and customer service go through the router; live chat
 * instead takes its channel from the run info's service list and hands it to the conversation
 * manager.
 */
#include "Extension/UIViewController+PXMPageJump.h"

#include "Business/User/Service/DTO/PXMServiceDTO.h"
#include "Extension/NSString+Base64.h"
#include "Info/PXMRunInfo.h"
#include "Util/LiveChat/PXMLiveConversationManager.h"
#include "Util/Router/PXMRouter.h"

namespace {

// Shared by the opening calls and the check, so that canOpenCustomService asks about the same path
// that is opened.
constexpr const char* kServicePath = "/app/service";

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

void gotoLiveChat() {
    auto& runInfo = PXMRunInfo::sharedManager();
    const auto channel = runInfo.serviceModelWithType(PXMServiceDTO::kTypeLiveChat);
    if (!channel) {
        // The channel is not looked up again after this request, so this call ends without a chat;
        // a later call finds one once the list holds it.
        runInfo.syncServiceList();
        return;
    }
    PXMLiveConversationManager::show(channel->info);
}
