#pragma once

#include "ui/layout/LayoutAttribute.h"
#include "ui/layout/LayoutRelation.h"

#include <memory>
#include <string>
#include <vector>

namespace ui {

class LayoutEngine;
class View;

// "firstItem.firstAttribute relation multiplier × secondItem.secondAttribute +
// constant" at a priority. A constraint is made inactive and takes effect once
// activated; the layout engine of the views' tree then keeps it. Without a
// second item a width or height is compared with the constant alone, and a
// position is measured from the first item's superview's origin.
//
// Both items are held weakly. Activating needs both views in one view tree;
// taking one of them out of that tree deactivates the constraint.
class LayoutConstraint : public std::enable_shared_from_this<LayoutConstraint> {
public:
    LayoutConstraint(const std::shared_ptr<View>& firstItem, LayoutAttribute firstAttribute,
                     LayoutRelation relation, const std::shared_ptr<View>& secondItem,
                     LayoutAttribute secondAttribute, double multiplier, double constant);
    LayoutConstraint(const LayoutConstraint&) = delete;
    LayoutConstraint& operator=(const LayoutConstraint&) = delete;

    std::shared_ptr<View> firstItem() const { return firstItem_.lock(); }
    LayoutAttribute firstAttribute() const { return firstAttribute_; }
    LayoutRelation relation() const { return relation_; }
    // None when the constraint has no second item, or when that view is gone.
    std::shared_ptr<View> secondItem() const { return secondItem_.lock(); }
    bool hasSecondItem() const { return hasSecondItem_; }
    LayoutAttribute secondAttribute() const { return secondAttribute_; }
    double multiplier() const { return multiplier_; }

    // A new constant moves an active constraint in place, without rebuilding
    // the layout.
    double constant() const { return constant_; }
    void setConstant(double constant);
    // Clamped into 1..1000.
    double priority() const { return priority_; }
    void setPriority(double priority);
    // A name for log lines.
    const std::string& identifier() const { return identifier_; }
    void setIdentifier(std::string identifier) { identifier_ = std::move(identifier); }

    bool isActive() const { return active_; }
    void setActive(bool active);
    static void activate(const std::vector<std::shared_ptr<LayoutConstraint>>& constraints);
    static void deactivate(const std::vector<std::shared_ptr<LayoutConstraint>>& constraints);

    // "Label 0x… .top == View 0x… .bottom + 8 @750 (name)", for log lines.
    std::string description() const;
    // A view as log lines name it: its class, address and tag.
    static std::string itemName(const View* view);

private:
    friend class LayoutEngine;

    std::weak_ptr<View> firstItem_;
    LayoutAttribute firstAttribute_;
    LayoutRelation relation_;
    std::weak_ptr<View> secondItem_;
    bool hasSecondItem_;
    LayoutAttribute secondAttribute_;
    double multiplier_;
    double constant_;
    double priority_;
    std::string identifier_;
    bool active_ = false;
    // The engine that holds the constraint while it is active and its views
    // are laid out; set and cleared by the engine.
    LayoutEngine* engine_ = nullptr;
    // A constraint the layout could not keep is reported once, not on every pass.
    bool problemReported_ = false;
};

}  // namespace ui
