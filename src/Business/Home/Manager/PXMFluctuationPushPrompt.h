#pragma once

#include <memory>

namespace ui {
class ViewController;
}

// What follows a new fluctuation subscription, from a tracking row or a
// quote detail: while the user's fluctuation push switch (201) is off, an
// alert over host offers to turn it on. Turning it on shows a spinner on
// host and, once the switch is on, "Record_Status_SUCCESS"; a refused
// update leaves only the server's message. Unloaded switches send nothing.
class PXMFluctuationPushPrompt {
public:
    PXMFluctuationPushPrompt() = delete;

    // Shows the alert over host when switch 201 is off; nothing otherwise.
    static void showIfPushOff(const std::shared_ptr<ui::ViewController>& host);
    // Turns switch 201 on, with the spinner and the message on host.
    static void p_openSystemFulctuation(const std::shared_ptr<ui::ViewController>& host);
};
