/*
 * Builds the parts that guide overlays share and positions elements against the overlay's edges.
 * setupViews has to run first, because anchorSkipButtonRight and hideSkipButton use the skip
 * button and its line without checking for null. The add helpers create an element and add it as a
 * child but leave it without a position; the caller then gives it one, mostly through place.
 * Lengths are multiplied by the guide's scale before they reach place, which applies them as they
 * are.
 */
#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideBaseCoverView.h"

#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideTextLabel.h"
#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideTool.h"
#include "Extension/ConstraintMaker+Extension.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UILabel+Category.h"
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

constexpr uint32_t kGuideLightColor = 0xF1F5FF;
constexpr double kGuideHintFontSize = 13;
constexpr double kGuideButtonFontSize = 15;
constexpr double kGuideButtonCorner = 3;
constexpr double kGuideSeeAgainAlpha = 0.8;

}  // namespace

// Leaves the children to setupViews: a virtual call made from this constructor would not reach the
// subclass's p_setupViews.
PXMNewbieGuideBaseCoverView::PXMNewbieGuideBaseCoverView(const ui::Rect& frame) : ui::View(frame) {}

void PXMNewbieGuideBaseCoverView::setupViews() {
    setBackgroundColor(ui::Color::clear());
    const double s = PXMNewbieGuideTool::scale();
    // The callback must not own the overlay, which itself owns the button. It goes through
    // skipAction, which reads skipBlock_ at the time of the tap, so the block may be set after the
    // button is built.
    skipButton_ = createACustomStyleButtonWith(
        BundleEx::localized("LaunchGuide_Skip"), ui::Color::fromRgbValue(kGuideLightColor),
        ui::Font::system(kSkipFontSize * s, ui::FontWeight::medium),
        core::weakCallback(this, [](PXMNewbieGuideBaseCoverView& self, ui::Button&) { self.skipAction(); }));
    skipButton_->setIdentifier("guideSkip");
    skipButton_->sizeToFit();
    pxm_addChildView(*this, skipButton_);
    skipLine_ = std::make_shared<ui::View>();
    skipLine_->setBackgroundColor(ui::Color::fromRgbValue(kGuideLightColor));
    pxm_addChildView(*this, skipLine_);

    // The fitted size is read back from the frame and becomes a fixed constraint, so sizeToFit has
    // to come first.
    const ui::Size size = skipButton_->frame().size;
    // Centres the button in the 44-high bar below the status bar. At scale 1, with a status bar of
    // 20 and a button 18 high, the top is 20 + (44 - 18) / 2 = 33.
    const double top = (PXMNewbieGuideTool::statusBarHeight() + (kBarHeight - size.height) / 2) * s;
    const double left = PXMThemeManager::sharedManager().xPadding * s;
    pxm_createMasonries(*skipButton_, [&](ui::ConstraintMaker& make) {
        pxm_left(make).equalTo(*this).offset(left);
        pxm_top(make).equalTo(*this).offset(top);
        make.size().equalTo(size);
    });
    pxm_createMasonries(*skipLine_, [&](ui::ConstraintMaker& make) {
        // Both ends are tied to the button, so the line takes its width and follows it when
        // anchorSkipButtonRight moves it.
        pxm_left(make).right().equalTo(*skipButton_);
        // The line rises 5·s into the button's frame, to sit close under the letters rather than
        // below the frame.
        pxm_top(make).equalTo(ui::bottomAnchor(*skipButton_)).offset(-kSkipLineRise * s);
        pxm_height(make).equalTo(1);
    });
}

void PXMNewbieGuideBaseCoverView::skipAction() {
    if (skipBlock_) skipBlock_();
}

std::shared_ptr<PXMNewbieGuideTextLabel> PXMNewbieGuideBaseCoverView::addBubble(const char* key) {
    auto bubble = PXMNewbieGuideTextLabel::createACustomStyleLabelWithText(BundleEx::localized(key));
    pxm_addChildView(*this, bubble);
    return bubble;
}

std::shared_ptr<ui::Label> PXMNewbieGuideBaseCoverView::addNextStepHint() {
    auto hint = createACustomStyleLabelWithText(
        BundleEx::localized("Guide_Next_Step_Text"), ui::Font::system(kGuideHintFontSize, ui::FontWeight::medium),
        ui::Color::fromRgbValue(kGuideLightColor), ui::Color::clear(), ui::TextAlignment::center);
    // Callers pass the hint's frame size on as its constraint, so it must be fitted before it is
    // returned.
    hint->sizeToFit();
    pxm_addChildView(*this, hint);
    return hint;
}

