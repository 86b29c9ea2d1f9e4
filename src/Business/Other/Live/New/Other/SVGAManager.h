#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// The gift animation files kept on the device, one file per address in the
// "svga" folder of the caches directory. A file is named by the SHA-256 of
// the whole address, so two gifts whose addresses end alike never share a
// file and no address can name a path outside the folder. Files come over
// https only (plain http when the settings' API host is this machine, as
// for the local test broker), at most 20 MiB each, and are written to a
// temporary file that is then renamed: a file in the folder is always whole.
// No index, no expiry. Main loop only.
class SVGAManager {
public:
    static constexpr int64_t kMaxFileBytes = 20 * 1024 * 1024;
    using Completion = std::function<void(bool cached)>;

    SVGAManager() = delete;

    static std::filesystem::path cacheFolder();
    // "<64 hexadecimal digits>.svga".
    static std::string fileNameOf(const std::string& address);
    // The cached file of the address; nothing for an absent or empty address
    // or a file not (yet) downloaded.
    static std::optional<std::filesystem::path> getCache(const std::optional<std::string>& address);
    // Downloads the file unless it is cached; completion (may be empty) says
    // whether the file is there now: at once when it was or when the address
    // cannot be fetched, else on the main loop once the download ends.
    static void cacheSVGA(const std::optional<std::string>& address, Completion completion);
    // https, or http while the settings' API host is a loopback host.
    static bool isFetchableAddress(const std::string& address);
    static bool isFetchableAddress(const std::string& address, const std::string& apiDomain);
};
