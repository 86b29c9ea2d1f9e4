#pragma once

#include <cstdint>

namespace ui {

// The states a control shows, combined as bits; normal is no bit at all.
// Values as the phone platform numbers them.
enum class ControlState : uint32_t {
    normal = 0,
    highlighted = 1u << 0,
    disabled = 1u << 1,
    selected = 1u << 2,
};

constexpr ControlState operator|(ControlState a, ControlState b) {
    return static_cast<ControlState>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

constexpr ControlState operator&(ControlState a, ControlState b) {
    return static_cast<ControlState>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}

// Whether every bit of part is set in state (normal is in every state).
constexpr bool hasState(ControlState state, ControlState part) { return (state & part) == part; }

}  // namespace ui
