#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace core {

// Moves a damaged file out of the way, kept for a look later, so that the
// client can start anew beside it. Each copy gets a name no other file has,
// "NAME.corrupt-<seconds since 1970>" (with "-1", "-2" ... for more in the
// same second), always after every copy already there, and no copy ever
// replaces another. Only the newest kKept
// copies of a file are kept: a file damaged on every start must not fill
// the disk. Copies that are folders or other non-files are never removed.
class SetAside {
public:
    static constexpr std::size_t kKept = 3;

    // Moves file aside together with its companions (file + suffix: a
    // database's "-wal" goes along as the copy's "-wal"), then removes the
    // oldest copies beyond kKept. Where the file went; nothing when it could
    // not be moved, with errno telling why.
    static std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file,
                                                          const std::vector<std::string>& companionSuffixes = {});

private:
    static void removeOldCopies(const std::filesystem::path& file, const std::vector<std::string>& companionSuffixes);
};

}  // namespace core
