#pragma once

#include <memory>
#include <string>

namespace sdk {

// Told when the customer-chat service receives a message for the user.
class LiveChatDelegate {
public:
    virtual ~LiveChatDelegate() = default;
    virtual void receivedWithMessage(const std::string& message) = 0;
};

// The live customer-chat service: the broker's account number (licence) and
// a delegate for incoming messages. The delegate is held weakly.
class LiveChat {
public:
    virtual ~LiveChat() = default;

    // The service in use; a LiveChatStandIn unless another was installed.
    static LiveChat& shared();
    static void install(std::shared_ptr<LiveChat> service);

    virtual void setLicense(const std::string& license) = 0;
    virtual void setDelegate(const std::shared_ptr<LiveChatDelegate>& delegate) = 0;
};

// Reaches nothing: records its calls in the CallLog and hands a message a
// test scripts to the delegate.
class LiveChatStandIn : public LiveChat {
public:
    // A fresh stand-in, installed as the shared service.
    static std::shared_ptr<LiveChatStandIn> install();

    void setLicense(const std::string& license) override;
    void setDelegate(const std::shared_ptr<LiveChatDelegate>& delegate) override;

    const std::string& license() const { return license_; }
    // As if the service received a message; false when no delegate is there.
    bool receiveMessage(const std::string& message);

private:
    std::string license_;
    std::weak_ptr<LiveChatDelegate> delegate_;
};

}  // namespace sdk
