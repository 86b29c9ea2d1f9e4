#pragma once

#include <filesystem>

namespace core {

// Folders of the application that no other user of the machine may look
// into: the folder 0700 and, where asked, everything in it too (folders 0700,
// files 0600). What cannot be done is logged, naming the path.
class PrivateFolder {
public:
    // Makes folder and its parents if missing and closes it to other users,
    // also when it was made wider before (by an older build, or by hand).
    // False when the folder cannot be made.
    static bool make(const std::filesystem::path& folder);
    // The same, and closes what lies in it: for folders that a library fills
    // with modes of its own choosing.
    static bool makeWithContents(const std::filesystem::path& folder);
};

}  // namespace core
