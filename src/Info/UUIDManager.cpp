/*
 * Finds or makes the device's identity. The keychain is asked first, then the file in the data
 * folder, and a new identity is generated when both are empty or the text found is of the older
 * form. Saving goes to the keychain, and to the file as well when the keychain does not persist;
 * deleting clears both places.
 */
#include "Info/UUIDManager.h"

#include "Info/KeyChainManager.h"
#include "Info/PXMSystemProfile.h"
#include "core/Crypto.h"
#include "core/Keychain.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/PrivateFolder.h"
#include "core/SmallFile.h"

#include <glib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <memory>
#include <system_error>

namespace {

constexpr const char* kDeviceIdFileName = "device-id";
// An identity is 36 characters; anything much longer is not one of ours.
constexpr std::size_t kDeviceIdFileMaxBytes = 64;

// Rewrites GLib's lower-case text character by character, so "a" becomes "A" and "-" becomes "_",
// and the length stays 36. With no "-" left, UUID() does not take the result for the older form.
std::string newIdentity() {
    std::unique_ptr<gchar, decltype(&g_free)> uuid(g_uuid_string_random(), g_free);
    std::string text(uuid.get());
    for (char& c : text) c = c == '-' ? '_' : char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::filesystem::path deviceIdFile() { return core::Paths::dataDir() / kDeviceIdFileName; }

// The identity kept in the data folder; empty when there is none.
std::string readDeviceIdFile() {
    const core::SmallFile file = core::SmallFile::read(deviceIdFile(), kDeviceIdFileMaxBytes);
    if (file.status != core::SmallFile::Status::Read) return {};
    // The newline that writeDeviceIdFile adds has to go, or saveUUID would never find the two
    // texts equal.
    std::string text = file.contents;
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

// Writes the identity readable by this user only, under a temporary name
// first, so that a half-written identity never shows.
void writeDeviceIdFile(const std::string& identity) {
    const std::filesystem::path folder = core::Paths::dataDir();
    if (!core::PrivateFolder::make(folder)) return;
    const std::filesystem::path target = deviceIdFile();
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    // The mode given here counts only when open creates the file, hence the fchmod for a temporary
    // file left from before. O_NOFOLLOW makes open fail on a symbolic link.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        core::Log::warning("device", "the device identity cannot be kept in the data folder");
        return;
    }
    ::fchmod(fd, 0600);
    const std::string text = identity + "\n";
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    const bool closed = ::close(fd) == 0;
    std::error_code error;
    // Within one folder the rename replaces the old file in a single step, and it happens only
    // after a complete write and close.
    if (written && closed) std::filesystem::rename(temporary, target, error);
    if (!written || !closed || error) {
        std::filesystem::remove(temporary, error);
        core::Log::warning("device", "the device identity cannot be kept in the data folder");
    }
}

bool keychainPersists() { return core::Keychain::shared().persists(); }

}  // namespace

std::string UUIDManager::uuidKey() { return core::Crypto::md5Hex(PXMSystemProfile::bundleIdentifier() + ".uuid"); }

std::string UUIDManager::UUID() {
    std::string value = KeyChainManager::load(uuidKey()).value_or("");
    // Kept in the data folder by a run whose keychain could not hold it.
    if (value.empty()) {
        value = readDeviceIdFile();
        if (!value.empty()) saveUUID(value);
    }
    if (value.find('-') != std::string::npos) {
        deleteUUID();
        value.clear();
    }
    if (value.empty()) {
        value = newIdentity();
        saveUUID(value);
    }
    return value;
}

void UUIDManager::saveUUID(const std::string& text) {
    if (text.empty()) return;
    KeyChainManager::save(uuidKey(), text);
    // After a restart without a lasting keychain, UUID() saves the text it has just read from the
    // file; the comparison spares writing it again.
    if (!keychainPersists() && readDeviceIdFile() != text) writeDeviceIdFile(text);
}

void UUIDManager::deleteUUID() {
    KeyChainManager::deleteItem(uuidKey());
    std::error_code error;
    std::filesystem::remove(deviceIdFile(), error);
}
