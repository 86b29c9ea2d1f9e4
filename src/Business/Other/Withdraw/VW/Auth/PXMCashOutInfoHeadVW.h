#pragma once

#include "ui/view/View.h"

#include <functional>
#include <memory>

namespace ui {
class Button;
class Label;
}  // namespace ui

// The card over a withdrawal account's summary: a title, a hint to check
// the details, and the edit button. It shows nothing of the account itself;
// owners may put other texts on its labels before sizing it.
class PXMCashOutInfoHeadVW : public ui::View {
    struct Key {};

public:
    static std::shared_ptr<PXMCashOutInfoHeadVW> create();
    explicit PXMCashOutInfoHeadVW(Key);

    const std::shared_ptr<ui::View>& bgView() const { return bgView_; }
    const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<ui::Label>& subNameLabel() const { return subNameLabel_; }
    const std::shared_ptr<ui::Button>& editButton() const { return editButton_; }
    std::function<void()> onEditActionBlock;

private:
    void setupView();
    void p_onEditAction();

    std::shared_ptr<ui::View> bgView_;
    std::shared_ptr<ui::Label> nameLabel_;
    std::shared_ptr<ui::Label> subNameLabel_;
    std::shared_ptr<ui::Button> editButton_;
};
