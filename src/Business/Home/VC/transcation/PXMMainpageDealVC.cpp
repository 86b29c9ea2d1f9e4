#include "Business/Home/VC/transcation/PXMMainpageDealVC.h"

#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Home/VW/transcation/PXMDealHD.h"
#include "Business/Home/VW/transcation/PXMDealTVCL.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Request/NetWork/PXMCommonNetwork.h"
#include "Util/Router/PXMQuotationDetailHandler.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/table/TableView.h"

#include <algorithm>

namespace {

constexpr double kStatusBarBase = 20;
// The header's height less the bar's and 20 more: the offset at which the bar is opaque.
constexpr double kFadeDistance = 90;
constexpr double kBackSize = 44;
// The side the quote detail opens on for a post's trade.
constexpr int64_t kFollowSideBuy = 0;
constexpr int64_t kFollowSideSell = 1;

double statusBarHeight() { return PXMSystemProfile::safeAreaTopAdapter(kStatusBarBase); }

// The arrow takes the title's colour: white on the blue header, black once
// the white bar has faded in behind it.
ui::ImagePtr backIcon(bool dark) {
    const auto icon = ui::Image::named("icon_back");
    return icon ? icon->withTintColor(dark ? ui::Color::black() : ui::Color::white()) : icon;
}

}  // namespace

double PXMMainpageDealVC::navigationAlphaForOffset(double offsetY) {
    return std::clamp(offsetY / kFadeDistance, 0.0, 1.0);
}

void PXMMainpageDealVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    ui::TableView& table = *tableView();
    table.setContentInsetAdjustmentBehavior(ui::ScrollViewContentInsetAdjustmentBehavior::never);
    if (!isHome_) {
        header_ = PXMDealHD::create();
        table.setTableHeaderView(header_);
    }
    table.setTableFooterView(std::make_shared<ui::View>());
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    registeReuseCellWithClass<PXMDealTVCL>(table);
    table.setRowHeight(PXMDealTVCL::tableViewRowHeight());
    if (!isHome_) {
        addPullDownResreshHandler(table, core::weakCallback(this, [](PXMMainpageDealVC& page) {
                                      page.setPageNo(1);
                                      page.p_getListData();
                                  }));
    }
    addPullInfiniteScrollingHandler(table, core::weakCallback(this, [](PXMMainpageDealVC& page) {
                                        page.setPageNo(page.pageNo() + 1);
                                        page.p_getListData();
                                    }));
    if (!isHome_) {
        p_getListData();
        p_setupNavigation();
    }
}

void PXMMainpageDealVC::p_getListData() {
    if (dataSourceArray().empty()) showSkeleton();
    const auto& theme = PXMThemeManager::sharedManager();
    auto empty = PXMPageLoadConfig::emptyConfig(nullptr);
    empty->titleAttr = ui::AttributedString(
        BundleEx::localized("Empty_Tip_NoData"),
        ui::TextAttributes{.font = ui::Font::system(14), .foregroundColor = theme.subtitleColor});
    empty->buttonTitle = std::nullopt;
    const auto weak = core::weakSelf(this);
    PXMCommonNetwork::profitPostList(static_cast<int64_t>(pageNo()), kPageSize,
                                     PXMResponseResult::modelClass<PXMProfitPostDTO>(),
                                     [weak, empty](const PXMResponseResult& result) {
                                         if (const auto page = weak.lock()) {
                                             page->processNetworkResponse(result, nullptr, empty,
                                                                          PXMPageLoadConfig::failedConfig(nullptr));
                                         }
                                     });
}

