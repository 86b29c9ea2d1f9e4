#pragma once

#include <string>

namespace ui {

class Application;

// What the application tells the program about its life and about links
// opened from outside. Every answer has a default; the application holds
// its delegate weakly.
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;

    // A link to this application from outside (a deep link, a tapped
    // notification); answers whether it was handled.
    virtual bool openURL(Application& application, const std::string& url) {
        (void)application;
        (void)url;
        return false;
    }

    virtual void applicationDidBecomeActive(Application& application) { (void)application; }
    virtual void applicationWillResignActive(Application& application) { (void)application; }
    virtual void applicationDidEnterBackground(Application& application) { (void)application; }
    virtual void applicationWillEnterForeground(Application& application) { (void)application; }
};

}  // namespace ui
