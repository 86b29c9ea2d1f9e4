/*
 * Builds the common frame of the trade detail screens out of static helpers that keep no state of
 * their own. A screen first makes its buttons and its chart here, sets the chart on itself, and
 * then calls layoutPage, which adds everything to the page and ties it together with constraints.
 * Taps on the chart's periods and its refresh requests go back to the screen's own loading
 * methods. The strip height passed to makeChart and layoutPage should be the same, because both
 * place the chart below it.
 */
#include "Business/Trade/VC/PXMTradeDetailLayout.h"

#include "Business/Quotation/VC/detail/PXMBaseMarketDetailVC.h"
#include "Common/Chart/PXMChartContentVW.h"
#include "Common/Chart/PXMKLineTypeDTO.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Extension/UIViewController+Common.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "StockChart/Charts/KLineChart.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controls/ActivityIndicator.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"

namespace {

// On a page 375 wide, two buttons of 150 with margins of 30 leave a gap of 15 between them.
constexpr double kTradeDetailButtonWidth = 150;
constexpr double kTradeDetailButtonSide = 30;
constexpr double kTradeDetailButtonHeight = 36;
// Height at the design width of 375. A screen 414 wide gets 414 * 250 / 375 = 276.
constexpr double kTradeDetailChartHeight = 250;
constexpr double kTradeDetailDesignWidth = 375;
constexpr uint64_t kTradeDetailChartStyle = 0;

// The chart keeps the design's proportion on every screen width.
double tradeDetailChartHeight() { return zt_shorterSide() * kTradeDetailChartHeight / kTradeDetailDesignWidth; }

}  // namespace

void PXMTradeDetailLayout::configTitleView(PXMBaseMarketDetailVC& screen, const std::string& direction,
                                           const std::string& symbol, const std::string& desc,
                                           std::function<void()> openMarkets) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto title = std::make_shared<ui::Label>();
    title->setNumberOfLines(2);
    title->setTextAlignment(ui::TextAlignment::center);
    ui::AttributedString text(PXMMarketUtil::sideStringWithDirection(direction) + " " + symbol,
                              {.font = ui::Font::system(16, ui::FontWeight::medium), .foregroundColor = theme.titleColor});
    // The line break is added together with the description, so a symbol without one gets a single
    // line and not an empty second line.
    if (!desc.empty()) {
        text.append(ui::AttributedString("\n" + desc, {.font = ui::Font::system(12), .foregroundColor = theme.subtitleColor}));
    }
    title->setAttributedText(text);
    title->setFrame({0, 0, 200, 44});
    screen.navigationItem()->setTitleView(title);
    addNormalRightButtonWithText(screen, BundleEx::localized("Tab_Markets"), std::move(openMarkets));
}

std::shared_ptr<ui::Button> PXMTradeDetailLayout::makeButton(const std::string& title, const ui::Color& titleColor,
                                                             const ui::Color& background, ButtonBlock onTap) {
    auto button = std::make_shared<ui::Button>();
    button->titleLabel()->setFont(ui::Font::system(16, ui::FontWeight::medium));
    button->setTitle(title, ui::ControlState::normal);
    button->setTitleColor(titleColor, ui::ControlState::normal);
    button->setBackgroundColor(background);
    button->layer()->setCornerRadius(4);
    button->setClipsToBounds(true);
    // The block is moved into the tap handler, and the handler is bound to touch-up inside the
    // button.
    handleButtonSingleTapEvent(*button, ui::ControlEvents::touchUpInside, std::move(onTap));
    return button;
}

std::shared_ptr<PXMChartContentVW> PXMTradeDetailLayout::makeChart(PXMBaseMarketDetailVC& screen, double stripHeight) {
    // This frame only gives the chart its starting size. layoutPage later sets constraints that
    // use the same height function, so both agree.
    auto chart = PXMChartContentVW::create({0, stripHeight, zt_shorterSide(), tradeDetailChartHeight()},
                                           PXMKLineTypeDTO::defaultLineTypeArray(), kTradeDetailChartStyle);
    // Chart events get a handler that does nothing, as these screens do not react to them.
    chart->eventBlock = [](PXMChartContentVW&, int64_t) {};
    chart->itemClickedBlock = core::weakCallback(
        &screen, [](PXMBaseMarketDetailVC& self, PXMChartContentVW&, const std::shared_ptr<PXMKLineTypeDTO>& frame) {
            // A missing period is ignored, and one flagged isTLine does not load bars from here.
            // Any other period reloads from offset 0 with its own code.
            if (frame && !frame->isTLine) self.updateKline(frame->code, 0);
        });
    // The chart belongs to the screen, so both of its loading blocks reach the screen weakly to
    // avoid a cycle.
    chart->lineChart()->RefreshBlock = core::weakCallback(&screen, [](PXMBaseMarketDetailVC& self) {
        self.refreshMoreKlineData();
    });
    return chart;
}

