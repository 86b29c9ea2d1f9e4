#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

namespace core {

// Stand-in for the platform's short system sounds: nothing is played on this
// machine; every sound asked for is recorded by its id, in order.
class SystemSound {
public:
    // The id that asks for a vibration instead of a sound.
    static constexpr uint32_t kVibrate = 4095;

    static SystemSound& shared();

    void play(uint32_t soundId);

    std::vector<uint32_t> played() const;
    void reset();

private:
    mutable std::mutex mutex_;
    std::vector<uint32_t> played_;
};

}  // namespace core
