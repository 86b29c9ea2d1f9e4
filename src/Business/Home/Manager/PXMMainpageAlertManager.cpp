#include "Business/Home/Manager/PXMMainpageAlertManager.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Home/VW/home/PXMMainpageWelcomeAT.h"
#include "Business/Other/Follow/Network/PXMMasterNetwork.h"
#include "Business/Other/Rank/DTO/PXMProfitBecomeDTO.h"
#include "Business/Other/Follow/DTO/PXMMasterEjectDTO.h"
#include "Business/Other/Rank/VW/PXMMasterBecomeAT.h"
#include "Business/Other/Rank/VW/PXMProfitBecomeAT.h"
#include "Extension/NSDateFormatter+Suffix.h"
#include "Extension/NSString+Format.h"
#include "Business/User/DTO/PXMBannerDTO.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/NSString+Decimal.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Request/NetWork/PXMCommonNetwork.h"
#include "Request/PXMResponseResult.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Version/PXMVersionAlertVW.h"
#include "Util/Version/PXMVersionDTO.h"
#include "Util/Version/PXMVersionUpdateManager.h"
#include "core/RunLoop.h"
#include "core/UserDefaults.h"
#include "core/UserNotificationCenter.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/ViewController.h"
#include "ui/controller/ViewControllerNotifications.h"
#include "ui/kit/ImageDownloader.h"
#include "ui/kit/PopupController.h"

#include <cmath>
#include <string>

namespace {

using Json = nlohmann::json;

double nowSeconds() { return static_cast<double>(core::RunLoop::main().clock().wallMs()) / 1000.0; }

// The reminder's record; a missing or unreadable one reads as time 0 and no declines.
struct ReminderRecord {
    double timeStamp = 0;
    int64_t count = 0;
};

ReminderRecord reminderRecord() {
    ReminderRecord record;
    const auto stored = core::UserDefaults::standard().objectForKey(PXMMainpageAlertManager::kNotificationInfoKey);
    if (!stored || !stored->is_object()) return record;
    const auto text = [&stored](const char* key) {
        const auto value = stored->find(key);
        return value != stored->end() && value->is_string() ? value->get<std::string>() : std::string();
    };
    record.timeStamp = doubleValueOf(text("timeStamp"));
    record.count = static_cast<int64_t>(doubleValueOf(text("count")));
    return record;
}

// The version texts decide: the installed one below the oldest supported or the latest.
bool needsUpdate(const PXMVersionDTO& version) {
    const std::string installed = PXMSystemProfile::appVersion();
    const auto lower = [&installed](const std::optional<std::string>& other) {
        return other && PXMVersionUpdateManager::compareOldVersion(installed, *other);
    };
    return lower(version.minVersion) || lower(version.currentVersion);
}

}  // namespace

PXMMainpageAlertManager& PXMMainpageAlertManager::sharedManager() {
    static PXMMainpageAlertManager manager;
    return manager;
}

std::shared_ptr<ui::ViewController> PXMMainpageAlertManager::parentViewController() {
    return PXMRouter::currentViewController();
}

bool PXMMainpageAlertManager::isIdle() const {
    return !checkQueue_.running && checkQueue_.waiting.empty() && !queue_.running && queue_.waiting.empty();
}

void PXMMainpageAlertManager::check(int64_t type) {
    addStep(checkQueue_, [this, type](Done done) {
        switch (type) {
            case PXMHomePopupTypeUpdate: return checkUpdate(std::move(done));
            case PXMHomePopupTypeNotification: return checkNotification(std::move(done));
            case PXMHomePopupTypeGenius: return checkGenius(std::move(done));
            case PXMHomePopupTypeRedPackage: return checkRedPackage(std::move(done));
            case PXMHomePopupTypeProfit: return checkProfit(std::move(done));
            default: return done();
        }
    });
}

void PXMMainpageAlertManager::checkAll() {
    if (checkedAll_) return;
    checkedAll_ = true;
    for (const int64_t type : {PXMHomePopupTypeUpdate, PXMHomePopupTypeNotification, PXMHomePopupTypeGenius,
                               PXMHomePopupTypeProfit, PXMHomePopupTypeRedPackage}) {
        check(type);
    }
}

