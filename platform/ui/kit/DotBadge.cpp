#include "ui/kit/DotBadge.h"

#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace ui {

std::shared_ptr<DotBadge> DotBadge::attach(View& target, double diameter, const Color& color, Point offset) {
    auto dot = std::make_shared<DotBadge>(Key{}, diameter, color);
    target.addSubview(dot);
    ConstraintMaker::makeConstraints(*dot, [&target, diameter, offset](ConstraintMaker& make) {
        make.width().height().equalTo(diameter);
        make.centerX().equalTo(rightAnchor(target)).offset(offset.x);
        make.centerY().equalTo(topAnchor(target)).offset(offset.y);
    });
    return dot;
}

DotBadge::DotBadge(Key, double diameter, const Color& color) : View(Rect{0, 0, diameter, diameter}) {
    setBackgroundColor(color);
    layer()->setCornerRadius(diameter / 2);
    setClipsToBounds(true);
    setUserInteractionEnabled(false);
}

}  // namespace ui
