#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace sdk {

// Told when the customer-chat service receives a message for the user.
class LiveChatDelegate {
public:
    virtual ~LiveChatDelegate() = default;
    virtual void receivedWithMessage(const std::string& message) = 0;
};

// The live customer-chat service: the broker's account number (licence), a
// delegate for incoming messages (held weakly), who the customer is, the
// chat group and the variables the agent sees, the chat window, and how
// many of the agent's messages the customer has not read.
class LiveChat {
public:
    virtual ~LiveChat() = default;

    // The service in use; a LiveChatStandIn unless another was installed.
    static LiveChat& shared();
    static void install(std::shared_ptr<LiveChat> service);

    virtual void setLicense(const std::string& license) = 0;
    virtual void setDelegate(const std::shared_ptr<LiveChatDelegate>& delegate) = 0;

    virtual void setCustomerName(const std::string& name) = 0;
    virtual void setCustomerEmail(const std::string& email) = 0;
    virtual void setGroup(const std::string& group) = 0;
    virtual void setCustomVariable(const std::string& key, const std::string& value) = 0;
    virtual void presentChat(bool animated, std::function<void()> completion = {}) = 0;
    // Whether presentChat shows the customer a chat at all.
    virtual bool canPresentChat() const = 0;
    virtual int64_t unreadMessagesCount() const = 0;
};

// Stands in where no chat service can be installed: records its calls in
// the CallLog and hands a message a test scripts to the delegate. With a chat
// page (the broker's web chat, or a test broker's), presenting the chat opens
// that page, its "group" query item the chat group; without one it presents
// nothing and says so in canPresentChat.
class LiveChatStandIn : public LiveChat {
public:
    // Opens a chat page for the customer (the app's in-app browser).
    using PageOpener = std::function<void(const std::string& page)>;

    // A fresh stand-in, installed as the shared service.
    static std::shared_ptr<LiveChatStandIn> install();
    // A fresh stand-in with the chat page, installed as the shared service.
    // The customer opens it from the app as one of its own pages: only an
    // https page, or one on this machine, is taken; any other leaves the
    // stand-in without a page.
    static std::shared_ptr<LiveChatStandIn> installChatPage(const std::string& page, PageOpener opener);
    static bool isUsableChatPage(const std::string& page);

    void setLicense(const std::string& license) override;
    void setDelegate(const std::shared_ptr<LiveChatDelegate>& delegate) override;
    void setCustomerName(const std::string& name) override;
    void setCustomerEmail(const std::string& email) override;
    void setGroup(const std::string& group) override;
    void setCustomVariable(const std::string& key, const std::string& value) override;
    // Records the call, opens the chat page when there is one and runs the
    // completion at once.
    void presentChat(bool animated, std::function<void()> completion = {}) override;
    bool canPresentChat() const override { return !chatPage_.empty(); }
    int64_t unreadMessagesCount() const override { return unreadMessagesCount_; }

    const std::string& license() const { return license_; }
    const std::string& customerName() const { return customerName_; }
    const std::string& customerEmail() const { return customerEmail_; }
    const std::string& group() const { return group_; }
    // The variables set so far; a key set again keeps the last value.
    const std::map<std::string, std::string>& customVariables() const { return customVariables_; }
    int presentations() const { return presentations_; }
    void setUnreadMessagesCount(int64_t count) { unreadMessagesCount_ = count; }
    // As if the service received a message; false when no delegate is there.
    bool receiveMessage(const std::string& message);

private:
    std::string chatPage_;
    PageOpener pageOpener_;
    std::string license_;
    std::weak_ptr<LiveChatDelegate> delegate_;
    std::string customerName_;
    std::string customerEmail_;
    std::string group_;
    std::map<std::string, std::string> customVariables_;
    int presentations_ = 0;
    int64_t unreadMessagesCount_ = 0;
};

}  // namespace sdk
