#pragma once

#include "Business/Base/PXMBaseAlertSTVW.h"
#include "Business/Community/Calendar/DTO/PXMEconomicCalendarListDTO.h"
#include "Request/PXMResponseResult.h"
#include "ui/controls/PickerViewDataSource.h"
#include "ui/controls/PickerViewDelegate.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class Button;
class Label;
class PickerView;
class StarRatingView;
}  // namespace ui

// The reminder sheet of a coming event: the event's currency, stars, time
// and title over a wheel of the reminder times still open (taken once, when
// the sheet is made) and the moment the reminder will go out. The add
// variant sets a reminder; the change variant saves another time or cancels
// it. On the server's success the event record takes the new status and
// type and kFinancialCalendarUpdateNotification goes out with it as sender,
// also when the sheet was closed while the request was under way; a refusal
// leaves the record alone and shows the server's message on the sheet.
class PXMEconomicCalendarAddWarningSTVW : public PXMBaseAlertSTVW,
                                          public ui::PickerViewDataSource,
                                          public ui::PickerViewDelegate {
public:
    static constexpr const char* kUpdateNotification = "kFinancialCalendarUpdateNotification";
    // Seconds the success message shows before the sheet closes.
    static constexpr double kCloseDelay = 0.25;

    static std::shared_ptr<PXMEconomicCalendarAddWarningSTVW> viewWithModel(
        std::shared_ptr<PXMEconomicCalendarListDTO> model, bool isModify = false);

    PXMEconomicCalendarAddWarningSTVW(std::shared_ptr<PXMEconomicCalendarListDTO> model, bool isModify);

    const std::shared_ptr<PXMEconomicCalendarListDTO>& model() const { return model_; }
    bool isModify() const { return isModify_; }
    const std::vector<PXMEconomicCalendarPickerDataDTO>& dataModels() const { return dataModels_; }
    const std::shared_ptr<ui::PickerView>& picker() const { return picker_; }
    const std::shared_ptr<ui::Label>& sendTimeLabel() const { return sendTimeLabel_; }
    const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }
    // Add variant only.
    const std::shared_ptr<ui::Button>& bottomButton() const { return bottomButton_; }
    // Change variant only.
    const std::shared_ptr<ui::Button>& cancelButton() const { return cancelButton_; }
    const std::shared_ptr<ui::Button>& modifyButton() const { return modifyButton_; }

    // PXMBaseAlertSTVW overrides:
    void setupViews() override;
    double widthAdaptePercent() const override { return 1; }

    // ui::PickerViewDataSource overrides:
    int numberOfComponents(ui::PickerView& pickerView) override;
    int numberOfRows(ui::PickerView& pickerView, int component) override;
    // ui::PickerViewDelegate overrides:
    std::optional<ui::AttributedString> attributedTitleForRow(ui::PickerView& pickerView, int row,
                                                              int component) override;
    double rowHeightForComponent(ui::PickerView& pickerView, int component) override;
    void didSelectRow(ui::PickerView& pickerView, int row, int component) override;

private:
    void p_setupEventPanel();
    void p_setupPicker();
    // The chosen option sits on a tinted band in place of the picker's lines.
    void customSelectedRow();
    void p_setupButtons();
    std::shared_ptr<ui::Button> p_actionButton(const char* titleKey, bool primary);
    void p_handleSendTimeLabelText(int64_t minutes);
    // Sends the selected option's type with the status; nothing without an option.
    void p_handleRemind(const char* status);
    void p_didRemind(const PXMResponseResult& result);

    std::shared_ptr<PXMEconomicCalendarListDTO> model_;
    bool isModify_ = false;
    std::vector<PXMEconomicCalendarPickerDataDTO> dataModels_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Button> closeButton_;
    std::shared_ptr<ui::View> grayContainer_;
    std::shared_ptr<ui::Label> currencyLabel_;
    std::shared_ptr<ui::StarRatingView> starView_;
    std::shared_ptr<ui::Label> publishTimeLabel_;
    std::shared_ptr<ui::Label> eventTitleLabel_;
    std::shared_ptr<ui::Label> selectTimeTextLabel_;
    std::shared_ptr<ui::Label> sendTimeLabel_;
    std::shared_ptr<ui::PickerView> picker_;
    std::shared_ptr<ui::Button> bottomButton_;
    std::shared_ptr<ui::Button> cancelButton_;
    std::shared_ptr<ui::Button> modifyButton_;
};
