#include "Business/Other/Quel/VW/History/PXMCashOutUndoTVCL.h"

#include "Extension/UIButton+Action.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kUndoRowButtonWidth = 68;
constexpr double kUndoRowButtonHeight = 25;
constexpr double kUndoRowButtonCorner = 6;
constexpr double kUndoRowButtonFont = 13;
constexpr double kUndoRowStatusBottom = 15;

}  // namespace

void PXMCashOutUndoTVCL::pxm_initUI() {
    PXMRechargeHistoryTVCL::pxm_initUI();
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& content = *contentView();
    undoButton_ = std::make_shared<ui::Button>();
    undoButton_->setTitle(BundleEx::localized("Withdrawal_History_Undo"), ui::ControlState::normal);
    undoButton_->setTitleColor(ui::Color::white(), ui::ControlState::normal);
    undoButton_->titleLabel()->setFont(ui::Font::system(kUndoRowButtonFont));
    undoButton_->setBackgroundColor(theme.mainColor);
    undoButton_->layer()->setCornerRadius(kUndoRowButtonCorner);
    undoButton_->setClipsToBounds(true);
    handleButtonSingleTapEvent(*undoButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMCashOutUndoTVCL& self, auto&&...) {
                                   self.onUndoAction();
                               }));
    pxm_addChildView(content, undoButton_);
    const double padding = theme.xPadding;
    statusLabel()->setTextAlignment(ui::TextAlignment::left);
    gpt_recreateMasonries(*statusLabel(), [&content, padding](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(padding);
        make.bottom().equalTo(content).offset(-kUndoRowStatusBottom);
    });
    pxm_createMasonries(*undoButton_, [this, &content, padding](ui::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-padding);
        make.centerY().equalTo(*statusLabel());
        make.width().equalTo(kUndoRowButtonWidth);
        make.height().equalTo(kUndoRowButtonHeight);
    });
}

void PXMCashOutUndoTVCL::onUndoAction() {
    if (undoBlock_) undoBlock_();
}
