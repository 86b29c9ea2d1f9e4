/*
 * Builds a caption with two buttons at the right edge, of which one is selected once a gender is
 * set or tapped. A tap and setGender both end in p_onGenderButtonAction, which updates the two
 * buttons and then runs genderChangedBlock. Before either has happened neither button is selected.
 */
#include "Business/Other/Withdraw/VW/Auth/PXMCashOutAuthInputGenderCL.h"

#include "Business/Other/Withdraw/DTO/PXMCashOutInfoDTO.h"
#include "Extension/UIImage+PureColor.h"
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

constexpr double kGenderCaptionFont = 12;
// The caption spans 14 to 31, so its centre is at 22.5. The buttons are centred on it and span
// 12.5 to 32.5, which fits the row height of 35.
constexpr double kGenderCaptionTop = 14;
constexpr double kGenderCaptionHeight = 17;
constexpr double kGenderButtonFont = 10;
constexpr double kGenderButtonHeight = 20;
constexpr double kGenderButtonMinWidth = 30;
constexpr double kGenderButtonGap = 20;
constexpr double kGenderButtonInset = 5;
// Half the button height, which makes the ends full half circles; change the two together.
constexpr double kGenderButtonCorner = 10;
constexpr double kGenderUnselectedAlpha = 0.4;

}  // namespace

// Creates one button and adds it to the content view, but leaves its position to pxm_initUI,
// because the two buttons are placed relative to each other.
std::shared_ptr<ui::Button> PXMCashOutAuthInputGenderCL::makeChoice(const std::string& key) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto button = std::make_shared<ui::Button>();
    button->setTitle(BundleEx::localized(key), ui::ControlState::normal);
    button->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    button->titleLabel()->setFont(ui::Font::system(kGenderButtonFont));
    // The selected state is shown by the background alone: the main colour at 40% normally and at
    // full strength when selected. The title colour is set for the normal state and not varied.
    button->setBackgroundImage(zt_imageWithPureColor(theme.mainColor.withAlpha(kGenderUnselectedAlpha)),
                               ui::ControlState::normal);
    button->setBackgroundImage(zt_imageWithPureColor(theme.mainColor), ui::ControlState::selected);
    button->setContentEdgeInsets({0, kGenderButtonInset, 0, kGenderButtonInset});
    button->layer()->setCornerRadius(kGenderButtonCorner);
    // The background is an image, which the corner radius alone would not cut; clipping gives it
    // the rounded shape.
    button->setClipsToBounds(true);
    // The button belongs to the row, so the callback holds the row weakly to avoid a cycle.
    button->addTarget(core::weakCallback(this, [](PXMCashOutAuthInputGenderCL& self, ui::Control& sender) {
                          self.p_onGenderButtonAction(static_cast<ui::Button&>(sender));
                      }),
                      ui::ControlEvents::touchUpInside);
    pxm_addChildView(*contentView(), button);
    return button;
}

void PXMCashOutAuthInputGenderCL::pxm_initUI() {
    PXMBaseTVCL::pxm_initUI();
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& content = *contentView();
    genderLabel_ = createACustomStyleLabelWithText(BundleEx::localized("WithDraw_Auth_Other_Gender"),
                                                   ui::Font::system(kGenderCaptionFont), theme.titleColor,
                                                   ui::TextAlignment::left);
    pxm_addChildView(content, genderLabel_);
    // Both buttons have to exist and be in the content view before the constraints below, since
    // the second one is placed against the first.
    femalButton_ = makeChoice("WithDraw_Auth_Other_Gender_Femal");
    mealButton_ = makeChoice("WithDraw_Auth_Other_Gender_Meal");
    const double padding = theme.xPadding;
    pxm_createMasonries(*genderLabel_, [&content, padding](ui::ConstraintMaker& make) {
        make.left().equalTo(content).offset(padding);
        make.top().equalTo(content).offset(kGenderCaptionTop);
        make.height().equalTo(kGenderCaptionHeight);
    });
    // Fixed at the right edge with a minimum width of 30, so a longer translated title makes the
    // button grow to the left and pushes the other button along with it.
    pxm_createMasonries(*femalButton_, [this, &content, padding](ui::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-padding);
        make.centerY().equalTo(*genderLabel_);
        make.height().equalTo(kGenderButtonHeight);
        make.width().greaterThanOrEqualTo(kGenderButtonMinWidth);
    });
    pxm_createMasonries(*mealButton_, [this](ui::ConstraintMaker& make) {
        make.right().equalTo(ui::leftAnchor(*femalButton_)).offset(-kGenderButtonGap);
        make.centerY().equalTo(*femalButton_);
        make.height().equalTo(kGenderButtonHeight);
        make.width().greaterThanOrEqualTo(kGenderButtonMinWidth);
    });
}

// Goes through the same path as a tap, so genderChangedBlock runs here too and a handler must not
// call setGender in turn, or the two would call each other without end. With no gender given the
// comparison is false, so the female button is selected and "FEMALE" is told.
void PXMCashOutAuthInputGenderCL::setGender(const std::optional<std::string>& gender) {
    gender_ = gender;
    p_onGenderButtonAction(gender == PXMCashOutInfoDTO::kGenderMale ? *mealButton_ : *femalButton_);
}

void PXMCashOutAuthInputGenderCL::p_onGenderButtonAction(ui::Button& button) {
    // The button is recognised by its address, so any button other than mealButton_ counts as
    // female. Deriving both selected states from this one flag keeps them opposite.
    const bool male = &button == mealButton_.get();
    mealButton_->setSelected(male);
    femalButton_->setSelected(!male);
    if (genderChangedBlock) genderChangedBlock(male ? PXMCashOutInfoDTO::kGenderMale : PXMCashOutInfoDTO::kGenderFemale);
}
