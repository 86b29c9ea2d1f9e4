/*
 * Shows a master's figures in three table sections, fed by two requests sent together.
 * setInfoModel derives masterType_ and canSwitch_ from the model and starts both requests; once
 * both have answered, showLoaded fills the section views and reloads the table. Picking a period
 * in the menu only changes masterType_ and calls switchBlock_. New figures load when setInfoModel
 * is called again, so the block's owner has to bring that about.
 */
#include "Business/Other/Follow/VC/PXMMasterPerformanceController.h"

#include "Business/Base/PXMPagerBaseVC.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Common/Menu/PXMCommonMenuDataModel.h"
#include "Business/Common/Menu/PXMCommonMenuVW.h"
#include "Business/Other/Follow/Network/PXMMasterNetwork.h"
#include "Business/Other/Follow/VW/Performance/PXMMasterPerformanceTradingDataView.h"
#include "Business/Other/Follow/VW/Performance/PXMMasterPerformanceTradingPortfolioView.h"
#include "Business/Other/Follow/VW/Performance/PXMMasterPerformanceTradingRateDataView.h"
#include "Extension/NSString+TimeSpan.h"
#include "Extension/UIButton+Action.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIButton+OCNEdgeInset.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/PXMDispatchGroup.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"
#include "ui/view/Layer.h"

namespace {

constexpr int kPerformanceSections = 3;
// The order is the section number used throughout: 0 statistics, 1 rate chart, 2 portfolio. A new
// section needs a title here and a branch in both the cell and the height methods.
constexpr const char* kPerformanceTitles[kPerformanceSections] = {"Genius_TransCation_Data", "Genius_Trading_Frequency",
                                                                  "Genius_Investment_Portfolio"};
constexpr double kPerformanceSide = 15;
constexpr double kPerformanceButtonHeight = 42;
// The period menu lies under the pager's header, its tab bar and the first section header.
constexpr double kPerformanceMenuTop = 55 + 44 + 10;

// Each section gets an identifier of its own, so a reused cell goes back to the section whose view
// it already holds.
std::string performanceCellIdentifier(int section, int row) {
    return "ORVELGeniusTradingPerformanceControllerCellID_" + std::to_string(section) + "_" + std::to_string(row);
}

// The pager screen on top, which hosts the page.
std::shared_ptr<PXMPagerBaseVC> performanceHost() {
    return std::dynamic_pointer_cast<PXMPagerBaseVC>(CommonKit::currentViewController());
}

}  // namespace

PXMMasterPerformanceController::PXMMasterPerformanceController()
    : PXMCommonPagerChildViewController(ui::TableViewStyle::grouped) {}

// Built on first use, because the height and cell methods may ask for it before an answer has
// arrived. The same view is then kept for the life of the page.
const std::shared_ptr<PXMMasterPerformanceTradingDataView>& PXMMasterPerformanceController::tradingDataView() {
    if (!tradingDataView_) tradingDataView_ = PXMMasterPerformanceTradingDataView::create();
    return tradingDataView_;
}

const std::shared_ptr<PXMMasterPerformanceTradingRateDataView>& PXMMasterPerformanceController::rateDataView() {
    if (!rateDataView_) rateDataView_ = PXMMasterPerformanceTradingRateDataView::create();
    return rateDataView_;
}

const std::shared_ptr<PXMCommonMenuVW>& PXMMasterPerformanceController::menuView() {
    if (menuView_) return menuView_;
    // The items pass the same strings that setInfoModel and periodTitle use; a different spelling
    // would leave the headers without a period.
    menuView_ = PXMCommonMenuVW::initWithModels({
        PXMCommonMenuDataModel::modelWithTitle(
            dayCountText(30), nullptr,
            core::weakCallback(this, [](PXMMasterPerformanceController& page) { page.choosePeriod("MONTH"); })),
        PXMCommonMenuDataModel::modelWithTitle(
            dayCountText(7), nullptr,
            core::weakCallback(this, [](PXMMasterPerformanceController& page) { page.choosePeriod("WEEK"); })),
    });
    return menuView_;
}

