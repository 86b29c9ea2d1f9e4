#pragma once

#include <string>

// The device's identity: a random identifier made once and kept in the
// keychain, so that it stays the same across launches and reinstalls of the
// bundle as long as the keychain item lives. Where the keychain keeps
// nothing beyond the run (no Secret Service), the identity, which is no
// secret, is kept in the data folder as "device-id", readable by the user
// only, and read from there on the next launch. Requests report it as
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
    // Stores text under uuidKey() (and in the data folder when the keychain
    // does not persist); an empty text is not stored.
    static void saveUUID(const std::string& text);
    // Removes the identity from the keychain and the data folder.
    static void deleteUUID();
};
