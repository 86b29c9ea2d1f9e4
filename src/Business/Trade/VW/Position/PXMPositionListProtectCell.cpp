/*
 * Adds a badge button to the position card and opens a sheet with the position's mark when it is
 * tapped. The button comes from a static factory that puts it into the given cell's container, so
 * the base setup must have created that container first.
 */
#include "Business/Trade/VW/Position/PXMPositionListProtectCell.h"

#include "Business/Common/Text/PXMCommonTextSTVW.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/graphics/Image.h"

void PXMPositionListProtectCell::pxm_initUI() {
    PXMPositionListTVCL::pxm_initUI();
    protectionButton();
}

const std::shared_ptr<ui::Button>& PXMPositionListProtectCell::protectionButton() {
    if (!protectionButton_) protectionButton_ = makeProtectionButton(*this);
    return protectionButton_;
}

std::shared_ptr<ui::Button> PXMPositionListProtectCell::makeProtectionButton(PXMPositionListTVCL& cell) {
    auto button = std::make_shared<ui::Button>();
    button->setImage(ui::Image::named("icon_trade_protection"), ui::ControlState::normal);
    button->setFrame({0, 0, 88, 22});
    button->addTarget(core::weakCallback(&cell, [](PXMPositionListTVCL& self, auto&&...) {
                          // The position is read at the tap and not captured, so a reused row
                          // explains the mark of the position it shows now; without a position or
                          // a mark nothing opens.
                          const auto& position = self.positionModel();
                          if (!position || !position->u_mark) return;
                          PXMCommonTextSTVW::viewWithTitle(position->u_mark->markTitle,
                                                           position->u_mark->markContent)
                              ->showSheetViewStyleOnParentController(nullptr);
                      }),
                      ui::ControlEvents::touchUpInside);
    cell.container()->addSubview(button);
    return button;
}
