/*
 * Turns the constraints a block describes on a maker into active constraints of one view. The
 * public entry points differ only in the mode they pass to install, which runs the block on a
 * fresh maker, lets the collected descriptions make their constraints, and then activates those or
 * reuses earlier ones. What gets activated is remembered in the view's ViewLayoutState, and
 * through that list a later update or remake finds it again.
 */
#include "ui/layout/ConstraintMaker.h"

#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/View+Constraints.h"
#include "ui/layout/ViewLayoutState.h"
#include "ui/view/View.h"

#include <algorithm>

namespace ui {

namespace {

// The constant is left out on purpose: an offset of 12 matches an installed one of 8, which
// updateConstraints then moves instead of adding a second constraint.
bool isSimilar(const LayoutConstraint& a, const LayoutConstraint& b) {
    return a.firstAttribute() == b.firstAttribute() && a.relation() == b.relation() &&
           a.secondItem() == b.secondItem() && a.secondAttribute() == b.secondAttribute() &&
           a.multiplier() == b.multiplier() && a.priority() == b.priority();
}

}  // namespace

ConstraintMaker::ConstraintMaker(View& view) : view_(view) {}

std::vector<std::shared_ptr<LayoutConstraint>> ConstraintMaker::makeConstraints(View& view, const Block& block) {
    return install(view, block, Mode::make);
}

std::vector<std::shared_ptr<LayoutConstraint>> ConstraintMaker::updateConstraints(View& view, const Block& block) {
    return install(view, block, Mode::update);
}

std::vector<std::shared_ptr<LayoutConstraint>> ConstraintMaker::remakeConstraints(View& view, const Block& block) {
    return install(view, block, Mode::remake);
}

std::vector<std::shared_ptr<LayoutConstraint>> ConstraintMaker::install(View& view, const Block& block, Mode mode) {
    setTranslatesAutoresizingMaskIntoConstraints(view, false);
    ConstraintMaker maker(view);
    // Runs before the installed list is touched, so a block that throws leaves the earlier
    // constraints active.
    block(maker);

    auto& installed = ViewLayoutState::of(view).builderConstraints();
    // Constraints deactivated since (their views went apart, or by hand) are no longer the builder's.
    std::erase_if(installed, [](const auto& constraint) { return !constraint->isActive(); });
    if (mode == Mode::remake) {
        // The local list keeps the old constraints alive while they are deactivated.
        const auto previous = std::move(installed);
        installed.clear();
        LayoutConstraint::deactivate(previous);
    }
    std::vector<std::shared_ptr<LayoutConstraint>> result;
    for (const auto& description : maker.descriptions_) {
        for (auto& constraint : description->makeConstraints(view)) {
            // Outside update mode the end iterator stands for "no match", so each constraint is
            // activated as new.
            const auto existing =
                mode == Mode::update
                    ? std::find_if(installed.begin(), installed.end(),
                                   [&](const auto& old) { return isSimilar(*old, *constraint); })
                    : installed.end();
            if (existing != installed.end()) {
                (*existing)->setConstant(constraint->constant());
                // The caller gets the constraint already in force; the newly made one is dropped
                // without being activated.
                result.push_back(*existing);
                continue;
            }
            constraint->setActive(true);
            // Activation is refused when the views share no tree. Such a constraint is still
            // returned, but the builder does not record it.
            if (constraint->isActive()) installed.push_back(constraint);
            result.push_back(constraint);
        }
    }
    return result;
}

ConstraintDescription& ConstraintMaker::describe(std::vector<LayoutAttribute> attributes) {
    descriptions_.push_back(std::make_unique<ConstraintDescription>(std::move(attributes)));
    return *descriptions_.back();
}

ConstraintDescription& ConstraintMaker::edges() {
    return describe({LayoutAttribute::top, LayoutAttribute::left, LayoutAttribute::bottom, LayoutAttribute::right});
}

ConstraintDescription& ConstraintMaker::size() { return describe({LayoutAttribute::width, LayoutAttribute::height}); }

ConstraintDescription& ConstraintMaker::center() {
    return describe({LayoutAttribute::centerX, LayoutAttribute::centerY});
}

}  // namespace ui
