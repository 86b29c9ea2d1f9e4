#pragma once

#include <memory>
#include <string>

class PXMNumberKeyBoardDelegate;
namespace ui {
class AttributedString;
class Button;
class Font;
class TextField;
}  // namespace ui

// The pieces the number inputs of the trading forms build alike, so that
// they look and take keys alike. Each input still lays out, captions and
// handles its own field and buttons, and keeps its own key check.
class PXMNumberInputKit {
public:
    // Sets the field's font, the title colour, the done key and the number
    // pad, and has it typed on the app's keypad, which asks keyCheck before
    // each key. The field's own delegate and alignment are the input's.
    static void setupNumberField(const std::shared_ptr<ui::TextField>& field, const ui::Font& font,
                                 const std::shared_ptr<PXMNumberKeyBoardDelegate>& keyCheck);
    // "Not set" in the subtitle colour, a little smaller than the value.
    static ui::AttributedString notSetPlaceholder();
    // A plus or minus button that shows the named image.
    static std::shared_ptr<ui::Button> stepButton(const std::string& imageName);
};
