/*
 * Builds the congratulation pop-up from one record and wires its two buttons. setupViews runs the
 * base class's setup, then p_setupViews stacks the content as one vertical chain: title, card,
 * optional reward line, trade button. Each link hangs from the bottom of the one before, so the
 * title must exist before setupCard runs and the card before setupButtons. The height is measured
 * last, once the chain reaches the pop-up's bottom edge. Both buttons dismiss the pop-up, and the
 * trade button then opens a link.
 */
#include "Business/Other/Rank/VW/PXMProfitBecomeAT.h"

#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/NSString+Format.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Router/PXMRouter.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/kit/ImageView+RemoteImage.h"
#include "ui/layout/LayoutPriority.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr const char* kProfitPopupRgb = "17191C";
constexpr const char* kProfitAccentRgb = "FCE699";
constexpr const char* kProfitPlaceholder = "icon_default_profile_photo";
constexpr double kProfitCorner = 12;
constexpr double kProfitCloseSize = 15;
constexpr double kProfitCloseInset = 12;
constexpr double kProfitTitleFont = 20;
constexpr double kProfitTitleInset = 20;
constexpr double kProfitTitleTop = 34;
constexpr double kProfitCardInset = 12;
constexpr double kProfitCardTop = 36;
constexpr double kProfitAvatarSize = 56;
constexpr double kProfitContentFont = 16;
constexpr double kProfitProfitFont = 14;
constexpr double kProfitContentInset = 20;
constexpr double kProfitContentTop = 40;
constexpr double kProfitRewardInset = 25;
constexpr double kProfitRewardTop = 15;
constexpr double kProfitButtonHeight = 42;
constexpr double kProfitButtonCorner = 4;
// Serves both as the gap above the trade button and as the pop-up's margin below it.
constexpr double kProfitButtonTop = 20;
constexpr double kProfitLineSpacing = 5;

ui::TextAttributes profitParagraph() {
    ui::TextAttributes attributes;
    attributes.paragraphStyle = ui::ParagraphStyle{.alignment = ui::TextAlignment::center, .lineSpacing = kProfitLineSpacing};
    return attributes;
}

// Joins the lead-in, the rank sentence and the profit line into one text. The first two carry only
// a paragraph style and leave font and colour to the label; the number and the profit line bring
// their own.
ui::AttributedString profitContent(const PXMProfitBecomeDTO& model) {
    const auto& theme = PXMThemeManager::sharedManager();
    const std::string ranking = model.ranking.value_or("");
    ui::AttributedString text(BundleEx::localized("Ranking_Profit_Popup_Content2") + " ", profitParagraph());
    ui::AttributedString place(stringWithFormat(BundleEx::localized("Ranking_Profit_Popup_Content3"), {ranking}),
                               profitParagraph());
    // The number is found by searching the finished sentence, since its position depends on the
    // translation. An empty rank skips the search, and the sentence then stays in one style.
    if (const auto range = ranking.empty() ? std::nullopt : place.rangeOf(ranking)) {
        ui::TextAttributes number;
        number.font = CommonKit::numberFontWithFontName("Roboto-BoldItalic", kProfitContentFont);
        number.foregroundColor = theme.mainColor;
        place.addAttributes(number, *range);
    }
    text.append(place);
    // This break ends the rank sentence, and the one that opens the profit run adds an empty line
    // between the two, in the smaller 14-point font.
    text.append(ui::AttributedString("\n", profitParagraph()));
    ui::TextAttributes small = profitParagraph();
    small.font = ui::Font::system(kProfitProfitFont);
    small.foregroundColor = theme.subtitleColor;
    text.append(ui::AttributedString(
        "\n" + stringWithFormat(BundleEx::localized("Ranking_Profit_Popup_Content1"),
                                {PXMMarketUtil::currencyString(model.profit)}),
        small));
    return text;
}

}  // namespace

std::shared_ptr<PXMProfitBecomeAT> PXMProfitBecomeAT::viewWithModel(const PXMProfitBecomeDTO& model) {
    return PXMBaseAlertSTVW::create<PXMProfitBecomeAT>(model);
}

// Turns the fixed margin into a share of the shorter side: at 390 points it is (390 - 96) / 390,
// about 0.754, which stands for 294 points. The side must be above zero.
double PXMProfitBecomeAT::widthAdaptePercent() const {
    const double width = zt_shorterSide();
    return (width - kSideMargin) / width;
}

