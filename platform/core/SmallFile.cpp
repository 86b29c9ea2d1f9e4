/*
 * Reads a whole file into memory under a size cap. The file is opened first and then examined
 * through its descriptor, so the checks and the reading concern the same file even if the path is
 * replaced meanwhile. Each refusal comes back as a status with its wording, and with empty
 * contents.
 */
#include "core/SmallFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace core {

namespace {

constexpr std::size_t kMebibyte = std::size_t{1} << 20;
constexpr std::size_t kReadChunkBytes = 64 * 1024;

std::string sizeInWords(std::size_t bytes) {
    // 2097152 becomes "2 MiB", while 1500000 stays "1500000 bytes".
    if (bytes % kMebibyte == 0) return std::to_string(bytes / kMebibyte) + " MiB";
    return std::to_string(bytes) + " bytes";
}

SmallFile refused(SmallFile::Status status, std::string problem) {
    SmallFile result;
    result.status = status;
    result.problem = std::move(problem);
    return result;
}

SmallFile unreadable(int error) {
    if (error == ENOENT) return refused(SmallFile::Status::Missing, "cannot be read");
    return refused(SmallFile::Status::Unreadable, std::string("cannot be read (") + std::strerror(error) + ")");
}

// Closes the file whatever way reading ends.
class SmallFileDescriptor {
public:
    explicit SmallFileDescriptor(int fd) : fd_(fd) {}
    ~SmallFileDescriptor() { ::close(fd_); }
    SmallFileDescriptor(const SmallFileDescriptor&) = delete;
    SmallFileDescriptor& operator=(const SmallFileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

SmallFile SmallFile::read(const std::filesystem::path& file, std::size_t maxBytes) {
    // Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return unreadable(errno);
    // Owns fd from here on, so every return below closes it.
    const SmallFileDescriptor descriptor(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) return unreadable(errno);
    if (S_ISDIR(info.st_mode)) return refused(Status::NotRegularFile, "is a folder, not a file");
    if (!S_ISREG(info.st_mode)) return refused(Status::NotRegularFile, "is not a regular file");
    const std::string tooLarge = "is larger than " + sizeInWords(maxBytes);
    // Refuses early, before memory is reserved for the contents.
    if (static_cast<std::size_t>(info.st_size) > maxBytes) return refused(Status::TooLarge, tooLarge);

    SmallFile result;
    result.status = Status::Read;
    result.contents.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[kReadChunkBytes];
    // One byte past the cap tells a file that grew since it was measured.
    while (result.contents.size() <= maxBytes) {
        const ssize_t count = ::read(descriptor.get(), chunk, sizeof chunk);
        // A signal interrupted the read before any byte came; trying again loses nothing.
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return unreadable(errno);
        // The end of the file is the only way to succeed, and the loop condition ensures that
        // contents is within the cap here.
        if (count == 0) return result;
        result.contents.append(chunk, static_cast<std::size_t>(count));
    }
    // Reached once contents has passed maxBytes, by at most one chunk; the bytes read so far are
    // dropped.
    return refused(Status::TooLarge, tooLarge);
}

}  // namespace core
