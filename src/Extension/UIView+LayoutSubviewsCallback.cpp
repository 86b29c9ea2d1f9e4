/*
 * Keeps one layout callback per view in a store beside the views and runs it from a single hook
 * common to all of them. The first call with a non-null view installs the hook; after that each
 * layout looks its view up, and a view without an entry gets an empty callback and is passed over.
 */
#include "Extension/UIView+LayoutSubviewsCallback.h"

#include "Extension/AssociatedValue.h"

namespace {

AssociatedValue<ui::View, LayoutSubviewsCallback>& callbacks() {
    static AssociatedValue<ui::View, LayoutSubviewsCallback> values;
    return values;
}

void runCallback(ui::View& view) {
    // A copy: the callback may replace itself.
    if (const auto callback = layoutSubviewsCallback(view)) callback(view);
}

// Every view's layout reports to the callbacks, from the first callback on.
void installHookOnce() {
    // The static is initialised once, so the hook is set a single time however many views
    // register.
    static const bool installed = [] {
        ui::View::setDidLayoutSubviewsHook(&runCallback);
        return true;
    }();
    (void)installed;
}

}  // namespace

void setLayoutSubviewsCallback(const std::shared_ptr<ui::View>& view, LayoutSubviewsCallback callback) {
    if (!view) return;
    installHookOnce();
    if (callback) {
        callbacks().get(view) = std::move(callback);
    } else {
        callbacks().erase(*view);
    }
}

LayoutSubviewsCallback layoutSubviewsCallback(const ui::View& view) {
    const auto* callback = callbacks().find(view);
    return callback ? *callback : LayoutSubviewsCallback{};
}
