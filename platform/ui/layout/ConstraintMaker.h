#pragma once

#include "ui/layout/ConstraintDescription.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui {

class LayoutConstraint;
class View;

// The constraint builder: a block describes a view's constraints on the maker
// it is handed, and one of three modes installs them.
//
//     ConstraintMaker::makeConstraints(*card, [&](ConstraintMaker& make) {
//         make.left().right().equalTo(*superview).inset(15);
//         make.top().equalTo(bottomAnchor(*header)).offset(8);
//         make.height().greaterThanOrEqualTo(45);
//     });
//
// Every mode turns the view's translatesAutoresizingMaskIntoConstraints off.
class ConstraintMaker {
public:
    using Block = std::function<void(ConstraintMaker&)>;

    // Activates the described constraints.
    static std::vector<std::shared_ptr<LayoutConstraint>> makeConstraints(View& view, const Block& block);
    // Gives an active constraint the builder installed on the view before the
    // new constant, when it has the same attribute, relation, other item and
    // attribute, multiplier and priority; activates the others.
    static std::vector<std::shared_ptr<LayoutConstraint>> updateConstraints(View& view, const Block& block);
    // Deactivates every constraint the builder installed on the view, then
    // activates the described ones.
    static std::vector<std::shared_ptr<LayoutConstraint>> remakeConstraints(View& view, const Block& block);

    explicit ConstraintMaker(View& view);

    ConstraintDescription& left() { return describe({LayoutAttribute::left}); }
    ConstraintDescription& right() { return describe({LayoutAttribute::right}); }
    ConstraintDescription& top() { return describe({LayoutAttribute::top}); }
    ConstraintDescription& bottom() { return describe({LayoutAttribute::bottom}); }
    ConstraintDescription& leading() { return describe({LayoutAttribute::leading}); }
    ConstraintDescription& trailing() { return describe({LayoutAttribute::trailing}); }
    ConstraintDescription& width() { return describe({LayoutAttribute::width}); }
    ConstraintDescription& height() { return describe({LayoutAttribute::height}); }
    ConstraintDescription& centerX() { return describe({LayoutAttribute::centerX}); }
    ConstraintDescription& centerY() { return describe({LayoutAttribute::centerY}); }
    ConstraintDescription& baseline() { return describe({LayoutAttribute::lastBaseline}); }
    ConstraintDescription& firstBaseline() { return describe({LayoutAttribute::firstBaseline}); }
    ConstraintDescription& lastBaseline() { return describe({LayoutAttribute::lastBaseline}); }
    // top, left, bottom and right
    ConstraintDescription& edges();
    // width and height
    ConstraintDescription& size();
    // centerX and centerY
    ConstraintDescription& center();

private:
    enum class Mode { make, update, remake };

    static std::vector<std::shared_ptr<LayoutConstraint>> install(View& view, const Block& block, Mode mode);
    ConstraintDescription& describe(std::vector<LayoutAttribute> attributes);

    View& view_;
    // Pointers, so that the descriptions handed out stay where they are.
    std::vector<std::unique_ptr<ConstraintDescription>> descriptions_;
};

}  // namespace ui
