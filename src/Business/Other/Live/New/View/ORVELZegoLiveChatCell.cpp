/*
 * Builds a chat row's styled text, measures the row height and lays out the bubble. rowTextOf is
 * the single source of the text: heightForModel measures it before a cell exists, and setModel
 * puts the same string into the cell's label. layoutSubviews then repeats the height arithmetic on
 * the real label, so the two formulas and their label settings have to stay in step, or bubbles
 * and rows stop matching.
 */
#include "Business/Other/Live/New/View/ORVELZegoLiveChatCell.h"

#include "Business/Other/Live/Manager/PXMLiveStreamManager.h"
#include "Info/BundleEx.h"
#include "Extension/NSString+Format.h"
#include "ui/controls/Label.h"
#include "ui/text/TextAttachment.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr double kChatBadgeWidth = 39;
constexpr double kChatBadgeHeight = 18;
// Inline pictures are lowered by this much below the text's baseline, so that they sit level with
// the letters.
constexpr double kChatInlineDrop = 3;
constexpr double kChatExpressionWidth = 15;
constexpr double kChatBubbleRadius = 14;

// The parsed colour is dereferenced unchecked, so hex has to be a valid colour string; the callers
// pass literals.
ui::TextAttributes chatRunOf(const char* hex) {
    ui::TextAttributes attributes;
    attributes.font = ui::Font::system(ORVELZegoLiveChatCell::kFontSize);
    attributes.foregroundColor = *ui::Color::fromHex(hex);
    return attributes;
}

ui::AttributedString chatInlineImage(const ui::ImagePtr& image, double width, double height) {
    return ui::AttributedString::attachment(
        ui::TextAttachment::image(image, ui::Rect{0, -kChatInlineDrop, width, height}), chatRunOf("FFFFFF"));
}

// "%@" of a notice key filled with the nickname.
std::string chatNoticeText(const char* key, const std::optional<std::string>& nickname) {
    // A missing nickname fills the placeholder with an empty string, so the notice still appears
    // without a name.
    return stringWithFormat(BundleEx::localized(key), {nickname.value_or("")});
}

ui::AttributedString chatTextRow(const PXMConversationDTO& message) {
    ui::AttributedString text;
    if (message.isHostOrVip()) {
        text.append(chatInlineImage(ui::Image::named(PXMConversationDTO::kVipBadgeImageName), kChatBadgeWidth,
                                    kChatBadgeHeight));
        // The space is a run of its own so that the badge and the name do not touch.
        text.append(ui::AttributedString(" ", chatRunOf("FFFFFF")));
    }
    text.append(ui::AttributedString(message.nickname().value_or(""), chatRunOf(message.isHostOrVip() ? "BEFA36" : "00ABFF")));
    const std::string content = message.content.value_or("");
    auto& manager = PXMLiveStreamManager::sharedManager();
    // The whole content has to be an expression code to become a picture; a code inside a longer
    // sentence goes through here as plain text.
    if (!manager.isCustomExpression(content)) {
        text.append(ui::AttributedString(" " + content, chatRunOf("FFFFFF")));
        return text;
    }
    // An expression without its picture leaves the row at the name.
    const auto name = manager.expressionImageName(content);
    const auto image = name ? ui::Image::named(*name) : nullptr;
    // The width check also protects the division below, which scales the height by the picture's
    // own proportions.
    if (!image || image->size().width <= 0) return text;
    const ui::Size size = image->size();
    text.append(ui::AttributedString(" ", chatRunOf("FFFFFF")));
    // The width is fixed and the height follows: a 60 by 40 picture is drawn 15 wide and 15 * 40 /
    // 60 = 10 high.
    text.append(chatInlineImage(image, kChatExpressionWidth, kChatExpressionWidth * size.height / size.width));
    return text;
}

}  // namespace