// No request is sent from here. After a tap on 7 days masterType_ is "WEEK"; if setInfoModel then
// gets a model with both titles, it finds the value non-empty, keeps it and loads the weekly
// figures.
void PXMMasterPerformanceController::choosePeriod(const char* masterType) {
    masterType_ = masterType;
    if (switchBlock_) switchBlock_();
}

std::optional<std::string> PXMMasterPerformanceController::periodTitle() const {
    if (masterType_ == "WEEK") return dayCountText(7);
    if (masterType_ == "MONTH") return dayCountText(30);
    // An empty or unknown type gives no title, and the section headers then leave out their period
    // button.
    return std::nullopt;
}

void PXMMasterPerformanceController::viewDidLoad() {
    PXMCommonPagerChildViewController::viewDidLoad();
    ui::TableView& table = *tableView();
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    table.setShowsVerticalScrollIndicator(false);
    // The follow button lies over the lower end of the table, so extra scroll room is added there.
    table.setContentInset(
        ui::EdgeInsets{0, 0, PXMSystemProfile::safeAreaBottomAdapter(5) + kPerformanceButtonHeight, 0});
    for (int section = 0; section < kPerformanceSections; ++section) {
        // Each section has a single row, so row 0 is the only one registered. The cell method
        // dequeues by these identifiers; a further row would need registering too.
        table.registerCellClass<ui::TableViewCell>(performanceCellIdentifier(section, 0));
    }
    followButton_ = createANormalStyleButtonWithTitle(BundleEx::localized("Transcation_Message_Follow"));
    followButton_->layer()->setCornerRadius(kPerformanceButtonHeight / 2);
    followButton_->setClipsToBounds(true);
    handleButtonSingleTapEvent(*followButton_, ui::ControlEvents::touchUpInside, [](auto&&...) {
        // The pager is looked up at the tap rather than stored. If the screen on top is not a
        // pager, the tap does nothing. Tabs count from 0, so 1 is the second page.
        if (const auto host = performanceHost()) host->selectTab(1);
    });
    view()->addSubview(followButton_);
}

void PXMMasterPerformanceController::viewDidLayoutSubviews() {
    PXMCommonPagerChildViewController::viewDidLayoutSubviews();
    const ui::Rect bounds = view()->bounds();
    followButton_->setFrame(ui::Rect{kPerformanceSide,
                                     bounds.maxY() - PXMSystemProfile::safeAreaTopAdapter(5) - kPerformanceButtonHeight,
                                     bounds.width() - 2 * kPerformanceSide, kPerformanceButtonHeight});
}

void PXMMasterPerformanceController::setInfoModel(std::shared_ptr<PXMMasterInfoDTO> model) {
    infoModel_ = std::move(model);
    // The requests dereference infoModel_, so a null model must stop here. The period and the
    // figures already loaded stay as they were.
    if (!infoModel_) return;
    switch (infoModel_->u_masterType()) {
        case PXMMasterInfoDTO::kMasterTypeWeek:
            masterType_ = "WEEK";
            canSwitch_ = false;
            break;
        case PXMMasterInfoDTO::kMasterTypeMonth:
            masterType_ = "MONTH";
            canSwitch_ = false;
            break;
        case PXMMasterInfoDTO::kMasterTypeBoth:
            // A period already chosen stays.
            if (masterType_.empty()) masterType_ = "MONTH";
            canSwitch_ = true;
            break;
        default:
            // Without a ranking title the requests still go out, with an empty type.
            masterType_.clear();
            canSwitch_ = false;
            break;
    }
    request();
}

// The pointer is not an owning one: use it at once and don't store it.
ui::View* PXMMasterPerformanceController::hostView() const {
    const auto host = CommonKit::currentViewController();
    return host ? host->view().get() : nullptr;
}

void PXMMasterPerformanceController::request() {
    if (ui::View* host = hostView()) showHUDLoading(*host);
    auto group = std::make_shared<PXMDispatchGroup>();
    // Both requests enter the group before notify is registered, so the group can't look finished
    // merely because nothing has started.
    requestPortfolio(group);
    requestDailyTradeData(group);
    group->notify(core::weakCallback(this, [](PXMMasterPerformanceController& page) { page.showLoaded(); }));
}

