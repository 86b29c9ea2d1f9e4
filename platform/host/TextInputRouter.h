#pragma once

#include <string>

namespace host {

class HostSurface;

// Hands keyboard and input-method input to the first responder of the
// surface: committed text is typed, the input method's provisional text is
// shown as marked text where the responder supports it (ui::TextInput), the
// delete key deletes backwards, the return key types a line break (a
// field's return: its screen submits or moves on), and Tab and Shift+Tab
// move to the next and the previous input of the screen.
class TextInputRouter {
public:
    explicit TextInputRouter(HostSurface& surface) : surface_(surface) {}

    // Text the input method settled on (for most keys, the key's character).
    void commit(const std::string& text);
    // The input method's provisional text, with the cursor's byte offset in
    // it; an empty text ends the composition.
    void preeditChanged(const std::string& text, std::size_t cursorByteOffset);
    // A key the input method left alone, as a toolkit key value. Answers
    // whether it was used, so that other keys go on to the window.
    bool keyPressed(unsigned keyval);

private:
    HostSurface& surface_;
};

}  // namespace host
