#pragma once

#include <filesystem>

// A folder of this run for whatever the parsers keep on disk; removed when the
// run ends. In memory (/dev/shm) where the machine has it, so that flushing
// files to disk does not set the pace.
const std::filesystem::path& fuzzRunFolder();
