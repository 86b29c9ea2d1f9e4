/*
 * Checks a link's scheme against a short fixed list and passes a link to GIO's default-program
 * launch only on a match. A link that does not parse, or that has no scheme, is refused before GIO
 * is called.
 */
#include "host/DesktopURLOpener.h"

#include "core/AsciiText.h"
#include "core/Log.h"
#include "core/Url.h"

#include <gio/gio.h>

#include <array>
#include <string_view>

namespace host {

namespace {

constexpr const char* kDesktopOpenerLogTag = "host";
constexpr std::array<std::string_view, 4> kDesktopSchemes = {"http", "https", "mailto", "tel"};

}  // namespace

bool DesktopURLOpener::isHandedToDesktop(const std::string& url) {
    const auto parsed = core::Url::parse(url);
    if (!parsed || !parsed->scheme()) return false;
    // Schemes ignore case, so a link starting with "MAILTO:" is compared as "mailto" and accepted.
    const std::string scheme = core::asciiLowercase(*parsed->scheme());
    for (const auto known : kDesktopSchemes) {
        if (scheme == known) return true;
    }
    return false;
}

bool DesktopURLOpener::open(const std::string& url) {
    if (!isHandedToDesktop(url)) return false;
    // GIO fills this in when a launch fails; it then belongs to this function, which has to free
    // it.
    GError* error = nullptr;
    const bool launched = g_app_info_launch_default_for_uri(url.c_str(), nullptr, &error) != FALSE;
    if (error) {
        // Not the error's text: it may quote the link, and links carry
        // order numbers and payment addresses.
        core::Log::warning(kDesktopOpenerLogTag, "no program of the desktop took a link");
        g_error_free(error);
    }
    return launched;
}

}  // namespace host
