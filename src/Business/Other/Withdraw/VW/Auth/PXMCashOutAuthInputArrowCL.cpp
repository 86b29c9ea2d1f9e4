#include "Business/Other/Withdraw/VW/Auth/PXMCashOutAuthInputArrowCL.h"

#include "Business/Common/TextFieldAnimation/PXMTextFieldAnimationVW.h"
#include "Extension/UIView+Extension.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/TextField.h"
#include "ui/graphics/Image.h"

namespace {

constexpr double kArrowSide = 30;
constexpr double kArrowImageTop = 8;

}  // namespace

std::shared_ptr<ui::Button> PXMCashOutAuthInputArrowCL::arrowView() {
    auto arrow = std::make_shared<ui::Button>(ui::Rect{0, 0, kArrowSide, kArrowSide});
    arrow->setImage(ui::Image::named("icon_withdraw_auth_input_arrow_down"), ui::ControlState::normal);
    arrow->setImageEdgeInsets({kArrowImageTop, 0, 0, 0});
    arrow->setContentHorizontalAlignment(ui::ControlContentHorizontalAlignment::right);
    arrow->setUserInteractionEnabled(false);
    return arrow;
}

void PXMCashOutAuthInputArrowCL::pxm_initUI() {
    PXMCashOutAuthInputNormalCL::pxm_initUI();
    const auto& field = animationView()->textField();
    field->setRightView(arrowView());
    field->setRightViewMode(ui::TextField::ViewMode::always);
    field->setEnabled(false);
    addAction(animationView(),
              core::weakCallback(this, [](PXMCashOutAuthInputArrowCL& self, auto&&...) { self.p_handleGesture(); }));
}

void PXMCashOutAuthInputArrowCL::p_handleGesture() {
    if (tapBlock) tapBlock();
}
