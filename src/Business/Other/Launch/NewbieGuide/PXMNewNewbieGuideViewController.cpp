/*
 * Presents a one-time guide over the current page and builds its picture from plain views and
 * constraints. showOnceOver checks the stored flag, presents a new controller and sets the flag;
 * viewDidLoad then fills the view through p_setupViews. The picture hangs as a chain from the top
 * right: the arrow is tied to the more button and the text bubble to the arrow, so moving the
 * button moves the other two with it. The touch handler and the bottom button both end in close,
 * which leaves the flag alone.
 */
#include "Business/Other/Launch/NewbieGuide/PXMNewNewbieGuideViewController.h"

#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideBaseCoverView.h"
#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideTextLabel.h"
#include "Extension/ConstraintMaker+Extension.h"
#include "Extension/NSString+TextSize.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIImage+TintColor.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "core/UserDefaults.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <limits>

namespace {

constexpr double kQuotationGuideDim = 0.5;
constexpr double kQuotationGuideMoreSide = 32;
constexpr double kQuotationGuideMoreTop = 26;
constexpr double kQuotationGuideMoreCorner = 2;
constexpr double kQuotationGuideInset = 10;
constexpr double kQuotationGuideArrowWidth = 15;
constexpr double kQuotationGuideArrowHeight = 30;
constexpr double kQuotationGuideBubbleGap = 8;
constexpr double kQuotationGuideTextFontSize = 15;
constexpr double kQuotationGuideButtonBottom = 120;
constexpr double kQuotationGuideButtonCorner = 3;

}  // namespace

void PXMNewNewbieGuideViewController::showOnceOver(ui::ViewController& page) {
    auto& defaults = core::UserDefaults::standard();
    if (defaults.boolForKey(kQuotationFirstAppearKey)) return;
    const auto navigation = page.navigationController();
    // Returning before markSeen leaves the flag unset, so a later call can still show the guide.
    if (!navigation) return;
    navigation->presentViewController(std::make_shared<PXMNewNewbieGuideViewController>(), false);
    markSeen();
}

void PXMNewNewbieGuideViewController::markSeen() { core::UserDefaults::standard().setBool(true, kQuotationFirstAppearKey); }

PXMNewNewbieGuideViewController::PXMNewNewbieGuideViewController() {
    // Set in the constructor because the style has to be in place before the controller is
    // presented. The page beneath must stay visible, as the root view is clear and the layer over
    // it only half dark.
    setModalPresentationStyle(ui::ModalPresentationStyle::overCurrentContext);
}

void PXMNewNewbieGuideViewController::viewDidLoad() {
    PXMBaseVC::viewDidLoad();
    p_setupViews();
}

