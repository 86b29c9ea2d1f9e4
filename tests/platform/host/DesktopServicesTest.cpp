#include "host/GioNotificationDisplay.h"
#include "host/GtkHost.h"
#include "host/GtkPhotoChooser.h"
#include "host/IdleInhibitor.h"
#include "host/RootViewSurface.h"
#include "platform/host/FakeDesktopBus.h"
#include "platform/host/TestDisplay.h"
#include "core/RunLoop.h"
#include "core/UserNotificationCenter.h"
#include "sdk/PushMessaging.h"
#include "support/TemporaryFolder.h"
#include "ui/controller/ViewController.h"
#include "ui/kit/PhotoPicker.h"
#include "ui/view/View.h"
#include "ui/window/Application.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {

// What the window host holds while it is open.
class GtkHostTestAccess {
public:
    static const IdleInhibitor* inhibitor(const GtkHost& host) { return host.inhibitor_.get(); }
    static const GtkPhotoChooser* photoChooser(const GtkHost& host) { return host.photoChooser_.get(); }
};

class GtkPhotoChooserTestAccess {
public:
    static GtkFileChooser* dialog(const GtkPhotoChooser& chooser) {
        return chooser.dialog_ ? GTK_FILE_CHOOSER(chooser.dialog_) : nullptr;
    }
};

}  // namespace host

namespace {

using Status = core::NotificationAuthorizationStatus;

// A window host on the test display, on a desktop bus of the test's own.
class DesktopServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!TestDisplay::open()) GTEST_SKIP() << "no display can be opened";
        center().reset();
    }
    void TearDown() override {
        center().reset();
        ui::Application::shared().setIdleTimerDisabled(false);
        ui::Application::shared().setApplicationState(ui::ApplicationState::inactive);
    }
    static core::UserNotificationCenter& center() { return core::UserNotificationCenter::current(); }
    // GTK lets go of a closed window, and the application with it, on later
    // turns of the loop; the test bus waits for every user to be gone.
    static void letTheWindowGo() {
        for (int turn = 0; turn < 100; ++turn) g_main_context_iteration(nullptr, FALSE);
    }
    // Asks for authorisation as the application does at start; the answer.
    static std::optional<bool> askForNotifications() {
        std::optional<bool> granted;
        center().requestAuthorization(core::kNotificationAlert | core::kNotificationBadge,
                                      [&granted](bool answer) { granted = answer; });
        core::runUntil([&granted] { return granted.has_value(); }, 10000);
        return granted;
    }

    std::shared_ptr<ui::View> root = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 812});
    std::unique_ptr<host::RootViewSurface> surface = std::make_unique<host::RootViewSurface>(root);
};

// Where a notification service runs, notifications are allowed, a push that
// comes in front shows on the desktop, and a click on it opens its link.
TEST_F(DesktopServicesTest, APushInFrontShowsOnTheDesktopAndAClickOpensItsLink) {
    FakeDesktopBus bus(true);
    {
        host::GtkHost gtkHost(*surface);
        ASSERT_TRUE(gtkHost.open());
        EXPECT_EQ(askForNotifications(), true);
        EXPECT_EQ(center().authorizationStatus(), Status::Authorized);

        // The application presents the push with an alert.
        struct Presenting final : sdk::PushMessagingDelegate {
            unsigned willPresentNotification(const nlohmann::ordered_json&) override { return core::kNotificationAlert; }
        };
        const auto push = sdk::PushMessagingStandIn::install();
        const auto delegate = std::make_shared<Presenting>();
        push->setDelegate(delegate);
        std::vector<nlohmann::ordered_json> opened;
        center().setActivationHandler([&opened](const nlohmann::ordered_json& userInfo) { opened.push_back(userInfo); });
        const nlohmann::ordered_json payload = {
            {"aps", {{"alert", {{"title", "Price alert"}, {"body", "EURUSD rose above 1.1"}}},
                     {"link", "vexlin://qzr/quotation/detail?symbolCode=EURUSD"}}}};
        push->deliverInForeground(payload);

        ASSERT_TRUE(core::runUntil([&bus] { return !bus.notifications().empty(); }, 10000));
        const auto shown = bus.notifications().front();
        EXPECT_EQ(shown.summary, "Price alert");
        EXPECT_EQ(shown.body, "EURUSD rose above 1.1");
        EXPECT_NE(std::find(shown.actions.begin(), shown.actions.end(), "default"), shown.actions.end());

        bus.clickNotification(shown.id);
        ASSERT_TRUE(core::runUntil([&opened] { return !opened.empty(); }, 10000));
        EXPECT_EQ(opened.front(), payload);
        sdk::PushMessaging::install(nullptr);
        gtkHost.close();
        letTheWindowGo();
    }
}

// Without a notification service the desktop answers as a phone whose user
// said no: denied, and nothing is shown.
TEST_F(DesktopServicesTest, WithoutANotificationServiceNotificationsAreDenied) {
    FakeDesktopBus bus(false);
    {
        host::GtkHost gtkHost(*surface);
        ASSERT_TRUE(gtkHost.open());
        EXPECT_EQ(askForNotifications(), false);
        EXPECT_EQ(center().authorizationStatus(), Status::Denied);
        center().show({"push-1", "Price alert", "EURUSD", nlohmann::ordered_json::object(), 0});
        EXPECT_TRUE(center().shown().empty());
        gtkHost.close();
        letTheWindowGo();
    }
}

