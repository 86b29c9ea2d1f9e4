#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <memory>

struct PXMSymbolDTO;
namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// The watchlist's row while the list is edited: a star that marks the
// symbol for removal, the code over the description, and a drag handle
// (only a picture: the list itself moves rows on a long press anywhere on
// the row). The mark lives on the record (u_unWatchFlag), so it follows the
// record through reuse; the star shows the minus star while the symbol
// stays and the add star once it is marked. Nothing is sent from here.
class PXMWatchListEditTVCL : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    // None keeps the labels and the star of the previous record.
    void setModel(std::shared_ptr<PXMSymbolDTO> model);
    const std::shared_ptr<PXMSymbolDTO>& model() const { return model_; }

    void pxm_initUI() override;

    const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<ui::Label>& descLabel() const { return descLabel_; }
    const std::shared_ptr<ui::Button>& deleteB() const { return deleteB_; }
    const std::shared_ptr<ui::ImageView>& sortImageV() const { return sortImageV_; }

private:
    void toggleMark();

    std::shared_ptr<PXMSymbolDTO> model_;
    std::shared_ptr<ui::Label> nameLabel_;
    std::shared_ptr<ui::Label> descLabel_;
    std::shared_ptr<ui::Button> deleteB_;
    std::shared_ptr<ui::ImageView> sortImageV_;
};
