#include "core/PrivateFolder.h"

#include "core/Log.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

namespace core {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrivateFolderTag = "files";
constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;

void closeToOthers(const fs::path& path, mode_t mode) {
    if (::chmod(path.c_str(), mode) != 0) {
        Log::warning(kPrivateFolderTag, "cannot close " + path.string() + " to other users: " + std::strerror(errno));
    }
}

}  // namespace

bool PrivateFolder::make(const fs::path& folder) {
    std::error_code error;
    if (folder.has_parent_path()) fs::create_directories(folder.parent_path(), error);
    if (::mkdir(folder.c_str(), kFolderMode) == 0) return true;
    if (errno != EEXIST) {
        Log::warning(kPrivateFolderTag, "cannot make " + folder.string() + ": " + std::strerror(errno));
        return false;
    }
    closeToOthers(folder, kFolderMode);
    return true;
}

bool PrivateFolder::makeWithContents(const fs::path& folder) {
    if (!make(folder)) return false;
    std::error_code error;
    // Links are left as they are: what they point to is not the folder's.
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code statusError;
        const fs::file_status status = entry->symlink_status(statusError);
        if (statusError) continue;
        if (fs::is_directory(status)) {
            closeToOthers(entry->path(), kFolderMode);
        } else if (fs::is_regular_file(status)) {
            closeToOthers(entry->path(), kFileMode);
        }
    }
    return true;
}

}  // namespace core
