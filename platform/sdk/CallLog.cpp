/*
 * Keeps a bounded, process-wide list of call names and passes each new one to an optional
 * observer.
 */
#include "sdk/CallLog.h"

#include <algorithm>

namespace sdk {

CallLog& CallLog::shared() {
    static CallLog log;
    return log;
}

void CallLog::record(std::string call) {
    // Makes room before appending: at 512 entries it erases 512 - 512 + 1 = 1, so the push brings
    // the list back to 512.
    if (calls_.size() >= kCapacity) calls_.erase(calls_.begin(), calls_.begin() + (calls_.size() - kCapacity + 1));
    calls_.push_back(std::move(call));
    if (observer_) observer_(calls_.back());
}

bool CallLog::contains(const std::string& call) const {
    return std::find(calls_.begin(), calls_.end(), call) != calls_.end();
}

void CallLog::clear() { calls_.clear(); }

}  // namespace sdk
