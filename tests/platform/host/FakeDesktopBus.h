#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

typedef struct _GDBusConnection GDBusConnection;
typedef struct _GMainContext GMainContext;
typedef struct _GMainLoop GMainLoop;
typedef struct _GTestDBus GTestDBus;

// A session bus of the test's own with the desktop's services on it, as a
// desktop runs them: a notification service (org.freedesktop.Notifications)
// and a session manager (org.gnome.SessionManager) that records idle
// inhibits. The services answer on a thread of their own, since GTK asks
// the session manager with calls that wait. While it lives, the process's
// session bus is this one. The process's shared connection to it outlives
// it, so a process makes one such bus only (tests/CMakeLists.txt runs each
// test that makes one in a process of its own).
class FakeDesktopBus {
public:
    struct Notification {
        uint32_t id;
        std::string summary;
        std::string body;
        std::vector<std::string> actions;
    };
    struct Inhibit {
        uint32_t cookie;
        uint32_t flags;
        bool released;
    };

    // withNotifications: whether the notification service runs.
    explicit FakeDesktopBus(bool withNotifications);
    ~FakeDesktopBus();
    FakeDesktopBus(const FakeDesktopBus&) = delete;
    FakeDesktopBus& operator=(const FakeDesktopBus&) = delete;

    std::vector<Notification> notifications() const;
    std::vector<Inhibit> inhibits() const;
    // The person clicks the notification: the service says its default action was invoked.
    void clickNotification(uint32_t id);

    // Method calls, from the services' thread.
    void handle(const std::string& method, void* parameters, void* invocation);

private:
    void serve(bool withNotifications);
    void restoreDisplay();

    GTestDBus* bus_ = nullptr;
    GMainContext* context_ = nullptr;
    GMainLoop* loop_ = nullptr;
    GDBusConnection* connection_ = nullptr;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<Notification> notifications_;
    std::vector<Inhibit> inhibits_;
    bool ready_ = false;
    std::vector<std::pair<std::string, std::optional<std::string>>> keptVariables_;
};