void PXMMasterPerformanceController::requestPortfolio(const std::shared_ptr<PXMDispatchGroup>& group) {
    group->enter();
    PXMMasterNetwork::geniusportfolioWithModelClass(
        PXMResponseResult::modelClass<PXMMasterPortfolioModel>(), masterType_, infoModel_->userId,
        [weak = core::weakSelf(this), group](const PXMResponseResult& result) {
            const auto page = weak.lock();
            const auto record = result.record<PXMMasterPortfolioModel>();
            // A failed answer, or one without a record, leaves portfolio_ unchanged.
            if (page && result.isSuccess() && record) page->portfolio_ = *record;
            // Must run on every path, also after a failure or when the page is gone; otherwise the
            // group never empties and showLoaded is not called.
            group->leave();
        });
}

void PXMMasterPerformanceController::requestDailyTradeData(const std::shared_ptr<PXMDispatchGroup>& group) {
    group->enter();
    PXMMasterNetwork::geniusDailyTradeDataWithModelClass(
        PXMResponseResult::modelClass<PXMMasterDailyTradeDataModel>(), masterType_, infoModel_->userId,
        [weak = core::weakSelf(this), group](const PXMResponseResult& result) {
            const auto page = weak.lock();
            if (page && result.isSuccess()) {
                // A good answer replaces the whole list, so one without points empties it. A
                // failed answer leaves the earlier points in place.
                page->tradeDataModels_.clear();
                for (const auto& point : result.records<PXMMasterDailyTradeDataModel>()) {
                    page->tradeDataModels_.push_back(*point);
                }
            }
            group->leave();
        });
}

void PXMMasterPerformanceController::showLoaded() {
    if (ui::View* host = hostView()) dismissHUDLoading(*host);
    // The views get their data before the reload, because the row heights are read from their
    // frames.
    tradingDataView()->setInfoModel(infoModel_);
    rateDataView()->setInfoModel(infoModel_);
    rateDataView()->setModels(tradeDataModels_);
    // The table may not exist yet, as setInfoModel can be called before the view has loaded.
    if (tableView()) tableView()->reloadData();
}

void PXMMasterPerformanceController::periodTapped(int section) {
    // Every section's header can show the period button, but only the first one opens the menu,
    // and only for a master with both titles.
    if (!canSwitch_ || section != 0) return;
    const auto host = performanceHost();
    const double headerHeight = host && host->header() ? host->header()->frame().height() : 0;
    const auto& menu = menuView();
    const ui::Rect list = menu->table()->frame();
    // Sets the menu's right edge 15 from the screen's and keeps its size. With a screen width of
    // 375, a list 120 wide and a pager header 200 high, x is 375 - 15 - 120 = 240 and y is 200 +
    // 109 = 309. It is worked out at each tap, since the header's height may differ.
    menu->table()->setFrame(ui::Rect{zt_shorterSide() - kPerformanceSide - list.width(),
                                     headerHeight + kPerformanceMenuTop, list.width(), list.height()});
    menu->show();
}

int PXMMasterPerformanceController::numberOfSectionsInTableView(ui::TableView&) { return kPerformanceSections; }

int PXMMasterPerformanceController::numberOfRowsInSection(ui::TableView&, int) { return 1; }

std::shared_ptr<ui::TableViewCell> PXMMasterPerformanceController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
    const auto cell = tableView.dequeueReusableCellWithIdentifier(
        performanceCellIdentifier(indexPath.section, indexPath.row), indexPath);
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::none);
    const auto& content = cell->contentView();
    std::shared_ptr<ui::View> shown;
    if (indexPath.section == 0) shown = tradingDataView();
    if (indexPath.section == 1) shown = rateDataView();
    if (indexPath.section == 2) {
        // Rebuilt from the latest answer each time; none without categories.
        if (portfolioView_) portfolioView_->removeFromSuperview();
        portfolioView_.reset();
        if (portfolio_ && !portfolio_->tradeDataListByCategoryCode.empty()) {
            portfolioView_ = PXMMasterPerformanceTradingPortfolioView::initWithModel(*portfolio_);
        }
        shown = portfolioView_;
    }
    // The first two views live longer than a cell: one already in this cell is left alone, and one
    // in another cell is moved here by addSubview. A newly built portfolio view has no superview,
    // so it is always added. Only the origin is reset; the size is the view's own.
    if (shown && shown->superview() != content) {
        shown->setFrame(ui::Rect{0, 0, shown->frame().width(), shown->frame().height()});
        content->addSubview(shown);
    }
    return cell;
}

