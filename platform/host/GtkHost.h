#pragma once

#include "host/DamageTracker.h"
#include "host/FramePacer.h"
#include "host/ScreenWidget.h"
#include "host/TextInputRouter.h"
#include "host/TouchInputMapper.h"
#include "host/Viewport.h"
#include "host/WheelScroller.h"
#include "host/WindowHost.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

typedef struct _GdkEvent GdkEvent;
typedef struct _GdkFrameClock GdkFrameClock;
typedef struct _GtkEventController GtkEventController;
typedef struct _GtkIMContext GtkIMContext;
typedef struct _GdkSnapshot GdkSnapshot;
typedef GdkSnapshot GtkSnapshot;
typedef struct _GtkWidget GtkWidget;

namespace host {

class DesktopApplication;
class GioNotificationDisplay;
class GtkPhotoChooser;
class HostSurface;
class FrameStatistics;
class IdleInhibitor;
class SessionLockWatcher;
class NativeViewPlacer;
class RetainedFrame;
class StartupSettler;
class TiledPicture;

// The application on a desktop or a Linux phone: a GTK window of the
// phone's size in points that shows the surface's tree and feeds it input.
//
// - Drawing: the host keeps a picture of the screen at the window's pixel
//   density (RetainedFrame), scaled evenly to fit if the window is resized.
//   On each frame of the window's frame clock the tree is laid out, only
//   the part of the picture that changed is repainted, and the window is
//   asked to show it again when anything did. The window gets the picture
//   as tiles (TiledPicture), of which only those the change reached are
//   new, so that GTK uploads and redraws only those.
// - The frame clock runs only while something may have changed: a change
//   to the tree (ui::FrameRequest) starts it, and it stops after a frame
//   that found nothing to repaint while no animation runs. While only
//   ornaments animate, frames are drawn at half the display's rate
//   (FramePacer).
// - The mouse's primary button and every finger of a touch screen become
//   touches; the wheel scrolls the scroll view under the pointer; keys and
//   the input method type into the first responder; with a keyboard on the
//   seat no keys are drawn over the screen (ui::Keyboard).
// - Web views get WebKit browser widgets placed over their frames; video
//   players made while the window is open play through GTK's media stream
//   (GtkVideoBackend) and draw their pictures in the tree.
// - The window belongs to the desktop's application (DesktopApplication):
//   notifications show on the desktop (GioNotificationDisplay), the
//   keep-screen-on setting holds an idle inhibit (IdleInhibitor) and photo
//   pickers open the desktop's file chooser (GtkPhotoChooser) while the
//   window is open.
//
// GTK runs on GLib's default main context, the one core::RunLoop's work and
// timers run on, so both keep going while the window is open.
class GtkHost : public WindowHost, private ScreenWidget::Delegate {
public:
    // Whether a display can be opened; initialises GTK on the first call.
    static bool canOpenDisplay();
    // How long a traced start-up is watched for settling.
    static constexpr int64_t kSettleTraceTimeoutMs = 10000;

    explicit GtkHost(HostSurface& surface);
    ~GtkHost() override;
    GtkHost(const GtkHost&) = delete;
    GtkHost& operator=(const GtkHost&) = delete;

    // Web views made once the window is open are backed by WebKit.
    bool open() override;
    bool isOpen() const { return window_ != nullptr; }
    int run() override;
    void close() override;
    void writeScreenshotWhenSettled(const std::filesystem::path& file, int64_t timeoutMs) override;

    // How fingers reach the surface, for synthesized input, and where the
    // screen sits in the window.
    TouchInputMapper& touchInput() { return touch_; }
    const Viewport& viewport() const { return viewport_; }
    // Frames drawn since the window opened.
    int framesDrawn() const { return framesDrawn_; }
    // Whether the window's frame clock is asked for frames.
    bool isTicking() const { return tickId_ != 0; }
    // The widget the screen shows in (viewport coordinates are its own);
    // none while closed.
    GtkWidget* screenWidget() const { return area_; }

private:
    friend class GtkHostTestAccess;

    void buildWindow();
    void joinDesktop();
    void addInputControllers();
    void startFrames();
    // The tick of the frame clock at frameTimeUs; answers whether frames go on.
    bool frameTick(std::int64_t frameTimeUs);
    // The kept picture, made anew when the window's pixel density changed.
    RetainedFrame& keptFrame();
    // The side of the tiles a picture of width × height is shown in.
    int tileSide(int width, int height) const;
    // Brings the kept picture up to date and marks the tiles it changed.
    const DamageTracker::Damage& updatePicture();
    void snapshot(GtkSnapshot* snapshot, int width, int height) override;
    void resized(int width, int height) override;
    bool handlePointerEvent(GdkEvent* event);
    bool handleScroll(GtkEventController* controller, double dx, double dy);
    void handlePreedit();
    void forgetWindow();
    void closeOnStopSignals();
    void forgetStopSignals();

    HostSurface& surface_;
    Viewport viewport_;
    TouchInputMapper touch_;
    TextInputRouter text_;
    WheelScroller wheel_;

    GtkWidget* window_ = nullptr;
    GtkWidget* area_ = nullptr;
    GtkIMContext* im_ = nullptr;
    // The input controllers on the drawing area (the area owns them).
    std::vector<GtkEventController*> controllers_;
    std::unique_ptr<NativeViewPlacer> placer_;
    std::unique_ptr<DesktopApplication> desktop_;
    std::shared_ptr<GioNotificationDisplay> notifications_;
    std::unique_ptr<IdleInhibitor> inhibitor_;
    std::unique_ptr<SessionLockWatcher> lockWatcher_;
    std::shared_ptr<GtkPhotoChooser> photoChooser_;
    std::unique_ptr<StartupSettler> settler_;
    unsigned tickId_ = 0;
    // SIGINT's and SIGTERM's sources while the window is open.
    std::array<unsigned, 2> stopSignalSources_{};
    FramePacer pacer_;
    std::unique_ptr<RetainedFrame> frame_;
    std::unique_ptr<TiledPicture> tiles_;
    // What drawing costs, when the environment asks (FrameStatistics).
    std::unique_ptr<FrameStatistics> statistics_;
    int framesDrawn_ = 0;
    bool screenshotFailed_ = false;
    // Whether keys were drawn on the screen before the window took the seat's word.
    bool keysBeforeOpen_ = true;
};

}  // namespace host
