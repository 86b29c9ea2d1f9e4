/*
 * Gathers stateless helpers for the app's screens: masking names and numbers, picking out marked
 * text, finding the screen on show, opening links, asking for the microphone and formatting
 * values. Apart from the cached loading frames, nothing is kept between calls in this code. The
 * screen helpers build on each other, from the key window through its containers to the screen and
 * its navigation stack. The link helpers all go through canOpen(), so an absent link counts as a
 * failure to open.
 */
#include "Util/CommonKit.h"

#include "Extension/UIColor+Kelvaro.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Util/Utf16.h"

#include "core/Device.h"
#include "core/NumberFormatter.h"
#include "core/Paths.h"
#include "core/RunLoop.h"
#include "ui/controller/TabBarController.h"
#include "ui/kit/AudioSession.h"
#include "ui/kit/PhotoPicker.h"
#include "ui/text/TextAttachment.h"
#include "ui/window/Application.h"
#include "ui/window/Screen.h"

#include <glib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>

namespace {

// The shortest non-empty run between "{{" and "}}" that crosses no line end
// of any kind (what "." matches in the platform's expressions).
constexpr const char* kImportantPattern = "\\{\\{([^\\n\\r\\x0B\\x0C\\x{85}\\x{2028}\\x{2029}]+?)\\}\\}";
// The minimum equals head plus tail, so the two kept parts never overlap.
constexpr std::size_t kPhoneMaskMinimum = 7;
constexpr std::size_t kPhoneKeptHead = 3;
constexpr std::size_t kPhoneKeptTail = 4;
constexpr std::size_t kShortPhoneKeptTail = 2;
constexpr int kPickerPreviewCount = 10;

// Joins the pieces from from up to, but not including, to.
std::string joined(const std::vector<std::string>& pieces, std::size_t from, std::size_t to) {
    std::string result;
    for (std::size_t i = from; i < to; ++i) result += pieces[i];
    return result;
}

// Counts composed characters, not bytes, so an accented letter stays whole and gets one asterisk.
// "Anna" becomes "A***"; a single letter is left as it is.
std::string maskedWord(const std::string& word) {
    const auto letters = utf16::composedCharacters(word);
    if (letters.empty()) return {};
    return letters.front() + std::string(letters.size() - 1, '*');
}

// The search resumes where the tag was cut out, so "{{{" loses two braces and keeps one. The tag
// must not be empty: it would be found forever.
std::string removingAll(std::string text, const std::string& tag) {
    for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at)) text.erase(at, tag.size());
    return text;
}

}  // namespace

std::string CommonKit::nameMarkedFormatterWith(const std::string& text) {
    std::string result;
    std::size_t start = 0;
    // With no space left, find gives npos, min turns that into the text's size, and start moves
    // one past it, which ends the loop. Empty words are skipped, so "John  Smith" with two spaces
    // becomes "J*** S****".
    while (start <= text.size()) {
        const std::size_t space = std::min(text.find(' ', start), text.size());
        const std::string word = text.substr(start, space - start);
        if (!word.empty()) {
            if (!result.empty()) result += ' ';
            result += maskedWord(word);
        }
        start = space + 1;
    }
    return result;
}

std::string CommonKit::phoneMarkedFormatterWith(const std::string& text) {
    // Everything up to the last dash is dropped as a prefix: "44-1234567890" gives "123****7890".
    // A number under seven characters comes back without its prefix but unmasked.
    const std::size_t dash = text.rfind('-');
    const std::string number = dash == std::string::npos ? text : text.substr(dash + 1);
    const auto letters = utf16::composedCharacters(number);
    if (letters.size() < kPhoneMaskMinimum) return number;
    return joined(letters, 0, kPhoneKeptHead) + "****" + joined(letters, letters.size() - kPhoneKeptTail, letters.size());
}

std::string CommonKit::otherPhoneMarkedFormatterWith(const std::string& text) {
    const std::string masked = phoneMarkedFormatterWith(text);
    const auto letters = utf16::composedCharacters(masked);
    // A masked number has at least eleven characters and a short one fewer than seven, so the
    // length tells which way the first call went. "12345" becomes "***45", and one or two
    // characters stay as they are.
    if (letters.size() >= kPhoneMaskMinimum) return masked;
    const std::size_t shown = std::min(letters.size(), kShortPhoneKeptTail);
    return std::string(letters.size() - shown, '*') + joined(letters, letters.size() - shown, letters.size());
}

