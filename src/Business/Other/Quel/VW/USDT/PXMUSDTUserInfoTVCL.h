#pragma once

#include "Business/Other/Quel/VW/InfoSubmit/PXMDepositReportFormCL.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class PXMTextFieldAnimationVW;

// The USDT transfer report form: the amount sent with its currency, the
// transaction id, the sending wallet address and the voucher button. The
// cell shows what it is given, tells its owner every edit, and marks the
// first input that fails the check. Values it is given are not reported
// back as edits.
class PXMUSDTUserInfoTVCL : public PXMDepositReportFormCL {
public:
    // sending address, amount, transaction id.
    using ValueChangeBlock =
        std::function<void(const std::string& fromId, const std::string& amount, const std::string& txtId)>;

    using PXMDepositReportFormCL::PXMDepositReportFormCL;

    void updateAmount(const std::optional<std::string>& amount, const std::optional<std::string>& currency,
                      const std::optional<std::string>& fromId, const std::optional<std::string>& txtId,
                      const std::optional<std::string>& certImageUrl);
    // The sending address, then a decimal amount and the transaction id must
    // be there; the first that is not is marked.
    bool checkInputIsValid();

    ValueChangeBlock valueChangeBlock;

    const std::shared_ptr<PXMTextFieldAnimationVW>& txtView() const { return txtView_; }
    const std::shared_ptr<PXMTextFieldAnimationVW>& fromView() const { return fromView_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

private:
    void p_onValueUpdate();

    std::shared_ptr<PXMTextFieldAnimationVW> txtView_;
    std::shared_ptr<PXMTextFieldAnimationVW> fromView_;
};
