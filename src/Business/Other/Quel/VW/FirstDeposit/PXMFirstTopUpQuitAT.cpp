/*
 * Builds the give-up question of a deposit offer as a card whose height follows from its texts.
 * setupViews creates the controls, fills in texts, fonts and tap callbacks, then hands the picture
 * to layOut. There the views are stacked in drawing order, the title and tip are measured, and all
 * but the close button are tied into one vertical chain from the card's top edge to its bottom.
 * Texts and fonts must therefore be set before layOut runs. All three buttons leave through
 * doDismissAlertAndSheetView; giveupBlock is read at the tap, so it may be assigned after the
 * views are built.
 */
#include "Business/Other/Quel/VW/FirstDeposit/PXMFirstTopUpQuitAT.h"

#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/AttributedString.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kQuitCardRgb = 0x191B1F;
constexpr double kQuitCardRadius = 11;
constexpr double kQuitBorderAlpha = 0.35;
constexpr double kQuitCloseSide = 15;
constexpr double kQuitCloseInset = 15;
constexpr double kQuitPictureHeight = 170;
// The picture starts this far above the tip's bottom edge, so the end of the tip lies on top of
// it.
constexpr double kQuitPictureOverlap = 25;
constexpr double kQuitTitleTop = 25;
constexpr double kQuitTitleSide = 20;
constexpr double kQuitTipGap = 10;
constexpr double kQuitTipLineSpacing = 5;
constexpr double kQuitTipAlpha = 0.8;
constexpr double kQuitContinueSide = 25;
constexpr double kQuitContinueHeight = 42;
// Continue starts this far above the picture's bottom edge and covers that strip of it.
constexpr double kQuitContinueOverlap = 12;
constexpr double kQuitContinueRadius = 3;
constexpr double kQuitGiveUpGap = 10;
constexpr double kQuitGiveUpHeight = 24;
constexpr double kQuitGiveUpBottom = 15;
// Height offered to the labels when they are measured: far more than the texts need, so that only
// the width limits them.
constexpr double kQuitUnboundedHeight = 10000;
// The card's height less its title and tip: the spacing, picture and buttons.
constexpr double kQuitChainHeight = 259;

std::shared_ptr<ui::Label> quitAlertLabel(double width) {
    auto label = std::make_shared<ui::Label>();
    label->setNumberOfLines(0);
    label->setTextAlignment(ui::TextAlignment::center);
    label->setPreferredMaxLayoutWidth(width);
    return label;
}

}  // namespace

// The card's width as a share of the screen's shorter side, which keeps it at 280 points: on a
// screen 375 points wide this gives 280 / 375, about 0.747. Taking the shorter side makes the
// share the same in portrait and landscape.
double PXMFirstTopUpQuitAT::widthAdaptePercent() const { return kWidth / zt_shorterSide(); }

void PXMFirstTopUpQuitAT::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(ui::Color::fromRgbValue(kQuitCardRgb));
    layer()->setCornerRadius(kQuitCardRadius);
    layer()->setBorderColor(ui::Color::white(kQuitBorderAlpha));
    layer()->setBorderWidth(theme.separatorHeight);
    setClipsToBounds(true);

    closeB_ = std::make_shared<ui::Button>();
    closeB_->setImage(ui::Image::named("icon_close_white"), ui::ControlState::normal);
    // The card owns the button and the button owns its callback, so a callback that held the card
    // strongly would keep all of them alive for good; the weak form breaks that ring.
    closeB_->addTarget(core::weakCallback(this, [](PXMFirstTopUpQuitAT& alert, auto&&...) {
                           alert.doDismissAlertAndSheetView();
                       }),
                       ui::ControlEvents::touchUpInside);
    auto picture = std::make_shared<ui::ImageView>(ui::Image::named("icon_first_topup_alert"));
    // Aspect fill scales the image until it covers the whole 280 by 170 area, so one dimension may
    // run over; clipping cuts off the excess, which would otherwise show behind the tip or the
    // buttons.
    picture->setContentMode(ui::ContentMode::scaleAspectFill);
    picture->setClipsToBounds(true);

    // The wrapping width is 280 - 2 * 20 = 240 points, the same that layOut measures with. If the
    // two differed, the lines could break differently from the measured ones and the fixed heights
    // would no longer fit.
    titleL_ = quitAlertLabel(kWidth - 2 * kQuitTitleSide);
    titleL_->setText(BundleEx::localized("First_Deposit_Confirm_Quit"));
    titleL_->setFont(ui::Font::system(16, ui::FontWeight::medium));
    titleL_->setTextColor(ui::Color::white());
    contentL_ = quitAlertLabel(kWidth - 2 * kQuitTitleSide);
    // Alignment is given again in the paragraph style because attributed text carries its own; the
    // line spacing can be set only this way and counts in the height measured later.
    ui::ParagraphStyle paragraph;
    paragraph.lineSpacing = kQuitTipLineSpacing;
    paragraph.alignment = ui::TextAlignment::center;
    contentL_->setAttributedText(ui::AttributedString(
        BundleEx::localized("First_Deposit_Alert_Tip"),
        ui::TextAttributes{.font = ui::Font::system(14, ui::FontWeight::medium),
                           .foregroundColor = ui::Color::white(kQuitTipAlpha),
                           .paragraphStyle = paragraph}));

    continueB_ = std::make_shared<ui::Button>();
    continueB_->setTitle(BundleEx::localized("First_Deposit_Continue_Deposit"), ui::ControlState::normal);
    continueB_->setTitleColor(ui::Color::white(), ui::ControlState::normal);
    continueB_->titleLabel()->setFont(ui::Font::system(15, ui::FontWeight::medium));
    continueB_->setBackgroundColor(theme.mainColor);
    continueB_->layer()->setCornerRadius(kQuitContinueRadius);
    continueB_->addTarget(core::weakCallback(this, [](PXMFirstTopUpQuitAT& alert, auto&&...) {
                              alert.doDismissAlertAndSheetView();
                          }),
                          ui::ControlEvents::touchUpInside);
    quitB_ = std::make_shared<ui::Button>();
    quitB_->setTitle(BundleEx::localized("First_Deposit_Confirm_Giveup"), ui::ControlState::normal);
    quitB_->setTitleColor(theme.lightTitleColor, ui::ControlState::normal);
    quitB_->titleLabel()->setFont(ui::Font::system(14));
    quitB_->addTarget(core::weakCallback(this, [](PXMFirstTopUpQuitAT& alert, auto&&...) {
                          // Whatever the block does happens once the pop-up has gone.
                          const auto giveUp = alert.giveupBlock;
                          // The closure carries its own copy of the block instead of the card, so
                          // it can still run when the card has been destroyed by the end of the
                          // dismissal.
                          alert.doDismissAlertAndSheetView([giveUp] {
                              // Calling an empty std::function throws, so an unset block is
                              // skipped and the button then only closes the card.
                              if (giveUp) giveUp();
                          });
                      }),
                      ui::ControlEvents::touchUpInside);
    // Last, because layOut measures the labels as they stand now; a text or font changed
    // afterwards would not change the card's height.
    layOut(picture);
}

