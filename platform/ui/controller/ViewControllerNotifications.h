#pragma once

namespace ui {

// Posted (sender: the controller) right after a controller's viewDidAppear,
// for code that waits for a certain screen to come on top.
inline constexpr const char* kViewControllerDidAppearNotification = "ViewControllerDidAppearNotification";

}  // namespace ui
