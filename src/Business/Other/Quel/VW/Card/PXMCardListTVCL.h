#pragma once

#include "Business/Base/PXMBaseShadowTableViewCell.h"

#include <memory>

class PXMLabel;
struct PXMCardDTO;
namespace ui {
class Label;
}

// One saved card as a card-shaped row: the issuer, the card-kind tag and the
// number masked to its last four digits. In select mode the selected row's
// card gets a border in the main colour.
class PXMCardListTVCL : public PXMBaseShadowTableViewCell {
public:
    using PXMBaseShadowTableViewCell::PXMBaseShadowTableViewCell;

    // Fills the labels; keeps nothing of the card.
    void setCardModel(const PXMCardDTO& cardModel);
    bool enableSelect() const { return enableSelect_; }
    void setEnableSelect(bool enableSelect);

    const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<ui::Label>& numberLabel() const { return numberLabel_; }
    const std::shared_ptr<PXMLabel>& markLabel() const { return markLabel_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;
    // ui::TableViewCell overrides:
    void setSelected(bool selected, bool animated) override;

private:
    void updateMark();

    bool enableSelect_ = false;
    std::shared_ptr<ui::Label> nameLabel_;
    std::shared_ptr<ui::Label> numberLabel_;
    std::shared_ptr<PXMLabel> markLabel_;
};
