#include "host/GtkHost.h"

#include "host/DesktopApplication.h"
#include "host/DesktopURLOpener.h"
#include "host/FrameStatistics.h"
#include "host/GioNotificationDisplay.h"
#include "host/GtkPhotoChooser.h"
#include "host/IdleInhibitor.h"
#include "host/SessionLockWatcher.h"
#include "host/HostSurface.h"
#include "host/GtkVideoBackend.h"
#include "host/NativeViewPlacer.h"
#include "host/RetainedFrame.h"
#include "host/ScreenWidget.h"
#include "host/StartupSettler.h"
#include "host/SurfaceRenderer.h"
#include "host/TiledPicture.h"
#include "host/WebKitModule.h"
#include "host/WebView.h"
#include "core/Log.h"
#include "core/StartupTrace.h"
#include "core/UserNotificationCenter.h"
#include "ui/controls/Keyboard.h"
#include "ui/animation/AnimationDriver.h"
#include "ui/kit/PhotoPicker.h"
#include "ui/view/FrameRequest.h"
#include "ui/window/Application.h"
#include "ui/window/Screen.h"

#include <glib-unix.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <csignal>

namespace host {

namespace {

GtkHost* hostOf(gpointer self) { return static_cast<GtkHost*>(self); }

}  // namespace

bool GtkHost::canOpenDisplay() {
    static const bool available = [] {
        g_set_prgname("vexlin");
        return gtk_init_check() != FALSE;
    }();
    return available;
}

GtkHost::GtkHost(HostSurface& surface)
    : surface_(surface), touch_(surface, viewport_), text_(surface), wheel_(surface) {}

GtkHost::~GtkHost() { close(); }

bool GtkHost::open() {
    if (isOpen()) return true;
    if (!canOpenDisplay()) return false;
    WebView::setEngineFactory(&WebKitModule::makeEngine);
    ui::VideoPlayerView::setBackendFactory([] { return std::make_unique<GtkVideoBackend>(); });
    // Links for other programs leave through the desktop from now on.
    ui::Application::shared().setURLOpener(&DesktopURLOpener::open);
    // Typed on a keyboard of the seat, nothing draws keys over the screen:
    // no toolbar, nothing moves out of the way.
    keysBeforeOpen_ = ui::Keyboard::hasOnScreenKeys();
    GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
    const bool typesOnKeyboard = seat && (gdk_seat_get_capabilities(seat) & GDK_SEAT_CAPABILITY_KEYBOARD) != 0;
    ui::Keyboard::setHasOnScreenKeys(!typesOnKeyboard);
    desktop_ = std::make_unique<DesktopApplication>();
    buildWindow();
    addInputControllers();
    joinDesktop();
    if (FrameStatistics::isAsked()) statistics_ = std::make_unique<FrameStatistics>();
    // Only a screenshot waited for start-up to settle; a trace of start-up does too.
    if (core::StartupTrace::isEnabled()) {
        settler_ = std::make_unique<StartupSettler>(surface_, kSettleTraceTimeoutMs, [](bool) {});
    }
    closeOnStopSignals();
    gtk_window_present(GTK_WINDOW(window_));
    return true;
}

void GtkHost::buildWindow() {
    const ui::Size size = surface_.size();
    viewport_.setContentSize(size);
    viewport_.setWidgetSize(size);

    window_ = gtk_window_new();
    gtk_window_set_title(GTK_WINDOW(window_), "vexlin");
    gtk_window_set_default_size(GTK_WINDOW(window_), static_cast<int>(std::lround(size.width)),
                                static_cast<int>(std::lround(size.height)));
    g_signal_connect(window_, "close-request", G_CALLBACK(+[](GtkWindow*, gpointer self) -> gboolean {
                         hostOf(self)->forgetWindow();
                         return FALSE;
                     }),
                     this);

    GtkWidget* overlay = gtk_overlay_new();
    area_ = ScreenWidget::create(static_cast<int>(std::lround(size.width)), static_cast<int>(std::lround(size.height)),
                                 this);
    gtk_widget_set_focusable(area_, TRUE);
    gtk_overlay_set_child(GTK_OVERLAY(overlay), area_);
    gtk_window_set_child(GTK_WINDOW(window_), overlay);
    placer_ = std::make_unique<NativeViewPlacer>(GTK_OVERLAY(overlay), viewport_);

    // A change made while the clock rests starts it again.
    ui::FrameRequest::setListener([this] { startFrames(); });
    startFrames();
}

void GtkHost::startFrames() {
    if (tickId_ != 0 || !area_) return;
    tickId_ = gtk_widget_add_tick_callback(
        area_,
        [](GtkWidget*, GdkFrameClock* clock, gpointer self) -> gboolean {
            return hostOf(self)->frameTick(gdk_frame_clock_get_frame_time(clock)) ? G_SOURCE_CONTINUE
                                                                                   : G_SOURCE_REMOVE;
        },
        this, nullptr);
}

void GtkHost::joinDesktop() {
    desktop_->addWindow(GTK_WINDOW(window_));
    notifications_ = std::make_shared<GioNotificationDisplay>(G_APPLICATION(desktop_->gtkApplication()));
    core::UserNotificationCenter::current().setDisplay(notifications_);
    inhibitor_ = std::make_unique<IdleInhibitor>(desktop_->gtkApplication(), GTK_WINDOW(window_));
    lockWatcher_ = std::make_unique<SessionLockWatcher>(desktop_->gtkApplication());
    photoChooser_ = std::make_shared<GtkPhotoChooser>(GTK_WINDOW(window_));
    kit::PhotoPicker::shared().setChooser(photoChooser_);
}

void GtkHost::addInputControllers() {
    // One controller sees the mouse and every touch sequence, so that each
    // finger of a touch screen becomes a touch of its own.
    GtkEventController* pointer = gtk_event_controller_legacy_new();
    g_signal_connect(pointer, "event", G_CALLBACK(+[](GtkEventControllerLegacy*, GdkEvent* event, gpointer self) {
                         return gboolean(hostOf(self)->handlePointerEvent(event));
                     }),
                     this);
    gtk_widget_add_controller(area_, pointer);
    controllers_.push_back(pointer);

    GtkEventController* scroll = gtk_event_controller_scroll_new(GTK_EVENT_CONTROLLER_SCROLL_BOTH_AXES);
    g_signal_connect(scroll, "scroll",
                     G_CALLBACK(+[](GtkEventControllerScroll* controller, double dx, double dy, gpointer self) {
                         return gboolean(hostOf(self)->handleScroll(GTK_EVENT_CONTROLLER(controller), dx, dy));
                     }),
                     this);
    gtk_widget_add_controller(area_, scroll);
    controllers_.push_back(scroll);

    im_ = gtk_im_multicontext_new();
    gtk_im_context_set_client_widget(im_, area_);
    g_signal_connect(im_, "commit", G_CALLBACK(+[](GtkIMContext*, const char* text, gpointer self) {
                         hostOf(self)->text_.commit(text);
                     }),
                     this);
    g_signal_connect(im_, "preedit-changed",
                     G_CALLBACK(+[](GtkIMContext*, gpointer self) { hostOf(self)->handlePreedit(); }), this);
    g_signal_connect(im_, "preedit-end",
                     G_CALLBACK(+[](GtkIMContext*, gpointer self) { hostOf(self)->text_.preeditChanged("", 0); }),
                     this);

    GtkEventController* keys = gtk_event_controller_key_new();
    gtk_event_controller_key_set_im_context(GTK_EVENT_CONTROLLER_KEY(keys), im_);
    g_signal_connect(keys, "key-pressed",
                     G_CALLBACK(+[](GtkEventControllerKey*, guint keyval, guint, GdkModifierType, gpointer self) {
                         return gboolean(hostOf(self)->text_.keyPressed(keyval));
                     }),
                     this);
    gtk_widget_add_controller(area_, keys);
    controllers_.push_back(keys);

    GtkEventController* focus = gtk_event_controller_focus_new();
    g_signal_connect(
        focus, "enter",
        G_CALLBACK(+[](GtkEventControllerFocus*, gpointer self) { gtk_im_context_focus_in(hostOf(self)->im_); }), this);
    g_signal_connect(focus, "leave", G_CALLBACK(+[](GtkEventControllerFocus*, gpointer self) {
                         gtk_im_context_focus_out(hostOf(self)->im_);
                     }),
                     this);
    gtk_widget_add_controller(area_, focus);
    controllers_.push_back(focus);
}

int GtkHost::run() {
    while (isOpen()) g_main_context_iteration(nullptr, TRUE);
    return screenshotFailed_ ? 1 : 0;
}

// Ctrl-C in the terminal or a stop from the session closes the window, as
// the person closing it does, from the moment it opens (start-up turns the
// loop before run() does): the run then ends as a normal exit, and what the
// application still writes at its end (a sign-out just made) arrives.
void GtkHost::closeOnStopSignals() {
    const auto closeOnSignal = +[](gpointer self) {
        hostOf(self)->close();
        return gboolean(G_SOURCE_REMOVE);
    };
    stopSignalSources_ = {g_unix_signal_add(SIGINT, closeOnSignal, this),
                          g_unix_signal_add(SIGTERM, closeOnSignal, this)};
}

void GtkHost::forgetStopSignals() {
    // The one that fired is on its way out already.
    for (const guint source : stopSignalSources_) {
        if (GSource* pending = g_main_context_find_source_by_id(nullptr, source)) g_source_destroy(pending);
    }
    stopSignalSources_ = {};
}

void GtkHost::close() {
    if (!isOpen()) return;
    GtkWidget* window = window_;
    forgetWindow();
    gtk_window_destroy(GTK_WINDOW(window));
}

void GtkHost::forgetWindow() {
    forgetStopSignals();
    ui::Application::shared().setURLOpener(nullptr);
    ui::Keyboard::setHasOnScreenKeys(keysBeforeOpen_);
    kit::PhotoPicker::shared().setChooser(nullptr);
    photoChooser_.reset();
    inhibitor_.reset();
    core::UserNotificationCenter::current().setDisplay(nullptr);
    notifications_.reset();
    settler_.reset();
    placer_.reset();
    frame_.reset();
    statistics_.reset();
    tiles_.reset();
    ui::FrameRequest::setListener(nullptr);
    // The widgets may outlive this host for a moment (GTK destroys a closed
    // window after its close request); nothing of theirs calls back here.
    if (tickId_ != 0) gtk_widget_remove_tick_callback(area_, tickId_);
    tickId_ = 0;
    ScreenWidget::forgetDelegate(area_);
    for (GtkEventController* controller : controllers_) g_signal_handlers_disconnect_by_data(controller, this);
    controllers_.clear();
    g_signal_handlers_disconnect_by_data(area_, this);
    g_signal_handlers_disconnect_by_data(window_, this);
    gtk_im_context_set_client_widget(im_, nullptr);
    g_signal_handlers_disconnect_by_data(im_, this);
    g_object_unref(im_);
    im_ = nullptr;
    touch_.cancelAll();
    // Web views made from now on have nowhere to show.
    WebView::setEngineFactory({});
    ui::VideoPlayerView::setBackendFactory({});
    window_ = nullptr;
    area_ = nullptr;
    desktop_.reset();
}

void GtkHost::writeScreenshotWhenSettled(const std::filesystem::path& file, int64_t timeoutMs) {
    settler_ = std::make_unique<StartupSettler>(surface_, timeoutMs, [this, file](bool) {
        if (SurfaceRenderer::writePng(surface_, file, ui::Screen::main().scale())) {
            core::Log::info("host", "screenshot written");
        } else {
            g_printerr("vexlin: cannot write the screenshot %s\n", file.c_str());
            screenshotFailed_ = true;
        }
    });
}

// Frames

bool GtkHost::frameTick(std::int64_t frameTimeUs) {
    const ui::AnimationDriver& animations = ui::AnimationDriver::shared();
    // What changes from here on is seen by this frame's look at the tree.
    const bool posted = ui::FrameRequest::take();
    // Nothing is lost by a tick left out: it is left out only when nothing
    // was posted, and the clock goes on to the next.
    if (!pacer_.shouldDraw(frameTimeUs, posted, animations.isAnimatingContent(surface_.rootLayers()))) return true;
    pacer_.drew(frameTimeUs);
    surface_.layoutIfNeeded();
    placer_->update(surface_);
    // The kept picture is brought up to date on the tick, where it is found
    // out what changed: GTK then shows it on its next frame.
    if (statistics_) statistics_->frameStarted();
    const bool changed = !updatePicture().isEmpty();
    if (changed) gtk_widget_queue_draw(area_);
    if (statistics_) statistics_->frameEnded(frame_->lastRepaintedShare());
    ui::FrameRequest::take();
    if (changed || animations.isRunning()) return true;
    // At rest: the clock stops until the next change.
    tickId_ = 0;
    return false;
}

RetainedFrame& GtkHost::keptFrame() {
    // The picture has a pixel for each pixel of the window's screen.
    const double scale = viewport_.scale() * gtk_widget_get_scale_factor(area_);
    if (!frame_ || frame_->scale() != scale || frame_->size() != surface_.size()) {
        frame_ = std::make_unique<RetainedFrame>(surface_.size(), scale);
        cairo_surface_t* picture = frame_->surface();
        const int width = cairo_image_surface_get_width(picture);
        const int height = cairo_image_surface_get_height(picture);
        tiles_ = std::make_unique<TiledPicture>(width, height, tileSide(width, height));
    }
    return *frame_;
}

int GtkHost::tileSide(int width, int height) const {
    // GTK's cairo renderer paints only what changed between two frames'
    // nodes, so it gets tiles. Its GL renderer took half as much processor
    // time again with tiles as with one picture of the window (software GL
    // on a virtual display, soak runs of Home and Markets): it gets the
    // picture as one tile, and the resting clock still spares it frames.
    GskRenderer* renderer = gtk_native_get_renderer(gtk_widget_get_native(area_));
    if (!renderer || GSK_IS_CAIRO_RENDERER(renderer)) return TiledPicture::kTileSide;
    return std::max(width, height);
}

const DamageTracker::Damage& GtkHost::updatePicture() {
    RetainedFrame& frame = keptFrame();
    const DamageTracker::Damage& damage = frame.update(surface_);
    tiles_->invalidate(damage);
    return damage;
}

void GtkHost::resized(int width, int height) { viewport_.setWidgetSize({double(width), double(height)}); }

void GtkHost::snapshot(GtkSnapshot* snapshot, int width, int height) {
    viewport_.setWidgetSize({double(width), double(height)});
    surface_.layoutIfNeeded();
    updatePicture();
    tiles_->refresh(frame_->surface());

    // Letterbox around the screen when the window is not the phone's shape;
    // none under a screen that fills it, which would be painted twice.
    const ui::Point origin = viewport_.origin();
    const ui::Size shown = viewport_.contentSize();
    if (origin.x > 0 || origin.y > 0 || shown.width * viewport_.scale() < width ||
        shown.height * viewport_.scale() < height) {
        graphene_rect_t area;
        graphene_rect_init(&area, 0, 0, float(width), float(height));
        const GdkRGBA black{0, 0, 0, 1};
        gtk_snapshot_append_color(snapshot, &black, &area);
    }
    gtk_snapshot_save(snapshot);
    graphene_point_t offset;
    graphene_point_init(&offset, float(origin.x), float(origin.y));
    gtk_snapshot_translate(snapshot, &offset);
    // The picture has a pixel for each of the window's device pixels.
    tiles_->append(snapshot, 1.0 / gtk_widget_get_scale_factor(area_));
    gtk_snapshot_restore(snapshot);
    ++framesDrawn_;
    if (!surface_.trees().empty()) core::StartupTrace::reached(core::StartupTrace::Step::firstFrameDrawn);
}

// Input

bool GtkHost::handlePointerEvent(GdkEvent* event) {
    if (gdk_event_get_event_type(event) == GDK_GRAB_BROKEN) {
        touch_.cancelAll();
        return false;
    }
    double x = 0;
    double y = 0;
    if (!gdk_event_get_position(event, &x, &y)) return false;
    // Events come in the coordinates of the window's surface.
    GtkNative* native = gtk_widget_get_native(area_);
    double surfaceX = 0;
    double surfaceY = 0;
    gtk_native_get_surface_transform(native, &surfaceX, &surfaceY);
    double widgetX = 0;
    double widgetY = 0;
    if (!gtk_widget_translate_coordinates(GTK_WIDGET(native), area_, x - surfaceX, y - surfaceY, &widgetX,
                                          &widgetY)) {
        return false;
    }
    const ui::Point point{widgetX, widgetY};
    const auto sequence = reinterpret_cast<std::uintptr_t>(gdk_event_get_event_sequence(event));

    switch (gdk_event_get_event_type(event)) {
    case GDK_BUTTON_PRESS:
        if (gdk_button_event_get_button(event) != GDK_BUTTON_PRIMARY) return false;
        gtk_widget_grab_focus(area_);
        touch_.pointerPressed(point);
        return true;
    case GDK_BUTTON_RELEASE:
        if (gdk_button_event_get_button(event) != GDK_BUTTON_PRIMARY) return false;
        touch_.pointerReleased(point);
        return true;
    case GDK_MOTION_NOTIFY:
        touch_.pointerMoved(point);
        return touch_.isPointerDown();
    case GDK_TOUCH_BEGIN:
        gtk_widget_grab_focus(area_);
        touch_.touchBegan(sequence, point);
        return true;
    case GDK_TOUCH_UPDATE:
        touch_.touchMoved(sequence, point);
        return true;
    case GDK_TOUCH_END:
        touch_.touchEnded(sequence, point);
        return true;
    case GDK_TOUCH_CANCEL:
        touch_.touchCancelled(sequence);
        return true;
    default:
        return false;
    }
}

bool GtkHost::handleScroll(GtkEventController* controller, double dx, double dy) {
    // A wheel counts clicks; a touchpad moves by pixels of the window.
    const bool clicks = gtk_event_controller_scroll_get_unit(GTK_EVENT_CONTROLLER_SCROLL(controller)) ==
                        GDK_SCROLL_UNIT_WHEEL;
    const double factor = clicks ? WheelScroller::kPointsPerWheelStep : 1 / viewport_.scale();
    return wheel_.scroll(touch_.pointerLocation(), {dx * factor, dy * factor});
}

void GtkHost::handlePreedit() {
    char* text = nullptr;
    int cursor = 0;
    gtk_im_context_get_preedit_string(im_, &text, nullptr, &cursor);
    const std::string preedit = text ? text : "";
    const std::size_t cursorByte = text ? static_cast<std::size_t>(g_utf8_offset_to_pointer(text, cursor) - text) : 0;
    g_free(text);
    text_.preeditChanged(preedit, cursorByte);
}

}  // namespace host
