/*
 * Builds a card whose labels and button are stacked by constraints, each hung from the one above,
 * so the card's height follows from its parts. create() makes the object and then runs
 * setupView(), which adds the views before it constrains them, since the constraints refer to
 * views already in place. A tap on the button goes through a weak callback to p_onEditAction() and
 * on to onEditActionBlock. That block is looked up at the time of the tap, so an owner may set or
 * change it after create() has returned.
 */
#include "Business/Other/Withdraw/VW/Auth/PXMCashOutInfoHeadVW.h"

#include "Extension/UILabel+Category.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/LayoutPriority.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kInfoHeadCorner = 6;
constexpr double kInfoHeadCardTop = 10;
constexpr double kInfoHeadCardBottom = 20;
constexpr double kInfoHeadShadowAlpha = 0.1;
constexpr double kInfoHeadTitleFont = 20;
constexpr double kInfoHeadTitleTop = 15;
constexpr double kInfoHeadTitleHeight = 28;
constexpr double kInfoHeadHintFont = 11;
constexpr double kInfoHeadHintHeight = 16;
constexpr double kInfoHeadButtonFont = 12;
constexpr double kInfoHeadButtonTop = 10;
constexpr double kInfoHeadButtonHeight = 28;
constexpr double kInfoHeadButtonInset = 10;
// Half of kInfoHeadButtonHeight, which makes the button's ends half circles; change the two
// together.
constexpr double kInfoHeadButtonCorner = 14;

}  // namespace

// Key is a private type that outside code cannot name, which steers callers here. That way
// setupView() runs once, on an object that a shared_ptr already owns.
std::shared_ptr<PXMCashOutInfoHeadVW> PXMCashOutInfoHeadVW::create() {
    auto head = std::make_shared<PXMCashOutInfoHeadVW>(Key{});
    head->setupView();
    return head;
}

PXMCashOutInfoHeadVW::PXMCashOutInfoHeadVW(Key) : ui::View(ui::Rect{}) {}

void PXMCashOutInfoHeadVW::setupView() {
    const auto& theme = PXMThemeManager::sharedManager();
    bgView_ = std::make_shared<ui::View>();
    bgView_->setBackgroundColor(theme.backgroundColor);
    bgView_->layer()->setCornerRadius(kInfoHeadCorner);
    bgView_->setClipsToBounds(true);
    auto shadow = std::make_shared<ui::View>();
    shadow->layer()->setCornerRadius(kInfoHeadCorner);
    shadow->layer()->setShadowColor(theme.titleColor.withAlpha(kInfoHeadShadowAlpha));
    shadow->layer()->setShadowOffset({0, 0});
    shadow->layer()->setShadowOpacity(1);
    shadow->layer()->setShadowRadius(kInfoHeadCorner);
    pxm_addChildView(*this, shadow);
    pxm_addChildView(*this, bgView_);
    pxm_createMasonries(*bgView_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*this);
        make.top().equalTo(*this).offset(kInfoHeadCardTop);
        // The heights add up from fixed parts: 10 above the card, 15 + 28 + 16 + 10 + 28 + 10 =
        // 107 inside it and 20 below, 137 in all. The low priority lets this edge give way when
        // the owner sets another height, instead of conflicting with it.
        make.bottom().equalTo(*this).offset(-kInfoHeadCardBottom).priority(ui::LayoutPriority::defaultLow);
    });
    pxm_createMasonries(*shadow, [this](ui::ConstraintMaker& make) { make.edges().equalTo(*bgView_); });

    nameLabel_ = createACustomStyleLabelWithText(BundleEx::localized("WithDraw_Info_EpayInfo"),
                                                 ui::Font::system(kInfoHeadTitleFont), theme.titleColor,
                                                 ui::TextAlignment::center);
    subNameLabel_ = createACustomStyleLabelWithText(BundleEx::localized("WithDraw_Info_CorrectTip"),
                                                    ui::Font::system(kInfoHeadHintFont), theme.subtitleColor,
                                                    ui::TextAlignment::center);
    editButton_ = std::make_shared<ui::Button>();
    editButton_->setTitle(BundleEx::localized("WithDraw_Info_Modify"), ui::ControlState::normal);
    editButton_->titleLabel()->setFont(ui::Font::system(kInfoHeadButtonFont));
    editButton_->titleLabel()->setAdjustsFontSizeToFitWidth(true);
    editButton_->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    editButton_->setBackgroundColor(theme.mainColor);
    editButton_->setImage(ui::Image::named("icon_withdraw_edit"), ui::ControlState::normal);
    editButton_->setAdjustsImageWhenHighlighted(false);
    // The button is as wide as image and title side by side, and the title's
    // inset moves it away from the image: its right inset of the same
    // points keeps the title's width, which it would else shrink to fit, and
    // the wider right content inset holds it, 10 points from either edge.
    editButton_->setContentEdgeInsets({0, kInfoHeadButtonInset, 0, 2 * kInfoHeadButtonInset});
    // With an image 12 wide and a title 40 wide, the button is 10 + 12 + 40 + 20 = 82 wide. The
    // title is moved to run from 32 to 72, which leaves 10 points between it and the image and 10
    // to the right edge.
    editButton_->setTitleEdgeInsets({0, kInfoHeadButtonInset, 0, -kInfoHeadButtonInset});
    editButton_->layer()->setCornerRadius(kInfoHeadButtonCorner);
    editButton_->setClipsToBounds(true);
    // The view owns the button, so a callback holding the view strongly would form a cycle and
    // keep both alive.
    editButton_->addTarget(core::weakCallback(this, [](PXMCashOutInfoHeadVW& self, ui::Control&) { self.p_onEditAction(); }),
                           ui::ControlEvents::touchUpInside);
    // The casts give the braced list one element type, without which the loop would not compile.
    for (const std::shared_ptr<ui::View>& view :
         {std::static_pointer_cast<ui::View>(nameLabel_), std::static_pointer_cast<ui::View>(subNameLabel_),
          std::static_pointer_cast<ui::View>(editButton_)}) {
        pxm_addChildView(*bgView_, view);
    }
    // Title and hint have fixed heights, so putting other texts on them does not change the card's
    // height.
    pxm_createMasonries(*nameLabel_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*bgView_);
        make.top().equalTo(*bgView_).offset(kInfoHeadTitleTop);
        make.height().equalTo(kInfoHeadTitleHeight);
    });
    pxm_createMasonries(*subNameLabel_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*bgView_);
        make.top().equalTo(ui::bottomAnchor(*nameLabel_));
        make.height().equalTo(kInfoHeadHintHeight);
    });
    pxm_createMasonries(*editButton_, [this](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*bgView_);
        make.top().equalTo(ui::bottomAnchor(*subNameLabel_)).offset(kInfoHeadButtonTop);
        make.height().equalTo(kInfoHeadButtonHeight);
        make.bottom().equalTo(*bgView_).offset(-kInfoHeadButtonTop).priority(ui::LayoutPriority::defaultLow);
    });
}

// Without a block the tap does nothing; calling an empty std::function would throw.
void PXMCashOutInfoHeadVW::p_onEditAction() {
    if (onEditActionBlock) onEditActionBlock();
}
