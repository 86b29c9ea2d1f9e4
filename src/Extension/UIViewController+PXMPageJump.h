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
// Whether the app has the customer-service channel list: while it has none,
// every control that leads there is hidden rather than left doing nothing.
bool canOpenCustomService();
// Customer service for a user who asks for help: the channel list once the
// app has it, until then customer service's web page of the settings
// ("customerServiceWebPage"), from the screen on top.
void gotoCustomServiceOrItsWebPage();
// Whether either of the two is there to open.
bool canOpenCustomServiceOrItsWebPage();
// The live chat with the group of the settings' live-chat channel; while
// the channel list has none, asks for the list again and shows nothing.
void gotoLiveChat();
