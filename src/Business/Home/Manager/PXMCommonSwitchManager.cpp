#include "Business/Home/Manager/PXMCommonSwitchManager.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Request/NetWork/PXMCommonNetwork.h"
#include "Request/PXMResponseResult.h"
#include "Util/Router/PXMRouter.h"
#include "ui/controller/ViewController.h"

#include <string>
#include <utility>

namespace {

constexpr uint64_t kTypes[] = {
    PXMCommonSwitchTypeAutoFollowOrder,       PXMCommonSwitchTypeOpenQuickOrder,
    PXMCommonSwitchTypeOpenQuickClose,        PXMCommonSwitchTypeMarketAlarm,
    PXMCommonSwitchTypeMarketFluctuationPush, PXMCommonSwitchTypeLivingPush,
    PXMCommonSwitchTypeNewsAnalysisPush,      PXMCommonSwitchTypeAutoFollowOrderPush,
    PXMCommonSwitchTypeRedPackageRemindPush,  PXMCommonSwitchTypeNotReceiveBonusRemindPush,
    PXMCommonSwitchTypeNewsAnalysisEmail,     PXMCommonSwitchTypeRedPackageRemindEmail,
    PXMCommonSwitchTypeInviteProgressRemindEmail, PXMCommonSwitchTypeActivityRemindEmail,
    PXMCommonSwitchTypeSystemNotificationEmail, PXMCommonSwitchTypeFrontNotice,
    PXMCommonSwitchTypeFrontMessageSystem,    PXMCommonSwitchTypeFrontMessageQuotation,
    PXMCommonSwitchTypeFrontMessageBonus,
};

}  // namespace

PXMCommonSwitchManager& PXMCommonSwitchManager::sharedManager() {
    static PXMCommonSwitchManager manager;
    return manager;
}

PXMCommonSwitchManager::PXMCommonSwitchManager() {
    for (const uint64_t type : kTypes) modelsArray_.emplace_back(type);
    loginObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMUserManager::kUserLoginStateChangeNotification, nullptr,
        [this](const core::Notification&) { p_onLoginStateChanged(); });
    p_request();
}

bool PXMCommonSwitchManager::switchForType(uint64_t type) {
    auto& manager = sharedManager();
    if (!manager.isSetted_) manager.p_request();
    const auto* model = manager.p_modelForType(type);
    return model && model->on;
}

std::vector<bool> PXMCommonSwitchManager::switchForTypes(const std::vector<uint64_t>& types) {
    auto& manager = sharedManager();
    if (!manager.isSetted_) manager.p_request();
    std::vector<bool> states;
    states.reserve(types.size());
    for (const uint64_t type : types) {
        const auto* model = manager.p_modelForType(type);
        states.push_back(model && model->on);
    }
    return states;
}

const PXMCommonSwitchResultModel* PXMCommonSwitchManager::modelForType(uint64_t type) {
    return sharedManager().p_modelForType(type);
}

void PXMCommonSwitchManager::updateSwitchForType(uint64_t type, bool on, Completion completion) {
    auto& manager = sharedManager();
    const auto* model = manager.p_modelForType(type);
    if (!model) {
        if (completion) completion();
        return;
    }
    const uint64_t generation = manager.userGeneration_;
    PXMCommonNetwork::updateCommonSwitchWithType(
        model->keyString, on,
        [&manager, type, on, generation, completion = std::move(completion)](const PXMResponseResult& result) {
            const bool kept = result.isSuccess() && generation == manager.userGeneration_;
            if (kept) {
                manager.p_modelForType(type)->on = on;
                ++manager.loadGeneration_;
            }
            // First, so that a caller's loading indicator, which the message
            // shares, is gone before the message shows.
            if (completion) completion();
            if (kept || !result.responseMessage()) return;
            if (const auto screen = PXMRouter::currentViewController()) {
                showHUDMessage(*screen->view(), *result.responseMessage());
            }
        });
}

void PXMCommonSwitchManager::performWhenSetted(Completion block) {
    if (!block) return;
    if (isSetted_) {
        block();
        return;
    }
    waitingForLoad_.push_back(std::move(block));
    p_request();
}

PXMCommonSwitchResultModel* PXMCommonSwitchManager::p_modelForType(uint64_t type) {
    for (auto& model : modelsArray_) {
        if (model.type == type) return &model;
    }
    return nullptr;
}

void PXMCommonSwitchManager::p_request() {
    std::vector<std::string> keys;
    keys.reserve(modelsArray_.size());
    for (const auto& model : modelsArray_) keys.push_back(model.keyString);
    const uint64_t generation = loadGeneration_;
    PXMCommonNetwork::getCommonSwitchWithTypes(keys, [this, generation](const PXMResponseResult& result) {
        if (generation != loadGeneration_ || !result.isSuccess()) return;
        isSetted_ = true;
        statesKnown_ = true;
        for (auto& model : modelsArray_) model.on = result.enabelForKey(model.keyString);
        // Taken first: a block may ask again.
        const auto waiting = std::move(waitingForLoad_);
        waitingForLoad_.clear();
        for (const auto& block : waiting) block();
        core::NotificationCenter::defaultCenter().post(kCommonSwitchDidLoadNotification);
    });
}

void PXMCommonSwitchManager::p_reset() {
    for (auto& model : modelsArray_) model.reset();
}

void PXMCommonSwitchManager::p_onLoginStateChanged() {
    ++userGeneration_;
    ++loadGeneration_;
    statesKnown_ = false;
    if (PXMUserManager::sharedManager().isLogin()) {
        p_request();
    } else {
        p_reset();
    }
}
