#pragma once

namespace ui {

// How the status bar draws its text and icons; values as the phone platform
// numbers them. The default picks dark content over the light look.
enum class StatusBarStyle { defaultStyle = 0, lightContent = 1, darkContent = 3 };

}  // namespace ui
