#pragma once

#include "Business/Other/Quel/VW/InfoSubmit/PXMDepositReportFormCL.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class PXMDatePickerVW;
class PXMTextFieldAnimationVW;

// The bank-transfer report form: the amount sent with its currency, the
// payer's card or account number, the payer's name, the transfer time (from
// a date-and-time picker) and the voucher button. The cell shows what it is
// given, tells its owner every edit and pick, and marks the first input that
// fails the check. Values it is given are not reported back as edits.
class PXMRemitUserSubmitRequiredCL : public PXMDepositReportFormCL {
public:
    // name, amount, card or account number, time.
    using ValueChangeBlock = std::function<void(const std::string& name, const std::string& amount,
                                                const std::string& account, const std::string& time)>;
    // The earliest transfer time the picker offers, 2021-01-01 00:00 UTC.
    static constexpr int64_t kEarliestTimeMs = 1609459200000;
    static constexpr const char* kTimeFormat = "yyyy-MM-dd HH:mm";

    using PXMDepositReportFormCL::PXMDepositReportFormCL;

    void updateAmount(const std::optional<std::string>& amount, const std::optional<std::string>& currency,
                      const std::optional<std::string>& accountNo, const std::optional<std::string>& name,
                      const std::optional<std::string>& time, const std::optional<std::string>& certImageUrl);
    // The name, then a decimal amount, the card or account number and the
    // time must be there; the first that is not is marked.
    bool checkInputIsValid();

    ValueChangeBlock valueChangeBlock;

    const std::shared_ptr<PXMTextFieldAnimationVW>& accountView() const { return accountView_; }
    const std::shared_ptr<PXMTextFieldAnimationVW>& nameView() const { return nameView_; }
    const std::shared_ptr<PXMTextFieldAnimationVW>& timeView() const { return timeView_; }
    const std::shared_ptr<PXMDatePickerVW>& pickerView() const { return pickerView_; }
    void p_showPickerView();

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

private:
    void p_onValueUpdate();

    std::shared_ptr<PXMTextFieldAnimationVW> accountView_;
    std::shared_ptr<PXMTextFieldAnimationVW> nameView_;
    std::shared_ptr<PXMTextFieldAnimationVW> timeView_;
    std::shared_ptr<PXMDatePickerVW> pickerView_;
};
