#pragma once

#include "ui/text/TextRange.h"

#include <string>

namespace ui {

class TextField;

// What a text field asks and tells its delegate. Every method has a default,
// so a delegate implements only what it needs.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;

    // false keeps the field from becoming first responder.
    virtual bool shouldBeginEditing(TextField& textField) {
        (void)textField;
        return true;
    }
    virtual void didBeginEditing(TextField& textField) { (void)textField; }
    // false keeps the field first responder.
    virtual bool shouldEndEditing(TextField& textField) {
        (void)textField;
        return true;
    }
    virtual void didEndEditing(TextField& textField) { (void)textField; }
    // Asked before typing, deleting or composing changes the text: range (in
    // UTF-16 units of the current text) is to be replaced by replacement
    // (empty for a deletion). false keeps the text as it is.
    virtual bool shouldChangeCharactersInRange(TextField& textField, TextRange range, const std::string& replacement) {
        (void)textField;
        (void)range;
        (void)replacement;
        return true;
    }
    // false keeps the text when the clear button is tapped.
    virtual bool shouldClear(TextField& textField) {
        (void)textField;
        return true;
    }
    // The return key was pressed; true lets the field send its
    // editingDidEndOnExit event (and resign, when someone listens to it).
    virtual bool shouldReturn(TextField& textField) {
        (void)textField;
        return true;
    }
};

}  // namespace ui
