/*
 * Draws a table card that offers a demo or live account, or shows that it is already open or under
 * review. pxm_initUI builds the card, its labels, its button and a separate shadow view;
 * updateAccoutModel then fills in the texts and picks the button's look for the state. It must run
 * after pxm_initUI, because changing the button's width refers to the card view made there. A tap
 * is passed on to a block set from outside.
 */
#include "Business/Other/Account/View/PXMACTListTVCL.h"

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

constexpr double kCardCorner = 6;
constexpr double kCardVerticalInset = 5;
constexpr double kACTListCardSideInset = 13;
constexpr double kNameTop = 15;
constexpr double kContentBelowName = 10;
constexpr double kContentSideInset = 20;
constexpr double kButtonBelowContent = 15;
constexpr double kButtonBottomInset = 10;
constexpr double kButtonHeight = 30;
// Half of kButtonHeight, so the button's ends are round; change both together.
constexpr double kButtonCorner = 15;
// Shares of the card's width. In a cell 375 points wide the card measures 375 - 2 x 13 = 349, so
// the offer button is 139.6 points wide and the state text gets 279.2.
constexpr double kOfferWidthShare = 0.4;
constexpr double kStateWidthShare = 0.8;
constexpr double kShadowAlpha = 0.1;
constexpr double kShadowRadius = 6;
constexpr double kContentAlpha = 0.4;

}  // namespace

// Creates the label on first use and returns the same one afterwards. The colour is taken from the
// theme at that moment and is not refreshed by later calls.
const std::shared_ptr<ui::Label>& PXMACTListTVCL::nameLabel() {
    if (!nameLabel_) {
        nameLabel_ = std::make_shared<ui::Label>();
        nameLabel_->setTextAlignment(ui::TextAlignment::center);
        nameLabel_->setFont(ui::Font::system(21, ui::FontWeight::medium));
        nameLabel_->setTextColor(PXMThemeManager::sharedManager().titleColor);
    }
    return nameLabel_;
}

const std::shared_ptr<ui::Label>& PXMACTListTVCL::contentLabel() {
    if (!contentLabel_) {
        contentLabel_ = std::make_shared<ui::Label>();
        contentLabel_->setTextAlignment(ui::TextAlignment::center);
        contentLabel_->setFont(ui::Font::system(12, ui::FontWeight::medium));
        contentLabel_->setTextColor(PXMThemeManager::sharedManager().titleColor.withAlpha(kContentAlpha));
        contentLabel_->setNumberOfLines(0);
    }
    return contentLabel_;
}

const std::shared_ptr<ui::Button>& PXMACTListTVCL::checkButton() {
    if (!checkButton_) {
        checkButton_ = std::make_shared<ui::Button>();
        checkButton_->titleLabel()->setFont(ui::Font::system(15));
        // The callback holds the cell weakly, since the cell owns the button and a strong
        // reference back would keep both alive.
        checkButton_->addTarget(core::weakCallback(this, [](PXMACTListTVCL& self, auto&&...) { self.p_onCheckAction(); }),
                                ui::ControlEvents::touchUpInside);
    }
    return checkButton_;
}

