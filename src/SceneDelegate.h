#pragma once

#include <memory>

namespace ui {
class Window;
}

// The application's one scene: when it connects, it makes the window with
// the five-tab root, shows it, and hands it to the application delegate
// (which starts the services and opens a link that waited).
class SceneDelegate {
public:
    // Connects the scene; nothing happens before the application delegate
    // was installed. Connecting again makes a new window and root.
    void sceneWillConnect();
    const std::shared_ptr<ui::Window>& window() const { return window_; }

private:
    std::shared_ptr<ui::Window> window_;
};
