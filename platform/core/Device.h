#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

typedef struct _GTimeZone GTimeZone;

namespace core {

// A locale as the device reports it: "de_DE" is language "de", region "DE".
struct DeviceLocale {
    std::string identifier;
    std::string languageCode;
    std::optional<std::string> regionCode;

    bool operator==(const DeviceLocale&) const = default;
};

// What the application may know about the machine it runs on: hardware model,
// operating system, the user's locale and languages, the time zone, and an
// identifier that stays the same for this installation. Tests override the
// locale, languages and time zone rather than the process environment.
class Device {
public:
    static Device& current();

    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // The hardware model identifier: the machine field of uname ("x86_64", "aarch64").
    std::string model() const;
    // The operating system's name and version from os-release, else from uname.
    std::string systemName() const;
    std::string systemVersion() const;

    // From LC_ALL, LC_MESSAGES or LANG, the first that is set ("de_DE.UTF-8"
    // gives de_DE); a locale without a language ("C", "POSIX") counts as "en".
    DeviceLocale locale() const;
    // Language tags ("de-DE", "en") in the user's order: the LANGUAGE list,
    // then the locale's own; never empty.
    std::vector<std::string> preferredLanguages() const;

    // The time zone's name ("Europe/Berlin"), and its abbreviation and offset
    // east of UTC in seconds at an instant (now: the run loop clock's wall time).
    std::string timeZoneName() const;
    std::string timeZoneAbbreviation() const;
    int32_t timeZoneOffsetSeconds() const;
    int32_t timeZoneOffsetSeconds(int64_t wallMs) const;

    // A random UUID (upper-case text) made on first use and kept for this
    // installation in a file of the data folder that only the user can read.
    std::string identifierForVendor() const;

    // Overrides for tests; nullopt returns to the device's own value. An
    // identifier that is no locale ("de_DE", "pt-BR", "en") or no known time
    // zone ("Asia/Tokyo", "-03:30") is refused with false.
    bool setLocaleOverride(const std::optional<std::string>& identifier);
    void setPreferredLanguagesOverride(std::optional<std::vector<std::string>> languages);
    bool setTimeZoneOverride(const std::optional<std::string>& identifier);

    // The identifier kept in fileName under the data folder, made as a random
    // UUID when the file is missing or holds no UUID. Read once per process
    // and data folder; when it cannot be stored it lasts for the process only.
    static std::string installationIdentifier(std::string_view fileName);

private:
    Device() = default;
    GTimeZone* newTimeZoneReference() const;

    mutable std::mutex mutex_;
    std::optional<DeviceLocale> localeOverride_;
    std::optional<std::vector<std::string>> preferredLanguagesOverride_;
    GTimeZone* timeZoneOverride_ = nullptr;
};

}  // namespace core
