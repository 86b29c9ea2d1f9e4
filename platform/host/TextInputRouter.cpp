/*
 * Passes typed text, provisional text and a few editing keys to the surface's first responder. The
 * responder is looked up afresh on each call, so no focus is remembered here, and without a
 * responder nothing happens.
 */
#include "host/TextInputRouter.h"

#include "host/HostSurface.h"
#include "ui/event/KeyViewLoop.h"
#include "ui/event/Responder.h"
#include "ui/event/TextInput.h"
#include "ui/text/Utf16.h"

#include <gdk/gdkkeysyms.h>

namespace host {

void TextInputRouter::commit(const std::string& text) {
    const auto responder = surface_.firstResponder();
    if (!responder || text.empty()) return;
    // The committed text takes the place of what was being composed.
    if (auto* input = dynamic_cast<ui::TextInput*>(responder.get()); input && input->markedTextRange()) {
        input->setMarkedText("", {});
    }
    responder->insertText(text);
}

void TextInputRouter::preeditChanged(const std::string& text, std::size_t cursorByteOffset) {
    const auto responder = surface_.firstResponder();
    auto* input = dynamic_cast<ui::TextInput*>(responder.get());
    if (!input) return;
    // An empty preedit with nothing marked would change nothing, so the input is left alone.
    if (text.empty() && !input->markedTextRange()) return;
    // The offset comes in bytes and goes on in UTF-16 units, with a length of 0 for a bare cursor:
    // after "é" in UTF-8, byte offset 2 becomes 1.
    input->setMarkedText(text, {ui::utf16::toUtf16Offset(text, cursorByteOffset), 0});
}

bool TextInputRouter::keyPressed(unsigned keyval) {
    const auto responder = surface_.firstResponder();
    if (!responder) return false;
    switch (keyval) {
    case GDK_KEY_BackSpace:
        responder->deleteBackward();
        return true;
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
    case GDK_KEY_ISO_Enter:
        responder->insertText("\n");
        return true;
    case GDK_KEY_Tab:
    case GDK_KEY_KP_Tab:
        return ui::KeyViewLoop::advance(*responder, true);
    case GDK_KEY_ISO_Left_Tab:
        return ui::KeyViewLoop::advance(*responder, false);
    default:
        return false;
    }
}

}  // namespace host
