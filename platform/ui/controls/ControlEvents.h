#pragma once

#include <cstdint>

namespace ui {

// What a control reports to its targets, combined as bits. Values as the
// phone platform numbers them.
enum class ControlEvents : uint32_t {
    none = 0,
    touchDown = 1u << 0,
    touchDownRepeat = 1u << 1,  // a second or later touch of a multi-tap
    touchDragInside = 1u << 2,
    touchDragOutside = 1u << 3,
    touchDragEnter = 1u << 4,
    touchDragExit = 1u << 5,
    touchUpInside = 1u << 6,
    touchUpOutside = 1u << 7,
    touchCancel = 1u << 8,
    valueChanged = 1u << 12,
    editingDidBegin = 1u << 16,
    editingChanged = 1u << 17,
    editingDidEnd = 1u << 18,
    editingDidEndOnExit = 1u << 19,
    allTouchEvents = 0x0000'0FFFu,
    allEditingEvents = 0x000F'0000u,
    allEvents = 0xFFFF'FFFFu,
};

constexpr ControlEvents operator|(ControlEvents a, ControlEvents b) {
    return static_cast<ControlEvents>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

constexpr ControlEvents operator&(ControlEvents a, ControlEvents b) {
    return static_cast<ControlEvents>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}

constexpr ControlEvents operator~(ControlEvents a) { return static_cast<ControlEvents>(~static_cast<uint32_t>(a)); }

// Whether the two sets share an event.
constexpr bool intersects(ControlEvents a, ControlEvents b) { return (a & b) != ControlEvents::none; }

}  // namespace ui
