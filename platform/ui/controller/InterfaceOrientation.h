#pragma once

#include <cstdint>

namespace ui {

// Which way up the interface stands. Landscape left has the top of the
// content along the phone's left edge, as the platform counts it.
enum class InterfaceOrientation { portrait, portraitUpsideDown, landscapeLeft, landscapeRight };

// Sets of orientations a screen can take, combined as bits.
enum class InterfaceOrientationMask : uint32_t {
    portrait = 1u << 0,
    portraitUpsideDown = 1u << 1,
    landscapeLeft = 1u << 2,
    landscapeRight = 1u << 3,
    landscape = landscapeLeft | landscapeRight,
    all = portrait | portraitUpsideDown | landscapeLeft | landscapeRight,
    allButUpsideDown = portrait | landscapeLeft | landscapeRight,
};

constexpr InterfaceOrientationMask operator|(InterfaceOrientationMask a, InterfaceOrientationMask b) {
    return static_cast<InterfaceOrientationMask>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

constexpr InterfaceOrientationMask maskOf(InterfaceOrientation orientation) {
    return static_cast<InterfaceOrientationMask>(1u << static_cast<uint32_t>(orientation));
}

constexpr bool supportsOrientation(InterfaceOrientationMask mask, InterfaceOrientation orientation) {
    return (static_cast<uint32_t>(mask) & static_cast<uint32_t>(maskOf(orientation))) != 0;
}

constexpr bool isLandscape(InterfaceOrientation orientation) {
    return orientation == InterfaceOrientation::landscapeLeft || orientation == InterfaceOrientation::landscapeRight;
}

}  // namespace ui
