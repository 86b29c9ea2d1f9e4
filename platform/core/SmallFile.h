#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace core {

// A small file read whole at once: a settings or defaults file, with a cap
// on its size. Only a regular file (or a link to one) is read; a folder, a
// FIFO or a device is refused without waiting on it: a FIFO with no writer
// would otherwise hold start-up for ever.
struct SmallFile {
    enum class Status {
        Read,
        Missing,
        NotRegularFile,
        TooLarge,
        // It is there but cannot be read: no permission, an input/output error.
        Unreadable,
    };

    // The file's bytes, when it is a regular file of at most maxBytes.
    static SmallFile read(const std::filesystem::path& file, std::size_t maxBytes);

    Status status = Status::Missing;
    // The whole file when read; empty otherwise.
    std::string contents;
    // What stands in the way, as words that follow the file's name ("is not a
    // regular file"); empty when read.
    std::string problem;
};

}  // namespace core
