#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace kit {

// What the person decided about the microphone.
enum class RecordPermission { undetermined, denied, granted };

// Stand-in for the audio session's record permission: there is no system
// prompt here, so a request waits until a test (or the host) answers it as
// the person would. As on the phone, the answer arrives on a thread of the
// system's, not on the main thread.
class AudioSession {
public:
    using PermissionBlock = std::function<void(bool granted)>;

    static AudioSession& shared();

    RecordPermission recordPermission() const;
    void setRecordPermission(RecordPermission permission);

    // Asks the person; the block runs once they answer.
    void requestRecordPermission(PermissionBlock response);
    // How many requests wait for an answer.
    std::size_t pendingRequestCount() const;
    // The person answers: the permission is settled and every waiting block
    // runs with the answer on another thread; returns once they have run.
    void answerPendingRequests(bool granted);

    // Undecided again, with no waiting request.
    void reset();

private:
    AudioSession() = default;

    mutable std::mutex mutex_;
    RecordPermission permission_ = RecordPermission::undetermined;
    std::vector<PermissionBlock> pending_;
};

}  // namespace kit
