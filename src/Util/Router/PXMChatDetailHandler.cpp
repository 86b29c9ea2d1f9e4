/*
 * Ignores the link and its item and only calls the shared live-chat shortcut.
 */
#include "Util/Router/PXMChatDetailHandler.h"

#include "Extension/UIViewController+PXMPageJump.h"

void PXMChatDetailHandler::customePageOpenHandleWithURL(const std::optional<core::Url>&, const PXMRouterItem&) {
    gotoLiveChat();
}
