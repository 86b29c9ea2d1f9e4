/*
 * Shows the invited user's page by filling the header and footer of a table. request() loads the
 * binding and the coupons in one dispatch group, and p_setupViews builds both parts from the
 * stored results when the two have answered. A bind notification runs the same path again, so the
 * code entry gives way to the binding summary without reopening the page.
 */
#include "Business/Other/Invite/VC/PXMEnticeeVC.h"

#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Other/Invite/Network/PXMEnticeNetwork.h"
#include "Business/Other/Invite/VW/invitee/PXMEnticeeCouponsVW.h"
#include "Business/Other/Invite/VW/invitee/PXMEnticeeDisplayVW.h"
#include "Business/Other/Invite/VW/invitee/PXMEnticeeInputVW.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/PXMDispatchGroup.h"
#include "core/WeakSelf.h"
#include "ui/event/FirstResponder.h"
#include "ui/table/TableView.h"

void PXMEnticeeVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    setTitle(BundleEx::localized("Invite_Friends_Cash_Invitee"));
    tableView()->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    request();
    bindObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMEnticeeInputVW::kInviterBindStatusUpdateNotification, nullptr,
        core::weakCallback(this, [](PXMEnticeeVC& page, const core::Notification&) { page.request(); }));
}

void PXMEnticeeVC::viewWillDisappear(bool animated) {
    PXMBaseTBVC::viewWillDisappear(animated);
    // Ends text editing on leaving, so the keyboard of the code entry does not stay up over the
    // next page.
    ui::FirstResponder::endEditing(*view(), true);
}

void PXMEnticeeVC::request() {
    showPageLoadingView(*view());
    auto group = std::make_shared<PXMDispatchGroup>();
    p_requestBindInfo(group);
    p_requestRedPackages(group);
    // Comes after both helpers have entered the group, so it waits for the two answers.
    group->notify(core::weakCallback(this, [](PXMEnticeeVC& page) {
        dismissPageLoadView(*page.view());
        page.p_setupViews();
    }));
}

void PXMEnticeeVC::p_requestBindInfo(const std::shared_ptr<PXMDispatchGroup>& group) {
    group->enter();
    PXMEnticeNetwork::getInviteBindInfoWithModelClass(
        PXMResponseResult::modelClass<PXMEnticeBindInfoDTO>(),
        [weak = core::weakSelf(this), group](const PXMResponseResult& result) {
            const auto page = weak.lock();
            if (page && result.isSuccess()) {
                const auto record = result.record<PXMEnticeBindInfoDTO>();
                // Success without a record means no inviter and resets the model to null, which
                // p_setupViews reads as a reason to show the code entry. A failed request skips
                // this and keeps the earlier binding.
                page->bindInfoModel_ = record ? std::make_shared<PXMEnticeBindInfoDTO>(*record) : nullptr;
            }
            group->leave();
        });
}

void PXMEnticeeVC::p_requestRedPackages(const std::shared_ptr<PXMDispatchGroup>& group) {
    group->enter();
    PXMEnticeNetwork::getInviteRedPackageWithModelClass(
        PXMResponseResult::modelClass<PXMCouponsDTO>(),
        [weak = core::weakSelf(this), group](const PXMResponseResult& result) {
            const auto page = weak.lock();
            if (page && result.isSuccess()) {
                // Cleared after success has been checked, so the new coupons replace the old ones
                // instead of adding to them, and a failure keeps the earlier list.
                page->redpackages_.clear();
                for (const auto& coupon : result.records<PXMCouponsDTO>()) page->redpackages_.push_back(*coupon);
            }
            group->leave();
        });
}

void PXMEnticeeVC::p_setupViews() {
    tableView()->setBackgroundColor(ui::Color::fromRgbValue(0xF2F2F2));
    // The pointer alone decides between summary and entry, and the same test is passed to the
    // coupon card below, so header and footer agree on the binding.
    if (bindInfoModel_) {
        tableView()->setTableHeaderView(PXMEnticeeDisplayVW::initWithModel(*bindInfoModel_));
    } else {
        tableView()->setTableHeaderView(PXMEnticeeInputVW::create());
    }
    // An empty list takes the previous card away, so no coupon of an
    // earlier answer stays claimable on screen.
    if (redpackages_.empty()) {
        tableView()->setTableFooterView(nullptr);
    } else {
        tableView()->setTableFooterView(PXMEnticeeCouponsVW::initWithBind(bindInfoModel_ != nullptr, redpackages_));
    }
}
