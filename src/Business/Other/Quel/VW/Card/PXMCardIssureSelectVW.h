#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"
#include "Business/Other/Quel/DTO/PXMCardIssureDTO.h"
#include "ui/controls/PickerViewDataSource.h"
#include "ui/controls/PickerViewDelegate.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui {
class Button;
class Label;
class PickerView;
class ViewController;
}  // namespace ui

// The issuer picker of the card form: a centred pop-up with one wheel of
// the issuers the server offers, always opening at the first row. Confirm
// hands the issuer under the selection line to the form and closes; a tap
// on the dimmed background closes without a choice.
class PXMCardIssureSelectVW : public PXMBaseAlertSTVW,
                              public ui::PickerViewDataSource,
                              public ui::PickerViewDelegate {
public:
    using SelectBlock = std::function<void(const PXMCardIssureDTO& issuer)>;

    static std::shared_ptr<PXMCardIssureSelectVW> showIssureSelectView(
        std::vector<PXMCardIssureDTO> issuers, const std::shared_ptr<ui::ViewController>& onController,
        SelectBlock onSelectBlock);

    PXMCardIssureSelectVW(std::vector<PXMCardIssureDTO> issuers, SelectBlock selectBlock);

    const std::vector<PXMCardIssureDTO>& dataSourceArray() const { return dataSourceArray_; }
    const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<ui::PickerView>& pickerView() const { return pickerView_; }
    const std::shared_ptr<ui::Button>& confirmButton() const { return confirmButton_; }

    void p_onConfirmAction();

    // PXMBaseAlertSTVW overrides:
    void setupViews() override;

    // ui::PickerViewDataSource overrides:
    int numberOfComponents(ui::PickerView& pickerView) override;
    int numberOfRows(ui::PickerView& pickerView, int component) override;
    // ui::PickerViewDelegate overrides:
    std::optional<std::string> titleForRow(ui::PickerView& pickerView, int row, int component) override;

private:
    std::vector<PXMCardIssureDTO> dataSourceArray_;
    SelectBlock selectBlock_;
    std::shared_ptr<ui::Label> nameLabel_;
    std::shared_ptr<ui::PickerView> pickerView_;
    std::shared_ptr<ui::Button> confirmButton_;
};
