#include "Business/Other/Quel/VW/Card/PXMCardInfoTableViewCell.h"

#include "Business/Common/TextFieldAnimation/PXMTextFieldAnimationVW.h"
#include "Extension/UIView+Layout.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr double kCardInfoBottom = 10;

}  // namespace

void PXMCardInfoTableViewCell::pxm_initUI() {
    PXMCardAddTVCL::pxm_initUI();
    ui::View& card = *bgView();
    gpt_recreateMasonries(*cvv2View(), [this, &card](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*expireTimeView()));
        make.left().right().equalTo(*cardNumView());
        make.height().equalTo(0);
        make.bottom().equalTo(card).offset(-kCardInfoBottom);
    });
    cvv2View()->setHidden(true);
}