void PXMNewbieGuideBaseCoverView::anchorSkipButtonRight() {
    const double s = PXMNewbieGuideTool::scale();
    const ui::Size size = skipButton_->frame().size;
    const double top = (PXMNewbieGuideTool::statusBarHeight() + (kBarHeight - size.height) / 2) * s;
    const double right = PXMThemeManager::sharedManager().xPadding * s;
    // The constraints are replaced rather than added to: the earlier left edge together with a
    // right edge and a fixed width would conflict.
    gpt_recreateMasonries(*skipButton_, [&](ui::ConstraintMaker& make) {
        pxm_right(make).equalTo(*this).offset(-right);
        pxm_top(make).equalTo(*this).offset(top);
        make.size().equalTo(size);
    });
}

void PXMNewbieGuideBaseCoverView::hideSkipButton() {
    skipButton_->setHidden(true);
    // The line is a sibling of the button, not its child, so it has to be hidden separately.
    skipLine_->setHidden(true);
}

std::shared_ptr<ui::Button> PXMNewbieGuideBaseCoverView::addGuideButton(const char* key, const ui::Color& titleColor,
                                                                       const ui::Color& background, Block action) {
    // The button keeps the action for as long as it lives. An action that uses the overlay should
    // hold it weakly, since the overlay owns the button. An empty action makes a tap do nothing.
    auto button = createACustomStyleButtonWith(BundleEx::localized(key), titleColor,
                                               ui::Font::system(kGuideButtonFontSize, ui::FontWeight::medium),
                                               [action = std::move(action)](ui::Button&) {
                                                   if (action) action();
                                               });
    button->setBackgroundColor(background);
    button->sizeToFit();
    button->layer()->setCornerRadius(kGuideButtonCorner);
    button->layer()->setMasksToBounds(true);
    pxm_addChildView(*this, button);
    return button;
}

void PXMNewbieGuideBaseCoverView::addLastPageButtons(Block iknowAction, Block againAction) {
    const auto iknow = addGuideButton("Btn_IKnow", ui::Color::white(), PXMThemeManager::sharedManager().mainColor,
                                      std::move(iknowAction));
    iknow->setIdentifier("guideIKnow");
    const auto again = addGuideButton("Guide_See_Again_Text", ui::Color::black(kGuideSeeAgainAlpha),
                                      ui::Color::fromRgbValue(kGuideLightColor), std::move(againAction));
    again->setIdentifier("guideSeeAgain");
    const double s = PXMNewbieGuideTool::scale();
    // The pair is stacked from the bottom up, and both buttons must already be children because
    // this one is tied to the other's top. At scale 1 the lower button spans 75 to 108 above the
    // bottom and the upper one 121 to 154.
    pxm_createMasonries(*iknow, [&](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{kButtonWidth, kButtonHeight});
        pxm_centerX(make).equalTo(*this);
        pxm_bottom(make).equalTo(ui::topAnchor(*again)).offset(-kButtonGap);
    });
    pxm_createMasonries(*again, [&](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{kButtonWidth, kButtonHeight});
        pxm_centerX(make).equalTo(*this);
        pxm_bottom(make).equalTo(*this).offset(-kButtonBottom * s);
    });
}

// Offsets run right and down, so insets from the right and bottom are negated here and callers
// pass positive distances. On an overlay 375 wide, a right inset of 10 puts the element's right
// edge at 365. The element must already be a child of the overlay.
void PXMNewbieGuideBaseCoverView::place(ui::View& element, ui::Size size, const Place& place) {
    pxm_createMasonries(element, [&](ui::ConstraintMaker& make) {
        make.size().equalTo(size);
        switch (place.horizontal) {
            case Horizontal::centreOffset: pxm_centerX(make).equalTo(*this).offset(place.x); break;
            case Horizontal::leftInset: pxm_left(make).equalTo(*this).offset(place.x); break;
            case Horizontal::rightInset: pxm_right(make).equalTo(*this).offset(-place.x); break;
        }
        if (place.vertical == Vertical::top) {
            pxm_top(make).equalTo(*this).offset(place.y);
        } else {
            pxm_bottom(make).equalTo(*this).offset(-place.y);
        }
    });
}
