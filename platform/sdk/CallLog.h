#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace sdk {

// One sequence of every call the outside-service stand-ins received, in the
// order they came, so that a test can check the order across services
// ("LiveChat.setLicense", then "PushMessaging.configure", ...). Entries name
// the call and, where it helps, plain arguments; never secrets or tokens.
// The stand-ins run in the client too, where every analytics event lands
// here for the life of the process: only the last kCapacity calls are kept.
// Main thread only.
class CallLog {
public:
    using Observer = std::function<void(const std::string& call)>;

    static constexpr std::size_t kCapacity = 512;

    static CallLog& shared();

    void record(std::string call);
    // The kept calls, oldest first.
    const std::vector<std::string>& calls() const { return calls_; }
    // Whether the call was recorded, by exact text.
    bool contains(const std::string& call) const;
    void clear();
    // Told of each call as it is recorded (nothing to stop).
    void setObserver(Observer observer) { observer_ = std::move(observer); }

private:
    std::vector<std::string> calls_;
    Observer observer_;
};

}  // namespace sdk
