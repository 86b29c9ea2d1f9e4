/*
 * Shows one profit post on a shadowed card laid out by hand. pxm_initUI creates the views once and
 * must come first; setModel fills them and asks for a layout; layoutSubviews then computes each
 * frame, because the widths of the amount and of the follow button depend on their texts. The
 * stored model_ also serves the long press, which reads it at the moment of the press. The follow
 * button goes through p_followAction to the block set from outside.
 */
#include "Business/Home/VW/transcation/PXMDealTVCL.h"

#include "Extension/NSMutableAttributedString+Kelvaro.h"
#include "Extension/NSString+Format.h"
#include "Extension/NSString+TimeSpan.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/view/Layer.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/window/Screen.h"

#include <algorithm>

namespace {

constexpr const char* kGreyText = "868686";
constexpr const char* kAvatarBackground = "F8F8F8";
constexpr const char* kPlaceholder = "icon_default_profile_photo";
constexpr double kDealDesignWidth = 375;
constexpr double kCardVertical = 8;
constexpr double kCardRadius = 10;
constexpr double kAvatarSize = 25;
constexpr double kAvatarLeft = 15;
constexpr double kAvatarTop = 10.5;
constexpr double kNameGap = 11;
constexpr double kLineHeight = 20;
constexpr double kDealContentGap = 5;
constexpr double kAmountTop = 33;
constexpr double kAmountHeight = 30;
constexpr double kAmountRight = 15.5;
constexpr double kCaptionOverlap = 2;
constexpr double kHairlineGap = 5;
constexpr double kFollowHeight = 23;
constexpr double kFollowBottom = 7;
constexpr double kFollowExtraWidth = 20;

// Used for the right margin of the amount: on a screen 320 wide, 15.5 becomes about 13.2.
double dealScaled(double value) { return value * std::min(1.0, zt_shorterSide() / kDealDesignWidth); }

std::shared_ptr<ui::Label> makeLabel(const ui::Font& font, const ui::Color& color) {
    auto label = std::make_shared<ui::Label>();
    label->setFont(font);
    label->setTextColor(color);
    return label;
}

}  // namespace

void PXMDealTVCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    const ui::Color grey = *ui::Color::fromHex(kGreyText);
    contentView()->setBackgroundColor(ui::Color::white());
    // The block is handed to a view the cell owns, so it holds the cell weakly to avoid a cycle.
    const auto weak = core::weakSelf(this);
    // The symbol and side are looked up when the press happens, not when the block is made, so a
    // reused cell offers the post it shows now. Null is returned when the cell is gone, no post is
    // set or the post has no symbol.
    addLongPressToShowQuickTranscationWithBlock(contentView(), [weak]() -> std::shared_ptr<PXMSymbolSideModel> {
        const auto cell = weak.lock();
        if (!cell || !cell->model_ || !cell->model_->symbol) return nullptr;
        // The side is passed as a number: 0 for buy, 1 for sell.
        return PXMSymbolSideModel::modelWithSymbol(*cell->model_->symbol, cell->model_->isBuy() ? 0 : 1);
    });
    bgContent_ = std::make_shared<ui::View>();
    bgContent_->setBackgroundColor(ui::Color::white());
    // The card rounds its corners without clipping, since clipping would also cut off the shadow
    // drawn outside its bounds.
    bgContent_->layer()->setCornerRadius(kCardRadius);
    // The faintness is in the colour's alpha; the layer opacity stays at 1 so that the two do not
    // multiply into something fainter.
    bgContent_->layer()->setShadowColor(theme.titleColor.withAlpha(0.1));
    bgContent_->layer()->setShadowOpacity(1);
    bgContent_->layer()->setShadowRadius(4);
    bgContent_->layer()->setShadowOffset(ui::Size{0, 0});
    contentView()->addSubview(bgContent_);
    avatar_ = std::make_shared<ui::ImageView>(ui::Image::named(kPlaceholder));
    avatar_->setBackgroundColor(*ui::Color::fromHex(kAvatarBackground));
    avatar_->layer()->setCornerRadius(kAvatarSize / 2);
    avatar_->setClipsToBounds(true);
    bgContent_->addSubview(avatar_);
    phoneLabel_ = makeLabel(ui::Font::system(13), grey);
    contentLabel_ = makeLabel(ui::Font::system(14), ui::Color::black());
    priceLabel_ = makeLabel(ui::Font::system(10), ui::Color::black());
    profitAmountLabel_ = makeLabel(ui::Font::system(18, ui::FontWeight::bold), theme.increasePriceColor);
    profitAmountLabel_->setTextAlignment(ui::TextAlignment::right);
    profitLabel_ = makeLabel(ui::Font::system(10), grey);
    profitLabel_->setTextAlignment(ui::TextAlignment::right);
    // This caption is the same for each post, so it is set here and setModel leaves it alone.
    profitLabel_->setText(BundleEx::localized("Position_Profit"));
    timeLabel_ = makeLabel(ui::Font::system(10), grey);
    for (const auto& label : {phoneLabel_, contentLabel_, priceLabel_, profitAmountLabel_, profitLabel_, timeLabel_}) {
        bgContent_->addSubview(label);
    }
    lineView_ = std::make_shared<ui::View>();
    lineView_->setBackgroundColor(ui::Color::black(0.1));
    bgContent_->addSubview(lineView_);
    followButton_ = std::make_shared<ui::Button>();
    followButton_->setTitle(stringWithFormat("%@", {BundleEx::localized("Transcation_Message_Follow")}),
                            ui::ControlState::normal);
    followButton_->setTitleColor(ui::Color::white(), ui::ControlState::normal);
    followButton_->titleLabel()->setFont(ui::Font::system(12));
    followButton_->setBackgroundColor(theme.mainColor);
    // Half of kFollowHeight, which makes the ends of the button round; change the two together.
    followButton_->layer()->setCornerRadius(11.5);
    followButton_->addTarget(core::weakCallback(this, [](PXMDealTVCL& cell, ui::Control&) { cell.p_followAction(); }),
                             ui::ControlEvents::touchUpInside);
    bgContent_->addSubview(followButton_);
}

