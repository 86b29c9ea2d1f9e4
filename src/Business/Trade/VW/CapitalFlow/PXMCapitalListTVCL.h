#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <memory>

struct PXMCapitalFlowDTO;
namespace ui {
class Label;
}

// One movement of the account's money as a card: its description, its time
// and its signed amount, money in in the rise colour and anything else (also
// nothing, or an amount that is no number) in the fall colour.
class PXMCapitalListTVCL : public PXMBaseTVCL {
public:
    static constexpr double kRowHeight = 85;
    static double tableViewRowHeight() { return kRowHeight; }

    using PXMBaseTVCL::PXMBaseTVCL;

    void pxm_initUI() override;
    void layoutSubviews() override;

    // No record keeps what the card shows.
    void setCapitalFlowModel(const std::shared_ptr<const PXMCapitalFlowDTO>& capitalFlowModel);
    const std::shared_ptr<const PXMCapitalFlowDTO>& capitalFlowModel() const { return capitalFlowModel_; }

    const std::shared_ptr<ui::Label>& amountLabel() const { return amountLabel_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& timeLabel() const { return timeLabel_; }
    const std::shared_ptr<ui::View>& container() const { return container_; }

private:
    std::shared_ptr<const PXMCapitalFlowDTO> capitalFlowModel_;
    std::shared_ptr<ui::Label> amountLabel_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> timeLabel_;
    std::shared_ptr<ui::View> container_;
};