void PXMTradeDetailLayout::layoutButtons(ui::View& page, ui::Button& leftButton, ui::Button& rightButton) {
    // The inset is applied as a negative offset because y grows downwards: an inset of 34 puts the
    // buttons' lower edge 34 above the page's.
    const double bottom = PXMSystemProfile::safeAreaBottomAdapter(0);
    pxm_createMasonries(leftButton, [&page, bottom](ui::ConstraintMaker& make) {
        make.left().equalTo(page).offset(kTradeDetailButtonSide);
        make.width().equalTo(kTradeDetailButtonWidth);
        make.height().equalTo(kTradeDetailButtonHeight);
        make.bottom().equalTo(page).offset(-bottom);
    });
    pxm_createMasonries(rightButton, [&page, bottom](ui::ConstraintMaker& make) {
        make.right().equalTo(page).offset(-kTradeDetailButtonSide);
        make.width().equalTo(kTradeDetailButtonWidth);
        make.height().equalTo(kTradeDetailButtonHeight);
        make.bottom().equalTo(page).offset(-bottom);
    });
}

// Each view is added to the page before a constraint refers to it, since constraints need a common
// ancestor. The buttons come first because the table's lower edge hangs on one of them.
void PXMTradeDetailLayout::layoutPage(PXMBaseMarketDetailVC& screen, const std::shared_ptr<ui::View>& strip,
                                      double stripHeight, const std::shared_ptr<ui::Button>& leftButton,
                                      const std::shared_ptr<ui::Button>& rightButton) {
    const auto& theme = PXMThemeManager::sharedManager();
    ui::View& page = *screen.view();
    pxm_addChildView(page, leftButton);
    pxm_addChildView(page, rightButton);
    layoutButtons(page, *leftButton, *rightButton);

    const auto& chart = screen.chartContentView();
    const auto& spinner = screen.indicatorView();
    // The spinner is a child of the chart, so it stays centred on it and moves with it. It starts
    // hidden.
    chart->addSubview(spinner);
    spinner->setHidden(true);
    ui::ConstraintMaker::makeConstraints(*spinner, [&chart](ui::ConstraintMaker& make) { make.center().equalTo(*chart); });
    const auto& table = screen.tableView();
    pxm_addChildView(page, table);
    // The chart and then the strip are added after the table, so they lie in front of it wherever
    // the views overlap.
    pxm_addChildView(page, chart);
    pxm_addChildView(page, strip);
    pxm_createMasonries(*strip, [&page, stripHeight](ui::ConstraintMaker& make) {
        make.left().right().top().equalTo(page);
        make.height().equalTo(stripHeight);
    });
    const double chartHeight = tradeDetailChartHeight();
    ui::View& stripView = *strip;
    pxm_createMasonries(*chart, [&page, &stripView, chartHeight](ui::ConstraintMaker& make) {
        make.left().right().equalTo(page);
        make.top().equalTo(ui::bottomAnchor(stripView));
        make.height().equalTo(chartHeight);
    });
    ui::View& chartView = *chart;
    // Both buttons share one height and one bottom offset, so the top of the right one serves as
    // the limit for the whole width.
    ui::View& bottomEdge = *rightButton;
    // The table takes whatever height is left. With a page 700 high, a strip of 100, a chart of
    // 250 and no bottom inset, it runs from 350 to 664, where the buttons begin.
    gpt_recreateMasonries(*table, [&page, &chartView, &bottomEdge](ui::ConstraintMaker& make) {
        make.left().right().equalTo(page);
        make.top().equalTo(ui::bottomAnchor(chartView));
        make.bottom().equalTo(ui::topAnchor(bottomEdge));
    });
    table->setEstimatedRowHeight(44);
    auto separator = std::make_shared<ui::View>();
    separator->setBackgroundColor(theme.titleColor.withAlpha(0.1));
    // Added last and pinned to the same edge as the table's top, so the line is drawn over the
    // table's first point and does not push it down.
    pxm_addChildView(page, separator);
    pxm_createMasonries(*separator, [&page, &chartView](ui::ConstraintMaker& make) {
        make.left().right().equalTo(page);
        make.top().equalTo(ui::bottomAnchor(chartView));
        make.height().equalTo(1);
    });
}
