/*
 * Builds a card with a one-shot animation, two centred texts and a Confirm button, and starts the
 * animation when the card gets a superview. setupViews creates the views and then calls layOut,
 * which also reads the button's fitted size. didMoveToSuperview uses the image view, so setupViews
 * has to run before the card is placed.
 */
#include "Business/Other/Account/VW/new/PXMKycSuccessAT.h"

#include "Extension/UIButton+Init.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/Paths.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"


namespace {

constexpr double kKycSuccessCornerRadius = 13;
constexpr double kKycSuccessImageHeight = 159;
constexpr double kKycSuccessSideInset = 20;
constexpr double kKycSuccessTitleBelowImage = 18;
constexpr double kKycSuccessSubBelowTitle = 8;
constexpr double kKycSuccessButtonBelowSub = 18;
constexpr double kKycSuccessButtonBottom = 20;
constexpr double kKycSuccessButtonExtraWidth = 70;
constexpr double kKycSuccessButtonHeight = 30;
constexpr double kKycSuccessButtonRadius = 15;

std::shared_ptr<ui::Label> makeKycSuccessLabel(const std::string& text, const ui::Font& font, const ui::Color& colour) {
    auto label = std::make_shared<ui::Label>();
    label->setText(text);
    label->setFont(font);
    label->setTextColor(colour);
    label->setTextAlignment(ui::TextAlignment::center);
    label->setNumberOfLines(0);
    // 286 - 2 * 20 = 246 points, the width between the side constraints in layOut. Both labels
    // wrap at it to find their height, so the inset is shared by the two places.
    label->setPreferredMaxLayoutWidth(PXMKycSuccessAT::kWidth - 2 * kKycSuccessSideInset);
    return label;
}

}  // namespace

// The share of the screen's shorter side that comes to 286 points: on a screen 390 points across,
// 286 / 390 is about 0.73.
double PXMKycSuccessAT::widthAdaptePercent() const { return kWidth / zt_shorterSide(); }

void PXMKycSuccessAT::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    const auto& theme = PXMThemeManager::sharedManager();
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.backgroundColor);
    container_->layer()->setCornerRadius(kKycSuccessCornerRadius);
    container_->setClipsToBounds(true);

    const auto frames = CommonKit::imagesFrom(core::Paths::resource("images") / "kyc_success.gif");
    // The last frame is the still picture, seen whenever the animation is not running, so the view
    // rests on it after the single pass. An animation without frames gives a null image, and the
    // check keeps back() from being called on an empty list.
    imageView_ = std::make_shared<ui::ImageView>(frames.empty() ? nullptr : frames.back());
    imageView_->setAnimationImages(frames);
    // The time for the whole pass, not for one frame: 40 frames would each show for 2 / 40 = 0.05
    // seconds.
    imageView_->setAnimationDuration(kAnimationSeconds);
    imageView_->setAnimationRepeatCount(1);

    titleLabel_ = makeKycSuccessLabel(BundleEx::localized("Kyc_Success_Title"),
                                      ui::Font::system(17, ui::FontWeight::semibold), theme.titleColor);
    subtitleLabel_ =
        makeKycSuccessLabel(BundleEx::localized("Kyc_Success_Subtitle"), ui::Font::system(14), theme.lightTitleColor);
    button_ = createACustomStyleButtonWith(BundleEx::localized("Btn_Confirm"), theme.mainColor,
                                           ui::Font::system(15, ui::FontWeight::semibold),
                                           core::weakCallback(this, [](PXMKycSuccessAT& self, ui::Button&) {
                                               // The block is empty because nothing follows the
                                               // dismissal.
                                               self.doDismissAlertAndSheetView([] {});
                                           }));
    button_->layer()->setBorderColor(theme.mainColor);
    button_->layer()->setBorderWidth(theme.separatorHeight);
    // Half of the button's height of 30, which makes its ends round; a new height needs a new
    // radius.
    button_->layer()->setCornerRadius(kKycSuccessButtonRadius);
    // Must come after the title and font are set and before layOut, which takes the button's width
    // from the frame this produces.
    button_->sizeToFit();
    layOut();
}

// One chain from top to bottom sets the card's height: the fixed parts are 159 + 18 + 8 + 18 + 30
// + 20 = 253 points, and the heights of the two texts are added to that.
void PXMKycSuccessAT::layOut() {
    pxm_addChildView(*this, container_);
    pxm_createMasonries(*container_, [this](ui::ConstraintMaker& make) {
        make.edges().equalTo(*this);
        make.width().equalTo(kWidth);
    });
    pxm_addChildView(*container_, imageView_);
    pxm_createMasonries(*imageView_, [this](ui::ConstraintMaker& make) {
        make.top().left().right().equalTo(*container_);
        make.height().equalTo(kKycSuccessImageHeight);
    });
    pxm_addChildView(*container_, titleLabel_);
    pxm_createMasonries(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*container_).offset(kKycSuccessSideInset);
        make.right().equalTo(*container_).offset(-kKycSuccessSideInset);
        make.top().equalTo(ui::bottomAnchor(*imageView_)).offset(kKycSuccessTitleBelowImage);
    });
    pxm_addChildView(*container_, subtitleLabel_);
    pxm_createMasonries(*subtitleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*titleLabel_);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kKycSuccessSubBelowTitle);
    });
    pxm_addChildView(*container_, button_);
    pxm_createMasonries(*button_, [this](ui::ConstraintMaker& make) {
        // The fitted width plus 70, so a title that fits in 60 points gives a button 130 wide. The
        // width is read once, here; a title changed later would not widen the button.
        make.width().equalTo(button_->frame().width() + kKycSuccessButtonExtraWidth);
        make.height().equalTo(kKycSuccessButtonHeight);
        make.centerX().equalTo(*container_);
        make.top().equalTo(ui::bottomAnchor(*subtitleLabel_)).offset(kKycSuccessButtonBelowSub);
        make.bottom().equalTo(*container_).offset(-kKycSuccessButtonBottom);
    });
}

void PXMKycSuccessAT::didMoveToSuperview() {
    PXMBaseAlertSTVW::didMoveToSuperview();
    // This method is also called when the card is taken off its superview; the check keeps the
    // animation from starting then.
    if (superview()) imageView_->startAnimating();
}
