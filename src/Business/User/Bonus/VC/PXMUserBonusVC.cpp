/*
 * Loads and shows the bonus summary and its rules. Answers go through the setters, which store the
 * value and pass it to the header view if there is one. The first load counts its requests in a
 * dispatch group that takes the HUD down when the last one ends; a failed request ends its part of
 * the wait and leaves the stored value as it was.
 */
#include "Business/User/Bonus/VC/PXMUserBonusVC.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Home/Manager/PXMFrontConfigManager.h"
#include "Business/User/Bonus/Network/PXMUserBonusNetwork.h"
#include "Business/User/Bonus/VW/PXMUserBonusNavigationVW.h"
#include "Business/User/Bonus/VW/PXMUserBonusVW.h"
#include "Util/PXMDispatchGroup.h"
#include "core/WeakSelf.h"
#include "ui/scroll/ScrollView.h"

namespace {

constexpr double kBonusScrollBottom = 15;
constexpr uint32_t kBonusScreenRgb = 0xF9F9F9;

}  // namespace

PXMUserBonusVC::PXMUserBonusVC() { setHidesBottomBarWhenPushed(true); }

void PXMUserBonusVC::setModel(const std::optional<PXMUserBonusDTO>& model) {
    model_ = model;
    // Before p_setupViews there is no header; the stored summary is given to it there.
    if (header_) header_->setModel(model);
}

void PXMUserBonusVC::setRulesModel(const std::optional<PXMBonusRuleDTO>& rulesModel) {
    rulesModel_ = rulesModel;
    if (header_) header_->setRulesModel(rulesModel);
}

void PXMUserBonusVC::viewDidLoad() {
    PXMBaseVC::viewDidLoad();
    p_setupViews();
    p_request();
}

void PXMUserBonusVC::p_setupViews() {
    view()->setBackgroundColor(ui::Color::fromRgbValue(kBonusScreenRgb));
    const auto self = std::static_pointer_cast<ui::ViewController>(shared_from_this());
    header_ = PXMUserBonusVW::create();
    header_->setWeakSuperVC(self);
    header_->setModel(model_);
    scroll_ = std::make_shared<ui::ScrollView>();
    scroll_->setFrame(view()->bounds());
    scroll_->setContentInsetAdjustmentBehavior(ui::ScrollViewContentInsetAdjustmentBehavior::never);
    scroll_->setDelegate(std::static_pointer_cast<PXMUserBonusVC>(shared_from_this()));
    scroll_->setIdentifier("bonus.scroll");
    view()->addSubview(scroll_);
    scroll_->addSubview(header_);
    navigationView_ = PXMUserBonusNavigationVW::create();
    navigationView_->setWeakSuperVC(self);
    // Comes after the scroll view, so the bar stays above the scrolled content.
    view()->addSubview(navigationView_);
}

void PXMUserBonusVC::viewDidLayoutSubviews() {
    PXMBaseVC::viewDidLayoutSubviews();
    scroll_->setFrame(view()->bounds());
    // The header tells its own height, so it is asked anew in each layout pass; 700 gives a
    // content height of 715.
    const double height = header_->contentHeight();
    header_->setFrame({0, 0, view()->bounds().width(), height});
    scroll_->setContentSize({view()->bounds().width(), height + kBonusScrollBottom});
}

void PXMUserBonusVC::p_request() {
    showHUDLoading(*view());
    auto group = std::make_shared<PXMDispatchGroup>();
    // A summary handed in by the Me tab is shown as it is.
    if (!model_) requetBonusInfo(group);
    p_requestConfig(group);
    // Set up after the requests have entered the group: two without a summary, one with it. An
    // answer has to leave the group on success and failure alike, or the HUD would stay up.
    group->notify(core::weakCallback(this, [](PXMUserBonusVC& page) { dismissHUDLoading(*page.view()); }));
}

void PXMUserBonusVC::requetBonusInfo(const std::shared_ptr<PXMDispatchGroup>& group) {
    if (group) group->enter();
    PXMUserBonusNetwork::getBonusInfoWithModelClass(
        PXMResponseResult::modelClass<PXMUserBonusDTO>(),
        core::weakCallback(this, [group](PXMUserBonusVC& page, const PXMResponseResult& result) {
            // Null for a failure and also for a success without a summary record; the old summary
            // stays in both cases.
            const auto summary = result.isSuccess() ? result.record<PXMUserBonusDTO>() : nullptr;
            if (summary) page.setModel(*summary);
            if (group) {
                group->leave();
            } else {
                dismissHUDLoading(*page.view());
            }
        }));
}

// Unlike requetBonusInfo, this needs a group: the pointer is used unchecked.
void PXMUserBonusVC::p_requestConfig(const std::shared_ptr<PXMDispatchGroup>& group) {
    group->enter();
    PXMFrontConfigManager::sharedManager().getResultWithType(
        kBonusRuleConfig,
        core::weakCallback(this, [group](PXMUserBonusVC& page, const std::optional<nlohmann::ordered_json>& value) {
            if (value) {
                // A value that yields no rules is treated like a missing one: the present rules
                // stay, and the group is still left below.
                if (auto rules = PXMBonusRuleDTO::initWithArray(*value)) page.setRulesModel(std::move(rules));
            }
            group->leave();
        }));
}

void PXMUserBonusVC::scrollViewDidScroll(ui::ScrollView& scrollView) {
    navigationView_->handle(scrollView.contentOffset().y);
}
