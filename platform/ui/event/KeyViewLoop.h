#pragma once

#include <memory>

namespace ui {

class Responder;
class View;

// The order the Tab key walks through the inputs of a screen: every view in
// the input's tree that can become first responder and shows (not hidden,
// not transparent, taking touches), top to bottom, then left to right, and
// round again after the last.
class KeyViewLoop {
public:
    KeyViewLoop() = delete;

    // Makes the input after (forward) or before current first responder;
    // false when there is no other input to go to.
    static bool advance(const Responder& current, bool forward);
};

}  // namespace ui
