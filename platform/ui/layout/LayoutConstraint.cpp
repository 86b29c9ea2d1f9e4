/*
 * Keeps the values of one layout relation and passes changes on to the layout engine. A new
 * constant or priority is stored first and reported afterwards, because the engine reads it back
 * from the constraint; with no engine attached, the value waits until the constraint is installed.
 * For activation, setActive hands over to LayoutEngine, which sets active_ itself and may refuse.
 * The remaining code builds the text for log lines.
 */
#include "ui/layout/LayoutConstraint.h"

#include "ui/layout/LayoutEngine.h"
#include "ui/layout/LayoutPriority.h"
#include "ui/view/View.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <sstream>
#include <typeinfo>

namespace ui {

namespace {

std::string className(const View& view) {
    const char* mangled = typeid(view).name();
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // Copied into a string before the demangled buffer is freed. If demangling fails, the raw type
    // name is used.
    std::string name = status == 0 && readable ? readable : mangled;
    std::free(readable);
    // "ui::Label" reads as "Label".
    const auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

double clampedPriority(double priority) {
    // std::clamp would let NaN through, and since NaN never equals itself, setPriority would then
    // see a change on each call. Ordinary values are clamped: 0 becomes 1.
    if (std::isnan(priority)) return LayoutPriority::required;
    return std::clamp(priority, 1.0, LayoutPriority::required);
}

}  // namespace

// A weak pointer reads as null both for a view that is gone and for one never given, so
// hasSecondItem_ records the difference here.
LayoutConstraint::LayoutConstraint(const std::shared_ptr<View>& firstItem, LayoutAttribute firstAttribute,
                                   LayoutRelation relation, const std::shared_ptr<View>& secondItem,
                                   LayoutAttribute secondAttribute, double multiplier, double constant)
    : firstItem_(firstItem),
      firstAttribute_(firstAttribute),
      relation_(relation),
      secondItem_(secondItem),
      hasSecondItem_(secondItem != nullptr),
      secondAttribute_(secondItem ? secondAttribute : firstAttribute),
      multiplier_(multiplier),
      constant_(constant),
      priority_(LayoutPriority::required) {}

void LayoutConstraint::setConstant(double constant) {
    if (constant == constant_) return;
    constant_ = constant;
    if (engine_) engine_->constantChanged(*this);
}

void LayoutConstraint::setPriority(double priority) {
    priority = clampedPriority(priority);
    if (priority == priority_) return;
    priority_ = priority;
    if (engine_) engine_->priorityChanged(*this);
}

// The constraint must be owned by a shared_ptr, since both paths call shared_from_this. After a
// refused activation isActive() still returns false.
void LayoutConstraint::setActive(bool active) {
    if (active == active_) return;
    if (active) {
        LayoutEngine::activate(shared_from_this());
    } else {
        LayoutEngine::deactivate(*this);
    }
}

void LayoutConstraint::activate(const std::vector<std::shared_ptr<LayoutConstraint>>& constraints) {
    // One refused constraint stays inactive without stopping those after it.
    for (const auto& constraint : constraints) constraint->setActive(true);
}

void LayoutConstraint::deactivate(const std::vector<std::shared_ptr<LayoutConstraint>>& constraints) {
    for (const auto& constraint : constraints) constraint->setActive(false);
}

std::string LayoutConstraint::itemName(const View* view) {
    if (!view) return "(gone)";
    std::ostringstream name;
    name << className(*view) << ' ' << static_cast<const void*>(view);
    if (view->tag() != 0) name << " tag " << view->tag();
    return name.str();
}

std::string LayoutConstraint::description() const {
    std::ostringstream text;
    text << itemName(firstItem().get()) << '.' << layoutAttributeName(firstAttribute_) << ' '
         << layoutRelationSymbol(relation_) << ' ';
    // Tests the flag rather than the pointer, so a second view that has died shows as "(gone)"
    // instead of vanishing from the text.
    if (hasSecondItem_) {
        if (multiplier_ != 1) text << multiplier_ << " * ";
        text << itemName(secondItem().get()) << '.' << layoutAttributeName(secondAttribute_);
        // The sign is written as an operator: a constant of -8 reads " - 8", not " + -8".
        if (constant_ != 0) text << (constant_ < 0 ? " - " : " + ") << std::abs(constant_);
    } else {
        text << constant_;
    }
    if (priority_ < LayoutPriority::required) text << " @" << priority_;
    if (!identifier_.empty()) text << " (" << identifier_ << ')';
    return text.str();
}

}  // namespace ui
