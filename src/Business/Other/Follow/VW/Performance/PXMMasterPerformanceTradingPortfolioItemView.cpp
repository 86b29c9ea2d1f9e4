/*
 * Places one row's parts at fixed points from the left and lets only the bar stretch with the
 * shorter side of the screen. The factory makes the object and then runs the layout once from the
 * stored model and colour. Nothing here lays the row out again, so different data needs a new row.
 */
#include "Business/Other/Follow/VW/Performance/PXMMasterPerformanceTradingPortfolioItemView.h"

#include "Extension/UIScreen+Adaptive.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr uint32_t kPortfolioItemLoss = 0xE8E8E8;
constexpr double kPortfolioItemDot = 7;
constexpr double kPortfolioItemDotLeft = 20;
constexpr double kPortfolioItemBarHeight = 5;
constexpr double kPortfolioItemBarGap = 4;
constexpr double kPortfolioItemRight = 15;

}  // namespace

std::shared_ptr<PXMMasterPerformanceTradingPortfolioItemView> PXMMasterPerformanceTradingPortfolioItemView::create(
    PXMMasterPortfolioCategoryDataModel model, const ui::Color& color) {
    // The constructor leaves the subview pointers null and setupViews is private, so a filled row
    // comes only from here.
    auto row = std::make_shared<PXMMasterPerformanceTradingPortfolioItemView>(std::move(model), color);
    row->setupViews();
    return row;
}

PXMMasterPerformanceTradingPortfolioItemView::PXMMasterPerformanceTradingPortfolioItemView(
    PXMMasterPortfolioCategoryDataModel model, const ui::Color& color)
    : model_(std::move(model)), color_(color) {}

void PXMMasterPerformanceTradingPortfolioItemView::setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    setFrame(ui::Rect{0, 0, width, kRowHeight});
    const double centreY = kRowHeight / 2;
    indicatorView_ = std::make_shared<ui::View>(
        ui::Rect{kPortfolioItemDotLeft, centreY - kPortfolioItemDot / 2, kPortfolioItemDot, kPortfolioItemDot});
    indicatorView_->setBackgroundColor(color_);
    indicatorView_->layer()->setCornerRadius(kPortfolioItemDot / 2);
    textLabel_ = std::make_shared<ui::Label>();
    textLabel_->setFont(ui::Font::system(14));
    textLabel_->setTextColor(theme.titleColor);
    textLabel_->setText(model_.u_text());
    const double textLeft = indicatorView_->frame().maxX() + 10;
    // The text starts at 20 + 7 + 10 = 37, which leaves 172 - 37 - 4 = 131 points before the bar.
    textLabel_->setFrame(ui::Rect{textLeft, centreY - 10, std::max(0.0, kBarLeft - textLeft - 4), 20});
    // The bar's room: from its start to 15 points before the edge, less the gap.
    const double room = std::max(0.0, width - kBarLeft - 3 - kPortfolioItemRight - kPortfolioItemBarGap);
    // On a width of 375 the room is 181, so a share of 0.5 gives 90.5 points and the losing part
    // runs from 266.5 to 360. The 3 points held back go to that part: a share of 1 still leaves it
    // 3 wide.
    const double winWidth = room * model_.winShare();
    const double barTop = centreY - kPortfolioItemBarHeight / 2;
    winView_ = std::make_shared<ui::View>(ui::Rect{kBarLeft, barTop, winWidth, kPortfolioItemBarHeight});
    winView_->setBackgroundColor(color_);
    const double lossLeft = kBarLeft + winWidth + kPortfolioItemBarGap;
    lossView_ = std::make_shared<ui::View>(
        ui::Rect{lossLeft, barTop, std::max(0.0, width - kPortfolioItemRight - lossLeft), kPortfolioItemBarHeight});
    lossView_->setBackgroundColor(ui::Color::fromRgbValue(kPortfolioItemLoss));
    // The list type is spelled out because the label's pointer type differs from the others and a
    // bare braced list could not deduce one.
    for (const auto& view :
         std::initializer_list<std::shared_ptr<ui::View>>{indicatorView_, textLabel_, winView_, lossView_}) {
        addSubview(view);
    }
}