std::vector<std::string> CommonKit::findImportantTextIn(const std::string& text) {
    std::vector<std::string> parts;
    // GRegex expects valid UTF-8 by default, so other input yields no parts.
    if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return parts;
    GRegex* regex = g_regex_new(kImportantPattern, GRegexCompileFlags(0), GRegexMatchFlags(0), nullptr);
    GMatchInfo* match = nullptr;
    g_regex_match_full(regex, text.data(), static_cast<gssize>(text.size()), 0, GRegexMatchFlags(0), &match, nullptr);
    while (g_match_info_matches(match)) {
        // Group 1 is the text without its braces: "pay {{now}} or {{later}}" gives "now" and
        // "later". The fetched string is a copy that has to be freed.
        gchar* part = g_match_info_fetch(match, 1);
        parts.emplace_back(part);
        g_free(part);
        g_match_info_next(match, nullptr);
    }
    g_match_info_free(match);
    g_regex_unref(regex);
    return parts;
}

// Removes the marks wherever they stand, including one without a partner.
std::string CommonKit::removeImportantTagIn(const std::string& text) { return removingAll(removingAll(text, "{{"), "}}"); }

std::vector<ui::ImagePtr> CommonKit::imagesFrom(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {};
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const ui::ImagePtr image = ui::Image::fromData(bytes, ui::Screen::main().scale());
    if (!image) return {};
    // A still picture has no frames of its own and is returned as the only one. A file that is
    // missing or cannot be decoded gives an empty list.
    if (image->images().empty()) return {image};
    return image->images();
}

const std::vector<ui::ImagePtr>& CommonKit::loadingImages() {
    // One decoded set per screen scale. std::map keeps its entries in place, so references handed
    // out earlier stay valid when another scale is added. An empty result is cached like any
    // other.
    static std::map<double, std::vector<ui::ImagePtr>> byScale;
    const double scale = ui::Screen::main().scale();
    auto found = byScale.find(scale);
    if (found == byScale.end()) {
        found = byScale.emplace(scale, imagesFrom(core::Paths::resource("images") / "loading.gif")).first;
    }
    return found->second;
}

std::shared_ptr<ui::Window> CommonKit::keyWindow() { return ui::Application::shared().keyWindow(); }

// Goes down through the root's containers, then does the same for each screen presented on top.
// Null when there is no window or a container shows nothing.
std::shared_ptr<ui::ViewController> CommonKit::currentViewController() {
    const auto window = keyWindow();
    auto screen = shownContentOf(window ? window->rootViewController() : nullptr);
    while (screen && screen->presentedViewController()) screen = shownContentOf(screen->presentedViewController());
    return screen;
}

std::shared_ptr<ui::ViewController> CommonKit::shownContentOf(const std::shared_ptr<ui::ViewController>& screen) {
    auto content = screen;
    // Containers can nest, such as a navigation stack inside a tab, so it descends until the
    // content is neither kind.
    while (content) {
        if (const auto tabs = std::dynamic_pointer_cast<ui::TabBarController>(content)) {
            content = tabs->selectedViewController();
        } else if (const auto stack = std::dynamic_pointer_cast<ui::NavigationController>(content)) {
            content = stack->topViewController();
        } else {
            break;
        }
    }
    return content;
}

std::shared_ptr<ui::NavigationController> CommonKit::currentNavigationViewController() {
    const auto screen = currentViewController();
    return screen ? screen->navigationController() : nullptr;
}

void CommonKit::popToFirstMatching(const std::function<bool(const ui::ViewController&)>& matches) {
    const auto screen = currentViewController();
    const auto stack = screen ? screen->navigationController() : nullptr;
    if (!stack) return;
    // Takes the first match in the stack's own order and returns right after the pop, so the list
    // is not walked once the stack has changed.
    for (const auto& candidate : stack->viewControllers()) {
        if (!matches(*candidate)) continue;
        stack->popToViewController(*candidate, true);
        return;
    }
}

std::string CommonKit::appName() { return PXMSystemProfile::appBundleName(); }

ui::ImagePtr CommonKit::appLogo() {
    const nlohmann::json info = BundleEx::infoDictionary();
    const nlohmann::json::json_pointer path("/CFBundleIcons/CFBundlePrimaryIcon/CFBundleIconFiles");
    // at() throws on a missing path, and back() on an empty list is undefined, so both are ruled
    // out before use.
    if (!info.contains(path)) return nullptr;
    const nlohmann::json& files = info.at(path);
    if (!files.is_array() || files.empty() || !files.back().is_string()) return nullptr;
    return ui::Image::named(files.back().get<std::string>());
}

ui::Font CommonKit::numberFontWithFontName(const std::string& fontName, double size) {
    return ui::Font::named(fontName, size).value_or(ui::Font::system(size));
}

void CommonKit::doImageSelectOn(const std::shared_ptr<ui::ViewController>& controller, int maxSelect, bool isAvatar,
                                bool directToAlbum, ImagesCompletion completion) {
    kit::PhotoPicker& picker = kit::PhotoPicker::shared();
    kit::PhotoPickerConfiguration& settings = picker.configuration();
    settings.languageCode = "en";
    settings.maxSelectCount = maxSelect;
    settings.maxPreviewCount = kPickerPreviewCount;
    settings.allowSelectVideo = false;
    if (isAvatar) settings.editAfterSelect = true;
    if (directToAlbum) settings.allowTakePhotoInLibrary = false;
    picker.showPreview(controller, true, [completion = std::move(completion)](const auto& images) {
        if (completion) completion(images);
    });
}

