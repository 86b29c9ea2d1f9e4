/*
 * Supplies the building blocks from which a subclass puts its milestone card together. buildCard
 * has to come first, because the title, subtitle and main button are added to the container it
 * creates. The builders fix sizes and horizontal places where they can, but leave the vertical
 * places of title, subtitle and main button to the subclass, and set no height for the card. Taps
 * on the cross and the main button both go through dismissThen.
 */
#include "Business/Other/Account/VW/new/PXMMilestoneCardAT.h"

#include "Extension/UIButton+Action.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+GrandientLayer.h"
#include "Extension/UIView+Layout.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kMilestoneCardCorner = 13;
constexpr double kMilestoneCloseSide = 24;
constexpr double kMilestoneCloseInset = 10;
constexpr double kMilestoneTitleSide = 20;
constexpr uint32_t kMilestoneGradientFromRgb = 0x2A54FF;
constexpr uint32_t kMilestoneGradientToRgb = 0x2A9DFF;

}  // namespace

// The share of the screen's shorter side that comes to 315 points: 315 / 420 = 0.75 on a screen
// 420 points across.
double PXMMilestoneCardAT::widthAdaptePercent() const { return kWidth / zt_shorterSide(); }

void PXMMilestoneCardAT::buildCard(const std::string& headerImage, double headerHeight,
                                   const std::string& closeImage) {
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    container_->layer()->setCornerRadius(kMilestoneCardCorner);
    // Cuts the header picture, which fills the card's full width at the top, to the rounded
    // corners.
    container_->setClipsToBounds(true);
    pxm_addChildView(*this, container_);
    pxm_createMasonries(*container_, [this](ui::ConstraintMaker& make) {
        make.edges().equalTo(*this);
        make.width().equalTo(kWidth);
    });
    headerImageView_ = std::make_shared<ui::ImageView>(ui::Image::named(headerImage));
    pxm_addChildView(*container_, headerImageView_);
    pxm_createMasonries(*headerImageView_, [this, headerHeight](ui::ConstraintMaker& make) {
        make.top().left().right().equalTo(*container_);
        make.height().equalTo(headerHeight);
    });
    closeButton_ = std::make_shared<ui::Button>();
    closeButton_->setImage(ui::Image::named(closeImage), ui::ControlState::normal);
    handleButtonSingleTapEvent(*closeButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMilestoneCardAT& self, auto&&...) {
                                   // A null action: the cross closes the card and nothing follows.
                                   self.dismissThen(nullptr);
                               }));
    // Added after the header picture so that the cross lies on top of it.
    pxm_addChildView(*container_, closeButton_);
    pxm_createMasonries(*closeButton_, [this](ui::ConstraintMaker& make) {
        make.width().height().equalTo(kMilestoneCloseSide);
        make.top().equalTo(*container_).offset(kMilestoneCloseInset);
        make.right().equalTo(*container_).offset(-kMilestoneCloseInset);
    });
}

void PXMMilestoneCardAT::buildTitle(const std::string& text, const ui::Font& font, int numberOfLines) {
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText(text);
    titleLabel_->setFont(font);
    titleLabel_->setTextColor(PXMThemeManager::sharedManager().titleColor);
    titleLabel_->setTextAlignment(ui::TextAlignment::center);
    titleLabel_->setNumberOfLines(numberOfLines);
    // 315 - 2 * 20 = 275 points, matching the side constraints below; the label needs it to wrap
    // and to find its height.
    titleLabel_->setPreferredMaxLayoutWidth(kWidth - 2 * kMilestoneTitleSide);
    pxm_addChildView(*container_, titleLabel_);
    // Sides only. The subclass must still add a vertical constraint.
    pxm_createMasonries(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*container_).offset(kMilestoneTitleSide);
        make.right().equalTo(*container_).offset(-kMilestoneTitleSide);
    });
}

// Sets neither text nor constraints: the subclass fills the label and places it. To match the
// wrapping width set here it should leave 20 points on either side, like the title.
void PXMMilestoneCardAT::buildSubtitle(const ui::Font& font, const ui::Color& color, ui::TextAlignment alignment) {
    subtitleLabel_ = std::make_shared<ui::Label>();
    subtitleLabel_->setFont(font);
    subtitleLabel_->setTextColor(color);
    subtitleLabel_->setTextAlignment(alignment);
    subtitleLabel_->setNumberOfLines(0);
    subtitleLabel_->setPreferredMaxLayoutWidth(kWidth - 2 * kMilestoneTitleSide);
    pxm_addChildView(*container_, subtitleLabel_);
}

void PXMMilestoneCardAT::buildMainButton(const std::string& title, double width, std::function<void()> action) {
    const auto& theme = PXMThemeManager::sharedManager();
    mainButton_ = std::make_shared<ui::Button>();
    mainButton_->setTitle(title, ui::ControlState::normal);
    mainButton_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    mainButton_->titleLabel()->setFont(ui::Font::system(kMainButtonFont, ui::FontWeight::semibold));
    // The frame has to be set before the gradient is made, because the gradient takes its size
    // from the button's bounds: a width of 197 gives a layer of 197 by 44.
    mainButton_->setFrame({0, 0, width, kMainButtonHeight});
    createViewGradientLayerWithFrame(*mainButton_, mainButton_->bounds(), PXMGradientStyle::leftToRight,
                                     ui::Color::fromRgbValue(kMilestoneGradientFromRgb),
                                     ui::Color::fromRgbValue(kMilestoneGradientToRgb));
    // Half the height, 44 / 2 = 22, makes the ends round; the clipping after it cuts the gradient
    // layer to the same shape.
    mainButton_->layer()->setCornerRadius(kMainButtonHeight / 2);
    mainButton_->setClipsToBounds(true);
    // The callback keeps its own copy of action and refers to the card weakly, as the card owns
    // the button. dismissThen receives a copy at each tap, so the stored action stays intact.
    handleButtonSingleTapEvent(*mainButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [action = std::move(action)](PXMMilestoneCardAT& self,
                                                                                      auto&&...) {
                                   self.dismissThen(action);
                               }));
    pxm_addChildView(*container_, mainButton_);
    pxm_createMasonries(*mainButton_, [this, width](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*container_);
        // The same width as the frame above. If the two differed, the gradient would no longer
        // match the button's laid-out size.
        make.width().equalTo(width);
        make.height().equalTo(kMainButtonHeight);
    });
}

void PXMMilestoneCardAT::dismissThen(std::function<void()> action) {
    doDismissAlertAndSheetView([action = std::move(action)] {
        // Calling an empty std::function throws, so the check is what allows callers to pass
        // nullptr.
        if (action) action();
    });
}
