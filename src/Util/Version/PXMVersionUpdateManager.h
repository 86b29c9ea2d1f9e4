#pragma once

#include "Util/Version/PXMVersionDTO.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ui {
class ViewController;
}

// Finds out whether a newer version of the application exists and, when one
// does, offers it with the version alert. Keeps no state between checks:
// every check that finds a higher version offers it again. Main thread only.
class PXMVersionUpdateManager {
public:
    using Controller = std::shared_ptr<ui::ViewController>;
    using DismissBlock = std::function<void()>;

    // How a check shows itself on a screen: the loading HUD, a text HUD and
    // the version alert (record, whether it cannot be closed, what runs once
    // it has gone). A part left empty shows nothing.
    struct Presenter {
        std::function<void(const Controller&)> showLoading;
        std::function<void(const Controller&)> hideLoading;
        std::function<void(const Controller&, const std::string& text)> showText;
        std::function<void(const Controller&, const PXMVersionDTO&, bool disableClose, DismissBlock)>
            showVersionUpdateAlert;
    };

    PXMVersionUpdateManager() = delete;

    // The HUDs of the screen's view and the version alert over the screen.
    static Presenter standardPresenter();
    static void setPresenter(Presenter presenter);

    // Asks the server for the versions after delaySeconds and offers a newer
    // one on the controller; when none is newer, shows noneUpdateToast if
    // given. A failed request shows nothing, not even that text.
    static void checkVersionUpdateOnController(const Controller& controller, int64_t delaySeconds, bool showLoading,
                                               const std::optional<std::string>& noneUpdateToast);
    // Whether newVersion is higher than oldVersion, dotted part by dotted
    // part: "1.10" is higher than "1.9", "1.0" equals "1.0.0", a part counts
    // the number it starts with ("3-beta" is 3, "2 " is 2, "beta" is 0).
    static bool compareOldVersion(std::string_view oldVersion, std::string_view newVersion);
    // The decision on the server's record: the alert when the oldest
    // supported or the latest version is higher than the installed one, else
    // the text when one is given.
    static void p_showVersionAlert(const PXMVersionDTO& versionModel, const Controller& controller,
                                   const std::optional<std::string>& noneUpdateToast);

private:
    static Presenter& presenter();
    // A version the server did not give is never higher.
    static bool isHigherThanInstalled(const std::optional<std::string>& version);
};
