#pragma once

#include "ui/event/TouchDispatcher.h"
#include "ui/view/View.h"

// Where a finger lands on the middle of a view, in window coordinates.
inline ui::Point centerInWindow(const ui::View& view) {
    return view.convertPointTo(view.bounds().center(), nullptr);
}
