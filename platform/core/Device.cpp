/*
 * Answers questions about the machine from uname, os-release, environment variables and the zone
 * file, and keeps per-installation identifiers in the data folder. Locale, languages and time zone
 * look for an override under mutex_ first and otherwise consult the environment or the system on
 * each call, while the system's name and version are read once. The shared local zone and the
 * known identifiers have mutexes of their own. Zones are reference-counted, and each holder gives
 * back its own reference.
 */
#include "core/Device.h"

#include "core/Log.h"
#include "core/Paths.h"
#include "core/RunLoop.h"
#include "core/TimeZone.h"

#include <glib.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

namespace core {

namespace fs = std::filesystem;

namespace {

using TimeZoneReference = std::unique_ptr<GTimeZone, decltype(&g_time_zone_unref)>;

constexpr std::string_view kVendorIdentifierFile = "vendor-identifier";
constexpr std::size_t kUuidLength = 36;

struct SystemRelease {
    std::string name;
    std::string version;
};

std::string unquoted(std::string value) {
    // Two characters are the least, so a lone quote is not taken for a pair.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

SystemRelease readSystemRelease() {
    struct utsname names {};
    SystemRelease release;
    // uname fills in first, so a file without NAME or VERSION_ID, or with an empty value, leaves
    // the kernel's entry standing.
    if (uname(&names) == 0) release = {names.sysname, names.release};
    for (const char* file : {"/etc/os-release", "/usr/lib/os-release"}) {
        std::ifstream input(file);
        if (!input) continue;
        std::string line;
        while (std::getline(input, line)) {
            const auto equals = line.find('=');
            if (equals == std::string::npos) continue;
            const std::string key = line.substr(0, equals);
            std::string value = unquoted(line.substr(equals + 1));
            if (value.empty()) continue;
            if (key == "NAME") release.name = std::move(value);
            if (key == "VERSION_ID") release.version = std::move(value);
        }
        // Only the first file that opens counts, even when it lacks a key.
        break;
    }
    return release;
}

const SystemRelease& systemRelease() {
    static const SystemRelease release = readSystemRelease();
    return release;
}

bool allOf(std::string_view text, bool (*test)(char)) {
    return std::all_of(text.begin(), text.end(), [test](char c) { return test(c); });
}
bool asciiLetter(char c) { return g_ascii_isalpha(c); }
bool asciiDigit(char c) { return g_ascii_isdigit(c); }

std::string lowered(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = g_ascii_tolower(c);
    return result;
}

std::string raised(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = g_ascii_toupper(c);
    return result;
}

// "de_DE.UTF-8@euro", "de_DE", "de-DE" or "de"; nullopt for anything without a
// two- or three-letter language ("C", "POSIX", garbage).
std::optional<DeviceLocale> parseLocale(std::string_view name) {
    name = name.substr(0, std::min(name.find_first_of(".@"), name.size()));
    const auto separator = name.find_first_of("_-");
    const std::string_view language = name.substr(0, separator);
    if (language.size() < 2 || language.size() > 3 || !allOf(language, asciiLetter)) return std::nullopt;
    DeviceLocale locale{lowered(language), lowered(language), std::nullopt};
    if (separator == std::string_view::npos) return locale;
    const std::string_view region = name.substr(separator + 1);
    const bool letters = region.size() == 2 && allOf(region, asciiLetter);
    const bool digits = region.size() == 3 && allOf(region, asciiDigit);
    // A separator demands a valid region, so "de_" and "zh-Hans-CN" are refused as a whole rather
    // than cut to the language; "es_419" passes with its three digits.
    if (!letters && !digits) return std::nullopt;
    locale.regionCode = raised(region);
    locale.identifier += '_' + *locale.regionCode;
    return locale;
}

std::string languageTag(const DeviceLocale& locale) {
    return locale.regionCode ? locale.languageCode + '-' + *locale.regionCode : locale.languageCode;
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

DeviceLocale environmentLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = environment(variable);
        // The first non-empty variable decides alone: LC_ALL=C with LANG=de_DE gives "en", since
        // LANG is not looked at.
        if (value.empty()) continue;
        return parseLocale(value).value_or(DeviceLocale{"en", "en", std::nullopt});
    }
    return DeviceLocale{"en", "en", std::nullopt};
}

bool isUuid(std::string_view text) {
    if (text.size() != kUuidLength) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Groups of 8, 4, 4, 4 and 12 digits; the version digit is not checked.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !g_ascii_isxdigit(text[i])) return false;
    }
    return true;
}

