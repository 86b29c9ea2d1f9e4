#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace kit {

// What the person decided about the microphone.
enum class RecordPermission { undetermined, denied, granted };

// Stand-in for the audio session's record permission. A request the person
// has not decided puts up the system's prompt (RecordPermissionPrompt) over
// the key window, and waits until the person taps an answer there, or a test
// answers as the person would. As on the phone, the answer arrives on a
// thread of the system's, not on the main thread.
class AudioSession {
public:
    using PermissionBlock = std::function<void(bool granted)>;

    static AudioSession& shared();

    RecordPermission recordPermission() const;
    void setRecordPermission(RecordPermission permission);

    // Asks the person (the prompt shows, on the main thread); the block runs once they answer.
    void requestRecordPermission(PermissionBlock response);
    // How many requests wait for an answer.
    std::size_t pendingRequestCount() const;
    // The person answers: the prompt goes, the permission is settled and every
    // waiting block runs with the answer on another thread; returns once they have run.
    void answerPendingRequests(bool granted);

    // Undecided again, with no waiting request and no prompt.
    void reset();

private:
    AudioSession() = default;

    mutable std::mutex mutex_;
    RecordPermission permission_ = RecordPermission::undetermined;
    std::vector<PermissionBlock> pending_;
};

}  // namespace kit
