/*
 * Keeps one process-wide microphone permission and the blocks waiting for it, both guarded by one
 * mutex. A request queues its block before the prompt shows, and the prompt's answer comes back
 * through answerPendingRequests, which settles the permission and empties the queue.
 */
#include "ui/kit/AudioSession.h"

#include "ui/kit/RecordPermissionPrompt.h"

#include <thread>

namespace kit {

AudioSession& AudioSession::shared() {
    static AudioSession session;
    return session;
}

RecordPermission AudioSession::recordPermission() const {
    std::lock_guard lock(mutex_);
    return permission_;
}

void AudioSession::setRecordPermission(RecordPermission permission) {
    std::lock_guard lock(mutex_);
    permission_ = permission;
}

void AudioSession::requestRecordPermission(PermissionBlock response) {
    {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(response));
    }
    RecordPermissionPrompt::show([](bool granted) { AudioSession::shared().answerPendingRequests(granted); });
}

std::size_t AudioSession::pendingRequestCount() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

void AudioSession::answerPendingRequests(bool granted) {
    RecordPermissionPrompt::dismiss();
    std::vector<PermissionBlock> waiting;
    {
        std::lock_guard lock(mutex_);
        permission_ = granted ? RecordPermission::granted : RecordPermission::denied;
        // Taking the blocks out under the lock lets them run without it, so a block may read the
        // permission or make a new request without deadlock. Such a new request waits for the next
        // answer.
        waiting.swap(pending_);
    }
    std::thread system([&waiting, granted] {
        for (const auto& response : waiting) {
            if (response) response(granted);
        }
    });
    system.join();
}

void AudioSession::reset() {
    RecordPermissionPrompt::dismiss();
    std::lock_guard lock(mutex_);
    permission_ = RecordPermission::undetermined;
    pending_.clear();
}

}  // namespace kit
