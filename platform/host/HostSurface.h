#pragma once

#include "ui/event/TouchDispatcher.h"
#include "ui/graphics/Geometry.h"
#include "ui/view/Layer.h"
#include "ui/view/View.h"

#include <memory>
#include <vector>

namespace ui {
class Responder;
}  // namespace ui

namespace host {

// What a host shows and feeds: the phone's screen with the trees of views
// on it (the application's windows). The host draws the trees bottom to
// top, hands them fingers and typed text, and lays them out before each
// frame, as the phone's run loop does.
class HostSurface {
public:
    // One tree of views and where its top left corner sits on the screen.
    struct Tree {
        std::shared_ptr<ui::View> root;
        ui::Point origin;
    };

    virtual ~HostSurface() = default;

    // The screen's size in points.
    virtual ui::Size size() const = 0;
    // The trees shown, bottom to top.
    virtual std::vector<Tree> trees() const = 0;
    // The root layers of the trees shown.
    std::vector<const ui::Layer*> rootLayers() const {
        std::vector<const ui::Layer*> roots;
        for (const Tree& tree : trees()) roots.push_back(tree.root->layer().get());
        return roots;
    }
    // Lays out whatever is marked for layout.
    virtual void layoutIfNeeded() = 0;
    // Fingers, located in screen points.
    virtual void dispatchTouches(const std::vector<ui::TouchDispatcher::Input>& inputs) = 0;
    // Where typed text goes; none while nothing is being edited.
    virtual std::shared_ptr<ui::Responder> firstResponder() const = 0;
    // Whether a gesture on the screen is still being decided (a tap waiting
    // to see whether a second tap follows): it is about to act.
    virtual bool isGestureDeciding() const = 0;
};

}  // namespace host
