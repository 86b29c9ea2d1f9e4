/*
 * Builds one text field at a fixed place and binds it to a row model. Edits go from the field to
 * textChangedPreviewAction, where a subclass can react, and then to the model's block.
 */
#include "Business/Other/Withdraw/VW/Auth/PXMCashOutAuthInputNormalCL.h"

#include "Business/Common/TextFieldAnimation/PXMTextFieldAnimationVW.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutAuthInputCellDTO.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/TextField.h"

namespace {

constexpr double kNormalRowTableInsets = 30;

}  // namespace

// Using the shorter side gives the same width in portrait and landscape: a side of 375 gives 345.
double PXMCashOutAuthInputNormalCL::cardWidth() { return zt_shorterSide() - kNormalRowTableInsets; }

void PXMCashOutAuthInputNormalCL::pxm_initUI() {
    PXMBaseTVCL::pxm_initUI();
    setBackgroundColor(ui::Color::white());
    contentView()->setBackgroundColor(ui::Color::white());
    const double padding = PXMThemeManager::sharedManager().xPadding;
    animationView_ = PXMTextFieldAnimationVW::initWithFrame({padding, kFieldTop, cardWidth() - 2 * padding, kFieldHeight});
    pxm_addChildView(*contentView(), animationView_);
}

// Needs a model that is not null and a row whose pxm_initUI has run.
void PXMCashOutAuthInputNormalCL::setModel(std::shared_ptr<PXMCashOutAuthInputCellDTO> model) {
    model_ = std::move(model);
    animationView_->setPlaceHolder(model_->placeholder);
    animationView_->textField()->setKeyboardType(static_cast<ui::KeyboardType>(model_->keyboardType));
    // The row is held weakly because it owns the field that stores this callback. The model is
    // captured itself, so an edit reaches the model this callback was made for.
    animationView_->valueChangedBlock = [weak = core::weakSelf(this), model = model_](const std::string& text) {
        if (const auto self = weak.lock()) self->textChangedPreviewAction();
        if (model->block) model->block(text);
    };
    animationView_->textField()->setEnabled(model_->enabled);
    animationView_->showRecordText(model_->content.value_or(""));
}
