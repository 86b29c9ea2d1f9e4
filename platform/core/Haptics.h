#pragma once

#include <mutex>
#include <vector>

namespace core {

enum class ImpactStyle { Light, Medium, Heavy, Soft, Rigid };
enum class NotificationFeedback { Success, Warning, Error };

// One feedback that was asked for. style is meaningful for an impact,
// notification for a notification feedback.
struct HapticFeedback {
    enum class Kind { Impact, Selection, Notification };
    Kind kind;
    ImpactStyle style = ImpactStyle::Medium;
    NotificationFeedback notification = NotificationFeedback::Success;

    bool operator==(const HapticFeedback&) const = default;
};

// Stand-in for the vibration motor: this machine has none, so every feedback
// asked for is recorded, in order, for tests and diagnostics to read. The
// support level is what the device reports (2 or more: impacts can be felt);
// a test sets it to see how the application behaves on weaker hardware.
class Haptics {
public:
    static Haptics& shared();

    void impactOccurred(ImpactStyle style);
    void selectionChanged();
    void notificationOccurred(NotificationFeedback type);

    int feedbackSupportLevel() const;
    void setFeedbackSupportLevel(int level);

    std::vector<HapticFeedback> recorded() const;
    // Forgets the recorded feedback and restores the default support level.
    void reset();

private:
    static constexpr int kDefaultSupportLevel = 2;
    void record(HapticFeedback feedback);

    mutable std::mutex mutex_;
    std::vector<HapticFeedback> recorded_;
    int supportLevel_ = kDefaultSupportLevel;
};

}  // namespace core
