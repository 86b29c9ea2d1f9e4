/*
 * Builds the guide's views once with constraints and takes the whole overlay down in a single
 * fade. The set-up steps must keep their order, because each one dereferences views made earlier:
 * the panel hangs from the ring, the items from the panel's title and the check button from the
 * third item. Both buttons end in p_hidden and differ only in whether the settings page is pushed
 * after the guide is gone.
 */
#include "Business/Quotation/VW/guide/PXMMarketGuideVW.h"

#include "Business/Quotation/VC/other/PXMMarketPreferencesVC.h"
#include "Business/Quotation/VW/guide/PXMQuotationGuideItemView.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/UserDefaults.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace {

constexpr double kMarketGuideDimAlpha = 0.75;
constexpr double kRingSide = 36;
constexpr double kRingRight = 15;
constexpr double kRingTop = 20;
constexpr double kIconSide = 20;
constexpr double kPanelWidth = 347;
constexpr double kPanelRight = 4;
constexpr double kItemSide = 26;
constexpr double kCloseSide = 20;

}  // namespace

// At 375 points and above the length is returned as it is; at 320 the panel's 347 becomes 347 *
// 320 / 375, about 296. The item views size themselves with this too, so the cards and the panel
// shrink by the same factor.
double PXMMarketGuideVW::scaled(double length) {
    const double w = zt_shorterSide();
    return w > 375 ? length : w * length / 375;
}

// The views are set up after construction because the button callbacks hold a weak reference to
// the guide, and there is no owning shared_ptr to refer to until make_shared has returned.
std::shared_ptr<PXMMarketGuideVW> PXMMarketGuideVW::create() {
    auto guide = std::make_shared<PXMMarketGuideVW>(Key{});
    guide->p_setupViews();
    return guide;
}

// Taking the larger of width and height as the height gives an upright frame whichever way the
// device is held.
PXMMarketGuideVW::PXMMarketGuideVW(Key)
    : ui::View(ui::Rect{0, 0, zt_shorterSide(), std::max(zt_width(), zt_height())}) {}

void PXMMarketGuideVW::p_setupViews() {
    setBackgroundColor(ui::Color::black(kMarketGuideDimAlpha));
    setUpRing();
    setUpPanel();
    setUpItems();
    setUpButtons();
}

void PXMMarketGuideVW::setUpRing() {
    editBackgroundView_ = std::make_shared<ui::View>();
    editBackgroundView_->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    // Half the side, 36 / 2 = 18, makes the square view a circle. The 20-point icon centred in it
    // leaves 8 points free on each side.
    editBackgroundView_->layer()->setCornerRadius(kRingSide / 2);
    addSubview(editBackgroundView_);
    ui::ConstraintMaker::makeConstraints(*editBackgroundView_, [&](ui::ConstraintMaker& make) {
        make.width().height().equalTo(kRingSide);
        make.top().equalTo(*this).offset(PXMSystemProfile::safeAreaTopAdapter(kRingTop));
        make.right().equalTo(*this).offset(-kRingRight);
    });
    editImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_quotation_setting"));
    editBackgroundView_->addSubview(editImageView_);
    ui::ConstraintMaker::makeConstraints(*editImageView_, [&](ui::ConstraintMaker& make) {
        make.width().height().equalTo(kIconSide);
        make.center().equalTo(*editBackgroundView_);
    });
}

void PXMMarketGuideVW::setUpPanel() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    popupImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_quotation_guide_popup"));
    // The check and close buttons are subviews of this image view, so it has to accept touches
    // itself for taps to reach them.
    popupImageView_->setUserInteractionEnabled(true);
    addSubview(popupImageView_);
    ui::ConstraintMaker::makeConstraints(*popupImageView_, [&](ui::ConstraintMaker& make) {
        make.width().equalTo(scaled(kPanelWidth));
        make.right().equalTo(*this).offset(-kPanelRight);
        // The panel follows the ring, so the safe-area adjustment made for the ring's top moves
        // both together.
        make.top().equalTo(ui::bottomAnchor(*editBackgroundView_));
    });
    titleLabel_ = createACustomStyleLabelWithText(BundleEx::localized("Market_List_Change"),
                                                  ui::Font::system(scaled(13), ui::FontWeight::medium),
                                                  theme.titleColor, ui::TextAlignment::center);
    popupImageView_->addSubview(titleLabel_);
    ui::ConstraintMaker::makeConstraints(*titleLabel_, [&](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*popupImageView_);
        make.top().equalTo(*popupImageView_).offset(scaled(25));
    });
}

