#include "sdk/LiveChat.h"

#include "sdk/CallLog.h"

namespace sdk {

namespace {

std::shared_ptr<LiveChat>& installedLiveChat() {
    static std::shared_ptr<LiveChat> service;
    return service;
}

}  // namespace

LiveChat& LiveChat::shared() {
    if (!installedLiveChat()) installedLiveChat() = std::make_shared<LiveChatStandIn>();
    return *installedLiveChat();
}

void LiveChat::install(std::shared_ptr<LiveChat> service) { installedLiveChat() = std::move(service); }

std::shared_ptr<LiveChatStandIn> LiveChatStandIn::install() {
    auto standIn = std::make_shared<LiveChatStandIn>();
    LiveChat::install(standIn);
    return standIn;
}

void LiveChatStandIn::setLicense(const std::string& license) {
    license_ = license;
    CallLog::shared().record("LiveChat.setLicense");
}

void LiveChatStandIn::setDelegate(const std::shared_ptr<LiveChatDelegate>& delegate) {
    delegate_ = delegate;
    CallLog::shared().record("LiveChat.setDelegate");
}

bool LiveChatStandIn::receiveMessage(const std::string& message) {
    const auto delegate = delegate_.lock();
    if (!delegate) return false;
    delegate->receivedWithMessage(message);
    return true;
}

}  // namespace sdk
