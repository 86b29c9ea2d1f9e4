/*
 * Runs the inviter's landing page: an invitation view as the table header and a share bar floating
 * over the table. viewDidLoad builds the views first, then loads the summary and the reward flows
 * in one dispatch group and hands both to the invitation view when the two have answered. Both
 * share buttons and the code button pass through p_withLiveAccountAndLink, which runs their action
 * once there is a live account and an invite link. dataModel_ is the shared state: the load, the
 * bind notification and the repeated link request all update it and pass it on to the view.
 */
#include "Business/Other/Invite/VC/PXMEnticeVC.h"

#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Invite/Network/PXMEnticeNetwork.h"
#include "Business/Other/Invite/VC/PXMEnticeFriendsCashVC.h"
#include "Business/Other/Invite/VC/PXMEnticeProgressVC.h"
#include "Business/Other/Invite/VC/PXMEnticeeVC.h"
#include "Business/Other/Invite/VW/invite/PXMEnticeBottomVW.h"
#include "Business/Other/Invite/VW/invite/PXMEnticeCodeAT.h"
#include "Business/Other/Invite/VW/invite/PXMEnticeVW.h"
#include "Business/Other/Invite/VW/invitee/PXMEnticeeInputVW.h"
#include "Business/Other/Share/VC/PXMPosterDisplayViewController.h"
#include "Business/User/DTO/PXMWelcomeBonusInfoModel.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIViewController+Common.h"
#include "Info/BundleEx.h"
#include "Util/CommonKit.h"
#include "Util/PXMDispatchGroup.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/graphics/Image.h"
#include "ui/table/TableView.h"

namespace {

// Gap between the bar's lower edge and the bottom of the view.
constexpr double kShareBarBottom = 25;

// A summary without an address counts as no link, just like a missing summary. A true result
// therefore also guarantees that the pointer is not null.
bool hasInviteLink(const std::shared_ptr<PXMEnticerDataDTO>& data) { return data && !data->inviteAddress.empty(); }

}  // namespace

void PXMEnticeVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    // Must come first: the load's completion, the notification handler and the layout pass use
    // inviteView_ or shareButton_ without a null check.
    p_setupViews();
    p_request();
    // The token is kept in a member, so the observation is tied to the page. The handler marks the
    // held summary locally instead of loading it again.
    bindObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMEnticeeInputVW::kInviterBindStatusUpdateNotification, nullptr,
        core::weakCallback(this, [](PXMEnticeVC& page, const core::Notification&) { page.p_handle(); }));
}

void PXMEnticeVC::p_setupViews() {
    setTitle(BundleEx::localized("Invite_Friends_Cash_Title"));
    navigationShareButton_ = addNormalRightButtonWithImage(
        *this, ui::Image::named("icon_share"), core::weakCallback(this, [](PXMEnticeVC& page) { page.p_shareAction(); }));
    PXMEnticeVW::Rows rows;
    // The rows push onto this page's own stack, wherever the page was opened.
    rows.friendsCash = core::weakCallback(this, [](PXMEnticeVC& page) {
        if (const auto navigation = page.navigationController()) {
            navigation->pushViewController(std::make_shared<PXMEnticeFriendsCashVC>(), true);
        }
    });
    rows.progress = core::weakCallback(this, [](PXMEnticeVC& page) {
        if (const auto navigation = page.navigationController()) {
            navigation->pushViewController(PXMEnticeProgressVC::create(), true);
        }
    });
    rows.invitee = core::weakCallback(this, [](PXMEnticeVC& page) {
        if (const auto navigation = page.navigationController()) {
            navigation->pushViewController(std::make_shared<PXMEnticeeVC>(), true);
        }
    });
    inviteView_ = PXMEnticeVW::create(std::move(rows));
    // A header built after it was placed tells the table its new height.
    inviteView_->didBuild = core::weakCallback(this, [](PXMEnticeVC& page) {
        page.tableView()->setTableHeaderView(page.inviteView_);
    });
    tableView()->setShowsVerticalScrollIndicator(false);
    tableView()->setTableHeaderView(inviteView_);
    shareButton_ = PXMEnticeBottomVW::initWithShareBlock(
        core::weakCallback(this, [](PXMEnticeVC& page) { page.p_shareAction(); }),
        core::weakCallback(this, [](PXMEnticeVC& page) { page.p_codeAction(); }));
    view()->addSubview(shareButton_);
}

void PXMEnticeVC::viewDidLayoutSubviews() {
    PXMBaseTBVC::viewDidLayoutSubviews();
    const ui::Size bar = shareButton_->frame().size;
    const ui::Rect bounds = view()->bounds();
    // Centred horizontally and placed from the bottom: in a view 800 high, a bar 60 high gets y =
    // 800 - 25 - 60 = 715. It is a subview of the page's view, not of the table header, and keeps
    // its own size.
    shareButton_->setFrame(
        {(bounds.width() - bar.width) / 2, bounds.height() - kShareBarBottom - bar.height, bar.width, bar.height});
}