void PXMMarketGuideVW::setUpItems() {
    item0_ = PXMQuotationGuideItemView::viewWithImage(ui::Image::named("icon_quotation_guide_style_1"), true);
    item1_ = PXMQuotationGuideItemView::viewWithImage(ui::Image::named("icon_quotation_guide_style_2"), true);
    item2_ = PXMQuotationGuideItemView::viewWithImage(ui::Image::named("icon_quotation_guide_style_3"), true);
    item3_ = PXMQuotationGuideItemView::viewWithImage(ui::Image::named("icon_quotation_guide_style_4"), false);
    ui::View& panel = *popupImageView_;
    // At full size two 143-point cards, each inset by 26, leave 347 - 52 - 286 = 9 points between
    // the columns.
    const double side = scaled(kItemSide);
    // Each item keeps its own frame size; the grid places them two by two.
    const auto place = [&](const std::shared_ptr<PXMQuotationGuideItemView>& item, bool left,
                           const std::function<void(ui::ConstraintMaker&)>& top) {
        panel.addSubview(item);
        const ui::Size size = item->frame().size;
        ui::ConstraintMaker::makeConstraints(*item, [&](ui::ConstraintMaker& make) {
            make.width().equalTo(size.width);
            make.height().equalTo(size.height);
            if (left) {
                make.left().equalTo(panel).offset(side);
            } else {
                make.right().equalTo(panel).offset(-side);
            }
            top(make);
        });
    };
    // The left cards set the rows: item0_ hangs from the title and item2_ from item0_. The right
    // cards copy the top of their left neighbour, which keeps both rows level even if the title's
    // height changes with the language.
    place(item0_, true, [&](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(scaled(8));
    });
    place(item1_, false, [&](ui::ConstraintMaker& make) { make.top().equalTo(*item0_); });
    place(item2_, true, [&](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*item0_)).offset(scaled(10));
    });
    place(item3_, false, [&](ui::ConstraintMaker& make) { make.top().equalTo(*item2_); });
}

void PXMMarketGuideVW::setUpButtons() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    ui::View& panel = *popupImageView_;
    // The guide owns the button and the button keeps this callback, so a strong capture would form
    // a cycle and the guide would never be freed.
    checkButton_ = createACustomStyleButtonWith(
        BundleEx::localized("Bonus_Btn_Examine"), theme.mainColor, ui::Font::system(13),
        core::weakCallback(this, [](PXMMarketGuideVW& self, ui::Button&) { self.p_hidden(true); }));
    checkButton_->setBackgroundColor(theme.backgroundColor);
    checkButton_->layer()->setBorderColor(theme.mainColor);
    checkButton_->layer()->setBorderWidth(theme.separatorHeight);
    checkButton_->layer()->setCornerRadius(3);
    panel.addSubview(checkButton_);
    ui::ConstraintMaker::makeConstraints(*checkButton_, [&](ui::ConstraintMaker& make) {
        make.width().equalTo(scaled(84));
        make.height().equalTo(scaled(26));
        make.centerX().equalTo(panel);
        make.top().equalTo(ui::bottomAnchor(*item2_)).offset(scaled(14));
        // This bottom pin closes the vertical chain of title, two rows and button, and so ties the
        // panel's height to its content. On a 375-point screen that is 25 + 8 + 66 + 10 + 66 + 14
        // + 26 + 26 = 241 points plus the title's height.
        make.bottom().equalTo(panel).offset(-scaled(26));
    });

    closeButton_ = std::make_shared<ui::Button>();
    closeButton_->setImage(ui::Image::named("icon_quotation_guide_close"), ui::ControlState::normal);
    handleButtonSingleTapEvent(*closeButton_, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [](PXMMarketGuideVW& self, ui::Button&) {
                                   self.p_hidden(false);
                               }));
    panel.addSubview(closeButton_);
    ui::ConstraintMaker::makeConstraints(*closeButton_, [&](ui::ConstraintMaker& make) {
        // The button keeps its 20 points on narrow screens while its insets shrink, at 320 to
        // about 14.5 and 17.
        make.width().height().equalTo(kCloseSide);
        make.right().equalTo(panel).offset(-scaled(17));
        make.bottom().equalTo(panel).offset(-scaled(20));
    });
}

void PXMMarketGuideVW::p_hidden(bool openSettings) {
    // The completion holds the guide until it has run.
    auto guide = std::static_pointer_cast<PXMMarketGuideVW>(shared_from_this());
    ui::View::animate(
        kFadeDuration, 0, ui::AnimationOptions{.curve = ui::AnimationCurve::linear}, [guide] { guide->setAlpha(0); },
        [guide, openSettings](bool) {
            // The completion's finished argument is ignored, so a fade that was cut short still
            // records the guide as seen and removes it.
            core::UserDefaults::standard().setBool(true, kQuotationListFirstAppearKey);
            // Removal stands before the two early returns, so the overlay goes away even when no
            // settings are wanted or no navigation controller is found.
            guide->removeFromSuperview();
            if (!openSettings) return;
            const auto navigation = CommonKit::currentNavigationViewController();
            if (!navigation) return;
            auto preferences = std::make_shared<PXMMarketPreferencesVC>();
            // Has to be set before the push for the bottom bar to be hidden in that transition.
            preferences->setHidesBottomBarWhenPushed(true);
            navigation->pushViewController(preferences, true);
        });
}
