/*
 * Both public functions filter a screen's navigation stack through one helper, which copies the
 * list of screens, erases the matches and sets the list back in a single unanimated step.
 */
#include "Extension/UIViewController+Kelvaro.h"

#include <algorithm>

namespace {

void removeFromStackWhere(ui::ViewController& screen,
                          const std::function<bool(const std::shared_ptr<ui::ViewController>&)>& removes) {
    const auto stack = screen.navigationController();
    if (!stack) return;
    auto screens = stack->viewControllers();
    std::erase_if(screens, removes);
    stack->setViewControllers(std::move(screens), false);
}

}  // namespace

void removeCurrentInStack(ui::ViewController& screen) {
    // Screens are compared by address, so another screen of the same class stays.
    removeFromStackWhere(screen, [&](const auto& candidate) { return candidate.get() == &screen; });
}

void removeInStackExceptSelfWhere(ui::ViewController& screen,
                                  const std::function<bool(const ui::ViewController&)>& isOfClass) {
    removeFromStackWhere(screen,
                         [&](const auto& candidate) { return candidate.get() != &screen && isOfClass(*candidate); });
}
