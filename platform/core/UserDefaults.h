#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace core {

// The user's small settings: typed values by key, kept as one JSON file
// ("defaults.json") in a folder. Every change is written at once, atomically:
// the new file is written beside the old one, flushed to disk and renamed over
// it, so that a crash at any point leaves either the old or the new values;
// temporary files a crash left behind are removed when the settings are
// opened. A file that is no settings file (not a JSON object, nested too
// deep, over 16 MiB, a folder or a FIFO) counts as empty: it is set aside
// under a name of its own (a warning says which) so that no later write
// replaces it, and while it cannot be set aside nothing is written. A file
// that is there but cannot be read (no permission) is no damage: it stays
// as it is, and the settings start empty and live in memory for this run;
// one warning says so. Safe to call from any thread.
//
// Reading a key that is missing, or that holds a value of another kind, gives
// false, 0, 0.0 or nothing; numbers and texts convert into each other the way
// the phone platform's settings store converts them.
class UserDefaults {
public:
    // The application's settings, in the config folder. One instance per
    // config folder, so that a test that moves the folders gets a fresh one.
    static UserDefaults& standard();

    // The settings kept in folder/defaults.json; the folder is made when
    // first written to.
    explicit UserDefaults(std::filesystem::path folder);
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    // true for true, a non-zero number, or a text starting (after blanks, sign
    // and zeros) with Y, y, T, t or a digit 1-9.
    bool boolForKey(const std::string& key) const;
    // A number (doubles truncated toward zero, clamped to the range), or the
    // leading integer of a text.
    int64_t integerForKey(const std::string& key) const;
    // A number, or the leading decimal number of a text.
    double doubleForKey(const std::string& key) const;
    // A text, or the text of a number; nothing for other kinds.
    std::optional<std::string> stringForKey(const std::string& key) const;
    // An array whose elements are all texts; nothing otherwise.
    std::optional<std::vector<std::string>> stringArrayForKey(const std::string& key) const;
    // Whatever is stored, as it is.
    std::optional<nlohmann::json> objectForKey(const std::string& key) const;

    void setBool(bool value, const std::string& key);
    void setInteger(int64_t value, const std::string& key);
    void setDouble(double value, const std::string& key);
    void setString(const std::string& value, const std::string& key);
    void setStringArray(const std::vector<std::string>& value, const std::string& key);
    // Stores any JSON value; null removes the key.
    void setObject(const nlohmann::json& value, const std::string& key);
    void removeObjectForKey(const std::string& key);
    // Every key and value stored, as one object.
    nlohmann::json dictionaryRepresentation() const;

    const std::filesystem::path& filePath() const { return file_; }

private:
    std::optional<nlohmann::json> find(const std::string& key) const;
    void store(const std::string& key, nlohmann::json value);
    void load();
    void removeStaleTemporaryFiles() const;
    void setAsideUnreadableFile(const std::string& problem);
    void save() const;
    void writeAtomically(const std::string& text) const;

    std::filesystem::path folder_;
    std::filesystem::path file_;
    mutable std::mutex mutex_;
    nlohmann::json values_ = nlohmann::json::object();
    // A file that could not be read or set aside is still in the way: writing would destroy it.
    bool unreadableFileInPlace_ = false;
};

}  // namespace core