void PXMMainpageDealVC::p_setupNavigation() {
    const double width = zt_shorterSide();
    const double statusBar = statusBarHeight();
    navigationView_ = std::make_shared<ui::View>(ui::Rect{0, 0, width, statusBar + kNavigationHeight});
    navigationView_->setBackgroundColor(ui::Color::white());
    navigationView_->setAlpha(0);
    view()->addSubview(navigationView_);
    backButton_ = std::make_shared<ui::Button>(ui::Rect{0, statusBar, kBackSize, kBackSize});
    backButton_->setImage(backIcon(false), ui::ControlState::normal);
    backButton_->addTarget(core::weakCallback(this,
                                              [](PXMMainpageDealVC& page, ui::Control&) {
                                                  if (const auto navigation = page.navigationController()) {
                                                      navigation->popViewController(true);
                                                  }
                                              }),
                           ui::ControlEvents::touchUpInside);
    view()->addSubview(backButton_);
    titleLabel_ = std::make_shared<ui::Label>(ui::Rect{kBackSize, statusBar, width - 2 * kBackSize, kBackSize});
    titleLabel_->setText(BundleEx::localized("Home_Transcation_Message"));
    titleLabel_->setFont(ui::Font::system(18, ui::FontWeight::medium));
    titleLabel_->setTextColor(ui::Color::white());
    titleLabel_->setTextAlignment(ui::TextAlignment::center);
    view()->addSubview(titleLabel_);
}

void PXMMainpageDealVC::scrollViewDidScroll(ui::ScrollView& scrollView) {
    if (isHome_) {
        if (scrollCallback_) scrollCallback_(scrollView);
        return;
    }
    if (!navigationView_) return;
    const double ratio = navigationAlphaForOffset(scrollView.contentOffset().y);
    navigationView_->setAlpha(ratio);
    const bool dark = ratio >= kDarkBarRatio;
    if (dark == darkBar_) return;
    darkBar_ = dark;
    backButton_->setImage(backIcon(dark), ui::ControlState::normal);
    titleLabel_->setTextColor(dark ? ui::Color::black() : ui::Color::white());
}

std::optional<PXMProfitPostDTO> PXMMainpageDealVC::postAt(int row) const {
    const auto& records = const_cast<PXMMainpageDealVC*>(this)->dataSourceArray();
    if (row < 0 || row >= static_cast<int>(records.size())) return std::nullopt;
    const auto post = std::dynamic_pointer_cast<const PXMProfitPostDTO>(records[static_cast<std::size_t>(row)]);
    return post ? std::optional<PXMProfitPostDTO>(*post) : std::nullopt;
}

void PXMMainpageDealVC::p_follow(int row) const {
    const auto post = postAt(row);
    if (!post || !post->symbol || post->symbol->empty()) return;
    // The symbol goes to the page as a record, never spliced into a link.
    PXMSymbolDTO symbol;
    symbol.symbolCode = post->symbol;
    PXMQuotationDetailHandler::pushQuotationDetailWithSymbol(symbol, post->isBuy() ? kFollowSideBuy : kFollowSideSell);
}

void PXMMainpageDealVC::scrollToTop() {
    if (!dataSourceArray().empty()) tableView()->scrollToRowAtIndexPath(ui::IndexPath{0, 0}, ui::TableViewScrollPosition::top, true);
}

void PXMMainpageDealVC::reloadData() { tableView()->reloadData(); }

int PXMMainpageDealVC::numberOfSectionsInTableView(ui::TableView& tableView) {
    (void)tableView;
    return 1;
}

int PXMMainpageDealVC::numberOfRowsInSection(ui::TableView& tableView, int section) {
    (void)tableView;
    (void)section;
    return static_cast<int>(dataSourceArray().size());
}

std::shared_ptr<ui::TableViewCell> PXMMainpageDealVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                            const ui::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<PXMDealTVCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMDealTVCL>()));
    if (const auto post = postAt(indexPath.row)) cell->setModel(*post);
    const int row = indexPath.row;
    cell->setFollowBlock(core::weakCallback(this, [row](PXMMainpageDealVC& page) { page.p_follow(row); }));
    return cell;
}

void PXMMainpageDealVC::didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    (void)tableView;
    p_follow(indexPath.row);
}
