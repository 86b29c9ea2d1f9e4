#pragma once

#include <string>

// Developer builds only: what a journey has in place of the system browser.
// A web address handed to the browser is fetched as a browser would load it
// (redirects followed, the page itself not shown), so that a sign-in page
// that sends the browser straight back to the app, as the local test
// broker's outside providers do, completes the sign-in. Other links are
// taken and go nowhere, as in any run without a desktop.
class PXMDeveloperBrowser {
public:
    PXMDeveloperBrowser() = delete;

    static bool open(const std::string& url);
};
