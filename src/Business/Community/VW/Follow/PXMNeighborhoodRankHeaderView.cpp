/*
 * Lays out the ranking header from top to bottom with fixed frames: trading data, title with the
 * week and month buttons, three podium places, the link to all rankings and a closing band. Each
 * top is computed from the one above, and the last sets the height of the whole view. Ranking data
 * enters through setModel, first from the cache in create and later from the owner, and is dealt
 * out to the podium by index. Taps go the other way: a period button updates the flag and runs the
 * owner's block, while a podium tap opens that master's page.
 */
#include "Business/Community/VW/Follow/PXMNeighborhoodRankHeaderView.h"

#include "Business/Community/VW/Follow/PXMNeighborhoodRankView.h"
#include "Business/Community/VW/Follow/PXMNeighborhoodTranscationDataView.h"
#include "Business/Other/Follow/VC/PXMMasterInfoVC.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIImage+PureColor.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Extension.h"
#include "Info/BundleEx.h"
#include "Info/PXMCacheManager.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/text/TextLayoutCache.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kRankButtonHeight = 20;
constexpr double kRankButtonMinWidth = 52;
constexpr double kRankButtonPadding = 16;
constexpr double kRankButtonRadius = 3;
constexpr const char* kRankButtonSelectedRgb = "FBF6F6";
constexpr const char* kRankBandRgb = "F9F9F9";

double rankHeaderTextWidth(const std::string& text, const ui::Font& font) {
    // Rounded up so that a frame of this width does not cut the text: 47.2 becomes 48.
    return std::ceil(
        ui::TextLayoutCache::shared().layout(ui::AttributedString(text, ui::TextAttributes{.font = font}))->size().width);
}

}  // namespace

std::shared_ptr<PXMNeighborhoodRankHeaderView> PXMNeighborhoodRankHeaderView::create() {
    // A shared_ptr must own the header before its views are set up, because the set-up takes weak
    // references to the header for its tap handlers. The model comes last, since setModel writes
    // into the podium views made there.
    auto header = std::make_shared<PXMNeighborhoodRankHeaderView>();
    header->orvel_setupViews();
    header->setModel(PXMCacheManager::sharedManager().discoverGeniusModel());
    return header;
}

double PXMNeighborhoodRankHeaderView::titleTop() {
    return kDataTop + PXMNeighborhoodTranscationDataView::kHeight + kTitleTop;
}

const std::shared_ptr<PXMNeighborhoodRankView>& PXMNeighborhoodRankHeaderView::rankView(int place) const {
    // Places outside 1 to 3 are pulled to the nearest one: 0 gives the first view and 7 the third.
    // The views exist only after orvel_setupViews.
    return rankViews_[static_cast<std::size_t>(std::clamp(place, 1, 3) - 1)];
}

void PXMNeighborhoodRankHeaderView::orvel_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    setBackgroundColor(theme.backgroundColor);

    dataView_ = PXMNeighborhoodTranscationDataView::create();
    dataView_->setFrame({0, kDataTop, width, PXMNeighborhoodTranscationDataView::kHeight});
    addSubview(dataView_);

    // Half the width is left free on the right for the period buttons, which share this row.
    titleLabel_ = std::make_shared<ui::Label>(ui::Rect{kSide, titleTop(), width / 2, kTitleHeight});
    titleLabel_->setText(BundleEx::localized("Home_Genius_Rank"));
    titleLabel_->setFont(ui::Font::system(17, ui::FontWeight::bold));
    addSubview(titleLabel_);
    setupPeriodButtons(width);
    setupPodium(width);

    // Adds up the same heights and gaps that setupPodium uses for its top, plus the podium's own
    // height. A change to the podium's position has to be made in both places.
    const double viewAllTop = titleTop() + kTitleHeight + kPodiumTop + PXMNeighborhoodRankView::kHeight + kViewAllTop;
    viewAllButton_ = std::make_shared<ui::Button>();
    const ui::Font linkFont = ui::Font::system(14);
    const std::string linkTitle = BundleEx::localized("Community_All_Rankings");
    viewAllButton_->setAttributedTitle(
        ui::AttributedString(linkTitle, ui::TextAttributes{.font = linkFont,
                                                           .foregroundColor = theme.mainColor,
                                                           .underlineStyle = ui::UnderlineStyle::single}),
        ui::ControlState::normal);
    const double linkWidth = rankHeaderTextWidth(linkTitle, linkFont);
    // The frame is exactly as wide as the measured title, which puts the text's right end on the
    // side margin.
    viewAllButton_->setFrame({width - kSide - linkWidth, viewAllTop, linkWidth, kViewAllHeight});
    handleButtonSingleTapEvent(*viewAllButton_, ui::ControlEvents::touchUpInside,
                               [](ui::Button&) { PXMRouter::openURLString(std::string(kRankingLink)); });
    // Until the whole ranking has its screen, the link is not offered.
    viewAllButton_->setHidden(!PXMRouter::canOpenURLString(kRankingLink));
    addSubview(viewAllButton_);

    const double bandTop = viewAllTop + kViewAllHeight + kBandTop;
    auto band = std::make_shared<ui::View>(ui::Rect{0, bandTop, width, kBandHeight});
    band->setBackgroundColor(*ui::Color::fromHex(kRankBandRgb));
    addSubview(band);
    // The height comes from the last element, so anything added below the band must also be
    // counted here.
    setFrame({0, 0, width, bandTop + kBandHeight});
}

