#include "core/Paths.h"

#include <glib.h>

#include <cstdlib>
#include <mutex>
#include <system_error>

namespace core {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAppFolder = "vexlin";

struct Overrides {
    std::mutex mutex;
    fs::path root;
    fs::path resources;
};

Overrides& overrides() {
    static Overrides value;
    return value;
}

fs::path appFolder(const char* xdgBase, const char* rootSubfolder) {
    Overrides& o = overrides();
    std::lock_guard lock(o.mutex);
    if (!o.root.empty()) return o.root / rootSubfolder;
    return fs::path(xdgBase) / kAppFolder;
}

fs::path executableDir() {
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : exe.parent_path();
}

}  // namespace

fs::path Paths::configDir() { return appFolder(g_get_user_config_dir(), "config"); }

fs::path Paths::dataDir() { return appFolder(g_get_user_data_dir(), "data"); }

fs::path Paths::cacheDir() { return appFolder(g_get_user_cache_dir(), "cache"); }

fs::path Paths::resourceDir() {
    {
        Overrides& o = overrides();
        std::lock_guard lock(o.mutex);
        if (!o.resources.empty()) return o.resources;
    }
    if (const char* env = std::getenv("VEXLIN_RESOURCES"); env && *env) return fs::path(env);
    // Where the program was installed does not change while it runs: looked
    // up once, not on every image a row asks for.
    static const fs::path installed = [] {
        const fs::path besideExecutable = executableDir() / "resources";
        std::error_code error;
        return fs::is_directory(besideExecutable, error) ? besideExecutable : fs::path(VEXLIN_SOURCE_RESOURCES);
    }();
    return installed;
}

fs::path Paths::resource(const fs::path& relative) { return resourceDir() / relative; }

void Paths::setRootOverride(const fs::path& root) {
    Overrides& o = overrides();
    std::lock_guard lock(o.mutex);
    o.root = root;
}

void Paths::setResourceDirOverride(const fs::path& dir) {
    Overrides& o = overrides();
    std::lock_guard lock(o.mutex);
    o.resources = dir;
}

}  // namespace core
