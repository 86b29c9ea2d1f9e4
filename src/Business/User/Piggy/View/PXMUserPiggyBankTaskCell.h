#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <memory>

struct PXMUserPiggyBankTaskModel;
namespace ui {
class Button;
class Label;
}  // namespace ui

// A row of the piggy bank's task card: the title with its step count, the
// reward, and a button that opens the task's address while the task is open
// ("Piggy_Completed" and off once it is done). The button is as wide on
// every row: its width fits the longer of its two titles.
class PXMUserPiggyBankTaskCell : public PXMBaseTVCL {
public:
    static double tableViewRowHeight() { return 90; }

    using PXMBaseTVCL::PXMBaseTVCL;

    void pxm_initUI() override;
    // Shows task; a row given nothing keeps what it showed.
    void setModel(std::shared_ptr<PXMUserPiggyBankTaskModel> task);
    // Opens the task's address through the router.
    void actionButtonTapped();

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& rewardLabel() const { return rewardLabel_; }
    const std::shared_ptr<ui::Button>& actionButton() const { return actionButton_; }
    const std::shared_ptr<ui::View>& seperator() const { return seperator_; }

private:
    std::shared_ptr<PXMUserPiggyBankTaskModel> model_;
    std::shared_ptr<ui::View> backView_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> rewardTextLabel_;
    std::shared_ptr<ui::Label> rewardLabel_;
    std::shared_ptr<ui::Button> actionButton_;
    std::shared_ptr<ui::View> seperator_;
};