void PXMNeighborhoodRankHeaderView::setupPeriodButtons(double width) {
    const auto& theme = PXMThemeManager::sharedManager();
    const ui::Font font = ui::Font::system(13, ui::FontWeight::medium);
    const std::string week = BundleEx::localized("Week");
    const std::string month = BundleEx::localized("Month");
    // Both buttons take the width of the longer title plus padding, but at least the minimum.
    // Titles of 30 and 41 points give 41 + 16 = 57; titles of 20 and 30 give 46, which is raised
    // to 52.
    const double buttonWidth = std::max(
        kRankButtonMinWidth, std::max(rankHeaderTextWidth(week, font), rankHeaderTextWidth(month, font)) + kRankButtonPadding);
    // Centres the buttons on the title's height.
    const double top = titleTop() + (kTitleHeight - kRankButtonHeight) / 2;
    const auto button = [&](const std::string& title, double x) {
        auto made = std::make_shared<ui::Button>(ui::Rect{x, top, buttonWidth, kRankButtonHeight});
        made->setTitle(title, ui::ControlState::normal);
        made->titleLabel()->setFont(font);
        made->setTitleColor(theme.lightTitleColor, ui::ControlState::normal);
        made->setTitleColor(theme.mainColor, ui::ControlState::selected);
        made->setBackgroundImage(zt_imageWithPureColor(theme.backgroundColor), ui::ControlState::normal);
        made->setBackgroundImage(zt_imageWithPureColor(*ui::Color::fromHex(kRankButtonSelectedRgb)),
                                 ui::ControlState::selected);
        made->layer()->setCornerRadius(kRankButtonRadius);
        made->setClipsToBounds(true);
        addSubview(made);
        return made;
    };
    const double monthX = width - kSide - buttonWidth;
    monthButton_ = button(month, monthX);
    // The two touch and overlap by one point.
    weekButton_ = button(week, monthX + 1 - buttonWidth);
    // The marked button has to agree with isMonth_, because setIsMonth ignores a tap that does not
    // change the flag.
    weekButton_->setSelected(true);
    // The header holds the buttons and the buttons hold their handlers, so a strong reference here
    // would form a cycle and the header would never be freed.
    const auto weak = core::weakSelf(this);
    handleButtonSingleTapEvent(*weekButton_, ui::ControlEvents::touchUpInside, [weak](ui::Button&) {
        const auto header = weak.lock();
        if (!header) return;
        // The marks are switched before setIsMonth, so the buttons already show the new period
        // when the owner's block runs. setIsMonth itself does not touch them.
        header->monthButton_->setSelected(false);
        header->weekButton_->setSelected(true);
        header->setIsMonth(false);
    });
    handleButtonSingleTapEvent(*monthButton_, ui::ControlEvents::touchUpInside, [weak](ui::Button&) {
        const auto header = weak.lock();
        if (!header) return;
        header->monthButton_->setSelected(true);
        header->weekButton_->setSelected(false);
        header->setIsMonth(true);
    });
}

void PXMNeighborhoodRankHeaderView::setupPodium(double width) {
    // At a width of 375 each place gets (375 - 60) / 3 = 105 points.
    const double placeWidth = (width - 60) / 3;
    const double top = titleTop() + kTitleHeight + kPodiumTop;
    // The places run from left to right, with the first at the left margin and the second centred,
    // at x = 135 for a width of 375.
    const double xs[] = {kSide, (width - placeWidth) / 2, width - kSide - placeWidth};
    const auto weak = core::weakSelf(this);
    for (int place = 1; place <= 3; ++place) {
        auto view = PXMNeighborhoodRankView::initWithRank(place);
        view->setFrame({xs[place - 1], top, placeWidth, PXMNeighborhoodRankView::kHeight});
        addAction(view, [weak, place](ui::GestureRecognizer&) {
            // Places count from 1 and ranking entries from 0, hence the step down.
            if (const auto header = weak.lock()) header->rankTapped(place - 1);
        });
        addSubview(view);
        // The move empties the local pointer, so this has to follow every other use of it.
        rankViews_[static_cast<std::size_t>(place - 1)] = std::move(view);
    }
}

void PXMNeighborhoodRankHeaderView::setModel(std::optional<PXMMasterRankDTO> model) {
    model_ = std::move(model);
    for (std::size_t index = 0; index < rankViews_.size(); ++index) {
        std::optional<PXMMasterRankInfoDTO> entry;
        // A place beyond the end of the list is given an empty entry, so nothing from an earlier
        // ranking remains. With two entries the third place is cleared; entries after the third
        // are not shown. No model clears all places.
        if (model_ && index < model_->rankingModelList().size()) entry = model_->rankingModelList()[index];
        rankViews_[index]->setModel(entry);
    }
}

void PXMNeighborhoodRankHeaderView::setIsMonth(bool isMonth) {
    // Tapping the period already chosen stops here and causes no new request.
    if (isMonth == isMonth_) return;
    // Set before the block runs, because the owner reads isMonth() from within it to choose the
    // period to ask for.
    isMonth_ = isMonth;
    if (block_) block_();
}

void PXMNeighborhoodRankHeaderView::rankTapped(int index) {
    // The podium views take taps even when they have no entry, so a tap on an empty place is
    // dropped here.
    if (!model_ || index < 0 || index >= static_cast<int>(model_->rankingModelList().size())) return;
    const auto& entry = model_->rankingModelList()[static_cast<std::size_t>(index)];
    // An entry without a user id has no page to open.
    if (!entry.userId) return;
    const auto navigation = CommonKit::currentNavigationViewController();
    PXMMasterInfoVC::pushWithGeniusId(navigation ? navigation->topViewController() : nullptr, *entry.userId);
}
