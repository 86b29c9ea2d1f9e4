#pragma once

#include "ui/controller/NavigationController.h"
#include "ui/controller/ViewController.h"
#include "ui/graphics/Color.h"
#include "ui/graphics/Geometry.h"
#include "ui/graphics/Image.h"
#include "ui/text/AttributedString.h"
#include "ui/text/Font.h"
#include "ui/text/ParagraphStyle.h"
#include "ui/window/Window.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Small services every screen shares: masked names and phone numbers, the
// important-text tags of localised texts, the screen on top, number fonts,
// photo picking, short number texts, outside links and the microphone
// permission. Stateless; everything runs on the main thread.
class CommonKit {
public:
    using ImagesCompletion = std::function<void(const std::vector<ui::ImagePtr>& images)>;
    using Action = std::function<void()>;
    using PermissionCompletion = std::function<void(bool granted)>;

    // The link that opens the application's page of the system settings.
    static constexpr const char* kOpenSettingsURLString = "app-settings:";

    CommonKit() = delete;

    // "Ann  Lee" gives "A** L**": each word keeps its first character, the
    // rest become "*"; characters are what a person sees as one.
    static std::string nameMarkedFormatterWith(const std::string& text);
    // The part after the last "-" (a dialling code in front is dropped);
    // from 7 characters on, its first 3, "****" and its last 4.
    static std::string phoneMarkedFormatterWith(const std::string& text);
    // Another person's number, which is never shown whole: as above, and
    // under 7 characters every character but the last 2 becomes "*".
    static std::string otherPhoneMarkedFormatterWith(const std::string& text);

    // The parts marked important with "{{" and "}}" (at least one character,
    // no line break), in order, without their tags.
    static std::vector<std::string> findImportantTextIn(const std::string& text);
    // The text with every "{{" and every "}}" removed.
    static std::string removeImportantTagIn(const std::string& text);

    // Every frame of the image file at path (one for a still image), at the
    // screen's scale; empty when the file cannot be read or is no image.
    static std::vector<ui::ImagePtr> imagesFrom(const std::filesystem::path& path);
    // The frames of the loading spinner, decoded once for every list's
    // pull-down header and every page's loading view: a start makes several,
    // and each decoding took about 1 ms.
    static const std::vector<ui::ImagePtr>& loadingImages();

    static std::shared_ptr<ui::Window> keyWindow();
    // The screen on top: from the key window's root, through the selected
    // tab, the top of a navigation stack and presented screens.
    static std::shared_ptr<ui::ViewController> currentViewController();
    // The screen a container shows on top of itself: through the selected
    // tab and the top of a navigation stack, down to a screen that is neither;
    // any other screen is its own.
    static std::shared_ptr<ui::ViewController> shownContentOf(const std::shared_ptr<ui::ViewController>& screen);
    static std::shared_ptr<ui::NavigationController> currentNavigationViewController();
    // Goes back, animated, to the first screen of type Screen (or a subclass)
    // from the bottom of the current screen's navigation stack.
    template <typename Screen>
    static void popToType() {
        popToFirstMatching([](const ui::ViewController& screen) { return dynamic_cast<const Screen*>(&screen); });
    }

    // The bundle information's display name, else the product's built-in name.
    static std::string appName();
    // The last of the bundle information's primary icon files, loaded from
    // the bundle; nothing when any step is missing or the list is empty.
    static ui::ImagePtr appLogo();

    // The named font of the bundle, or the system font of that size.
    static ui::Font numberFontWithFontName(const std::string& fontName, double size);

    // Shows the photo picker over the screen. The avatar flag opens the
    // editor after a pick; the album flag hides the camera cell. Both stay
    // switched on for every later picker of the process.
    static void doImageSelectOn(const std::shared_ptr<ui::ViewController>& controller, int maxSelect, bool isAvatar,
                                bool directToAlbum, ImagesCompletion completion);

    // Below 1000 the plain digits, from 1000 on thousands with one decimal
    // and "k" (12345 gives "12.3k").
    static std::string number2ThousandsWithNumber(int64_t number);
    // The integer grouped as the device's locale groups digits ("1,234,567"
    // in English, "1.234.567" in German); the plain digits when the locale
    // cannot format it.
    static std::string number2SeparatorWithNumber(int64_t number);

    static ui::AttributedString imageToAttributedStringWithImage(const ui::ImagePtr& image, const ui::Rect& bounds);

    // Elapsed time between two instants in milliseconds as "hh:mm:ss";
    // hours are not capped.
    static std::string liveDurationFrom(int64_t start, int64_t end);

    // Whether the address was handed to the system and something opened it.
    static bool openUrl(const std::optional<std::string>& url);
    // The same answer; the action runs once the system reports a successful open.
    static bool openUrl(const std::optional<std::string>& url, Action completion);
    // Tries the first address, then the second; the fallback runs when
    // neither can be opened.
    static void openUrl(const std::optional<std::string>& url, const std::optional<std::string>& url2,
                        const Action& otherwise);
    // Opens the address, or runs the fallback when it cannot be opened.
    static void openUrlOtherwise(const std::optional<std::string>& url, const Action& otherwise);

    // Whether the microphone may be used; asks the person when they have not
    // decided yet. The completion always runs on the main thread.
    static void requestMicrophonePermissionWithCompletion(PermissionCompletion completion);

    // Line spacing 5, centred.
    static ui::ParagraphStyle para();
    // The colour at fraction t between two, component by component in whole
    // steps of 1/255; opaque.
    static ui::Color lerpWith(const ui::Color& color1, const ui::Color& color2, double t);

private:
    static void popToFirstMatching(const std::function<bool(const ui::ViewController&)>& matches);
    static bool canOpen(const std::optional<std::string>& url);
};
