/*
 * Makes the anchors constraints are built from, and reads and changes the layout settings kept
 * beside a view in its ViewLayoutState. Getters go through ViewLayoutState::find and answer with a
 * default when there is no state, so asking creates none. Setters go through ViewLayoutState::of,
 * which makes the state, and then tell LayoutEngine about the change. Fitting sizes and ambiguity
 * are handed to LayoutEngine.
 */
#include "ui/layout/View+Constraints.h"

#include "ui/layout/LayoutEngine.h"
#include "ui/layout/ViewLayoutState.h"
#include "ui/view/View.h"

namespace ui {

// shared_from_this needs a view already held by a std::shared_ptr; in the view's own constructor
// it throws std::bad_weak_ptr.
LayoutXAxisAnchor leftAnchor(View& view) { return {view.shared_from_this(), LayoutAttribute::left}; }
LayoutXAxisAnchor rightAnchor(View& view) { return {view.shared_from_this(), LayoutAttribute::right}; }
LayoutXAxisAnchor leadingAnchor(View& view) { return {view.shared_from_this(), LayoutAttribute::leading}; }
LayoutXAxisAnchor trailingAnchor(View& view) { return {view.shared_from_this(), LayoutAttribute::trailing}; }
LayoutXAxisAnchor centerXAnchor(View& view) { return {view.shared_from_this(), LayoutAttribute::centerX}; }
LayoutYAxisAnchor topAnchor(View& view) { return {view.shared_from_this(), LayoutAttribute::top}; }
LayoutYAxisAnchor bottomAnchor(View& view) { return {view.shared_from_this(), LayoutAttribute::bottom}; }
LayoutYAxisAnchor centerYAnchor(View& view) { return {view.shared_from_this(), LayoutAttribute::centerY}; }
LayoutYAxisAnchor firstBaselineAnchor(View& view) { return {view.shared_from_this(), LayoutAttribute::firstBaseline}; }
LayoutYAxisAnchor lastBaselineAnchor(View& view) { return {view.shared_from_this(), LayoutAttribute::lastBaseline}; }
LayoutDimension widthAnchor(View& view) { return {view.shared_from_this(), LayoutAttribute::width}; }
LayoutDimension heightAnchor(View& view) { return {view.shared_from_this(), LayoutAttribute::height}; }

bool translatesAutoresizingMaskIntoConstraints(const View& view) {
    const ViewLayoutState* state = ViewLayoutState::find(view);
    return !state || state->translatesAutoresizingMaskIntoConstraints();
}

void setTranslatesAutoresizingMaskIntoConstraints(View& view, bool translates) {
    // A view without state counts as translating, so setting true on it ends here, with no state
    // made and no call to the engine.
    if (translatesAutoresizingMaskIntoConstraints(view) == translates) return;
    ViewLayoutState::of(view).setTranslatesAutoresizingMaskIntoConstraints(translates);
    LayoutEngine::viewLayoutSettingsChanged(view);
}

double contentHuggingPriority(const View& view, LayoutAxis axis) {
    const ViewLayoutState* state = ViewLayoutState::find(view);
    // The value a fresh state starts with, so the answer stays the same once something else
    // creates the state.
    return state ? state->huggingPriority(axis) : LayoutPriority::defaultLow;
}

void setContentHuggingPriority(View& view, double priority, LayoutAxis axis) {
    // Unlike the translation flag, an equal priority isn't filtered out, and the engine is told on
    // each call.
    ViewLayoutState::of(view).setHuggingPriority(priority, axis);
    LayoutEngine::viewLayoutSettingsChanged(view);
}

double contentCompressionResistancePriority(const View& view, LayoutAxis axis) {
    const ViewLayoutState* state = ViewLayoutState::find(view);
    return state ? state->compressionResistancePriority(axis) : LayoutPriority::defaultHigh;
}

void setContentCompressionResistancePriority(View& view, double priority, LayoutAxis axis) {
    ViewLayoutState::of(view).setCompressionResistancePriority(priority, axis);
    LayoutEngine::viewLayoutSettingsChanged(view);
}

std::vector<std::shared_ptr<LayoutConstraint>> constraintsOf(const View& view) {
    const ViewLayoutState* state = ViewLayoutState::find(view);
    // Returned by value, so the caller can loop over it while constraints are added to or removed
    // from the state.
    return state ? state->constraints() : std::vector<std::shared_ptr<LayoutConstraint>>{};
}

Size systemLayoutSizeFittingSize(View& view, Size target, double horizontalPriority, double verticalPriority) {
    return LayoutEngine::fittingSize(view, target, horizontalPriority, verticalPriority);
}

bool hasAmbiguousLayout(View& view) { return LayoutEngine::hasAmbiguousLayout(view); }

}  // namespace ui
