#pragma once

#include <string>

// The device's identity: a random identifier made once and kept in the
// keychain, so that it stays the same across launches and reinstalls of the
// bundle as long as the keychain item lives. Requests report it as
// "deviceId" and "aliasId". Main thread only: the first creation is not
// serialised against other threads.
class UUIDManager {
public:
    UUIDManager() = delete;

    // The keychain name: MD5 of the bundle identifier followed by ".uuid", as
    // 32 lower-case hexadecimal digits.
    static std::string uuidKey();
    // The stored identity, made and stored on first use: an upper-case UUID
    // with "_" in place of every "-" (36 characters). A stored value with a
    // "-" is of an older form and is replaced.
    static std::string UUID();
    // Stores text under uuidKey(); an empty text is not stored.
    static void saveUUID(const std::string& text);
    static void deleteUUID();
};
