#pragma once

#include "Business/Base/PXMBaseShadowTableViewCell.h"
#include "Business/Other/Quel/DTO/PXMBaseRemitDTO.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class PXMTTitleValueVW;
namespace ui {
class Button;
class Label;
}  // namespace ui

// One deposit order of the records list, as a card: the ordered and paid
// amounts, the order time and number, the server's status text (red for a
// closed or failed order) and, for orders still open or gone through, a
// button that reopens the order.
class PXMTopUpRecordListTVCL : public PXMBaseShadowTableViewCell {
public:
    using PXMBaseShadowTableViewCell::PXMBaseShadowTableViewCell;

    // The button's title key by status: "Record_Amend" while the order awaits
    // the transfer or its confirmation, "Record_Examine" once reviewed or
    // done, none (no button) otherwise.
    static std::string checkTitleKey(int64_t status);
    // Statuses 5 to 7 read in red, the others in green.
    static bool isFailedStatus(int64_t status);

    virtual void setRecordModel(const PXMBaseRemitDTO& recordModel);
    void setOnCheckActionBlock(std::function<void()> block) { onCheckActionBlock_ = std::move(block); }

    const std::shared_ptr<ui::Label>& statusLable() const { return statusLable_; }
    const std::shared_ptr<ui::Button>& checkButton() const { return checkButton_; }
    const std::shared_ptr<PXMTTitleValueVW>& amountView() const { return amountView_; }
    const std::shared_ptr<PXMTTitleValueVW>& actualAmountView() const { return actualAmountView_; }
    const std::shared_ptr<PXMTTitleValueVW>& orderTimeView() const { return orderTimeView_; }
    const std::shared_ptr<PXMTTitleValueVW>& orderNumView() const { return orderNumView_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

private:
    void p_onCheckAction();

    std::function<void()> onCheckActionBlock_;
    std::shared_ptr<ui::Label> statusLable_;
    std::shared_ptr<ui::Button> checkButton_;
    std::shared_ptr<PXMTTitleValueVW> amountView_;
    std::shared_ptr<PXMTTitleValueVW> actualAmountView_;
    std::shared_ptr<PXMTTitleValueVW> orderTimeView_;
    std::shared_ptr<PXMTTitleValueVW> orderNumView_;
};