ui::AttributedString ORVELZegoLiveChatCell::rowTextOf(const PXMConversationDTO& message) {
    // A message without a type is treated as text, which agrees with
    // ORVELZegoLiveChatView::isShowMessage letting untyped messages through.
    const std::string type = message.messageType.value_or(PXMConversationDTO::kTypeText);
    if (type == PXMConversationDTO::kTypeText) return chatTextRow(message);
    if (type == PXMConversationDTO::kTypeFollow) {
        return ui::AttributedString(chatNoticeText("Living_Follow_Creator", message.nickname()), chatRunOf("EBB838"));
    }
    if (type == PXMConversationDTO::kTypeShare) {
        return ui::AttributedString(chatNoticeText("Living_Shared_Live", message.nickname()), chatRunOf("EBB838"));
    }
    if (type == PXMConversationDTO::kTypeJoin) {
        return ui::AttributedString(chatNoticeText("Living_Joined_Room", message.nickname()), chatRunOf("FFFFFF"));
    }
    // Other types, such as gifts, give an empty text; the chat view filters them out before they
    // become rows.
    return ui::AttributedString(std::string(), chatRunOf("EBB838"));
}

double ORVELZegoLiveChatCell::heightForModel(const PXMConversationDTO& message, double width) {
    // A throwaway label with the same line count and break mode as the cell's label. A change to
    // either one in pxm_initUI has to be made here too.
    ui::Label measure;
    measure.setNumberOfLines(0);
    measure.setLineBreakMode(ui::LineBreakMode::wordWrap);
    measure.setAttributedText(rowTextOf(message));
    const double textWidth = std::max(0.0, width - 2 * kTextSide);
    const double textHeight = measure.sizeThatFits(ui::Size{textWidth, 10000}).height;
    // With text 17 high the row is 8 + max(28, 17 + 16) = 41. The minimum bubble height takes over
    // once the text is lower than 12.
    return kBubbleTop + std::max(kBubbleMinHeight, textHeight + 2 * kTextVertical);
}

void ORVELZegoLiveChatCell::pxm_initUI() {
    setBackgroundColor(ui::Color::clear());
    contentView()->setBackgroundColor(ui::Color::clear());
    textBackgroundView_ = std::make_shared<ui::View>();
    textBackgroundView_->setBackgroundColor(ui::Color::black(0.25));
    // Rounded, not clipping: the text stays inside the rounding, and a
    // rounded clip made each bubble of a busy chat cost twice its drawing.
    textBackgroundView_->layer()->setCornerRadius(kChatBubbleRadius);
    contentView()->addSubview(textBackgroundView_);
    contentTextLabel_ = std::make_shared<ui::Label>();
    contentTextLabel_->setNumberOfLines(0);
    // Lines break between words: a price cut in two ("2,36" over "5") reads
    // as another price. Only a word longer than the line is broken.
    contentTextLabel_->setLineBreakMode(ui::LineBreakMode::wordWrap);
    textBackgroundView_->addSubview(contentTextLabel_);
}

void ORVELZegoLiveChatCell::setModel(const PXMConversationDTO& model) {
    model_ = model;
    contentTextLabel_->setAttributedText(rowTextOf(model));
    // A reused cell keeps its frame, but the bubble's width depends on the new text, so a layout
    // pass is requested explicitly.
    setNeedsLayout();
}

void ORVELZegoLiveChatCell::layoutSubviews() {
    PXMBaseTVCL::layoutSubviews();
    const double width = contentView()->bounds().width();
    const double textWidth = std::max(0.0, width - 2 * kTextSide);
    // The height limit of 10000 is there to leave the text practically unbounded, so only the
    // width makes it wrap.
    const ui::Size text = contentTextLabel_->sizeThatFits(ui::Size{textWidth, 10000});
    const double fitted = std::min(text.width, textWidth);
    const double bubbleHeight = std::max(kBubbleMinHeight, text.height + 2 * kTextVertical);
    textBackgroundView_->setFrame(ui::Rect{0, kBubbleTop, fitted + 2 * kTextSide, bubbleHeight});
    // Centres the text vertically. This matters when the minimum height applies: text 10 high in a
    // bubble of 28 starts at 9 instead of 8.
    contentTextLabel_->setFrame(ui::Rect{kTextSide, (bubbleHeight - text.height) / 2, fitted, text.height});
}
