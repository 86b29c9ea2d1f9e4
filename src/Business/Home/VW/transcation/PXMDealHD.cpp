/*
 * Builds a fixed header whose children are placed once, by frame, from the portrait width and the
 * header height. The constructor only sets the header's own frame; create() then calls setup() to
 * add the children. The picture is placed first, measured from the bottom right, and both texts
 * are fitted into the space to its left. There is no later layout pass, so the frames do not
 * follow a change of size.
 */
#include "Business/Home/VW/transcation/PXMDealHD.h"

#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "ui/view/Layer.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"

#include <algorithm>

namespace {

constexpr const char* kDealHDBackgroundColor = "4B62F4";
constexpr double kStatusBarBase = 20;
// On a screen 320 wide a margin of 45 becomes 45 × 320 / 375 = 38.4; on one 430 wide it stays 45.
constexpr double kDesignWidth = 375;
constexpr double kShapeHeight = 40;
constexpr double kShapeRadius = 20;
constexpr double kImageWidth = 108;
constexpr double kImageHeight = 70;
constexpr double kImageRight = 33;
constexpr double kImageBottom = 37.5;
constexpr double kTitleLeft = 45;
constexpr double kDealHDTitleHeight = 30;
constexpr double kTitleBelowImageTop = 5;
constexpr double kDealHDContentGap = 4;
constexpr double kContentRightGap = 5;
constexpr double kContentHeight = 32;

// Design margins shrink with a narrower portrait width and stay on wider ones.
double scaled(double value) { return value * std::min(1.0, zt_shorterSide() / kDesignWidth); }

}  // namespace

double PXMDealHD::headerHeight() { return kBaseHeight + PXMSystemProfile::safeAreaTopAdapter(kStatusBarBase); }

std::shared_ptr<PXMDealHD> PXMDealHD::create() {
    // An object made with the constructor alone has its frame but no colour and no children.
    auto header = std::make_shared<PXMDealHD>();
    header->setup();
    return header;
}

PXMDealHD::PXMDealHD() : ui::View(ui::Rect{0, 0, zt_shorterSide(), headerHeight()}) {}

void PXMDealHD::setup() {
    const double width = zt_shorterSide();
    const double height = headerHeight();
    // Needed for the white shape below, whose lower half lies outside the header.
    setClipsToBounds(true);
    // fromHex gives an optional that is dereferenced unchecked, so the constant has to stay a
    // valid colour.
    setBackgroundColor(*ui::Color::fromHex(kDealHDBackgroundColor));
    // The shape is 40 high but starts only 20 above the bottom edge. With a height of 174 it spans
    // 154 to 194 and is cut at 174, so its rounded top corners show and the bottom ones do not.
    bottomShapeView_ = std::make_shared<ui::View>(ui::Rect{0, height - kShapeHeight + kShapeRadius, width, kShapeHeight});
    bottomShapeView_->setBackgroundColor(ui::Color::white());
    bottomShapeView_->layer()->setCornerRadius(kShapeRadius);
    bottomShapeView_->setClipsToBounds(true);
    addSubview(bottomShapeView_);
    // Measured from the bottom, so extra height from the status bar goes above the picture. A
    // height of 174 gives 174 - 37.5 - 70 = 66.5.
    const double imageTop = height - kImageBottom - kImageHeight;
    const double imageLeft = width - scaled(kImageRight) - kImageWidth;
    imageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_home_transcation_palza"));
    imageView_->setFrame(ui::Rect{imageLeft, imageTop, kImageWidth, kImageHeight});
    addSubview(imageView_);
    const double titleLeft = scaled(kTitleLeft);
    // At a width of 375 the picture starts at 375 - 33 - 108 = 234, which leaves the texts 234 - 5
    // - 45 = 184.
    titleLabel_ = std::make_shared<ui::Label>(
        ui::Rect{titleLeft, imageTop + kTitleBelowImageTop, imageLeft - kContentRightGap - titleLeft, kDealHDTitleHeight});
    titleLabel_->setText(BundleEx::localized("Transcation_Message_Profit_Plaza"));
    titleLabel_->setFont(ui::Font::system(18, ui::FontWeight::medium));
    titleLabel_->setTextColor(ui::Color::white());
    addSubview(titleLabel_);
    contentLabel_ = std::make_shared<ui::Label>(ui::Rect{titleLeft, titleLabel_->frame().maxY() + kDealHDContentGap,
                                                         imageLeft - kContentRightGap - titleLeft, kContentHeight});
    contentLabel_->setText(BundleEx::localized("Transcation_Message_Tips"));
    contentLabel_->setFont(ui::Font::system(12));
    contentLabel_->setTextColor(ui::Color::white());
    contentLabel_->setNumberOfLines(2);
    // The width is fixed, so a long translation shrinks its font to fit.
    contentLabel_->setAdjustsFontSizeToFitWidth(true);
    addSubview(contentLabel_);
}
