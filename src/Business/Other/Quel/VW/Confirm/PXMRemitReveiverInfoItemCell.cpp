/*
 * Lays out one account field as a title above its value, with a copy button at the right, and
 * copies the stored value on a tap. pxm_initUI makes the labels that the setters write to, so it
 * has to run before them.
 */
#include "Business/Other/Quel/VW/Confirm/PXMRemitReveiverInfoItemCell.h"

#include "Business/Other/Quel/VW/Confirm/PXMRemitCopyButton.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr double kItemFont = 13;
constexpr double kItemTitleTop = 5;
constexpr double kItemTitleHeight = 17;
// The value starts at 5 + 17 + 4 = 26 points, which leaves it 24 of the row's 50.
constexpr double kItemContentGap = 4;
constexpr double kItemCopyHeight = 16;

}  // namespace

void PXMRemitReveiverInfoItemCell::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& content = *contentView();
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setFont(ui::Font::system(kItemFont));
    titleLabel_->setTextColor(theme.titleColor);
    contentLabel_ = std::make_shared<ui::Label>();
    contentLabel_->setFont(ui::Font::system(kItemFont));
    contentLabel_->setTextColor(theme.titleColor.withAlpha(0.6));
    contentLabel_->setNumberOfLines(2);
    // A value too long for its two lines is shrunk to fit.
    contentLabel_->setAdjustsFontSizeToFitWidth(true);
    cpyButton_ = makeRemitCopyButton();
    // The cell owns the button, so the callback holds the cell weakly to avoid a cycle.
    cpyButton_->addTarget(core::weakCallback(this, [](PXMRemitReveiverInfoItemCell& self, auto&&...) {
                              self.p_onCopyButtonAction();
                          }),
                          ui::ControlEvents::touchUpInside);
    pxm_addChildView(content, titleLabel_);
    pxm_addChildView(content, contentLabel_);
    pxm_addChildView(content, cpyButton_);
    const double side = theme.xPadding;
    pxm_createMasonries(*cpyButton_, [this, &content, side](ui::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-side);
        // Level with the value it copies, not with the title.
        make.centerY().equalTo(*contentLabel_);
        make.height().equalTo(kItemCopyHeight);
    });
    pxm_createMasonries(*titleLabel_, [this, &content, side](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(side);
        make.top().equalTo(content).offset(kItemTitleTop);
        make.height().equalTo(kItemTitleHeight);
        // The title ends before the button, and the value takes over both of its edges, so neither
        // text runs under the button.
        make.right().equalTo(ui::leftAnchor(*cpyButton_)).offset(-side);
    });
    pxm_createMasonries(*contentLabel_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*titleLabel_);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kItemContentGap);
    });
}

void PXMRemitReveiverInfoItemCell::setTitle(const std::string& title) { titleLabel_->setText(title); }

void PXMRemitReveiverInfoItemCell::setValue(const std::string& value) {
    // Kept apart from the label, so copying doesn't depend on how the text is displayed.
    value_ = value;
    contentLabel_->setText(value);
}

void PXMRemitReveiverInfoItemCell::p_onCopyButtonAction() { copyRemitTextToPasteboard(value_); }
