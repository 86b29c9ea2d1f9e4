#include "Business/User/Coupon/VC/PXMCouponsArchiveVC.h"

#include "Business/Base/PXMPageLoadConfig.h"
#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/User/Coupon/DTO/PXMCouponsDTO.h"
#include "Business/User/Coupon/Network/PXMCouponsNetwork.h"
#include "Business/User/Coupon/VC/PXMCouponsDetailVC.h"
#include "Business/User/Coupon/VW/PXMCouponsTVCL.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/table/TableView.h"

void PXMCouponsArchiveVC::viewDidLoad() {
    PXMCommonPagerChildViewController::viewDidLoad();
    ui::TableView& table = *tableView();
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    table.setShowsVerticalScrollIndicator(false);
    table.setBackgroundColor(PXMThemeManager::sharedManager().darkBackgroundColor);
    table.setRowHeight(PXMCouponsTVCL::tableViewRowHeight());
    registeReuseCellWithClass<PXMCouponsTVCL>(table);
    addPullDownResreshHandler(table, core::weakCallback(this, [](PXMCouponsArchiveVC& list) {
                                  list.setPageNo(1);
                                  list.getListData();
                              }));
    addPullInfiniteScrollingHandler(table, core::weakCallback(this, [](PXMCouponsArchiveVC& list) {
                                        list.setPageNo(list.pageNo() + 1);
                                        list.getListData();
                                    }));
    setPageNo(1);
    getListData();
}

void PXMCouponsArchiveVC::getListData() {
    if (dataSourceArray().empty()) showPageLoad(*tableView(), PXMPageLoadConfig::loadingConfig());
    const PageRequest request = beginPageRequest();
    PXMCouponsNetwork::requestCouponsWithType(
        listType_, static_cast<int64_t>(request.pageNo), kPageSize, PXMResponseResult::modelClass<PXMCouponsDTO>(),
        core::weakCallback(this, [request](PXMCouponsArchiveVC& list, const PXMResponseResult& result) {
            list.takePage(result, request);
        }));
}

void PXMCouponsArchiveVC::takePage(const PXMResponseResult& result, const PageRequest& request) {
    processPageResponse(result, request, PXMPageLoadConfig::noDataConfig(), PXMPageLoadConfig::failedConfig(nullptr));
}

std::shared_ptr<PXMCouponsDTO> PXMCouponsArchiveVC::couponAt(int row) const {
    const auto& list = const_cast<PXMCouponsArchiveVC*>(this)->dataSourceArray();
    if (row < 0 || static_cast<std::size_t>(row) >= list.size()) return nullptr;
    // The rows share their records with the detail, which marks a claimed coupon.
    return std::const_pointer_cast<PXMCouponsDTO>(
        std::dynamic_pointer_cast<const PXMCouponsDTO>(list[static_cast<std::size_t>(row)]));
}

int PXMCouponsArchiveVC::numberOfSectionsInTableView(ui::TableView&) { return 1; }

int PXMCouponsArchiveVC::numberOfRowsInSection(ui::TableView&, int) {
    return static_cast<int>(dataSourceArray().size());
}

std::shared_ptr<ui::TableViewCell> PXMCouponsArchiveVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                              const ui::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<PXMCouponsTVCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMCouponsTVCL>(), indexPath));
    const auto coupon = couponAt(indexPath.row);
    cell->setModel(coupon);
    configureCell(*cell, coupon);
    return cell;
}

void PXMCouponsArchiveVC::configureCell(PXMCouponsTVCL& cell, const std::shared_ptr<PXMCouponsDTO>&) {
    cell.setInitBlock(nullptr);
    cell.setReceiveBlock(nullptr);
}

void PXMCouponsArchiveVC::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    const auto coupon = couponAt(indexPath.row);
    const auto navigation = CommonKit::currentNavigationViewController();
    if (!coupon || !navigation) return;
    auto detail = std::make_shared<PXMCouponsDetailVC>();
    detail->setModel(coupon);
    navigation->pushViewController(detail, true);
}