void PXMMainpageAlertManager::addStep(SerialQueue& queue, PXMPreLoadWaitOperation::Block block) {
    queue.waiting.push_back(PXMPreLoadWaitOperation::create(std::move(block)));
    if (!queue.running) startNext(queue);
}

void PXMMainpageAlertManager::startNext(SerialQueue& queue) {
    if (queue.running || queue.waiting.empty()) return;
    if (&queue == &queue_ && !rootIsOnTop()) return waitForRoot();
    queue.running = queue.waiting.front();
    queue.waiting.pop_front();
    queue.running->setCompletionBlock([this, &queue] {
        queue.running.reset();
        startNext(queue);
    });
    queue.running->start();
}

bool PXMMainpageAlertManager::rootIsOnTop() {
    auto top = parentViewController();
    // Pop-ups on their way out (or of other code) cover no screen: what
    // counts is the screen under them.
    while (std::dynamic_pointer_cast<ui::PopupController>(top) && top->presentingViewController()) {
        top = top->presentingViewController();
    }
    if (!top || top->presentingViewController()) return false;
    const auto stack = top->navigationController();
    if (!stack) return true;
    return !stack->presentingViewController() && !stack->viewControllers().empty() &&
           stack->viewControllers().front() == top;
}

void PXMMainpageAlertManager::waitForRoot() {
    if (rootObserver_) return;
    rootObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        ui::kViewControllerDidAppearNotification, nullptr, [this](const core::Notification&) {
            // Checked once the transition has finished: the screen that
            // appeared may be on its way under another.
            core::dispatchMain([this] {
                if (!rootObserver_ || !rootIsOnTop()) return;
                rootObserver_.reset();
                startNext(queue_);
            });
        });
}

void PXMMainpageAlertManager::checkUpdate(Done done) {
    PXMCommonNetwork::checkVersionUpdateWithModelClass(
        PXMResponseResult::modelClass<PXMVersionDTO>(), [this, done](const PXMResponseResult& result) {
            const auto version = result.isSuccess() ? result.record<PXMVersionDTO>() : nullptr;
            if (version && needsUpdate(*version)) {
                addPopup([record = *version](Done popupDone) {
                    const auto parent = parentViewController();
                    if (!parent) return popupDone();
                    PXMVersionAlertVW::showVersionUpdateAlert(parent, record, false, popupDone);
                });
            }
            done();
        });
}

void PXMMainpageAlertManager::checkNotification(Done done) {
    const ReminderRecord record = reminderRecord();
    const double now = nowSeconds();
    const double wait = std::ldexp(static_cast<double>(kReminderBaseSeconds), static_cast<int>(record.count));
    if (now - record.timeStamp <= wait) return done();
    // The later checks wait until this pop-up's turn has come.
    addPopup([done, now, count = record.count](Done popupDone) {
        done();
        auto& defaults = core::UserDefaults::standard();
        if (core::UserNotificationCenter::current().authorizationStatus() !=
            core::NotificationAuthorizationStatus::Denied) {
            defaults.removeObjectForKey(kNotificationInfoKey);
            return popupDone();
        }
        const auto parent = parentViewController();
        if (!parent) return popupDone();
        const auto cancel = PXMAlertAction::actionWithTitle(
            BundleEx::localized("Setting_Logout_Alert_Btn_Cancel"), 0, [popupDone, now, count] {
                core::UserDefaults::standard().setObject(
                    Json{{"timeStamp", std::to_string(now)}, {"count", std::to_string(count + 1)}}, kNotificationInfoKey);
                popupDone();
            });
        const auto confirm =
            PXMAlertAction::actionWithTitle(BundleEx::localized("Setting_Logout_Alert_Btn_Confirm"), 1, [popupDone] {
                CommonKit::openUrl(std::string(CommonKit::kOpenSettingsURLString));
                popupDone();
            });
        PXMAlertVW::viewWithTitle(BundleEx::localized("Setting_Notification_Alert_Alert"),
                                  BundleEx::localized("Setting_Notification_Alert_Content"), {cancel, confirm})
            ->showAlertViewStyleOnParentController(parent);
    });
}

