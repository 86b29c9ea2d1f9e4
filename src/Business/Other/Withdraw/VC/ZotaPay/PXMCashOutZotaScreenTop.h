#pragma once

#include <memory>

class RMNavigationBar;
namespace ui {
class ViewController;
}  // namespace ui

// The top of both gateway account screens, which hide the system bar: the
// header picture pinned to the view's top, and the screen's own clear bar
// titled "Capital_Withdrawal" in white, whose back button pops the screen.
// The bar is returned for the screen to hang its content under.
std::shared_ptr<RMNavigationBar> pxm_addZotaScreenTop(ui::ViewController& screen);
