/*
 * Renames a damaged file to a stamped copy name and then deletes the oldest copies. All state
 * lives in the file names: copyName writes a stamp into a name, and copyStamp reads it back when
 * copiesOf lists the folder. The move picks a stamp after the newest copy, and the clean-up lists
 * the folder again, so it counts the copy just made.
 */
#include "core/SetAside.h"

#include <fcntl.h>
#include <stdio.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <ctime>
#include <string_view>
#include <system_error>
#include <utility>

namespace core {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCopySuffix = ".corrupt-";
constexpr int kMaxNameAttempts = 1000;

// When a copy was set aside: seconds since 1970, then its number within that second.
using CopyStamp = std::pair<long long, long long>;

// The stamp of a copy's name after "NAME.corrupt-"; nothing for a name of
// another form (a companion among them).
std::optional<CopyStamp> copyStamp(std::string_view stamp) {
    long long seconds = 0;
    long long number = 0;
    const char* end = stamp.data() + stamp.size();
    const auto first = std::from_chars(stamp.data(), end, seconds);
    if (first.ec != std::errc() || first.ptr == stamp.data()) return std::nullopt;
    if (first.ptr == end) return CopyStamp{seconds, number};
    if (*first.ptr != '-') return std::nullopt;
    // "1700000000-2" gives {1700000000, 2}, while "1700000000-wal" has no number after the dash
    // and is refused, so a companion is never counted as a copy of its own.
    const auto second = std::from_chars(first.ptr + 1, end, number);
    if (second.ec != std::errc() || second.ptr == first.ptr + 1 || second.ptr != end) return std::nullopt;
    return CopyStamp{seconds, number};
}

std::string copyName(const fs::path& file, const CopyStamp& stamp) {
    std::string name = file.string() + kCopySuffix + std::to_string(stamp.first);
    // Number 0 is left out, matching copyStamp, which reads a name without a number as 0.
    if (stamp.second > 0) name += "-" + std::to_string(stamp.second);
    return name;
}

fs::path withSuffix(fs::path path, const std::string& suffix) {
    path += suffix;
    return path;
}

// A copy that is not a plain file still counts when a new stamp is chosen, but not when old copies
// are removed.
struct SetAsideCopy {
    CopyStamp stamp;
    fs::path path;
    bool isFile;
};

// The copies of file found beside it, oldest first.
std::vector<SetAsideCopy> copiesOf(const fs::path& file) {
    const std::string prefix = file.filename().string() + kCopySuffix;
    std::vector<SetAsideCopy> copies;
    std::error_code error;
    for (fs::directory_iterator it(file.parent_path(), error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const auto stamp = copyStamp(std::string_view(name).substr(prefix.size()));
        std::error_code kindError;
        // is_regular_file follows links, so a link to a file has to be ruled out separately.
        if (stamp) copies.push_back({*stamp, it->path(), it->is_regular_file(kindError) && !it->is_symlink(kindError)});
    }
    // Compares numbers, not text: as text, "-10" would come before "-9".
    std::sort(copies.begin(), copies.end(), [](const SetAsideCopy& a, const SetAsideCopy& b) { return a.stamp < b.stamp; });
    return copies;
}

}  // namespace

std::optional<fs::path> SetAside::moveAside(const fs::path& file, const std::vector<std::string>& companionSuffixes) {
    // Always after every copy there is, even when older ones were removed or
    // the clock went back, so that the oldest copies are always the first to go.
    CopyStamp stamp{static_cast<long long>(std::time(nullptr)), 0};
    const auto copies = copiesOf(file);
    // With the newest copy at {1000, 2} and the clock at 990 or 1000, the new stamp is {1000, 3};
    // with the clock at 1001 it stays {1001, 0}.
    if (!copies.empty() && copies.back().stamp >= stamp) stamp = {copies.back().stamp.first, copies.back().stamp.second + 1};
    std::string aside;
    int result = -1;
    for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt, ++stamp.second) {
        aside = copyName(file, stamp);
        result = ::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE);
        // Only a name already taken is worth another try with the next number; any other failure
        // ends the loop with errno left for the caller.
        if (result == 0 || errno != EEXIST) break;
    }
    if (result != 0) return std::nullopt;
    // Results are ignored, since a companion may well not exist; the file itself has already
    // moved.
    for (const std::string& suffix : companionSuffixes) {
        const fs::path companion = withSuffix(file, suffix);
        ::renameat2(AT_FDCWD, companion.c_str(), AT_FDCWD, (aside + suffix).c_str(), RENAME_NOREPLACE);
    }
    removeOldCopies(file, companionSuffixes);
    return fs::path(aside);
}

void SetAside::removeOldCopies(const fs::path& file, const std::vector<std::string>& companionSuffixes) {
    std::vector<fs::path> files;
    for (const SetAsideCopy& copy : copiesOf(file)) {
        if (copy.isFile) files.push_back(copy.path);
    }
    std::error_code error;
    // Adding kKept on the left avoids an unsigned wrap when there are fewer files than that. With
    // 5 files and kKept 3, indexes 0 and 1 go, the two oldest.
    for (std::size_t i = 0; i + kKept < files.size(); ++i) {
        fs::remove(files[i], error);
        for (const std::string& suffix : companionSuffixes) fs::remove(withSuffix(files[i], suffix), error);
    }
}

}  // namespace core
