#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <memory>
#include <array>
#include <vector>

struct PXMUserBonusCashOutRecordDTO;
namespace ui {
class Label;
}

// A redemption row in three columns under PXMBonusHeaderVW's type 1: the
// date, "$" and the amount as received, and the server's status text.
class PXMBonusCashOutTVCL : public PXMBaseTVCL {
public:
    static double tableViewRowHeight() { return 48; }

    using PXMBaseTVCL::PXMBaseTVCL;

    void pxm_initUI() override;
    void layoutSubviews() override;
    // Sets all three texts; a row given nothing keeps them.
    void setModel(const std::shared_ptr<const PXMUserBonusCashOutRecordDTO>& model);

    const std::shared_ptr<ui::Label>& exchangeTimeL() const { return exchangeTimeL_; }
    const std::shared_ptr<ui::Label>& quantityL() const { return quantityL_; }
    const std::shared_ptr<ui::Label>& statusL() const { return statusL_; }

protected:
    // The columns' frames in the content view.
    virtual std::vector<ui::Rect> columnFrames() const;

private:
    std::shared_ptr<const PXMUserBonusCashOutRecordDTO> model_;
    std::shared_ptr<ui::Label> exchangeTimeL_;
    std::shared_ptr<ui::Label> quantityL_;
    std::shared_ptr<ui::Label> statusL_;
};