// The user's master award of the week or the month, told once per award:
// the flag is stored when the pop-up shows.
void PXMMainpageAlertManager::checkGenius(Done done) {
    if (!PXMUserManager::sharedManager().isLogin()) return done();
    PXMMasterNetwork::geniusEjectWithModelClass(
        PXMResponseResult::modelClass<PXMMasterEjectDTO>(), [this, done](const PXMResponseResult& result) {
            const auto record = result.isSuccess() ? result.record<PXMMasterEjectDTO>() : nullptr;
            if (record && (record->isMonthMaster() || record->isWeekMaster())) {
                auto award = *record;
                const auto& user = PXMUserManager::sharedManager().user();
                const std::string key = award.identifier(user ? user->userId : std::nullopt);
                if (!core::UserDefaults::standard().boolForKey(key)) {
                    addPopup([award, key](Done popupDone) {
                        const auto parent = parentViewController();
                        if (!parent) return popupDone();
                        const bool month = award.isMonthMaster();
                        const auto day = [](const std::optional<std::string>& ms) {
                            const Date date{std::chrono::milliseconds(std::strtoll(ms.value_or("0").c_str(), nullptr, 10))};
                            return pxm_stringFromDate(DateFormatter("MM/dd"), date);
                        };
                        const std::string period =
                            stringWithFormat("%@ %@ %@", {day(month ? award.monthStartTime : award.weekStartTime), "-",
                                                          day(month ? award.monthEndTime : award.weekEndTime)});
                        const auto popup = PXMMasterBecomeAT::viewWithType(
                            month ? 1 : 0, period, std::to_string(month ? award.monthRanking : award.weekRanking),
                            award.volume.value_or(""), popupDone);
                        popup->showAlertViewStyleOnParentController(parent);
                        core::UserDefaults::standard().setBool(true, key);
                    });
                }
            }
            done();
        });
}

// The user's place in a day's profit ranking, told once per user and
// ranking day: the flag is stored when the pop-up shows.
void PXMMainpageAlertManager::checkProfit(Done done) {
    if (!PXMUserManager::sharedManager().isLogin()) return done();
    PXMMasterNetwork::getProfitRankingPopupWithModelClass(
        PXMResponseResult::modelClass<PXMProfitBecomeDTO>(), [this, done](const PXMResponseResult& result) {
            const auto record = result.isSuccess() ? result.record<PXMProfitBecomeDTO>() : nullptr;
            if (record && record->inRankingList) {
                auto model = *record;
                const auto& user = PXMUserManager::sharedManager().user();
                const std::string key = model.showOnceIdentifier(user ? user->userId : std::nullopt);
                if (!core::UserDefaults::standard().boolForKey(key)) {
                    addPopup([model, key](Done popupDone) {
                        const auto parent = parentViewController();
                        if (!parent) return popupDone();
                        const auto popup = PXMProfitBecomeAT::viewWithModel(model);
                        popup->setOnDismissBlock(popupDone);
                        popup->showAlertViewStyleOnParentController(parent);
                        core::UserDefaults::standard().setBool(true, key);
                    });
                }
            }
            done();
        });
}

void PXMMainpageAlertManager::checkRedPackage(Done done) {
    PXMCommonNetwork::requestBannerWithType(
        "INDEX_POPUP", PXMResponseResult::modelClass<PXMBannerDTO>(), [this, done](const PXMResponseResult& result) {
            const auto banners = result.isSuccess() ? result.records<PXMBannerDTO>() : decltype(result.records<PXMBannerDTO>()){};
            if (!banners.empty()) {
                addPopup([banner = *banners.front()](Done popupDone) {
                    const std::string address = banner.img.value_or("");
                    if (!ui::ImageDownloader::isLoadableAddress(address)) return popupDone();
                    ui::ImageDownloader::shared().loadImage(address, [banner, popupDone](const ui::ImagePtr& image) {
                        const auto parent = parentViewController();
                        if (!image || !parent) return popupDone();
                        const auto popup = PXMBaseAlertSTVW::create<PXMMainpageWelcomeAT>(image, popupDone);
                        popup->setTapBlock([link = banner.link] {
                            if (link && !link->empty()) PXMRouter::openURLString(link);
                        });
                        popup->showAlertViewStyleOnParentController(parent);
                    });
                });
            }
            done();
        });
}