void PXMACTListTVCL::pxm_initUI() {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& content = *contentView();
    bgView_ = std::make_shared<ui::View>();
    bgView_->layer()->setCornerRadius(kCardCorner);
    bgView_->setClipsToBounds(true);
    bgView_->setBackgroundColor(theme.backgroundColor);
    pxm_addChildView(content, bgView_);
    pxm_createMasonries(*bgView_, [&content](ui::ConstraintMaker& make) {
        make.edges().equalTo(content).insets({kCardVerticalInset, kACTListCardSideInset, kCardVerticalInset, kACTListCardSideInset});
    });
    // Going through the accessors creates the three views. The constraint blocks below use the
    // members directly, so these calls must come first.
    pxm_addChildView(*bgView_, nameLabel());
    pxm_addChildView(*bgView_, contentLabel());
    pxm_addChildView(*bgView_, checkButton());
    pxm_createMasonries(*nameLabel_, [this](ui::ConstraintMaker& make) {
        make.centerX().width().equalTo(*bgView_);
        make.top().equalTo(*bgView_).offset(kNameTop);
    });
    pxm_createMasonries(*contentLabel_, [this](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*bgView_);
        make.top().equalTo(ui::bottomAnchor(*nameLabel_)).offset(kContentBelowName);
        make.left().equalTo(*bgView_).offset(kContentSideInset);
        make.right().equalTo(*bgView_).offset(-kContentSideInset);
    });
    layOutButton(kOfferWidthShare);
    checkButton_->layer()->setCornerRadius(kButtonCorner);
    checkButton_->setClipsToBounds(true);

    // The card clips its content, so its shadow is drawn by a view of its own below it.
    auto shadow = std::make_shared<ui::View>();
    shadow->setBackgroundColor(backgroundColor());
    shadow->layer()->setCornerRadius(kCardCorner);
    shadow->layer()->setShadowColor(theme.titleColor.withAlpha(kShadowAlpha));
    shadow->layer()->setShadowOffset({0, 0});
    shadow->layer()->setShadowOpacity(1);
    shadow->layer()->setShadowRadius(kShadowRadius);
    shadow->setClipsToBounds(false);
    content.insertSubviewBelow(shadow, bgView_.get());
    // Follows the card's edges, so the shadow keeps the card's size when the text makes it taller
    // or shorter.
    pxm_createMasonries(*shadow, [this](ui::ConstraintMaker& make) { make.edges().equalTo(*bgView_); });
}

// Replaces the button's whole set of constraints instead of adding to it, as a second width would
// conflict with the first. The bottom constraint has to be repeated each time, because it closes
// the chain from name to button that gives the card its height.
void PXMACTListTVCL::layOutButton(double widthShare) {
    gpt_recreateMasonries(*checkButton_, [this, widthShare](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*bgView_);
        make.top().equalTo(ui::bottomAnchor(*contentLabel_)).offset(kButtonBelowContent);
        make.bottom().equalTo(*bgView_).offset(-kButtonBottomInset);
        make.height().equalTo(kButtonHeight);
        make.width().equalTo(*bgView_).multipliedBy(widthShare);
    });
}

void PXMACTListTVCL::updateAccoutModel(const std::optional<PXMMetaTraderAccountModel>& account, bool isDemo) {
    const auto& theme = PXMThemeManager::sharedManager();
    nameLabel()->setText(BundleEx::localized(isDemo ? "AccountList_OpenDemoTitle" : "AccountList_OpenLiveTitle"));
    contentLabel()->setText(BundleEx::localized(isDemo ? "AccountList_OpenDemoContent" : "AccountList_OpenLiveContent"));
    accountModel_ = account;
    // Review takes precedence: an account with an id that is still under review counts as in
    // review, not as opened. No account, or one with an empty id and no review, falls through to
    // the offer.
    const bool opened = account && !account->accountId.empty() && !account->underReview;
    const bool inReview = account && account->underReview;
    auto& button = *checkButton();
    // Both branches set title, title colour, background and width, so a cell that is filled again
    // keeps nothing of its former state. A property set in just one branch would carry over.
    if (opened || inReview) {
        button.setTitle(BundleEx::localized(opened ? "AccountList_Opened" : "Open_Account_UnderReviewTip"),
                        ui::ControlState::normal);
        // Under review reads in the secondary text colour: the theme's text-on-brand white would vanish on the card.
        button.setTitleColor(opened ? theme.mainColor : theme.subtitleColor, ui::ControlState::normal);
        button.setBackgroundColor(ui::Color::clear());
        layOutButton(kStateWidthShare);
    } else {
        button.setTitle(BundleEx::localized("AccountList_FreeOpen"), ui::ControlState::normal);
        button.setTitleColor(theme.themeTextColor, ui::ControlState::normal);
        button.setBackgroundColor(theme.mainColor);
        layOutButton(kOfferWidthShare);
    }
}

// The button is not disabled in any state, so taps on an opened or reviewed account arrive here
// too and the block has to tell the states apart. Without a block the tap does nothing.
void PXMACTListTVCL::p_onCheckAction() {
    if (onActionBlock_) onActionBlock_();
}
