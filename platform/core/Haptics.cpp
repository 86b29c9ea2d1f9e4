/*
 * Appends each requested feedback to a list in memory. The support level is only stored and
 * reported: recording does not consult it, so feedback is kept even at level 0. One mutex guards
 * both, and readers get copies.
 */
#include "core/Haptics.h"

namespace core {

Haptics& Haptics::shared() {
    static Haptics haptics;
    return haptics;
}

void Haptics::impactOccurred(ImpactStyle style) {
    record({HapticFeedback::Kind::Impact, style});
}

void Haptics::selectionChanged() { record({HapticFeedback::Kind::Selection}); }

void Haptics::notificationOccurred(NotificationFeedback type) {
    // Medium only fills the place before type; it matches the field's default, so comparing with a
    // notification that leaves style alone still succeeds.
    record({HapticFeedback::Kind::Notification, ImpactStyle::Medium, type});
}

int Haptics::feedbackSupportLevel() const {
    std::lock_guard lock(mutex_);
    return supportLevel_;
}

void Haptics::setFeedbackSupportLevel(int level) {
    std::lock_guard lock(mutex_);
    supportLevel_ = level;
}

std::vector<HapticFeedback> Haptics::recorded() const {
    std::lock_guard lock(mutex_);
    return recorded_;
}

void Haptics::reset() {
    std::lock_guard lock(mutex_);
    recorded_.clear();
    supportLevel_ = kDefaultSupportLevel;
}

void Haptics::record(HapticFeedback feedback) {
    std::lock_guard lock(mutex_);
    recorded_.push_back(feedback);
}

}  // namespace core
