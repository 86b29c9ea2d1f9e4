#include "sdk/LiveChat.h"

#include "sdk/CallLog.h"

#include "core/Url.h"

#include <utility>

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

std::shared_ptr<LiveChatStandIn> LiveChatStandIn::installChatPage(const std::string& page, PageOpener opener) {
    auto standIn = install();
    // Page and opener are stored together or not at all, so canPresentChat(), which looks only at
    // the page, also implies an opener.
    if (isUsableChatPage(page) && opener) {
        standIn->chatPage_ = page;
        standIn->pageOpener_ = std::move(opener);
    }
    return standIn;
}

// Requires a parsable address with a non-empty host. Plain http passes only for a loopback host;
// any scheme other than http and https is refused.
bool LiveChatStandIn::isUsableChatPage(const std::string& page) {
    const auto url = core::Url::parse(page);
    if (!url || !url->host() || url->host()->empty()) return false;
    if (url->scheme() == "https") return true;
    return url->scheme() == "http" && core::Url::isLoopbackHost(*url->host());
}

void LiveChatStandIn::setLicense(const std::string& license) {
    license_ = license;
    CallLog::shared().record("LiveChat.setLicense");
}

void LiveChatStandIn::setDelegate(const std::shared_ptr<LiveChatDelegate>& delegate) {
    // Held weakly, so the caller must keep the delegate alive for messages to arrive.
    delegate_ = delegate;
    CallLog::shared().record("LiveChat.setDelegate");
}

// Values stay out of the call log: they are the customer's own details.
void LiveChatStandIn::setCustomerName(const std::string& name) {
    customerName_ = name;
    CallLog::shared().record("LiveChat.setCustomerName");
}

void LiveChatStandIn::setCustomerEmail(const std::string& email) {
    customerEmail_ = email;
    CallLog::shared().record("LiveChat.setCustomerEmail");
}

void LiveChatStandIn::setGroup(const std::string& group) {
    group_ = group;
    CallLog::shared().record("LiveChat.setGroup " + group);
}

void LiveChatStandIn::setCustomVariable(const std::string& key, const std::string& value) {
    customVariables_[key] = value;
    // Only the key is logged; the value stays in customVariables_.
    CallLog::shared().record("LiveChat.setCustomVariable " + key);
}

void LiveChatStandIn::presentChat(bool animated, std::function<void()> completion) {
    ++presentations_;
    CallLog::shared().record(std::string("LiveChat.presentChat") + (animated ? " animated" : ""));
    if (pageOpener_) {
        // Used without a check because a page is stored only after isUsableChatPage() has parsed
        // the same text.
        auto page = core::Url::parse(chatPage_);
        auto items = page->queryItems();
        // Added after the query items the page already has; chatPage_ itself is unchanged, so
        // repeated presentations do not pile up groups.
        items.push_back({"group", group_});
        page->setQueryItems(items);
        pageOpener_(page->string().value_or(chatPage_));
    }
    if (completion) completion();
}

bool LiveChatStandIn::receiveMessage(const std::string& message) {
    // The locked pointer keeps the delegate alive until its callback returns, even if its owner
    // lets go meanwhile.
    const auto delegate = delegate_.lock();
    if (!delegate) return false;
    delegate->receivedWithMessage(message);
    return true;
}

}  // namespace sdk
