#pragma once

namespace ui {

class PickerView;

// Tells a picker how many wheels (components) it has and how many rows each holds.
class PickerViewDataSource {
public:
    virtual ~PickerViewDataSource() = default;
    virtual int numberOfComponents(PickerView& pickerView) = 0;
    virtual int numberOfRows(PickerView& pickerView, int component) = 0;
};

}  // namespace ui
