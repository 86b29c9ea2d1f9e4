#pragma once

#include "host/HostSurface.h"

namespace host {

// The host surface of the running application: the screen with the shown
// windows of ui::Application, bottom to top by level. Fingers go through the
// application (which routes each to the window under it) and typed text to
// the key window's first responder.
class ApplicationSurface final : public HostSurface {
public:
    ui::Size size() const override;
    std::vector<Tree> trees() const override;
    void layoutIfNeeded() override;
    void dispatchTouches(const std::vector<ui::TouchDispatcher::Input>& inputs) override;
    std::shared_ptr<ui::Responder> firstResponder() const override;
    bool isGestureDeciding() const override;
};

}  // namespace host
