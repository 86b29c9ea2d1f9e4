/*
 * Checks for a newer version in steps: loading sign, delay, request, comparison, then the alert or
 * a text. The answer passes from checkVersionUpdateOnController to p_showVersionAlert, which
 * compares versions through isHigherThanInstalled. Everything visible goes through one shared
 * Presenter, so setPresenter can replace the display without touching the decision. The screen is
 * held weakly while the check is pending.
 */
#include "Util/Version/PXMVersionUpdateManager.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Info/PXMSystemProfile.h"
#include "Request/NetWork/PXMCommonNetwork.h"
#include "Util/Version/PXMVersionAlertVW.h"
#include "core/RunLoop.h"
#include "ui/controller/ViewController.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

namespace {

// The parts are views into version, so its text must outlive them. There is always at least one
// part: empty text gives one empty part, and "1.2." gives "1", "2" and an empty one, which counts
// as 0.
std::vector<std::string_view> dottedParts(std::string_view version) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = version.find('.', start);
        parts.push_back(version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

// The part's value: the decimal number it starts with, after any blanks
// ("3-beta" is 3, "2 " is 2); 0 for a missing part or one that starts with
// no digit ("beta"); a number too large to hold counts as the largest.
int64_t versionPartValue(std::string_view part) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    std::size_t index = 0;
    while (index < part.size() && (part[index] == ' ' || part[index] == '\t')) ++index;
    int64_t value = 0;
    for (; index < part.size() && part[index] >= '0' && part[index] <= '9'; ++index) {
        const int digit = part[index] - '0';
        // The test comes before the multiplication so that value * 10 + digit cannot overflow.
        // Once the largest value is reached, further digits leave it there.
        if (value != kMax) value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
    }
    return value;
}

void run(const std::function<void(const PXMVersionUpdateManager::Controller&)>& step,
         const PXMVersionUpdateManager::Controller& controller) {
    // A part left empty must be skipped, as calling an empty std::function throws.
    if (step) step(controller);
}

}  // namespace

PXMVersionUpdateManager::Presenter PXMVersionUpdateManager::standardPresenter() {
    Presenter standard;
    standard.showLoading = [](const Controller& controller) {
        if (controller) showHUDLoading(*controller->view());
    };
    standard.hideLoading = [](const Controller& controller) {
        if (controller) dismissHUDLoading(*controller->view());
    };
    standard.showText = [](const Controller& controller, const std::string& text) {
        if (controller) showHUDMessage(*controller->view(), text);
    };
    standard.showVersionUpdateAlert = [](const Controller& controller, const PXMVersionDTO& versionModel,
                                         bool disableClose, DismissBlock dismissBlock) {
        PXMVersionAlertVW::showVersionUpdateAlert(controller, versionModel, disableClose, std::move(dismissBlock));
    };
    return standard;
}

PXMVersionUpdateManager::Presenter& PXMVersionUpdateManager::presenter() {
    // Created on first use with the standard parts, and then shared by all checks.
    static Presenter shared = standardPresenter();
    return shared;
}

void PXMVersionUpdateManager::setPresenter(Presenter presenter) {
    // Replaces all four parts together; one left empty does not fall back to the standard one.
    PXMVersionUpdateManager::presenter() = std::move(presenter);
}

// The first pair of parts that differs decides and the rest is ignored. From "2.0.1" to "2.0" the
// third pair is 1 and 0, the missing part counting as 0, so the result is false.
bool PXMVersionUpdateManager::compareOldVersion(std::string_view oldVersion, std::string_view newVersion) {
    const auto oldParts = dottedParts(oldVersion);
    const auto newParts = dottedParts(newVersion);
    const std::size_t count = std::max(oldParts.size(), newParts.size());
    for (std::size_t i = 0; i < count; ++i) {
        const int64_t a = i < oldParts.size() ? versionPartValue(oldParts[i]) : 0;
        const int64_t b = i < newParts.size() ? versionPartValue(newParts[i]) : 0;
        if (a != b) return a < b;
    }
    return false;
}

void PXMVersionUpdateManager::checkVersionUpdateOnController(const Controller& controller, int64_t delaySeconds,
                                                             bool showLoading,
                                                             const std::optional<std::string>& noneUpdateToast) {
    // Shown before the delay starts, so the loading sign covers the waiting time as well as the
    // request.
    if (showLoading) run(presenter().showLoading, controller);
    // A strong pointer in the callbacks would keep a closed screen alive until the answer came.
    const std::weak_ptr<ui::ViewController> screen = controller;
    // Seconds become milliseconds, 2 giving 2000, and a negative delay counts as none.
    core::dispatchAfter(std::max<int64_t>(delaySeconds, 0) * 1000, [screen, noneUpdateToast] {
        PXMCommonNetwork::checkVersionUpdateWithModelClass(
            PXMResponseResult::modelClass<PXMVersionDTO>(),
            [screen, noneUpdateToast](const PXMResponseResult& result) {
                // A screen that has gone has nothing left to show anything on.
                const Controller shownOn = screen.lock();
                if (!shownOn) return;
                // Comes before the result is examined, so the loading sign goes away after a
                // failure too. It also runs when showLoading was false.
                run(presenter().hideLoading, shownOn);
                const auto versionModel = result.record<PXMVersionDTO>();
                if (!result.isSuccess() || !versionModel) return;
                p_showVersionAlert(*versionModel, shownOn, noneUpdateToast);
            });
    });
}

void PXMVersionUpdateManager::p_showVersionAlert(const PXMVersionDTO& versionModel, const Controller& controller,
                                                 const std::optional<std::string>& noneUpdateToast) {
    // Either version is enough. With 1.0.0 installed, a minimum of 1.0.0 is not higher but a
    // current version of 1.0.1 is, so the alert is shown.
    if (isHigherThanInstalled(versionModel.minVersion) || isHigherThanInstalled(versionModel.currentVersion)) {
        // Never forced from here: the user may always put the update off.
        if (presenter().showVersionUpdateAlert) presenter().showVersionUpdateAlert(controller, versionModel, false, {});
        // Returns even if the presenter has no alert part, so the "no update" text never appears
        // when there is an update.
        return;
    }
    if (noneUpdateToast && presenter().showText) presenter().showText(controller, *noneUpdateToast);
}

bool PXMVersionUpdateManager::isHigherThanInstalled(const std::optional<std::string>& version) {
    // The installed version goes in as the old one; equal versions therefore give false.
    return version && compareOldVersion(PXMSystemProfile::appVersion(), *version);
}
