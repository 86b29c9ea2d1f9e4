#pragma once

namespace ui {
class ViewController;
}

// For screens that draw their own bar: hides the navigation bar as the
// screen appears (appearing true) and brings it back as it goes, so the
// screens on either side keep theirs.
void pxm_hideNavigationBarWhileShown(ui::ViewController& screen, bool appearing, bool animated);
