#pragma once

#include <memory>
#include <string>

namespace ui {
class Button;
}

// The small "Btn_Copy" pill of the deposit order rows: 10-point title in the
// theme's text colour on its main colour, 5 points each side, corner 8.
std::shared_ptr<ui::Button> makeRemitCopyButton();
// Puts text on the general pasteboard and says "Msg_Successful" over the key window.
void copyRemitTextToPasteboard(const std::string& text);
