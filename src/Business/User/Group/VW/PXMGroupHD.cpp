/*
 * Builds the page header once: the subviews are made, constrained in a top-to-bottom chain from
 * title to card edge, and then measured to give the view its final height. Width comes from the
 * shorter screen side and is fixed before layout, so the description can wrap. The back button
 * finds its navigation controller when tapped, so the header needs no link to its page.
 */
#include "Business/User/Group/VW/PXMGroupHD.h"

#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kGroupHeaderBack = 44;
constexpr double kGroupHeaderBackTop = 20;
constexpr double kGroupHeaderTitleTop = 130;
constexpr double kGroupHeaderSide = 15;
constexpr double kGroupHeaderTitleFont = 18;
constexpr double kGroupHeaderDescFont = 13;
constexpr double kGroupHeaderDescGap = 12;
constexpr double kGroupHeaderEdgeHeight = 32;
constexpr double kGroupHeaderEdgeGap = 16;
constexpr const char* kGroupHeaderTextColor = "F6D4B5";
constexpr const char* kGroupHeaderEdgeColor = "FFF9F2";

}  // namespace

// A header made without this call has no subviews, and its accessors return null. The returned
// header already has its final frame.
std::shared_ptr<PXMGroupHD> PXMGroupHD::create() {
    auto header = std::make_shared<PXMGroupHD>();
    header->build();
    return header;
}

void PXMGroupHD::build() {
    const double width = zt_shorterSide();
    // The result of fromHex is dereferenced unchecked, so the colour constants must remain
    // parseable hex strings.
    const ui::Color textColor = *ui::Color::fromHex(kGroupHeaderTextColor);
    // The height is a placeholder until the constraints have been measured at the end.
    setFrame({0, 0, width, 0});
    setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    // Clipping cuts off the lower half of the card edge, which hangs below the header, and any
    // part of the picture that aspect fill pushes outside.
    setClipsToBounds(true);

    backgroundImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_group_bg"));
    backgroundImageView_->setContentMode(ui::ContentMode::scaleAspectFill);
    backButton_ = std::make_shared<ui::Button>();
    // The dark picture behind it needs a light arrow.
    if (const auto arrow = ui::Image::named("icon_back")) {
        backButton_->setImage(arrow->withTintColor(ui::Color::white()), ui::ControlState::normal);
    }
    // Nothing is captured, so the button cannot keep the header alive. Without a current screen or
    // a navigation controller the tap does nothing.
    backButton_->addTarget(
        [](auto&&...) {
            const auto screen = CommonKit::currentViewController();
            const auto navigation = screen ? screen->navigationController() : nullptr;
            if (navigation) navigation->popViewController(true);
        },
        ui::ControlEvents::touchUpInside);
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setFont(ui::Font::system(kGroupHeaderTitleFont, ui::FontWeight::bold));
    titleLabel_->setTextColor(textColor);
    titleLabel_->setTextAlignment(ui::TextAlignment::center);
    titleLabel_->setText(BundleEx::localized("Group_Join_Title"));
    descLabel_ = std::make_shared<ui::Label>();
    descLabel_->setNumberOfLines(0);
    ui::TextAttributes attributes;
    attributes.font = ui::Font::system(kGroupHeaderDescFont);
    attributes.foregroundColor = textColor;
    attributes.paragraphStyle = CommonKit::para();
    descLabel_->setAttributedText(ui::AttributedString(BundleEx::localized("Group_Join_Desc"), attributes));
    cardEdge_ = std::make_shared<ui::View>();
    cardEdge_->setBackgroundColor(*ui::Color::fromHex(kGroupHeaderEdgeColor));
    // A radius of half the height, 16 of 32, with just the top corners rounded, makes the visible
    // upper half one full curve.
    cardEdge_->layer()->setCornerRadius(kGroupHeaderEdgeHeight / 2);
    cardEdge_->layer()->setMaskedCorners(ui::Layer::minXMinYCorner | ui::Layer::maxXMinYCorner);
    pxm_addChildView(*this, backgroundImageView_);
    pxm_addChildView(*this, backButton_);
    pxm_addChildView(*this, titleLabel_);
    pxm_addChildView(*this, descLabel_);
    pxm_addChildView(*this, cardEdge_);

    pxm_createMasonries(*backgroundImageView_, [this, width](ui::ConstraintMaker& make) {
        make.left().right().top().equalTo(*this);
        make.width().equalTo(width);
    });
    pxm_createMasonries(*backButton_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this);
        make.top().equalTo(*this).offset(PXMSystemProfile::safeAreaTopAdapter(kGroupHeaderBackTop));
        make.width().height().equalTo(kGroupHeaderBack);
    });
    pxm_createMasonries(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kGroupHeaderSide);
        make.right().equalTo(*this).offset(-kGroupHeaderSide);
        make.top().equalTo(*this).offset(PXMSystemProfile::safeAreaTopAdapter(kGroupHeaderTitleTop));
    });
    pxm_createMasonries(*descLabel_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*titleLabel_);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kGroupHeaderDescGap);
    });
    // The edge's bottom lies 16 below the header's bottom, and that closes the vertical chain. If
    // the description ends at 200, the edge runs from 216 to 248 and the header ends at 232,
    // leaving 16 points of the edge in view.
    pxm_createMasonries(*cardEdge_, [this, width](ui::ConstraintMaker& make) {
        make.left().equalTo(*this);
        make.width().equalTo(width);
        make.height().equalTo(kGroupHeaderEdgeHeight);
        make.top().equalTo(ui::bottomAnchor(*descLabel_)).offset(kGroupHeaderEdgeGap);
        make.bottom().equalTo(*this).offset(kGroupHeaderEdgeGap);
    });
    // The width is required and the height has the weak fitting priority, so the constraint chain
    // decides the height. It is measured once: changing a label's text later does not resize the
    // frame.
    const ui::Size size = ui::systemLayoutSizeFittingSize(*this, {width, 0}, ui::LayoutPriority::required,
                                                          ui::LayoutPriority::fittingSizeLevel);
    setFrame({0, 0, width, size.height});
}
