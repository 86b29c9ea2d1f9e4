/*
 * Points the application's folders into a new temporary folder and undoes both on destruction.
 */
#include "support/TemporaryFolder.h"

#include "core/Paths.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexlin-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so the pattern must be writable.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
    core::Paths::setRootOverride(path_);
}

TemporaryFolder::~TemporaryFolder() {
    core::Paths::setRootOverride({});
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
