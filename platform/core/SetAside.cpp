#include "core/SetAside.h"

#include <fcntl.h>
#include <stdio.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <ctime>
#include <system_error>
#include <string_view>
#include <utility>

namespace core {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCopySuffix = ".corrupt-";
constexpr int kMaxNameAttempts = 1000;

// When a copy was set aside, from its name: seconds, then its number within
// that second; nothing for a name of another form (a companion among them).
std::optional<std::pair<long long, long long>> copyStamp(std::string_view stamp) {
    long long seconds = 0;
    long long number = 0;
    const char* end = stamp.data() + stamp.size();
    const auto first = std::from_chars(stamp.data(), end, seconds);
    if (first.ec != std::errc() || first.ptr == stamp.data()) return std::nullopt;
    if (first.ptr == end) return std::make_pair(seconds, number);
    if (*first.ptr != '-') return std::nullopt;
    const auto second = std::from_chars(first.ptr + 1, end, number);
    if (second.ec != std::errc() || second.ptr == first.ptr + 1 || second.ptr != end) return std::nullopt;
    return std::make_pair(seconds, number);
}

fs::path withSuffix(fs::path path, const std::string& suffix) {
    path += suffix;
    return path;
}

}  // namespace

std::optional<fs::path> SetAside::moveAside(const fs::path& file, const std::vector<std::string>& companionSuffixes) {
    const std::string stem = file.string() + kCopySuffix + std::to_string(std::time(nullptr));
    std::string aside = stem;
    int result = -1;
    for (int attempt = 1; attempt < kMaxNameAttempts; ++attempt) {
        result = ::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE);
        if (result == 0 || errno != EEXIST) break;
        aside = stem + "-" + std::to_string(attempt);
    }
    if (result != 0) return std::nullopt;
    for (const std::string& suffix : companionSuffixes) {
        const fs::path companion = withSuffix(file, suffix);
        ::renameat2(AT_FDCWD, companion.c_str(), AT_FDCWD, (aside + suffix).c_str(), RENAME_NOREPLACE);
    }
    removeOldCopies(file, companionSuffixes);
    return fs::path(aside);
}

void SetAside::removeOldCopies(const fs::path& file, const std::vector<std::string>& companionSuffixes) {
    const std::string prefix = file.filename().string() + kCopySuffix;
    std::vector<std::pair<std::pair<long long, long long>, fs::path>> copies;
    std::error_code error;
    for (fs::directory_iterator it(file.parent_path(), error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const auto stamp = copyStamp(std::string_view(name).substr(prefix.size()));
        std::error_code kindError;
        if (stamp && it->is_regular_file(kindError) && !it->is_symlink(kindError)) copies.emplace_back(*stamp, it->path());
    }
    if (copies.size() <= kKept) return;
    std::sort(copies.begin(), copies.end());
    for (std::size_t i = 0; i + kKept < copies.size(); ++i) {
        const fs::path& copy = copies[i].second;
        fs::remove(copy, error);
        for (const std::string& suffix : companionSuffixes) fs::remove(withSuffix(copy, suffix), error);
    }
}

}  // namespace core
