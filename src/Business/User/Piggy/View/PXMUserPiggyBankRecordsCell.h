#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <memory>

struct PXMUserPiggyBankRecordModel;
namespace ui {
class Label;
}

// A row of the piggy bank's records: what the amount was for, when, and the
// amount as a credit in the rise colour.
class PXMUserPiggyBankRecordsCell : public PXMBaseTVCL {
public:
    static double tableViewRowHeight() { return 80; }

    using PXMBaseTVCL::PXMBaseTVCL;

    void pxm_initUI() override;
    // Shows record; a row given nothing keeps its texts.
    void setModel(const std::shared_ptr<const PXMUserPiggyBankRecordModel>& record);

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& timeLabel() const { return timeLabel_; }
    const std::shared_ptr<ui::Label>& amountLabel() const { return amountLabel_; }

private:
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> timeLabel_;
    std::shared_ptr<ui::Label> amountLabel_;
};