// Each view that depends on the post is written on every call, with empty text for a missing
// value, so nothing of the previous post stays in a reused cell.
void PXMDealTVCL::setModel(const PXMProfitPostDTO& model) {
    model_ = model;
    ui::setRemoteImage(avatar_, model.profilePhoto, ui::Image::named(kPlaceholder));
    phoneLabel_->setText(model.nickname.value_or(""));
    contentLabel_->setText(model.u_dealText());
    const std::string openCaption = BundleEx::localized("Position_OpenPrice");
    const std::string closeCaption = BundleEx::localized("Position_ClosePrice");
    // A missing price leaves its caption with nothing after the colon.
    ui::AttributedString prices(stringWithFormat(
        "%@: %@  %@: %@", {openCaption, model.openPrice.value_or(""), closeCaption, model.closePrice.value_or("")}));
    const ui::TextAttributes caption{.font = ui::Font::system(10), .foregroundColor = *ui::Color::fromHex(kGreyText)};
    // The captions are passed as the same strings the text was built from, so the grey style finds
    // them in whatever language is loaded.
    changeWithText(prices, openCaption, caption);
    changeWithText(prices, closeCaption, caption);
    priceLabel_->setAttributedText(prices);
    profitAmountLabel_->setText(model.u_profitText());
    timeLabel_->setText(timeString(model.closeTime.value_or("")));
    // The frames depend on the width of the new amount, so they have to be computed again even
    // though the cell keeps its size.
    setNeedsLayout();
}

void PXMDealTVCL::p_followAction() {
    // Without a block, following does nothing.
    if (followBlock_) followBlock_();
}

void PXMDealTVCL::layoutSubviews() {
    PXMBaseTVCL::layoutSubviews();
    const double padding = PXMThemeManager::sharedManager().xPadding;
    const ui::Rect bounds = contentView()->bounds();
    // A content view 138 high gives a card of 138 - 2 × 8 = 122. All frames below are in the
    // card's own coordinates.
    const ui::Rect card{padding, kCardVertical, bounds.size.width - 2 * padding, bounds.size.height - 2 * kCardVertical};
    bgContent_->setFrame(card);
    const double width = card.size.width;
    avatar_->setFrame(ui::Rect{kAvatarLeft, kAvatarTop, kAvatarSize, kAvatarSize});
    const double nameLeft = kAvatarLeft + kAvatarSize + kNameGap;
    // The name ends at the middle of the card; its left edge is 15 + 25 + 11 = 51.
    phoneLabel_->setFrame(ui::Rect{nameLeft, kAvatarTop, width / 2 - nameLeft, kAvatarSize});
    const double amountRight = width - dealScaled(kAmountRight);
    // The amount is measured first because the texts on the left get only what it leaves over.
    const double amountWidth = profitAmountLabel_->sizeThatFits(ui::Size{width, kAmountHeight}).width;
    profitAmountLabel_->setFrame(ui::Rect{amountRight - amountWidth, kAmountTop, amountWidth, kAmountHeight});
    // The caption starts at 33 + 30 - 2 = 61, two points into the amount's frame, to sit closer to
    // the figure. It ends at the same right edge.
    profitLabel_->setFrame(
        ui::Rect{amountRight - width / 2, kAmountTop + kAmountHeight - kCaptionOverlap, width / 2, kLineHeight});
    const double contentTop = kAvatarTop + kAvatarSize + kDealContentGap;
    // With a card 343 wide, a right margin of 15.5 and an amount 90 wide, this is 327.5 - 90 - 15
    // - 5 = 217.5. A very wide amount would make it negative, so it stops at zero.
    const double textWidth = std::max(0.0, amountRight - amountWidth - kAvatarLeft - kDealContentGap);
    contentLabel_->setFrame(ui::Rect{kAvatarLeft, contentTop, textWidth, kLineHeight});
    priceLabel_->setFrame(ui::Rect{kAvatarLeft, contentTop + kLineHeight, textWidth, kLineHeight});
    // The text lines start at 10.5 + 25 + 5 = 40.5 and end at 80.5, which puts the hairline at
    // 85.5. In a card 122 high the button starts at 122 - 7 - 23 = 92, below it.
    const double lineTop = contentTop + 2 * kLineHeight + kHairlineGap;
    // One divided by the screen scale is a single physical pixel.
    lineView_->setFrame(ui::Rect{padding, lineTop, width - 2 * padding, 1 / ui::Screen::main().scale()});
    // The measured width has no room at the sides of the title, so 20 points are added in total.
    const double followWidth = followButton_->sizeThatFits(ui::Size{width, kFollowHeight}).width + kFollowExtraWidth;
    const double followTop = card.size.height - kFollowBottom - kFollowHeight;
    followButton_->setFrame(ui::Rect{width - padding - followWidth, followTop, followWidth, kFollowHeight});
    timeLabel_->setFrame(ui::Rect{padding, followTop, width / 2, kFollowHeight});
}
