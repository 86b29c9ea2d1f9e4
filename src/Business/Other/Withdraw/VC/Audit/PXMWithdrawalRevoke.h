#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {
class ViewController;
}

// Revoking a withdrawal, as the history list and the progress screen both
// offer it: the confirmation alert, then the request under the screen's
// loading HUD. A refusal shows the server's message and changes nothing;
// the screen is held weakly and nothing runs once it is gone. Main thread.
class PXMWithdrawalRevoke {
public:
    PXMWithdrawalRevoke() = delete;

    // The alert asking whether to revoke; Confirm runs confirmed.
    static void showConfirm(const std::shared_ptr<ui::ViewController>& screen, std::function<void()> confirmed);
    // Sends the revoke of withdrawNo; revoked runs once the server took it.
    // Without a number nothing is sent.
    static void send(const std::shared_ptr<ui::ViewController>& screen, const std::optional<std::string>& withdrawNo,
                     std::function<void()> revoked);
};
