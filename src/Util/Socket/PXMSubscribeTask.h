#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace net {
class StompSubscription;
}

// One topic of a PXMWebSocket and how many callers hold it: the topic is
// only unsubscribed when the last of them lets go.
class PXMSubscribeTask {
public:
    // Takes the subscription's id as the task's id; one caller holds it.
    PXMSubscribeTask(std::string topic, std::shared_ptr<net::StompSubscription> stompSubTask);

    const std::string& topic() const { return topic_; }
    const std::string& taskIdentifer() const { return taskIdentifer_; }
    const std::shared_ptr<net::StompSubscription>& stompSubTask() const { return stompSubTask_; }
    int64_t count() const { return count_; }

    void reference() { ++count_; }
    void cancleReference() { --count_; }

private:
    std::string topic_;
    std::string taskIdentifer_;
    std::shared_ptr<net::StompSubscription> stompSubTask_;
    int64_t count_ = 1;
};
