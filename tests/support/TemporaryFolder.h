#pragma once

#include <filesystem>

// A fresh folder under the system's temporary folder, removed with its contents
// when the object goes. While it lives, the application's config, data and
// cache folders lie inside it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