void PXMEnticeVC::p_request() {
    showPageLoadingView(*view());
    auto group = std::make_shared<PXMDispatchGroup>();
    group->enter();
    PXMEnticeNetwork::getInviterDataWithModelClass(
        PXMResponseResult::modelClass<PXMEnticerDataDTO>(),
        [weak = core::weakSelf(this), group](const PXMResponseResult& result) {
            const auto page = weak.lock();
            const auto record = result.record<PXMEnticerDataDTO>();
            // A failed answer leaves dataModel_ as it was, possibly null; p_withLiveAccountAndLink
            // makes up for that when the user shares.
            if (page && result.isSuccess() && record) page->dataModel_ = std::make_shared<PXMEnticerDataDTO>(*record);
            // Runs whatever the outcome, even with the page gone, because one missing leave would
            // keep the loading view up.
            group->leave();
        });
    group->enter();
    PXMEnticeNetwork::getReardFlowDataWithModelClass(
        PXMResponseResult::modelClass<PXMEnticeRewardFlowDTO>(),
        [weak = core::weakSelf(this), group](const PXMResponseResult& result) {
            const auto page = weak.lock();
            if (page && result.isSuccess()) {
                std::vector<PXMEnticeRewardFlowDTO> flows;
                for (const auto& flow : result.records<PXMEnticeRewardFlowDTO>()) flows.push_back(*flow);
                // Success without records stores an empty vector, while a failure leaves the
                // optional unset, so the two cases stay distinguishable.
                page->rewardFlows_ = std::move(flows);
            }
            group->leave();
        });
    group->notify(core::weakCallback(this, [](PXMEnticeVC& page) {
        dismissPageLoadView(*page.view());
        page.p_handleDatas();
    }));
}

void PXMEnticeVC::p_handleDatas() {
    inviteView_->setRewardFlows(rewardFlows_);
    inviteView_->setDataModel(dataModel_);
}

void PXMEnticeVC::p_handle() {
    // Changes the held object in place and passes it to the view again so that the view can show
    // the new state. Without a summary there is nothing to mark.
    if (dataModel_) dataModel_->bind = true;
    inviteView_->setDataModel(dataModel_);
}

void PXMEnticeVC::p_withLiveAccountAndLink(std::function<void()> then) {
    PXMMetaTraderACTManager& accounts = PXMMetaTraderACTManager::shardManager();
    // The account is tested before the link. Without a live account the opening flow starts and
    // the requested action is dropped, so the user has to tap again afterwards.
    if (accounts.status() != PXMMetaTraderACTManager::kStatusLive) {
        accounts.doOpenLiveAccoutOnController(navigationController());
        return;
    }
    if (hasInviteLink(dataModel_)) {
        // Runs synchronously when the link is already held; otherwise the action is moved into the
        // network callback and runs from there.
        then();
        return;
    }
    // No poster or code goes out without the link: ask for it once more.
    showHUDLoading(*view());
    PXMEnticeNetwork::getInviterDataWithModelClass(
        PXMResponseResult::modelClass<PXMEnticerDataDTO>(),
        core::weakCallback(this, [then = std::move(then)](PXMEnticeVC& page, const PXMResponseResult& result) {
            dismissHUDLoading(*page.view());
            const auto record = result.isSuccess() ? result.record<PXMEnticerDataDTO>() : nullptr;
            if (record) {
                // Saved before the model is replaced, because the new record may not show a
                // binding this page already knows of. Held true and received false gives true, so
                // the flag does not fall back.
                const bool bound = page.dataModel_ && page.dataModel_->bind;
                page.dataModel_ = std::make_shared<PXMEnticerDataDTO>(*record);
                page.dataModel_->bind = page.dataModel_->bind || bound;
                page.inviteView_->setDataModel(page.dataModel_);
            }
            // Tests the held model, not the answer, so a successful answer with an empty address
            // also ends in the message.
            if (hasInviteLink(page.dataModel_)) {
                then();
                return;
            }
            showHUDMessage(*page.view(), result.responseMessage().value_or(""));
        }));
}

void PXMEnticeVC::p_shareAction() {
    p_withLiveAccountAndLink(core::weakCallback(this, [](PXMEnticeVC& page) {
        showHUDLoading(*page.view());
        // A strong reference, unlike the weak captures elsewhere on this page. It ends when the
        // network layer releases the callback.
        const auto self = std::static_pointer_cast<PXMEnticeVC>(page.shared_from_this());
        // The page is held until the record has come, so that the gallery opens from it.
        PXMUserNetwork::getWelcomeBonusInfoWithClass(
            PXMResponseResult::modelClass<PXMWelcomeBonusInfoModel>(), true, [self](const PXMResponseResult& result) {
                dismissHUDLoading(*self->view());
                if (!result.isSuccess()) return;
                auto gallery = std::make_shared<PXMPosterDisplayViewController>();
                // dataModel_ can be dereferenced because p_withLiveAccountAndLink calls this
                // action after hasInviteLink has confirmed it.
                gallery->inviteAddress = self->dataModel_->inviteAddress;
                gallery->infoModel = result.record<PXMWelcomeBonusInfoModel>();
                self->presentViewController(gallery, false);
            });
    }));
}

void PXMEnticeVC::p_codeAction() {
    p_withLiveAccountAndLink(core::weakCallback(this, [](PXMEnticeVC& page) {
        auto alert = PXMEnticeCodeAT::create();
        // Relies on the same link check as p_shareAction, and needs no further request, since the
        // address is all the alert is given.
        alert->setInviteAddress(page.dataModel_->inviteAddress);
        alert->showAlertViewStyleOnParentController(std::static_pointer_cast<ui::ViewController>(page.shared_from_this()));
    }));
}
