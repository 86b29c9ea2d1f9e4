/*
 * Turns on secure entry and replaces the base's clear button with a toggle whose selected state is
 * handed straight to the field, so the two agree as long as both start as hidden.
 */
#include "Business/User/Login/TextField/PXMPwdTextFieldVW.h"

#include "ui/controls/Button.h"
#include "ui/controls/TextField.h"

void PXMPwdTextFieldVW::setupViews() {
    PXMTextFieldVW::setupViews();
    field()->setSecureTextEntry(true);
}

void PXMPwdTextFieldVW::setRightView() {
    securityButton_ = std::make_shared<ui::Button>(ui::Rect{0, 0, kClearButtonWidth, kClearButtonHeight});
    securityButton_->setImage(ui::Image::named("icon_visable"), ui::ControlState::normal);
    securityButton_->setImage(ui::Image::named("icon_unvisable"), ui::ControlState::selected);
    securityButton_->setSelected(true);
    // The field holds this button as its right view, so a strong reference back would be a cycle.
    const std::weak_ptr<ui::TextField> weakField = field();
    securityButton_->addTarget(
        [weakField](ui::Control& button) {
            // Flipped first, because the next line reads the new state.
            button.setSelected(!button.isSelected());
            if (const auto field = weakField.lock()) field->setSecureTextEntry(button.isSelected());
        },
        ui::ControlEvents::touchUpInside);
    field()->setRightView(securityButton_);
    field()->setRightViewMode(ui::TextField::ViewMode::always);
}