std::string CommonKit::number2ThousandsWithNumber(int64_t number) {
    // Negative numbers come out here in full too. Above that the unit stays k: 1500 gives "1.5k",
    // 1999 rounds to "2.0k" and 1234567 gives "1234.6k".
    if (number < 1000) return std::to_string(number);
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.1fk", static_cast<double>(number) / 1000.0);
    return text.data();
}

std::string CommonKit::number2SeparatorWithNumber(int64_t number) {
    const auto grouped = core::NumberFormatter::decimalString(number, core::Device::current().locale().identifier);
    // Without a grouped form the plain digits are shown.
    return grouped.value_or(std::to_string(number));
}

ui::AttributedString CommonKit::imageToAttributedStringWithImage(const ui::ImagePtr& image, const ui::Rect& bounds) {
    return ui::AttributedString::attachment(ui::TextAttachment::image(image, bounds));
}

std::string CommonKit::liveDurationFrom(int64_t start, int64_t end) {
    // Times are in milliseconds. 3723000 is 3723 seconds: 1 hour, (3723 - 3600) / 60 = 2 minutes
    // and 3723 - 62 * 60 = 3 seconds, so "01:02:03". Hours are not wrapped into days and may take
    // more than two digits.
    const int64_t elapsed = end - start;
    const int64_t hours = elapsed / 3'600'000;
    const int64_t minutes = (elapsed / 1000 - hours * 3600) / 60;
    const int64_t seconds = elapsed / 1000 - (elapsed / 60'000) * 60;
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%02lld:%02lld:%02lld", static_cast<long long>(hours),
                  static_cast<long long>(minutes), static_cast<long long>(seconds));
    return text.data();
}

bool CommonKit::canOpen(const std::optional<std::string>& url) {
    return url && ui::Application::shared().canOpenURL(*url);
}

bool CommonKit::openUrl(const std::optional<std::string>& url) {
    return canOpen(url) && ui::Application::shared().openURL(*url);
}

bool CommonKit::openUrl(const std::optional<std::string>& url, Action completion) {
    if (!canOpen(url)) return false;
    return ui::Application::shared().openURL(*url, [completion = std::move(completion)](bool success) {
        // completion runs only when opening is reported as successful; a link that cannot be
        // opened returns false above without calling it.
        if (success && completion) completion();
    });
}

void CommonKit::openUrlOtherwise(const std::optional<std::string>& url, const Action& otherwise) {
    if (openUrl(url)) return;
    if (otherwise) otherwise();
}

void CommonKit::openUrl(const std::optional<std::string>& url, const std::optional<std::string>& url2,
                        const Action& otherwise) {
    // The second link is tried only if the first fails, and otherwise runs only if both do.
    if (openUrl(url) || openUrl(url2)) return;
    if (otherwise) otherwise();
}

void CommonKit::requestMicrophonePermissionWithCompletion(PermissionCompletion completion) {
    kit::AudioSession& session = kit::AudioSession::shared();
    // A decision already made is answered before this returns; only an open one is answered later.
    // Callers have to cope with both orders.
    switch (session.recordPermission()) {
        case kit::RecordPermission::granted:
            if (completion) completion(true);
            return;
        case kit::RecordPermission::denied:
            if (completion) completion(false);
            return;
        case kit::RecordPermission::undetermined:
            session.requestRecordPermission([completion = std::move(completion)](bool granted) {
                // The answer goes through core::dispatchMain so that completion does not depend on
                // the thread the session replies on.
                core::dispatchMain([completion, granted] {
                    if (completion) completion(granted);
                });
            });
            return;
    }
}

ui::ParagraphStyle CommonKit::para() {
    ui::ParagraphStyle style;
    style.lineSpacing = 5;
    style.alignment = ui::TextAlignment::center;
    return style;
}

// At t = 0 the result is color1, at 1 color2. Fractions are cut off, so 0 and 255 at 0.5 give 127.
// t is not clamped, and only three channels are mixed; alpha is not carried over.
ui::Color CommonKit::lerpWith(const ui::Color& color1, const ui::Color& color2, double t) {
    const auto from = rgbs(color1);
    const auto to = rgbs(color2);
    std::array<int, 3> mixed{};
    for (std::size_t i = 0; i < mixed.size(); ++i) {
        mixed[i] = static_cast<int>((1 - t) * from[i] + t * to[i]);
    }
    return ui::Color::rgb255(mixed[0], mixed[1], mixed[2]);
}
