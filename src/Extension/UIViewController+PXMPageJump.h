#pragma once

#include <memory>
#include <optional>
#include <string>

namespace ui {
class ViewController;
}

// Shortcuts any screen takes to the in-app web page and to customer service.

// Opens the web page route from the screen with the address and title
// (each percent-encoded; empty when none).
void gotoWebViewController(const std::shared_ptr<ui::ViewController>& screen, const std::optional<std::string>& url,
                           const std::optional<std::string>& title);
// The customer-service channels.
void gotoDefaultCustomServiceController();
// The same without the official community group.
void gotoDefaultCustomServiceControllerThenHiddenGroup();
// Whether the router can open the customer-service channel list: a control
// that leads there is hidden rather than left doing nothing when it cannot.
bool canOpenCustomService();
// The live chat with the group of the settings' live-chat channel; while
// the channel list has none, asks for the list again and shows nothing.
void gotoLiveChat();
