#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class PXMDatePickerVW;
class PXMTextFieldAnimationVW;

// The identity document's issue and expiry dates side by side, each filled
// by the date wheels ("yyyy-MM-dd"): every turn of a wheel shows the date
// and tells it at once. The expiry wheels never go before today; the issue
// wheels have no bounds. A date text that is no date is shown as it is and
// preselects nothing.
class PXMCashOutAuthInputDateCL : public PXMBaseTVCL {
public:
    using DateChangedBlock = std::function<void(const std::string& text)>;

    static double tableViewRowHeight() { return 55; }

    using PXMBaseTVCL::PXMBaseTVCL;

    const std::shared_ptr<PXMTextFieldAnimationVW>& issureDateView() const { return issureDateView_; }
    const std::shared_ptr<PXMTextFieldAnimationVW>& expireDateView() const { return expireDateView_; }
    // Start of the stored day in milliseconds; none until a date is known.
    const std::optional<int64_t>& issureDate() const { return issureDate_; }
    const std::optional<int64_t>& expireDate() const { return expireDate_; }
    DateChangedBlock issureDateChangedBlock;
    DateChangedBlock expiredChangedBlock;
    // The picker on show, if any.
    std::shared_ptr<PXMDatePickerVW> pickerView() const { return pickerView_.lock(); }

    void updateIssureDate(const std::optional<std::string>& issureDate, const std::optional<std::string>& expireDate);
    void p_handleCardIssureGesture();
    void p_handleExpireDataGesture();

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

private:
    using OnSelect = std::function<void(int64_t dateMs, const std::string& text)>;

    void p_showPickerView(std::optional<int64_t> minimumDate, std::optional<int64_t> selected, OnSelect onSelect);
    static void showDate(PXMTextFieldAnimationVW& view, std::optional<int64_t>& stored,
                         const std::optional<std::string>& text);

    std::shared_ptr<PXMTextFieldAnimationVW> issureDateView_;
    std::shared_ptr<PXMTextFieldAnimationVW> expireDateView_;
    std::optional<int64_t> issureDate_;
    std::optional<int64_t> expireDate_;
    std::weak_ptr<PXMDatePickerVW> pickerView_;
};
