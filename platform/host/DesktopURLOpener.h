#pragma once

#include <string>

namespace host {

// Hands a link to the desktop's own program for it: web addresses to the
// default browser, mail and phone links to the mail and telephony programs,
// as a phone would. Any other kind of link is refused without asking the
// desktop. Answers whether the desktop launched something for it.
class DesktopURLOpener {
public:
    static bool open(const std::string& url);
    // Whether the link is of a kind that leaves the app on a desktop.
    static bool isHandedToDesktop(const std::string& url);
};

}  // namespace host
