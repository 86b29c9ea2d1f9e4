/*
 * Keeps the requested ids in a list guarded by one mutex; played returns a copy, which a later
 * reset leaves unchanged.
 */
#include "core/SystemSound.h"

namespace core {

SystemSound& SystemSound::shared() {
    static SystemSound sound;
    return sound;
}

void SystemSound::play(uint32_t soundId) {
    std::lock_guard lock(mutex_);
    played_.push_back(soundId);
}

std::vector<uint32_t> SystemSound::played() const {
    std::lock_guard lock(mutex_);
    return played_;
}

void SystemSound::reset() {
    std::lock_guard lock(mutex_);
    played_.clear();
}

}  // namespace core