// Chains title, tip, picture, Continue and Give up by fixed distances. With the two text heights
// left out they add up to 25 + 10 - 25 + 170 - 12 + 42 + 10 + 24 + 15 = 259, which is
// kQuitChainHeight; the overlaps count as negative.
void PXMFirstTopUpQuitAT::layOut(const std::shared_ptr<ui::View>& picture) {
    // The picture first: the title and the tip are drawn over it.
    pxm_addChildView(*this, picture);
    pxm_addChildView(*this, titleL_);
    pxm_addChildView(*this, contentL_);
    // Added after the picture for the same reason as the texts: its upper 12 points lie on the
    // picture and would be hidden behind it.
    pxm_addChildView(*this, continueB_);
    pxm_addChildView(*this, quitB_);
    // Added last to stay on top. It spans 250 to 265 points across and 15 to 30 down, while a
    // title of full width reaches 260 across and starts at 25, so the two can meet in a corner.
    pxm_addChildView(*this, closeB_);
    pxm_createMasonries(*closeB_, [this](ui::ConstraintMaker& make) {
        make.top().equalTo(*this).offset(kQuitCloseInset);
        make.right().equalTo(*this).offset(-kQuitCloseInset);
        make.width().height().equalTo(kQuitCloseSide);
    });
    // The texts are measured here, so that the card's height follows from them.
    const double textWidth = kWidth - 2 * kQuitTitleSide;
    // Both heights are rounded up wherever they are used, since a label even a fraction too small
    // can lose its last line. A title measured at 19.1 and a tip at 50.2 give a card of 20 + 51 +
    // 259 = 330 points.
    const ui::Size titleSize = titleL_->sizeThatFits({textWidth, kQuitUnboundedHeight});
    const double tipHeight = contentL_->sizeThatFits({textWidth, kQuitUnboundedHeight}).height;
    pxm_createMasonries(*titleL_, [this, titleSize, textWidth](ui::ConstraintMaker& make) {
        make.top().equalTo(*this).offset(kQuitTitleTop);
        make.centerX().equalTo(*this);
        // A short title is only as wide as its text and centred; rounding up must not push a long
        // one past the 240 points it was measured for, hence the cap.
        make.width().equalTo(std::min(std::ceil(titleSize.width), textWidth));
        make.height().equalTo(std::ceil(titleSize.height));
    });
    // The card's own height, so that it is presented at the height its chain gives.
    setFrame({frame().origin, {kWidth, std::ceil(titleSize.height) + std::ceil(tipHeight) + kQuitChainHeight}});
    pxm_createMasonries(*contentL_, [this, tipHeight](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*titleL_)).offset(kQuitTipGap);
        make.left().equalTo(*this).offset(kQuitTitleSide);
        make.right().equalTo(*this).offset(-kQuitTitleSide);
        make.height().equalTo(std::ceil(tipHeight));
    });
    pxm_createMasonries(*picture, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*this);
        make.width().equalTo(kWidth);
        make.height().equalTo(kQuitPictureHeight);
        make.top().equalTo(ui::bottomAnchor(*contentL_)).offset(-kQuitPictureOverlap);
    });
    pxm_createMasonries(*continueB_, [this, &picture](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kQuitContinueSide);
        make.right().equalTo(*this).offset(-kQuitContinueSide);
        make.height().equalTo(kQuitContinueHeight);
        make.top().equalTo(ui::bottomAnchor(*picture)).offset(-kQuitContinueOverlap);
    });
    pxm_createMasonries(*quitB_, [this](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*this);
        make.top().equalTo(ui::bottomAnchor(*continueB_)).offset(kQuitGiveUpGap);
        make.height().equalTo(kQuitGiveUpHeight);
        // This closes the chain against the card's bottom edge. The card's frame already has the
        // summed height, so a change to any gap or height above needs the same change in
        // kQuitChainHeight, or the constraints contradict the frame.
        make.bottom().equalTo(*this).offset(-kQuitGiveUpBottom);
    });
}
