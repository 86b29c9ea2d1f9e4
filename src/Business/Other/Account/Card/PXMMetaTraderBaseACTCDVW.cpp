/*
 * Runs the repeating countdown that account cards share. startTimer() works out the position in
 * the current window from the stored registration time and sets the running flag; from then on
 * each timer tick goes to handleTimer(), which counts down and wraps. The timer object may exist
 * earlier, since timer() makes it on request.
 */
#include "Business/Other/Account/Card/PXMMetaTraderBaseACTCDVW.h"

#include "Business/User/Register/PXMRegisterVC.h"
#include "Extension/NSString+Common.h"
#include "Info/PXMThemeManager.h"
#include "core/RunLoop.h"
#include "core/Timer.h"
#include "core/UserDefaults.h"
#include "core/WeakSelf.h"

PXMMetaTraderBaseACTCDVW::~PXMMetaTraderBaseACTCDVW() {
    // Uses the field and not timer(), which would create a timer just to stop it.
    if (timer_) timer_->invalidate();
}

void PXMMetaTraderBaseACTCDVW::onInitView() { setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor); }

const std::shared_ptr<core::Timer>& PXMMetaTraderBaseACTCDVW::timer() {
    if (!timer_) {
        timer_ = core::Timer::schedule(kTickMs, true, weak_from_this(),
                                       core::weakCallback(this, [](PXMMetaTraderBaseACTCDVW& self, core::Timer&) {
                                           // Pausing is only this flag: the scheduled timer keeps
                                           // firing, and its ticks leave the count alone until
                                           // startTimer() sets it.
                                           if (self.timerRunning_) self.handleTimer();
                                       }));
    }
    return timer_;
}

void PXMMetaTraderBaseACTCDVW::startTimer() {
    const std::string key = JoinUserIDAfterLastCharacter(PXMRegisterVC::kRegisterSuccessTimeKey);
    const auto& defaults = core::UserDefaults::standard();
    const double nowSeconds = double(core::RunLoop::main().clock().wallMs()) / 1000.0;
    const double registeredSeconds = defaults.objectForKey(key) ? defaults.doubleForKey(key) : nowSeconds;
    const auto elapsed = static_cast<int64_t>(nowSeconds - registeredSeconds);
    // The remainder keeps the sign of the elapsed time: a registration time
    // in the future gives more than a whole window.
    count_ = kCountdownWindowSeconds - elapsed % kCountdownWindowSeconds;
    timer();
    timerRunning_ = true;
    // Queued on the main loop, so count() read right after startTimer() returns still gives the
    // undecremented value.
    core::dispatchMain(core::weakCallback(this, [](PXMMetaTraderBaseACTCDVW& self) { self.handleTimer(); }));
}

void PXMMetaTraderBaseACTCDVW::handleTimer() {
    --count_;
    if (count_ == -1) count_ = kCountdownWindowSeconds;
}
