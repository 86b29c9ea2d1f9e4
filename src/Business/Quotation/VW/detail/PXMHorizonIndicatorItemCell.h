#pragma once

#include "Business/Base/PXMBaseCVCL.h"
#include "ui/controls/TextFieldDelegate.h"

#include <functional>
#include <memory>
#include <string>

namespace ui {
class Label;
class TextField;
}  // namespace ui

// One parameter of the landscape indicator picker: its name over a field
// that takes a whole number only (an optional sign and digits, blanks
// around allowed) or nothing; every accepted change goes to the owner.
class PXMHorizonIndicatorItemCell : public PXMBaseCVCL, public ui::TextFieldDelegate {
public:
    using PXMBaseCVCL::PXMBaseCVCL;

    // Whether a field may come to hold this text.
    static bool isWholeNumberText(const std::string& text);
    // The value of an accepted text; 0 for an empty one.
    static int64_t valueOfText(const std::string& text);

    std::function<void(const std::string& text)> onValueChangedBlock;

    const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<ui::TextField>& textField() const { return textField_; }

    // PXMBaseCVCL overrides:
    void pxm_initUI() override;
    // ui::TextFieldDelegate overrides:
    bool shouldChangeCharactersInRange(ui::TextField& textField, ui::TextRange range,
                                       const std::string& replacement) override;

private:
    std::shared_ptr<ui::Label> nameLabel_;
    std::shared_ptr<ui::TextField> textField_;
};
