#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Other/Account/PXMMetaTraderAccountModel.h"

#include <functional>
#include <memory>
#include <optional>

namespace ui {
class Button;
class Label;
}  // namespace ui

// One kind of trading account, live or demo, as a card in a list: a title,
// an explanatory text and one button that offers to open the account, or
// says it is opened or under review. The button always reports its tap; the
// host decides what a tap means in each state. Rows size themselves by
// their texts (automatic heights).
class PXMACTListTVCL : public PXMBaseTVCL {
public:
    using ActionBlock = std::function<void()>;

    using PXMBaseTVCL::PXMBaseTVCL;

    void pxm_initUI() override;
    // Binds the account of that kind (none when the user has none); every
    // bind rewrites texts, colours and the button's width.
    void updateAccoutModel(const std::optional<PXMMetaTraderAccountModel>& account, bool isDemo);
    void setOnActionBlock(ActionBlock block) { onActionBlock_ = std::move(block); }

    const std::optional<PXMMetaTraderAccountModel>& accountModel() const { return accountModel_; }
    const std::shared_ptr<ui::View>& bgView() const { return bgView_; }
    const std::shared_ptr<ui::Label>& nameLabel();
    const std::shared_ptr<ui::Label>& contentLabel();
    const std::shared_ptr<ui::Button>& checkButton();

private:
    void p_onCheckAction();
    // The button under the text, as wide as that share of the card.
    void layOutButton(double widthShare);

    std::optional<PXMMetaTraderAccountModel> accountModel_;
    ActionBlock onActionBlock_;
    std::shared_ptr<ui::View> bgView_;
    std::shared_ptr<ui::Label> nameLabel_;
    std::shared_ptr<ui::Label> contentLabel_;
    std::shared_ptr<ui::Button> checkButton_;
};
