/*
 * Builds the alert's content once, from texts fixed at creation: a picture, a title, a body text
 * with its cash back part in the theme colour, and two buttons below it. The factory stores the
 * texts and the block and then runs setupViews, which reads them. Constraints chain the views from
 * top to bottom and so give the popup its height. Both buttons close through the base class's
 * dismissal, and the second passes it a follow-up that runs the stored block.
 */
#include "Business/Other/Live/VW/Answer/PXMLiveStreamAnswerPopup.h"

#include "Extension/NSString+Format.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Kelvaro.h"
#include "Extension/UIView+Layout.h"
#include "Extension/NSString+TimeSpan.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kPopupSide = 20;
// The title's top is measured from the popup itself and falls within these 144 points, so the
// title lies over the picture. The text, keep and view tops are gaps to the bottom of the view
// above.
constexpr double kPopupPictureHeight = 144;
constexpr double kPopupTitleTop = 33;
constexpr double kPopupTextTop = 36;
constexpr double kPopupKeepTop = 30;
constexpr double kPopupButtonHeight = 42;
constexpr double kPopupViewTop = 15;
constexpr double kPopupBottom = 20;

}  // namespace

std::shared_ptr<PXMLiveStreamAnswerPopup> PXMLiveStreamAnswerPopup::initWithTime(std::string time,
                                                                                 std::optional<std::string> cashBack,
                                                                                 std::function<void()> viewAnswerBlock) {
    // The texts are needed while the views are built.
    auto popup = std::make_shared<PXMLiveStreamAnswerPopup>();
    popup->time_ = std::move(time);
    popup->cashback_ = std::move(cashBack);
    popup->viewAnswerBlock_ = std::move(viewAnswerBlock);
    popup->setupViews();
    return popup;
}

// Expresses the fixed width as a share of the screen's shorter side: on a side of 375 it is 315 /
// 375 = 0.84.
double PXMLiveStreamAnswerPopup::widthAdaptePercent() const { return kWidth / zt_shorterSide(); }

// Both the sentence and the search for the part to highlight use this text, so a change here
// reaches both. Without an amount, the dollar sign is followed directly by the space.
std::string PXMLiveStreamAnswerPopup::cashText(const std::optional<std::string>& cashback) {
    return "$" + cashback.value_or("") + " " + BundleEx::localized("Bonus_CashBack");
}

// The time is used twice: countFormat gets it together with the key, and the resulting format then
// takes it as its argument.
std::string PXMLiveStreamAnswerPopup::contentText(const std::string& time, const std::optional<std::string>& cashback) {
    // The two parts are joined as a sentence of the language: its comma and spacing.
    return stringWithFormat(countFormat("Living_Answer_Another_Minutes", time), {time}) +
           BundleEx::localized("Common_Comma_Join") +
           stringWithFormat(BundleEx::localized("Living_Answer_All_Correct"), {cashText(cashback)});
}

void PXMLiveStreamAnswerPopup::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    layer()->setCornerRadius(13);
    // Clipping makes the picture, which touches the top and both sides, follow the popup's rounded
    // corners.
    setClipsToBounds(true);
    // 315 - 2 * 20 = 275, the same width that the side constraints leave for the labels. Wrapping
    // labels need it to work out their height.
    const double textWidth = kWidth - 2 * kPopupSide;

    backgroudImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_answer_bg"));
    pxm_addChildView(*this, backgroudImageView_);
    pxm_createMasonries(*backgroudImageView_, [this](ui::ConstraintMaker& make) {
        make.left().right().top().equalTo(*this);
        make.height().equalTo(kPopupPictureHeight);
    });

    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText(BundleEx::localized("Living_Answer_Title"));
    titleLabel_->setFont(ui::Font::system(20, ui::FontWeight::bold));
    titleLabel_->setTextColor(theme.titleColor);
    titleLabel_->setNumberOfLines(0);
    titleLabel_->setPreferredMaxLayoutWidth(textWidth);
    pxm_addChildView(*this, titleLabel_);
    pxm_createMasonries(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kPopupSide);
        make.right().equalTo(*this).offset(-kPopupSide);
        make.top().equalTo(*this).offset(kPopupTitleTop);
    });

    const std::string content = contentText(time_, cashback_);
    ui::TextAttributes plain;
    plain.font = ui::Font::system(15, ui::FontWeight::medium);
    plain.foregroundColor = theme.subtitleColor;
    ui::AttributedString text(content, plain);
    // The search succeeds only if the localized sentence holds the cash back text unchanged. If it
    // does not, the whole sentence keeps the plain style.
    if (const auto range = text.rangeOf(cashText(cashback_))) {
        ui::TextAttributes highlight;
        highlight.foregroundColor = theme.mainColor;
        text.addAttributes(highlight, *range);
    }
    subtitleLabel_ = std::make_shared<ui::Label>();
    subtitleLabel_->setNumberOfLines(0);
    subtitleLabel_->setPreferredMaxLayoutWidth(textWidth);
    subtitleLabel_->setAttributedText(text);
    pxm_addChildView(*this, subtitleLabel_);
    pxm_createMasonries(*subtitleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*titleLabel_);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kPopupTextTop);
    });

    keepButton_ = createANormalStyleButtonWithTitle(BundleEx::localized("Living_Answer_Keep_Watching"));
    keepButton_->titleLabel()->setFont(ui::Font::system(16, ui::FontWeight::semibold));
    keepButton_->addTarget(core::weakCallback(this, [](PXMLiveStreamAnswerPopup& popup, ui::Control&) {
                               popup.doDismissAlertAndSheetView();
                           }),
                           ui::ControlEvents::touchUpInside);
    pxm_addChildView(*this, keepButton_);
    pxm_createMasonries(*keepButton_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*titleLabel_);
        make.height().equalTo(kPopupButtonHeight);
        make.top().equalTo(ui::bottomAnchor(*subtitleLabel_)).offset(kPopupKeepTop);
    });

    viewButton_ = createACustomStyleButtonWith(
        BundleEx::localized("Living_Answer_View_All"), theme.mainColor, ui::Font::system(16, ui::FontWeight::semibold),
        core::weakCallback(this, [](PXMLiveStreamAnswerPopup& popup, ui::Button&) {
            // The block goes in as the dismissal's follow-up instead of being called from the tap,
            // so closing is requested first. An empty block makes this button a plain close.
            popup.doDismissAlertAndSheetView(core::weakCallback(&popup, [](PXMLiveStreamAnswerPopup& gone) {
                if (gone.viewAnswerBlock_) gone.viewAnswerBlock_();
            }));
        }));
    viewButton_->setBackgroundColor(*ui::Color::fromHex("EAEEFF"));
    makeBorder(*viewButton_, theme.mainColor, theme.separatorHeight, 4);
    pxm_addChildView(*this, viewButton_);
    pxm_createMasonries(*viewButton_, [this](ui::ConstraintMaker& make) {
        make.left().right().height().equalTo(*keepButton_);
        make.top().equalTo(ui::bottomAnchor(*keepButton_)).offset(kPopupViewTop);
        // This ties the last view to the popup's bottom and closes the vertical chain. Without it
        // the texts' heights would not determine the popup's height.
        make.bottom().equalTo(*this).offset(-kPopupBottom);
    });
}