void PXMProfitBecomeAT::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    p_setupViews();
}

void PXMProfitBecomeAT::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(*ui::Color::fromHex(kProfitPopupRgb));
    layer()->setCornerRadius(kProfitCorner);
    layer()->setBorderColor(ui::Color::white(0.5));
    layer()->setBorderWidth(theme.separatorHeight);

    closeButton_ = std::make_shared<ui::Button>(ui::ButtonType::custom);
    closeButton_->setImage(ui::Image::named("icon_close_white"), ui::ControlState::normal);
    closeButton_->setIdentifier("close");
    // The view owns this button, so a callback that owned the view would keep both alive.
    closeButton_->addTarget(core::weakCallback(this, [](PXMProfitBecomeAT& self, ui::Control&) {
                                self.doDismissAlertAndSheetView();
                            }),
                            ui::ControlEvents::touchUpInside);
    pxm_addChildView(*this, closeButton_);
    pxm_createMasonries(*closeButton_, [this](ui::ConstraintMaker& make) {
        make.width().height().equalTo(kProfitCloseSize);
        make.top().equalTo(*this).offset(kProfitCloseInset);
        make.right().equalTo(*this).offset(-kProfitCloseInset);
    });

    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setNumberOfLines(0);
    ui::TextAttributes title = profitParagraph();
    title.font = ui::Font::system(kProfitTitleFont, ui::FontWeight::semibold);
    title.foregroundColor = theme.themeTextColor;
    titleLabel_->setAttributedText(ui::AttributedString(BundleEx::localized("Ranking_Profit_Popup_SubTitle"), title));
    pxm_addChildView(*this, titleLabel_);
    // A left inset plus the shared centre fixes the right edge too: in a pop-up 294 points wide
    // the title gets 254. The wrapping label needs that bounded width to work out its height.
    pxm_createMasonries(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kProfitTitleInset);
        make.centerX().equalTo(*this);
        make.top().equalTo(*this).offset(kProfitTitleTop);
    });

    setupCard();
    setupButtons();
    // The width is required and the zero height asked for at a weak level, so the constraints
    // decide the height. Without a reward it is 34 + title + 36 + card + 20 + 42 + 20, that is
    // title and card plus 152. The frame must already have its final width here, or the labels
    // would wrap for a different one.
    const ui::Size size = ui::systemLayoutSizeFittingSize(*this, {frame().width(), 0}, ui::LayoutPriority::required,
                                                          ui::LayoutPriority::fittingSizeLevel);
    setFrame(ui::Rect{frame().x(), frame().y(), frame().width(), size.height});
}

// The card sets no height of its own: the label inside is pinned to its top and bottom, which
// makes it the text's height plus 40 + 20 points.
void PXMProfitBecomeAT::setupCard() {
    const auto& theme = PXMThemeManager::sharedManager();
    cardView_ = std::make_shared<ui::View>();
    cardView_->setBackgroundColor(ui::Color::white());
    cardView_->layer()->setCornerRadius(kProfitCorner);
    pxm_addChildView(*this, cardView_);
    pxm_createMasonries(*cardView_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kProfitCardInset);
        make.right().equalTo(*this).offset(-kProfitCardInset);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kProfitCardTop);
    });

    avatarView_ = std::make_shared<ui::ImageView>(ui::Image::named(kProfitPlaceholder));
    avatarView_->layer()->setCornerRadius(kProfitAvatarSize / 2);
    avatarView_->layer()->setBorderColor(theme.titleColor);
    avatarView_->layer()->setBorderWidth(theme.separatorHeight);
    avatarView_->setClipsToBounds(true);
    const auto& user = PXMUserManager::sharedManager().user();
    ui::setRemoteImage(avatarView_, user ? user->profilePhoto : std::nullopt, ui::Image::named(kProfitPlaceholder));
    // Added to the pop-up after the card, not into it, so it is drawn over the card's edge.
    // Centred on that edge, 28 of its 56 points lie above, leaving 8 of the 36-point gap under the
    // title, and 28 below, leaving 12 before the text.
    pxm_addChildView(*this, avatarView_);
    pxm_createMasonries(*avatarView_, [this](ui::ConstraintMaker& make) {
        make.width().height().equalTo(kProfitAvatarSize);
        make.centerX().equalTo(*this);
        make.centerY().equalTo(ui::topAnchor(*cardView_));
    });

    contentLabel_ = std::make_shared<ui::Label>();
    contentLabel_->setFont(ui::Font::system(kProfitContentFont, ui::FontWeight::medium));
    contentLabel_->setTextColor(theme.titleColor);
    contentLabel_->setTextAlignment(ui::TextAlignment::center);
    contentLabel_->setNumberOfLines(0);
    contentLabel_->setAttributedText(profitContent(model_));
    pxm_addChildView(*cardView_, contentLabel_);
    pxm_createMasonries(*contentLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*cardView_).offset(kProfitContentInset);
        make.centerX().equalTo(*cardView_);
        make.top().equalTo(*cardView_).offset(kProfitContentTop);
        make.bottom().equalTo(*cardView_).offset(-kProfitContentInset);
    });
}

