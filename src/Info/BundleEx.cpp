#include "Info/BundleEx.h"

#include "core/Device.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/SmallFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

constexpr const char* kTag = "language";
constexpr const char* kTableFile = "Localizable.json";
constexpr const char* kInfoFile = "Info.json";
// Far above any language's table (each is some 60 KB).
constexpr std::size_t kMaxTableBytes = 16 * 1024 * 1024;
// The language whose table is complete; the device's language falls back to it.
constexpr const char* kDevelopmentLanguage = "en";

// A code names a folder of the bundle, so it may not reach outside it.
bool isPlainLanguageCode(const std::string& code) {
    return !code.empty() && std::all_of(code.begin(), code.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_';
    });
}

std::optional<fs::path> languageFolder(const std::string& code) {
    if (!isPlainLanguageCode(code)) return std::nullopt;
    fs::path folder = core::Paths::resource(code + ".lproj");
    std::error_code error;
    if (!fs::is_directory(folder, error)) return std::nullopt;
    return folder;
}

}  // namespace

nlohmann::json BundleEx::infoDictionary() {
    std::ifstream in(core::Paths::resource(kInfoFile));
    nlohmann::json info = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    return info.is_object() ? info : nlohmann::json::object();
}

namespace {

// A table that cannot be read leaves every key showing itself; a text that is
// not a text is left out.
// The file is read whole before it is parsed: parsing from the stream took
// three times as long, and the first screen waits for the table.
std::map<std::string, std::string> readTable(const fs::path& folder) {
    std::map<std::string, std::string> table;
    const fs::path file = folder / kTableFile;
    const core::SmallFile read = core::SmallFile::read(file, kMaxTableBytes);
    if (read.status == core::SmallFile::Status::Missing) return table;
    if (read.status != core::SmallFile::Status::Read) {
        core::Log::warning(kTag, "string table " + file.string() + " " + read.problem);
        return table;
    }
    const auto json = nlohmann::json::parse(read.contents, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) {
        core::Log::warning(kTag, "string table " + file.string() + " is not a JSON object");
        return table;
    }
    for (const auto& [key, text] : json.items()) {
        if (text.is_string()) table.emplace(key, text.get<std::string>());
    }
    return table;
}

// The folder of the device's first preferred language that the bundle has,
// trying each language tag whole and then without its region.
fs::path deviceLanguageFolder() {
    for (const std::string& tag : core::Device::current().preferredLanguages()) {
        if (auto folder = languageFolder(tag)) return *folder;
        if (auto folder = languageFolder(tag.substr(0, tag.find('-')))) return *folder;
    }
    return core::Paths::resource(std::string(kDevelopmentLanguage) + ".lproj");
}

}  // namespace

BundleEx& BundleEx::mainBundle() {
    static BundleEx bundle;
    return bundle;
}

void BundleEx::setLanguage(const std::optional<std::string>& code) { mainBundle().setLanguageBundle(code); }

void BundleEx::setLanguageBundle(const std::optional<std::string>& code) {
    std::shared_ptr<const Table> table;
    if (code) {
        if (auto folder = languageFolder(*code)) table = std::make_shared<const Table>(readTable(*folder));
    }
    std::lock_guard lock(mutex_);
    languageTable_ = std::move(table);
    languageCode_ = languageTable_ ? code : std::nullopt;
    deviceTable_.reset();
}

std::optional<std::string> BundleEx::language() {
    const auto& bundle = mainBundle();
    std::lock_guard lock(bundle.mutex_);
    return bundle.languageCode_;
}

bool BundleEx::hasLanguageBundle() const {
    std::lock_guard lock(mutex_);
    return languageTable_ != nullptr;
}

std::shared_ptr<const BundleEx::Table> BundleEx::deviceTable() const {
    std::lock_guard lock(mutex_);
    if (!deviceTable_) deviceTable_ = std::make_shared<const Table>(readTable(deviceLanguageFolder()));
    return deviceTable_;
}

std::string BundleEx::localizedStringForKey(const std::string& key, const std::string& value) const {
    std::shared_ptr<const Table> table;
    {
        std::lock_guard lock(mutex_);
        table = languageTable_;
    }
    if (!table) table = deviceTable();
    if (const auto found = table->find(key); found != table->end()) return found->second;
    return value.empty() ? key : value;
}