// Keep-screen-on holds an idle inhibit while it is on and the application
// is in front, and gives it back as soon as either ends.
TEST_F(DesktopServicesTest, KeepScreenOnHoldsAnIdleInhibitWhileOnAndInFront) {
    FakeDesktopBus bus(true);
    {
        auto& application = ui::Application::shared();
        application.setApplicationState(ui::ApplicationState::active);
        host::GtkHost gtkHost(*surface);
        ASSERT_TRUE(gtkHost.open());
        const auto* inhibitor = host::GtkHostTestAccess::inhibitor(gtkHost);
        ASSERT_NE(inhibitor, nullptr);
        EXPECT_EQ(inhibitor->cookie(), 0u);

        application.setIdleTimerDisabled(true);
        ASSERT_NE(inhibitor->cookie(), 0u);
        auto inhibits = bus.inhibits();
        ASSERT_EQ(inhibits.size(), 1u);
        EXPECT_EQ(inhibits[0].cookie, inhibitor->cookie());
        EXPECT_EQ(inhibits[0].flags, static_cast<uint32_t>(GTK_APPLICATION_INHIBIT_IDLE));
        EXPECT_FALSE(inhibits[0].released);

        // Given back at once; the desktop hears of it a moment later.
        application.setApplicationState(ui::ApplicationState::background);
        EXPECT_EQ(inhibitor->cookie(), 0u);
        EXPECT_TRUE(core::runUntil([&bus] { return bus.inhibits()[0].released; }, 10000));

        application.setApplicationState(ui::ApplicationState::active);
        ASSERT_EQ(bus.inhibits().size(), 2u);
        application.setIdleTimerDisabled(false);
        EXPECT_EQ(inhibitor->cookie(), 0u);
        EXPECT_TRUE(core::runUntil([&bus] { return bus.inhibits()[1].released; }, 10000));
        gtkHost.close();
        letTheWindowGo();
    }
}

std::filesystem::path writeTestPicture(const std::filesystem::path& file, int side) {
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    cairo_surface_write_to_png(picture, file.c_str());
    cairo_surface_destroy(picture);
    return file;
}

// A photo picker opens the desktop's file chooser on picture files; the
// file the person chooses is picked, and a cancel reports nothing.
TEST_F(DesktopServicesTest, APhotoPickerOpensTheFileChooserAndTakesTheChosenPicture) {
    TemporaryFolder folder;
    const auto picture = writeTestPicture(folder.path() / "receipt.png", 24);
    auto& picker = kit::PhotoPicker::shared();
    picker.reset();
    host::GtkHost gtkHost(*surface);
    ASSERT_TRUE(gtkHost.open());
    const auto presenter = std::make_shared<ui::ViewController>();
    std::optional<std::vector<ui::ImagePtr>> picked;
    const auto show = [&](int maxCount) {
        picker.configuration().maxSelectCount = maxCount;
        picker.showPreview(presenter, true, [&picked](const std::vector<ui::ImagePtr>& images) { picked = images; });
    };

    show(1);
    ASSERT_TRUE(picker.isShowing());
    GtkFileChooser* dialog = host::GtkPhotoChooserTestAccess::dialog(*host::GtkHostTestAccess::photoChooser(gtkHost));
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(gtk_file_chooser_get_select_multiple(dialog));
    EXPECT_NE(gtk_file_chooser_get_filter(dialog), nullptr);
    // It opens on the user's pictures.
    std::filesystem::path shownFolder;
    EXPECT_TRUE(core::runUntil(
        [dialog, &shownFolder] {
            GFile* folder = gtk_file_chooser_get_current_folder(dialog);
            if (!folder) return false;
            char* path = g_file_get_path(folder);
            shownFolder = path ? path : "";
            g_free(path);
            g_object_unref(folder);
            return true;
        },
        10000));
    EXPECT_EQ(shownFolder, host::GtkPhotoChooser::startFolder());

    // The person picks the receipt and confirms.
    GFile* file = g_file_new_for_path(picture.c_str());
    gtk_file_chooser_set_file(dialog, file, nullptr);
    g_object_unref(file);
    // The dialog takes the file once it has read the file's folder.
    ASSERT_TRUE(core::runUntil(
        [dialog] {
            GListModel* chosen = gtk_file_chooser_get_files(dialog);
            const bool taken = g_list_model_get_n_items(chosen) > 0;
            g_object_unref(chosen);
            return taken;
        },
        10000));
    g_signal_emit_by_name(dialog, "response", GTK_RESPONSE_ACCEPT);
    ASSERT_TRUE(picked.has_value());
    ASSERT_EQ(picked->size(), 1u);
    EXPECT_EQ(picked->front()->pixelWidth(), 24);
    EXPECT_FALSE(picker.isShowing());

    // Several at once, then cancelled.
    picked.reset();
    show(9);
    dialog = host::GtkPhotoChooserTestAccess::dialog(*host::GtkHostTestAccess::photoChooser(gtkHost));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(gtk_file_chooser_get_select_multiple(dialog));
    g_signal_emit_by_name(dialog, "response", GTK_RESPONSE_CANCEL);
    EXPECT_FALSE(picked.has_value());
    EXPECT_FALSE(picker.isShowing());

    // Nothing of the chooser is left over the window, such as an error of
    // the toolkit's own about a folder read that was cut short.
    const auto strayWindow = [&gtkHost] {
        GListModel* windows = gtk_window_get_toplevels();
        bool stray = false;
        for (guint i = 0; i < g_list_model_get_n_items(windows); ++i) {
            auto* window = GTK_WIDGET(g_list_model_get_item(windows, i));
            stray = stray || (gtk_widget_get_mapped(window) && gtk_widget_get_native(gtkHost.screenWidget()) !=
                                                                   GTK_NATIVE(window));
            g_object_unref(window);
        }
        return stray;
    };
    EXPECT_FALSE(core::runUntil(strayWindow, 1000));
    gtkHost.close();
    picker.reset();
}

}  // namespace