void PXMNewNewbieGuideViewController::p_setupViews() {
    ui::View& root = *view();
    // The root stays clear and the dimming lies in coverView_, the first child, so the views added
    // after it are drawn undimmed above it.
    root.setBackgroundColor(ui::Color::clear());
    coverView_ = std::make_shared<ui::View>(root.bounds());
    coverView_->setBackgroundColor(ui::Color::black(kQuotationGuideDim));
    pxm_addChildView(root, coverView_);
    pxm_createMasonries(*coverView_, [&](ui::ConstraintMaker& make) { make.edges().equalTo(root); });

    // A picture of the page's more button, at the right end of its navigation bar.
    moreButton_ = std::make_shared<ui::Button>();
    moreButton_->setImage(zt_imageTintedWithColor(ui::Image::named("icon_more"), ui::Color::black()),
                          ui::ControlState::normal);
    moreButton_->setBackgroundColor(ui::Color::white());
    moreButton_->layer()->setCornerRadius(kQuotationGuideMoreCorner);
    moreButton_->setClipsToBounds(true);
    pxm_addChildView(root, moreButton_);

    downArrowImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_arrow_down"));
    pxm_addChildView(root, downArrowImageView_);

    const std::string text = BundleEx::localized("Guide_Toggle_Quotation_Detail_Verison");
    textLabel_ = PXMNewbieGuideTextLabel::createACustomStyleLabelWithText(text);
    pxm_addChildView(root, textLabel_);

    // The controller owns the button and the button its callback, so a strong capture of the
    // controller would be a cycle that outlives the dismissal.
    iknowButton_ = createACustomStyleButtonWith(
        BundleEx::localized("Btn_IKnow"), ui::Color::white(),
        ui::Font::system(kQuotationGuideTextFontSize, ui::FontWeight::medium),
        core::weakCallback(this, [](PXMNewNewbieGuideViewController& self, ui::Button&) { self.close(); }));
    iknowButton_->setIdentifier("guideIKnow");
    iknowButton_->setBackgroundColor(PXMThemeManager::sharedManager().mainColor);
    iknowButton_->sizeToFit();
    iknowButton_->layer()->setCornerRadius(kQuotationGuideButtonCorner);
    iknowButton_->layer()->setMasksToBounds(true);
    pxm_addChildView(root, iknowButton_);

    // The bubble is as wide as its text plus the margins, at most 160: the
    // text is measured within the 150 that leaves, so that it keeps its lines.
    const double inner = kBubbleMaxWidth - 2 * PXMNewbieGuideTextLabel::kInset;
    // The height is left unbounded so that the text can wrap to as many lines as it needs. With an
    // inset of 5, a text measured at 120 × 36 gives a bubble of 130 × 46.
    const ui::Size measured =
        boundingRectWithfont(text, ui::Font::system(kQuotationGuideTextFontSize, ui::FontWeight::medium),
                             {inner, std::numeric_limits<double>::max()});
    const ui::Size bubble{std::min(measured.width + 2 * PXMNewbieGuideTextLabel::kInset, kBubbleMaxWidth),
                          measured.height + 2 * PXMNewbieGuideTextLabel::kInset};

    // The constraints follow once the views have been added to root, since they tie siblings to
    // one another and need a common ancestor.
    pxm_createMasonries(*moreButton_, [&](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{kQuotationGuideMoreSide, kQuotationGuideMoreSide});
        pxm_top(make).equalTo(root).offset(PXMSystemProfile::safeAreaTopAdapter(kQuotationGuideMoreTop));
        pxm_right(make).equalTo(root).offset(-kQuotationGuideInset);
    });
    // The button's centre lies 10 + 32 / 2 = 26 in from the right edge; the arrow is centred on it
    // and starts right at the button's bottom edge.
    pxm_createMasonries(*downArrowImageView_, [&](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{kQuotationGuideArrowWidth, kQuotationGuideArrowHeight});
        pxm_centerX(make).equalTo(*moreButton_);
        pxm_top(make).equalTo(ui::bottomAnchor(*moreButton_));
    });
    // With the button's top at T, the arrow spans T + 32 to T + 62 and the bubble starts at T +
    // 70. Its right edge lines up with the button's, so a wider text grows to the left.
    pxm_createMasonries(*textLabel_, [&](ui::ConstraintMaker& make) {
        make.size().equalTo(bubble);
        pxm_right(make).equalTo(root).offset(-kQuotationGuideInset);
        pxm_top(make).equalTo(ui::bottomAnchor(*downArrowImageView_)).offset(kQuotationGuideBubbleGap);
    });
    pxm_createMasonries(*iknowButton_, [&](ui::ConstraintMaker& make) {
        // A fixed 172 × 33 shared with the guide overlays' buttons; it replaces the size that
        // sizeToFit gave, so a longer title does not widen the button.
        make.size().equalTo(
            ui::Size{PXMNewbieGuideBaseCoverView::kButtonWidth, PXMNewbieGuideBaseCoverView::kButtonHeight});
        pxm_centerX(make).equalTo(root);
        pxm_bottom(make).equalTo(root).offset(-kQuotationGuideButtonBottom);
    });
}

void PXMNewNewbieGuideViewController::touchesBegan(const ui::TouchSet& touches, const ui::Event& event) {
    (void)touches;
    (void)event;
    close();
}

void PXMNewNewbieGuideViewController::close() { dismissViewController(false); }
