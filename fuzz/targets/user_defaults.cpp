// The user-defaults file, read back at start.
#include "FuzzCheck.h"
#include "FuzzJson.h"
#include "FuzzSetup.h"
#include "core/UserDefaults.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string contentsOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The one other file in the folder: where an unreadable file was set aside.
std::optional<fs::path> asideFile(const fs::path& folder, const fs::path& file) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path() != file) return entry.path();
    }
    return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const fs::path folder = fuzzRunFolder() / "defaults";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "defaults.json";
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(file, std::ios::binary);
        out << text;
    }

    const auto parsed = expectedJson<nlohmann::json>(text);
    const bool readable = parsed && parsed->is_object();
    nlohmann::json expected = readable ? *parsed : nlohmann::json::object();
    {
        core::UserDefaults defaults(folder);
        // A readable file is read whole; any other (nested too deep included)
        // is kept aside, byte for byte, and the settings start empty.
        FUZZ_CHECK(defaults.dictionaryRepresentation() == expected);
        if (!readable) {
            const auto aside = asideFile(folder, file);
            FUZZ_CHECK(aside && contentsOf(*aside) == text && !fs::exists(file));
        }
        for (const auto& [key, value] : expected.items()) {
            FUZZ_CHECK(defaults.objectForKey(key) == value);
            if (value.is_string()) FUZZ_CHECK(defaults.stringForKey(key) == value.get<std::string>());
            if (value.is_boolean()) FUZZ_CHECK(defaults.boolForKey(key) == value.get<bool>());
            (void)defaults.integerForKey(key);
            (void)defaults.doubleForKey(key);
            (void)defaults.stringArrayForKey(key);
        }
        // A change is written with everything else that was read.
        defaults.setString("fuzz", "lastKey");
        expected["lastKey"] = "fuzz";
    }
    core::UserDefaults reopened(folder);
    FUZZ_CHECK(reopened.dictionaryRepresentation() == expected);
    return 0;
}
