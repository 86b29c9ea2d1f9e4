#pragma once

#include "ui/text/AttributedString.h"

#include <optional>
#include <string>

namespace ui {

class PickerView;

// What a picker shows in its rows and whom it tells about a choice. Every
// method has a default, so a delegate implements only what it needs.
class PickerViewDelegate {
public:
    virtual ~PickerViewDelegate() = default;

    // The title of a row; an attributed title, when given, wins.
    virtual std::optional<std::string> titleForRow(PickerView& pickerView, int row, int component) {
        (void)pickerView;
        (void)row;
        (void)component;
        return std::nullopt;
    }
    virtual std::optional<AttributedString> attributedTitleForRow(PickerView& pickerView, int row, int component) {
        (void)pickerView;
        (void)row;
        (void)component;
        return std::nullopt;
    }
    // A wheel's width and its rows' height; 0 leaves them to the picker
    // (equal shares of the width, kDefaultRowHeight).
    virtual double widthForComponent(PickerView& pickerView, int component) {
        (void)pickerView;
        (void)component;
        return 0;
    }
    virtual double rowHeightForComponent(PickerView& pickerView, int component) {
        (void)pickerView;
        (void)component;
        return 0;
    }
    // A person chose the row (selectRow from code does not tell).
    virtual void didSelectRow(PickerView& pickerView, int row, int component) {
        (void)pickerView;
        (void)row;
        (void)component;
    }
};

}  // namespace ui