void PXMProfitBecomeAT::setupButtons() {
    const auto& theme = PXMThemeManager::sharedManager();
    const ui::Color accent = *ui::Color::fromHex(kProfitAccentRgb);
    // The view the trade button hangs from: the card, or the reward line once that exists. The
    // constraint block below captures it by reference, so the block must not outlive this method.
    std::shared_ptr<ui::View> above = cardView_;
    double aboveGap = kProfitButtonTop;
    if (model_.hasReward()) {
        rewardLabel_ = std::make_shared<ui::Label>();
        rewardLabel_->setNumberOfLines(0);
        ui::TextAttributes reward = profitParagraph();
        reward.font = ui::Font::system(kProfitContentFont, ui::FontWeight::medium);
        reward.foregroundColor = accent;
        rewardLabel_->setAttributedText(ui::AttributedString(
            stringWithFormat(BundleEx::localized("Ranking_Profit_Popup_Content4_Cash"),
                             {PXMMarketUtil::currencyString(model_.reward)}),
            reward));
        pxm_addChildView(*this, rewardLabel_);
        pxm_createMasonries(*rewardLabel_, [this](ui::ConstraintMaker& make) {
            make.left().equalTo(*this).offset(kProfitRewardInset);
            make.right().equalTo(*this).offset(-kProfitRewardInset);
            make.top().equalTo(ui::bottomAnchor(*cardView_)).offset(kProfitRewardTop);
        });
        above = rewardLabel_;
    }

    tradeButton_ = std::make_shared<ui::Button>(ui::ButtonType::custom);
    tradeButton_->setTitle(BundleEx::localized("Btn_Trade_Now"), ui::ControlState::normal);
    tradeButton_->setTitleColor(theme.titleColor, ui::ControlState::normal);
    tradeButton_->titleLabel()->setFont(ui::Font::system(kProfitContentFont, ui::FontWeight::medium));
    tradeButton_->setBackgroundColor(accent);
    tradeButton_->layer()->setCornerRadius(kProfitButtonCorner);
    tradeButton_->addTarget(core::weakCallback(this, [](PXMProfitBecomeAT& self, ui::Control&) { self.p_tradeAction(); }),
                            ui::ControlEvents::touchUpInside);
    pxm_addChildView(*this, tradeButton_);
    pxm_createMasonries(*tradeButton_, [this, &above, aboveGap](ui::ConstraintMaker& make) {
        make.height().equalTo(kProfitButtonHeight);
        make.left().equalTo(*this).offset(kProfitRewardInset);
        make.right().equalTo(*this).offset(-kProfitRewardInset);
        make.top().equalTo(ui::bottomAnchor(*above)).offset(aboveGap);
        // Closes the chain from top to bottom; without it nothing would hold the height open when
        // p_setupViews measures the pop-up.
        make.bottom().equalTo(*this).offset(-kProfitButtonTop);
    });
}

// Copies the dismiss block before closing, and the completion captures that copy instead of the
// view, so it does not need the view to exist still. The block runs first, if one was set, and the
// link opens 250 ms later.
void PXMProfitBecomeAT::p_tradeAction() {
    const auto dismissed = onDismissBlock();
    doDismissAlertAndSheetView([dismissed] {
        if (dismissed) dismissed();
        core::dispatchAfter(kTradeDelayMs, [] { PXMRouter::openURLString(std::string(kMarketsLink)); });
    });
}