std::optional<std::string> readIdentifier(const fs::path& file) {
    std::ifstream input(file);
    std::string text;
    // Only the first line counts, and a trailing blank or carriage return makes it 37 characters
    // long and fails. Lower-case digits are accepted and raised.
    if (!input || !std::getline(input, text) || !isUuid(text)) return std::nullopt;
    return raised(text);
}

// Written to a private temporary file first and renamed over the target, so a
// crash never leaves half an identifier behind.
bool writePrivateFile(const fs::path& file, const std::string& content) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error) return false;
    // The temporary file lies in the target's folder because rename works only within one file
    // system.
    std::string temporary = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());  // created with mode 0600
    if (descriptor < 0) return false;
    const std::string line = content + '\n';
    // fsync comes before the rename, so that the new name does not point at content that never
    // reached the disk; a short write counts as failure.
    const bool written = write(descriptor, line.data(), line.size()) == static_cast<ssize_t>(line.size()) &&
                         fsync(descriptor) == 0;
    const bool closed = close(descriptor) == 0;
    if (written && closed && std::rename(temporary.c_str(), file.c_str()) == 0) return true;
    unlink(temporary.c_str());
    return false;
}

// What names the device's zone: the TZ variable, and the zone file the
// system keeps (a link to another zone, or a file written anew, changes the
// file it stands for or its time of change).
struct LocalZoneSource {
    std::optional<std::string> variable;
    dev_t device = 0;
    ino_t inode = 0;
    int64_t changedNs = 0;
    int64_t size = 0;

    bool operator==(const LocalZoneSource&) const = default;
};

LocalZoneSource currentLocalZoneSource() {
    LocalZoneSource source;
    if (const char* variable = std::getenv("TZ")) source.variable = variable;
    struct stat file {};
    // stat follows a link, so these fields describe the zone file itself. When it fails they stay
    // 0 and compare equal next time, so with TZ unchanged the kept zone is reused.
    if (stat("/etc/localtime", &file) == 0) {
        source.device = file.st_dev;
        source.inode = file.st_ino;
        source.changedNs = static_cast<int64_t>(file.st_mtim.tv_sec) * 1'000'000'000 + file.st_mtim.tv_nsec;
        source.size = static_cast<int64_t>(file.st_size);
    }
    return source;
}

// A new reference to the local zone. GLib reads and parses the zone file
// each time it is asked for the local zone, and every quote's row asks for
// it; the zone is read once here, and again when what names it changed.
GTimeZone* newLocalZoneReference() {
    static std::mutex mutex;
    static GTimeZone* zone = nullptr;
    static LocalZoneSource zoneSource;
    // Taken before the zone is read: if the file changes in between, the stored source is the
    // older one and the next call reads again.
    const LocalZoneSource source = currentLocalZoneSource();
    std::lock_guard lock(mutex);
    if (zone == nullptr || source != zoneSource) {
        // This drops only the reference kept here; callers still holding the old zone keep it
        // alive.
        if (zone != nullptr) g_time_zone_unref(zone);
        zone = g_time_zone_new_local();
        zoneSource = source;
    }
    return g_time_zone_ref(zone);
}

std::string randomUuid() {
    gchar* text = g_uuid_string_random();
    std::string uuid = raised(text);
    g_free(text);
    return uuid;
}

}  // namespace

Device& Device::current() {
    static Device device;
    return device;
}

Device::~Device() {
    if (timeZoneOverride_) g_time_zone_unref(timeZoneOverride_);
}

std::string Device::model() const {
    struct utsname names {};
    return uname(&names) == 0 ? names.machine : "";
}

std::string Device::systemName() const { return systemRelease().name; }

std::string Device::systemVersion() const { return systemRelease().version; }

DeviceLocale Device::locale() const {
    {
        std::lock_guard lock(mutex_);
        if (localeOverride_) return *localeOverride_;
    }
    return environmentLocale();
}

