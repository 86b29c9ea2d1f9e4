/*
 * Loads the page in one pass: navigation bar, header view, then two requests that run side by
 * side. Each completion stores its result in the page and leaves a shared dispatch group, and the
 * group's notification hands both results to the header together. The header must exist before the
 * requests start, because p_showLoaded uses it without a check.
 */
#include "Business/User/Statistics/PXMStatisticsVC.h"

#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Other/Follow/DTO/PXMMasterRecordDTO.h"
#include "Business/Other/Follow/Network/PXMMasterNetwork.h"
#include "Business/User/Statistics/PXMStatisticsNetwork.h"
#include "Business/User/Statistics/PXMStatisticsVW.h"
#include "Extension/UIViewController+Common.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/PXMDispatchGroup.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"

void PXMStatisticsVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    p_setupViews();
}

void PXMStatisticsVC::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    view()->setBackgroundColor(theme.backgroundColor);
    tableView()->setBackgroundColor(theme.backgroundColor);
    p_setupNavigation();
    p_setupHeader();
    p_request();
}

void PXMStatisticsVC::p_setupNavigation() {
    setTitle(BundleEx::localized("Transcation_Statistics"));
    addBackLineButtonWithBlock(*this, core::weakCallback(this, [](PXMStatisticsVC& page) {
                                   if (const auto navigation = page.navigationController()) {
                                       navigation->popViewController(true);
                                   }
                               }));
}

void PXMStatisticsVC::p_setupHeader() {
    statisticsView_ = PXMStatisticsVW::create();
    tableView()->setTableHeaderView(statisticsView_);
}

void PXMStatisticsVC::p_request() {
    showPageLoadingView(*view());
    // Both completions share ownership of the group, so it lives until the last of them has run,
    // even if the page is gone by then.
    auto group = std::make_shared<PXMDispatchGroup>();
    group->enter();
    PXMStatisticsNetwork::getStatisticsWithModelClass(
        PXMResponseResult::modelClass<PXMStatisticsDTO>(),
        [weak = core::weakSelf(this), group](const PXMResponseResult& result) {
            const auto page = weak.lock();
            const auto record = result.record<PXMStatisticsDTO>();
            // A success without a record leaves model_ empty, just as a failure does. leave()
            // stands outside the condition: a missed one would keep the loading view up for good.
            if (page && result.isSuccess() && record) page->model_ = *record;
            group->leave();
        });
    group->enter();
    PXMMasterNetwork::geniusAlternativeProgressWithModelClass(
        PXMResponseResult::modelClass<PXMMasterRecordDTO>(),
        [weak = core::weakSelf(this), group](const PXMResponseResult& result) {
            const auto page = weak.lock();
            if (page && result.isSuccess()) {
                const auto records = result.records<PXMMasterRecordDTO>();
                page->dataSourceArray().assign(records.begin(), records.end());
            }
            group->leave();
        });
    // Registered after both enter() calls, so a request that completes at once cannot trigger it
    // before the other is counted.
    group->notify(core::weakCallback(this, [](PXMStatisticsVC& page) { page.p_showLoaded(); }));
}

void PXMStatisticsVC::p_showLoaded() {
    dismissPageLoadView(*view());
    std::vector<PXMMasterRecordDTO> records;
    for (const auto& record : dataSourceArray()) {
        // The table's array holds records by a base type; one of another type is skipped here.
        if (const auto master = std::dynamic_pointer_cast<const PXMMasterRecordDTO>(record)) records.push_back(*master);
    }
    // The model is copied, so model() still answers afterwards, while the local records are moved.
    statisticsView_->handle(model_, std::move(records));
}
