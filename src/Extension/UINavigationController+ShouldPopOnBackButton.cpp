/*
 * Answers a tap on the back button by asking the top screen, then either queues the pop or undoes
 * the dimming that the tap left on the bar.
 */
#include "Extension/UINavigationController+ShouldPopOnBackButton.h"

#include "Extension/BackButtonHandlerProtocol.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"

#include <memory>

namespace {

constexpr double kRestoreOpacityDuration = 0.25;

bool topScreenAgrees(ui::ViewController& top) {
    // The handler interface is optional, so it is looked for on the screen's actual type at run
    // time.
    auto* handler = dynamic_cast<BackButtonHandlerProtocol*>(&top);
    return !handler || handler->navigationShouldPopOnBackButton();
}

void queuePop(ui::NavigationController& navigation) {
    // The queued block holds the controller weakly: if it is gone when the block runs, nothing is
    // popped, and the block does not prolong its life.
    const auto weakNavigation = core::weakSelf(&navigation);
    core::dispatchMain([weakNavigation] {
        if (const auto strong = weakNavigation.lock()) {
            strong->popViewController(true);
        }
    });
}

void restoreDimmedSubviews(ui::NavigationBar& bar) {
    for (const auto& subview : bar.subviews()) {
        const double alpha = subview->alpha();
        // Hidden subviews stay hidden and fully opaque ones need no animation; just those strictly
        // between are restored.
        if (alpha <= 0 || alpha >= 1) continue;
        ui::View::animate(kRestoreOpacityDuration, [&subview] { subview->setAlpha(1); });
    }
}

}  // namespace

bool overloaded_navigationBar(ui::NavigationController& receiver, ui::NavigationBar& bar,
                              const ui::NavigationItem& item) {
    const auto top = receiver.topViewController();
    // Items are compared by address, so an equal-looking item of another screen does not match.
    if (!top || top->navigationItem().get() != &item) return false;
    if (topScreenAgrees(*top)) {
        queuePop(receiver);
    } else {
        restoreDimmedSubviews(bar);
    }
    return false;
}
