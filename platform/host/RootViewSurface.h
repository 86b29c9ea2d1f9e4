#pragma once

#include "host/HostSurface.h"
#include "ui/event/TouchDispatcher.h"

#include <memory>

namespace host {

// A host surface of one bare root view with a touch dispatcher of its own,
// filling the screen: a tree shown without windows, such as a test's.
class RootViewSurface final : public HostSurface {
public:
    explicit RootViewSurface(std::shared_ptr<ui::View> root);

    ui::Size size() const override;
    std::vector<Tree> trees() const override;
    void layoutIfNeeded() override;
    void dispatchTouches(const std::vector<ui::TouchDispatcher::Input>& inputs) override;
    std::shared_ptr<ui::Responder> firstResponder() const override;
    bool isGestureDeciding() const override;

private:
    ui::TouchDispatcher dispatcher_;
};

}  // namespace host
