#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <memory>

class PXMCashOutAuthInputCellDTO;
class PXMTextFieldAnimationVW;

// A plain row of the own withdrawal account form: one field with a floating
// title, filled from its row model and telling the model's handler every
// edit. The row holds no value of its own; the form's record does.
class PXMCashOutAuthInputNormalCL : public PXMBaseTVCL {
public:
    static constexpr double kFieldTop = 6;
    static constexpr double kFieldHeight = 43;

    static double tableViewRowHeight() { return 55; }
    // The width of the form's cards: the shorter screen side less the table's insets.
    static double cardWidth();

    using PXMBaseTVCL::PXMBaseTVCL;

    const std::shared_ptr<PXMTextFieldAnimationVW>& animationView() const { return animationView_; }
    const std::shared_ptr<PXMCashOutAuthInputCellDTO>& model() const { return model_; }
    // Shows the model (title, keyboard, editable or not, content) and makes
    // its handler the one told of edits, in place of an earlier model's.
    void setModel(std::shared_ptr<PXMCashOutAuthInputCellDTO> model);

    // Runs on every edit before the model hears of it.
    virtual void textChangedPreviewAction() {}

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

private:
    std::shared_ptr<PXMTextFieldAnimationVW> animationView_;
    std::shared_ptr<PXMCashOutAuthInputCellDTO> model_;
};
