/*
 * Draws two shares as a bar made of fixed rounded caps at both ends and a stretchable segment next
 * to each. The constraints are set up once with both segments at zero width; after that
 * updateWithBidRate() or showNoShares() stores the shares, sets the texts and the junction mark,
 * and calls drawSegments() to turn the stored shares into widths. Every change of width therefore
 * goes through bidRate_ and askRate_.
 */
#include "Business/Quotation/VW/detail/PXMBidAskChooseProgressVW.h"

#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+LSCore.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/View+Constraints.h"

#include <cmath>
#include <cstdio>

namespace {

// Vertical layout within the height of 49: the labels run from 8 to 25, the bar starts 4 lower at
// 29 and ends at 37, which leaves 12 below it.
constexpr double kBarLabelTop = 8;
constexpr double kBarLabelHeight = 17;
constexpr double kBarCapTop = 4;
constexpr double kBarCapRadius = 2;
constexpr ui::Size kBarSeparatorSize{19, 8};

// A share the server could not give as a number draws as none.
float drawableRate(float rate) { return std::isfinite(rate) ? rate : 0.0f; }

// The translated word is appended, not put through printf formatting, so a percent sign in a
// translation would do no harm.
std::string sideText(const std::string& share, const char* sideKey) { return share + " " + BundleEx::localized(sideKey); }

// "63% Sell": the share as a whole percentage, rounded as printf rounds.
std::string shareText(float rate, const char* sideKey) {
    char percent[32];
    // An exact half follows the rounding mode, by default to the even number: 0.625 gives 62.5 and
    // prints "62%", while 0.375 gives 37.5 and prints "38%". Output longer than the buffer is cut,
    // not written past its end.
    std::snprintf(percent, sizeof percent, "%.0f%%", static_cast<double>(rate) * 100);
    return sideText(percent, sideKey);
}

// A piece starts as a square of the cap width because the caps have their corners rounded from
// bounds() before any layout has run; an empty frame would leave nothing to round.
std::shared_ptr<ui::View> barPiece(const ui::Color& color) {
    auto piece = std::make_shared<ui::View>(ui::Rect(0, 0, PXMBidAskChooseProgressVW::kCapWidth,
                                                     PXMBidAskChooseProgressVW::kCapWidth));
    piece->setBackgroundColor(color);
    return piece;
}

}  // namespace

// The first update must follow p_setupViews(), since it writes to the labels and constraints made
// there.
std::shared_ptr<PXMBidAskChooseProgressVW> PXMBidAskChooseProgressVW::create() {
    auto bar = std::make_shared<PXMBidAskChooseProgressVW>(Key{});
    bar->p_setupViews();
    bar->updateWithBidRate(0.5f, 0.5f);
    return bar;
}

PXMBidAskChooseProgressVW::PXMBidAskChooseProgressVW(Key) : ui::View(ui::Rect(0, 0, zt_shorterSide(), kHeight)) {}

// On a screen 375 wide this is 375 - 30 - 16 = 329. Shares of 0.63 and 0.37 then become segments
// of 207.27 and 121.73, which meet exactly.
double PXMBidAskChooseProgressVW::segmentsLength() { return zt_shorterSide() - 2 * kEdge - 2 * kCapWidth; }

void PXMBidAskChooseProgressVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(ui::Color::white());
    const ui::Color fall = PXMMarketUtil::colorForSide(PXMMarketUtil::kSideSell);
    const ui::Color rise = PXMMarketUtil::colorForSide(PXMMarketUtil::kSideBuy);

    bidL_ = createACustomStyleLabelWithText("", ui::Font::system(13, ui::FontWeight::semibold),
                                            theme.decreasePriceColor, ui::TextAlignment::left);
    askL_ = createACustomStyleLabelWithText("", ui::Font::system(13, ui::FontWeight::semibold),
                                            theme.increasePriceColor, ui::TextAlignment::right);
    auto leftCap = barPiece(fall);
    bidV_ = barPiece(fall);
    auto rightCap = barPiece(rise);
    askV_ = barPiece(rise);
    centerImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_quotation_seperator"));
    // The order of adding is the stacking order: the separator image comes last so that it lies
    // over both segments where they meet.
    for (const auto& part : std::initializer_list<std::shared_ptr<ui::View>>{bidL_, askL_, leftCap, bidV_, rightCap,
                                                                            askV_, centerImageView_}) {
        pxm_addChildView(*this, part);
    }

    pxm_createMasonries(*bidL_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kEdge);
        make.top().equalTo(*this).offset(kBarLabelTop);
        make.height().equalTo(kBarLabelHeight);
    });
    pxm_createMasonries(*askL_, [&](ui::ConstraintMaker& make) {
        make.right().equalTo(*this).offset(-kEdge);
        make.top().height().equalTo(*bidL_);
    });
    // Only the outer corners are rounded; the inner side stays square so that the cap joins its
    // segment without a notch.
    zt_addRoundedCorners(*leftCap, ui::Layer::minXMinYCorner | ui::Layer::minXMaxYCorner,
                         {kBarCapRadius, kBarCapRadius}, leftCap->bounds());
    pxm_createMasonries(*leftCap, [&](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{kCapWidth, kCapWidth});
        make.left().equalTo(*this).offset(kEdge);
        make.top().equalTo(ui::bottomAnchor(*bidL_)).offset(kBarCapTop);
    });
    pxm_createMasonries(*bidV_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(ui::rightAnchor(*leftCap));
        make.height().equalTo(kCapWidth);
        make.centerY().equalTo(*leftCap);
        // A placeholder width that drawSegments() adjusts later. The constraint has to exist here
        // for that adjustment to have something to change.
        make.width().equalTo(0);
    });
    zt_addRoundedCorners(*rightCap, ui::Layer::maxXMinYCorner | ui::Layer::maxXMaxYCorner,
                         {kBarCapRadius, kBarCapRadius}, rightCap->bounds());
    pxm_createMasonries(*rightCap, [&](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{kCapWidth, kCapWidth});
        make.right().equalTo(*this).offset(-kEdge);
        make.top().equalTo(*bidV_);
    });
    pxm_createMasonries(*askV_, [&](ui::ConstraintMaker& make) {
        // Anchored on its right to the cap, so the buyers' segment grows leftwards as its width
        // increases.
        make.right().equalTo(ui::leftAnchor(*rightCap));
        make.height().equalTo(kCapWidth);
        make.centerY().equalTo(*rightCap);
        make.width().equalTo(0);
    });
    pxm_createMasonries(*centerImageView_, [&](ui::ConstraintMaker& make) {
        make.size().equalTo(kBarSeparatorSize);
        // The mark follows the end of the sellers' segment, not the middle of the bar. At equal
        // shares on a width of 375 the two coincide: 15 + 8 + 164.5 = 187.5. If the shares leave a
        // gap, the mark stands at the gap's left end.
        make.centerX().equalTo(ui::rightAnchor(*bidV_));
        make.centerY().equalTo(*bidV_);
    });
}

void PXMBidAskChooseProgressVW::updateWithBidRate(float bidRate, float askRate) {
    // Cleaning comes before the test for zero, so two shares that are not numbers also end up as
    // 50 % / 50 %. If only one is not a number, it alone becomes 0 and the other is drawn as
    // given.
    bidRate = drawableRate(bidRate);
    askRate = drawableRate(askRate);
    if (bidRate == 0 && askRate == 0) {
        bidRate = 0.5f;
        askRate = 0.5f;
    }
    // The values stored are those drawn, so after an update with two zeros bidRate() and askRate()
    // return 0.5.
    bidRate_ = bidRate;
    askRate_ = askRate;
    bidL_->setText(shareText(bidRate, "Deal_Sell"));
    askL_->setText(shareText(askRate, "Deal_Buy"));
    // Brings back the mark that showNoShares() may have hidden.
    centerImageView_->setHidden(false);
    drawSegments();
}

// Sets the zeros directly, because updateWithBidRate(0, 0) would turn them into two halves.
void PXMBidAskChooseProgressVW::showNoShares() {
    bidRate_ = 0;
    askRate_ = 0;
    bidL_->setText(sideText(kNoShare, "Deal_Sell"));
    askL_->setText(sideText(kNoShare, "Deal_Buy"));
    centerImageView_->setHidden(true);
    drawSegments();
}

void PXMBidAskChooseProgressVW::drawSegments() {
    const double length = segmentsLength();
    // A negative share from the server draws as an empty segment, never as
    // one pointing the wrong way.
    gpt_adjustMasonries(*bidV_, [&](ui::ConstraintMaker& make) {
        make.width().equalTo(std::max(0.0, static_cast<double>(bidRate_) * length));
    });
    gpt_adjustMasonries(*askV_, [&](ui::ConstraintMaker& make) {
        make.width().equalTo(std::max(0.0, static_cast<double>(askRate_) * length));
    });
    // Applies the new widths at once instead of leaving them to a later layout pass.
    layoutIfNeeded();
}
