#pragma once

namespace ui {

// Where a presented screen goes, values as the phone platform numbers them.
// fullScreen covers the window and takes the presenting screen's view out of
// it once the presentation has finished; overFullScreen covers the window and
// leaves the screens below in place (they stay visible through transparent
// parts); overCurrentContext covers only the view of the presentation context
// (the nearest controller up the parents that defines one, else the root)
// and leaves it in place.
enum class ModalPresentationStyle { fullScreen = 0, overFullScreen = 5, overCurrentContext = 6 };

// How an animated presentation moves: coverVertical slides up from the
// bottom edge (and back down on dismissal), crossDissolve fades.
enum class ModalTransitionStyle { coverVertical = 0, crossDissolve = 2 };

}  // namespace ui