std::vector<std::string> Device::preferredLanguages() const {
    {
        std::lock_guard lock(mutex_);
        // An empty override list counts as none, which keeps the result from being empty.
        if (preferredLanguagesOverride_ && !preferredLanguagesOverride_->empty()) {
            return *preferredLanguagesOverride_;
        }
    }
    std::vector<std::string> languages;
    const auto addOnce = [&languages](const std::string& tag) {
        if (std::find(languages.begin(), languages.end(), tag) == languages.end()) languages.push_back(tag);
    };
    const std::string list = environment("LANGUAGE");
    std::string_view rest = list;
    // LANGUAGE=de_DE:C::en with LANG=de_DE.UTF-8 gives "de-DE" and "en": "C" and the empty entry
    // do not parse, and the locale's own tag is there already.
    while (!rest.empty()) {
        const auto colon = std::min(rest.find(':'), rest.size());
        if (const auto entry = parseLocale(rest.substr(0, colon))) addOnce(languageTag(*entry));
        // The last entry has no colon, so colon + 1 would pass the end; the minimum empties rest
        // and ends the loop.
        rest.remove_prefix(std::min(colon + 1, rest.size()));
    }
    // locale() takes mutex_ itself, so the lock above must be released by now; a std::mutex cannot
    // be locked twice by one thread.
    addOnce(languageTag(locale()));
    return languages;
}

// The caller must unref the result, whether it is the override or the local zone. The local zone's
// mutex is taken while mutex_ is held, so code under that mutex must not call back into methods
// that lock mutex_.
GTimeZone* Device::newTimeZoneReference() const {
    std::lock_guard lock(mutex_);
    return timeZoneOverride_ ? g_time_zone_ref(timeZoneOverride_) : newLocalZoneReference();
}

std::string Device::timeZoneName() const {
    const TimeZoneReference zone(newTimeZoneReference(), &g_time_zone_unref);
    // The identifier belongs to the zone, so it is copied into the result before the guard drops
    // the reference.
    return g_time_zone_get_identifier(zone.get());
}

std::string Device::timeZoneAbbreviation() const {
    const TimeZoneReference zone(newTimeZoneReference(), &g_time_zone_unref);
    const gint64 seconds = RunLoop::main().clock().wallMs() / 1000;
    // Summer and winter time can have different abbreviations, so the interval holding the present
    // instant is looked up first; none gives empty text.
    const int interval = g_time_zone_find_interval(zone.get(), G_TIME_TYPE_UNIVERSAL, seconds);
    return interval < 0 ? "" : g_time_zone_get_abbreviation(zone.get(), interval);
}

int32_t Device::timeZoneOffsetSeconds() const { return timeZoneOffsetSeconds(RunLoop::main().clock().wallMs()); }

int32_t Device::timeZoneOffsetSeconds(int64_t wallMs) const {
    return TimeZone(newTimeZoneReference()).offsetSeconds(wallMs);
}

std::string Device::identifierForVendor() const { return installationIdentifier(kVendorIdentifierFile); }

bool Device::setLocaleOverride(const std::optional<std::string>& identifier) {
    std::optional<DeviceLocale> parsed;
    if (identifier) {
        // Parsed before anything is stored, so a refused identifier leaves the former override in
        // force.
        parsed = parseLocale(*identifier);
        if (!parsed) return false;
    }
    std::lock_guard lock(mutex_);
    localeOverride_ = std::move(parsed);
    return true;
}

void Device::setPreferredLanguagesOverride(std::optional<std::vector<std::string>> languages) {
    std::lock_guard lock(mutex_);
    preferredLanguagesOverride_ = std::move(languages);
}

bool Device::setTimeZoneOverride(const std::optional<std::string>& identifier) {
    GTimeZone* zone = nullptr;
    if (identifier) {
        if (identifier->empty()) return false;
        zone = g_time_zone_new_identifier(identifier->c_str());
        if (!zone) return false;
    }
    // The new zone exists by now, so a refusal has left the old override in place. Readers take
    // their reference under the same lock and never see a released zone.
    std::lock_guard lock(mutex_);
    if (timeZoneOverride_) g_time_zone_unref(timeZoneOverride_);
    timeZoneOverride_ = zone;
    return true;
}

std::string Device::installationIdentifier(std::string_view fileName) {
    static std::mutex mutex;
    static std::map<fs::path, std::string> known;
    // Held over lookup, reading and writing, so two threads asking first at the same time get one
    // identifier, not two.
    std::lock_guard lock(mutex);
    const fs::path file = Paths::dataDir() / fileName;
    // Keyed by the full path, so another data folder has its own identifier.
    if (const auto found = known.find(file); found != known.end()) return found->second;
    std::optional<std::string> identifier = readIdentifier(file);
    if (!identifier) {
        identifier = randomUuid();
        if (!writePrivateFile(file, *identifier)) {
            Log::warning("device", "cannot store the installation identifier; it lasts for this run only");
        }
    }
    // Kept even when storing failed, so later calls in this run get the same text.
    known.emplace(file, *identifier);
    return *identifier;
}

}  // namespace core
