#pragma once

#include "Business/Base/PXMBaseShadowTableViewCell.h"
#include "ui/graphics/Image.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

class PXMTextFieldAnimationVW;
class PXMVoucherButton;
namespace ui {
class Label;
}

// What the transfer report forms share: the amount input with its currency
// beside it, a stack of inputs on the card and the voucher button below
// them. A form builds its own inputs with these pieces and lays them out in
// one stack; the voucher button tells the owner through onUploadActionBlock.
class PXMDepositReportFormCL : public PXMBaseShadowTableViewCell {
public:
    static constexpr double kAccessoryWidth = 60;
    static constexpr double kAccessoryHeight = 30;

    using PXMBaseShadowTableViewCell::PXMBaseShadowTableViewCell;

    // A decimal number above zero with "." as separator and nothing else.
    static bool isDecimalAmount(const std::string& text);

    void setCertImageUrl(const std::optional<std::string>& certImageUrl);
    void updateCertImage(const ui::ImagePtr& image);
    void shakeUploadButton();

    std::function<void()> onUploadActionBlock;

    const std::shared_ptr<PXMTextFieldAnimationVW>& amountView() const { return amountView_; }
    const std::shared_ptr<PXMVoucherButton>& uploadButton() const { return uploadButton_; }
    const std::shared_ptr<ui::Label>& currencyLabel() const { return currencyLabel_; }

protected:
    // An input on the card with the localized place holder.
    std::shared_ptr<PXMTextFieldAnimationVW> addInput(const char* placeHolder);
    // A centred label of the accessory size, shown at an input's right.
    static std::shared_ptr<ui::Label> makeAccessory(const std::string& text);
    // The amount input: decimal keys and the currency at its right.
    void addAmountInput();
    // The voucher button on the card, below every input.
    void addUploadButton();
    // The inputs one under the other from the card's top, the voucher button
    // under the last of them.
    void layOutInputs(std::initializer_list<std::shared_ptr<PXMTextFieldAnimationVW>> inputs);
    // An amount that is no decimal number is marked.
    bool checkAmountIsValid();

private:
    std::shared_ptr<PXMTextFieldAnimationVW> amountView_;
    std::shared_ptr<ui::Label> currencyLabel_;
    std::shared_ptr<PXMVoucherButton> uploadButton_;
};
