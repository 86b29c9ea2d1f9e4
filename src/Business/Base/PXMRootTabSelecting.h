#pragma once

// What a screen needs of the application's root tab controller: selecting
// a tab by its item's tag (tags name tabs; indices move). The root tab
// controller implements it; PXMBaseVC::selectRootTabBarWithItemTag finds it
// as the screen's tab bar controller.
class PXMRootTabSelecting {
public:
    virtual ~PXMRootTabSelecting() = default;
    virtual void selectWithTabItemTag(int tag) = 0;
};
