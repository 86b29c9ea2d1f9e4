/*
 * Draws a chat message as two overlapping labels, with the message's first line indented by
 * exactly the width the sender's name and badges take up. The static measuring functions give the
 * list its item sizes without a cell, and setModel and layoutSubviews use the same indent, font
 * and margins. A change to one of these has to be made in both places, or text is clipped or runs
 * under the name.
 */
#include "Business/Other/Live/VW/Room/PXMLiveStreamCoversationRoomCVCL.h"

#include "Business/Other/Live/Manager/PXMLiveStreamManager.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/text/TextLayout.h"

#include <algorithm>
#include <cmath>

std::string PXMLiveStreamCoversationRoomCVCL::nameText(const PXMConversationDTO& model) {
    return model.nickname().value_or("") + ": ";
}

// A name 52 points wide in a cell with two badge slots gives 52 + 2 * 30 = 112.
double PXMLiveStreamCoversationRoomCVCL::firstLineIndent(const PXMConversationDTO& model, int badgeSlots) {
    const ui::AttributedString name(nameText(model), ui::TextAttributes{.font = ui::Font::system(kFontSize)});
    const double width = ui::TextLayout(name, ui::Size{ui::TextLayout::unlimited, kNameHeight}).exactSize().width;
    return width + badgeSlots * kBadgeSlot;
}

ui::Size PXMLiveStreamCoversationRoomCVCL::itemSize(const PXMConversationDTO& model, int badgeSlots) {
    const double width = zt_shorterSide() - kListInsets;
    ui::ParagraphStyle paragraph;
    paragraph.lineSpacing = PXMLiveStreamManager::kChatLineSpacing;
    paragraph.firstLineHeadIndent = firstLineIndent(model, badgeSlots);
    ui::TextAttributes attributes;
    attributes.font = ui::Font::system(kFontSize);
    attributes.paragraphStyle = paragraph;
    // An expression code is measured as its code.
    const ui::AttributedString text(model.content.value_or(""), attributes);
    const double height = ui::TextLayout(text, ui::Size{width, ui::TextLayout::unlimited}).exactSize().height;
    // Text 34 high gives an item 34 + 1 + 16 = 51 high; layoutSubviews takes the 16 off again,
    // leaving the label one point more than was measured.
    return ui::Size{width, height + 1 + 2 * kTextMargin};
}

void PXMLiveStreamCoversationRoomCVCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    contentView()->setBackgroundColor(theme.backgroundColor);
    contentL_ = std::make_shared<ui::Label>();
    contentL_->setFont(ui::Font::system(kFontSize));
    contentL_->setTextColor(theme.titleColor);
    contentL_->setNumberOfLines(0);
    contentView()->addSubview(contentL_);
    // Added after the message label, so the name is drawn on top of it.
    nickNameL_ = std::make_shared<ui::Label>();
    nickNameL_->setFont(ui::Font::system(kFontSize));
    nickNameL_->setTextColor(theme.subtitleColor);
    contentView()->addSubview(nickNameL_);
}

void PXMLiveStreamCoversationRoomCVCL::setModel(const std::optional<PXMConversationDTO>& model) {
    if (!model) return;
    model_ = model;
    nickNameL_->setText(nameText(*model));
    PXMLiveStreamManager::handleChatCellTextWithCellLabel(*contentL_, firstLineIndent(*model, badgeSlots()),
                                                          model->content.value_or(""));
    // The name label's width depends on the model, so a new message needs a new layout even at the
    // same cell size.
    setNeedsLayout();
}

void PXMLiveStreamCoversationRoomCVCL::layoutSubviews() {
    PXMBaseCVCL::layoutSubviews();
    const ui::Rect area = contentView()->bounds();
    contentL_->setFrame(ui::Rect{0, kTextMargin, area.size.width, std::max(0.0, area.size.height - 2 * kTextMargin)});
    const double nameLeft = badgeSlots() * kBadgeSlot;
    // Zero slots give the bare name width, since the badges are already counted in nameLeft.
    // Rounding up and adding a point keeps the name from being truncated: 52.3 becomes 54.
    const double nameWidth = model_ ? firstLineIndent(*model_, 0) : 0;
    nickNameL_->setFrame(ui::Rect{nameLeft, kTextMargin, std::ceil(nameWidth) + 1, kNameHeight + 1});
}