std::optional<double> PXMMasterPerformanceController::heightForRowAtIndexPath(ui::TableView&,
                                                                              const ui::IndexPath& indexPath) {
    if (indexPath.section == 0) return tradingDataView()->frame().height();
    if (indexPath.section == 1) return rateDataView()->frame().height();
    if (portfolio_ && !portfolio_->tradeDataListByCategoryCode.empty()) {
        // The view is built when its cell is asked for; its height follows its rows.
        return PXMMasterPerformanceTradingPortfolioView::initWithModel(*portfolio_)->frame().height();
    }
    // The section still has its one row, so an empty portfolio collapses to zero height while its
    // header and footer remain.
    return 0;
}

std::optional<double> PXMMasterPerformanceController::heightForHeaderInSection(ui::TableView&, int) {
    return kHeaderHeight;
}

std::shared_ptr<ui::View> PXMMasterPerformanceController::viewForHeaderInSection(ui::TableView&, int section) {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    auto header = std::make_shared<ui::View>(ui::Rect{0, 0, width, kHeaderHeight});
    header->setBackgroundColor(theme.backgroundColor);
    auto title = std::make_shared<ui::Label>();
    title->setFont(ui::Font::system(18, ui::FontWeight::semibold));
    title->setTextColor(theme.titleColor);
    // The section indexes the title array directly, so it must be 0 to 2.
    title->setText(BundleEx::localized(kPerformanceTitles[section]));
    const double titleHeight = 24;
    // The title sits on the header's lower edge: y is 44 - 24 = 20, which puts its middle at 32.
    title->setFrame(ui::Rect{kPerformanceSide, kHeaderHeight - titleHeight, width - 2 * kPerformanceSide, titleHeight});
    header->addSubview(title);
    const auto period = periodTitle();
    if (!period) return header;
    auto button = std::make_shared<ui::Button>();
    button->setTitle(*period, ui::ControlState::normal);
    button->titleLabel()->setFont(ui::Font::system(14, ui::FontWeight::medium));
    button->setTitleColor(theme.subtitleColor, ui::ControlState::normal);
    // The arrow marks the one header whose tap opens the menu; the other sections show the period
    // as plain text.
    if (canSwitch_ && section == 0) {
        button->setImage(ui::Image::named("orvel_image_arrow_down_gray"), ui::ControlState::normal);
        zt_horizontalCenterTitleAndImage(*button, 6);
    }
    ui::Size fitted = button->sizeThatFits(ui::Size{width, titleHeight});
    if (canSwitch_) fitted.width += 6;
    // Right-aligned and centred on the title. In a header 375 wide, a button of 50 by 20 gets x
    // 375 - 15 - 50 = 310 and y 32 - 10 = 22.
    button->setFrame(ui::Rect{width - kPerformanceSide - fitted.width, title->frame().midY() - fitted.height / 2,
                              fitted.width, fitted.height});
    // The button carries its section number in every header, and periodTapped decides whether the
    // tap counts.
    handleButtonSingleTapEvent(*button, ui::ControlEvents::touchUpInside,
                               core::weakCallback(this, [section](PXMMasterPerformanceController& page, auto&&...) {
                                   page.periodTapped(section);
                               }));
    header->addSubview(button);
    return header;
}

std::optional<double> PXMMasterPerformanceController::heightForFooterInSection(ui::TableView&, int) {
    return kFooterHeight;
}

std::shared_ptr<ui::View> PXMMasterPerformanceController::viewForFooterInSection(ui::TableView&, int) {
    // A new strip is made at each call. Its height must match heightForFooterInSection, hence the
    // shared constant.
    auto footer = std::make_shared<ui::View>(ui::Rect{0, 0, zt_shorterSide(), kFooterHeight});
    footer->setBackgroundColor(PXMThemeManager::sharedManager().darkBackgroundColor);
    return footer;
}
