/*
 * Keeps settings as one JSON object in memory and mirrors it in defaults.json. The constructor
 * loads the file; getters copy a value out through find() and convert it to the type asked for,
 * while setters go through store(), which changes the object and rewrites the whole file. mutex_
 * stays held during that write, so the saves of one instance follow the order of its changes. Once
 * unreadableFileInPlace_ is set during loading, save() does nothing, which protects a file that
 * could not be read or moved.
 */
#include "core/UserDefaults.h"

#include "core/JsonParsing.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/SetAside.h"
#include "core/SmallFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <system_error>

namespace core {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* kDefaultsLogTag = "defaults";
constexpr const char* kFileName = "defaults.json";
// Far beyond what a user's settings take, and little enough to read at start.
constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;
// Temporary files are the file's name, a dot and mkostemp's six characters.
constexpr std::size_t kTemporarySuffixLength = 6;

std::string_view skipBlanks(std::string_view text) {
    const auto start = text.find_first_not_of(" \t\n\r\f\v");
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

// Skips blanks, one sign and leading zeros, then judges by a single character: "+0012" is true by
// its "1", " yes" by its "y", while "0", "no" and "0.5" are false.
bool textToBool(std::string_view text) {
    text = skipBlanks(text);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    while (!text.empty() && text.front() == '0') text.remove_prefix(1);
    if (text.empty()) return false;
    const char first = text.front();
    return first == 'Y' || first == 'y' || first == 'T' || first == 't' || (first >= '1' && first <= '9');
}

int64_t textToInteger(std::string_view text) {
    text = skipBlanks(text);
    // from_chars accepts a "-" but no "+", so a plus sign is taken off first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars leaves value untouched when the number does not fit, so the nearest limit is
    // chosen by the sign. Text after the digits is ignored, so "42abc" gives 42, and text without
    // a leading number gives 0.
    if (error == std::errc::result_out_of_range) {
        return text.front() == '-' ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
    return error == std::errc() ? value : 0;
}

// Reads the leading number and ignores the rest, so "1.5x" gives 1.5. from_chars does not follow
// the locale: the decimal sign is "." everywhere.
double textToDouble(std::string_view text) {
    text = skipBlanks(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : 0.0;
}

int64_t doubleToInteger(double value) {
    // NaN fails every comparison below and would reach the cast, which has no defined result for
    // it.
    if (std::isnan(value)) return 0;
    // 2^63 is exactly representable; anything at or beyond it would overflow the cast.
    constexpr double kLimit = 9223372036854775808.0;
    if (value >= kLimit) return std::numeric_limits<int64_t>::max();
    if (value <= -kLimit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

int64_t numberToInteger(const json& value) {
    // Must come before the integer test, which is also true for unsigned numbers; a value above
    // the int64_t maximum would then turn negative instead of being held at the maximum.
    if (value.is_number_unsigned()) {
        const auto number = value.get<uint64_t>();
        constexpr auto kMax = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
        return number > kMax ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(number);
    }
    if (value.is_number_integer()) return value.get<int64_t>();
    return doubleToInteger(value.get<double>());
}

// Whole doubles read as integers ("2", not "2.0"), as the platform's numbers print.
std::string numberToText(const json& value) {
    std::string text = value.dump();
    if (value.is_number_float() && text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) {
        text.resize(text.size() - 2);
    }
    return text;
}

// Must be called before another library call can change errno.
std::string errnoText() { return std::strerror(errno); }

bool writeAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = ::write(fd, text.data() + written, text.size() - written);
        // A signal may interrupt the write before any byte is taken; that is no failure, so it is
        // tried again. A short write just moves written forward, and the loop sends the rest.
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        written += static_cast<std::size_t>(count);
    }
    return true;
}

// Makes a rename in the folder itself durable, not only the renamed file.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened is no reason to report a failed save: the rename has already
    // been done.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

// Gives one shared instance for each configuration folder. Two instances on one folder would each
// rewrite the file from their own values and lose the other's changes. Entries are never removed
// from the map, so the returned reference stays valid.
UserDefaults& UserDefaults::standard() {
    static std::mutex mutex;
    static std::map<fs::path, std::unique_ptr<UserDefaults>> instances;
    const fs::path folder = Paths::configDir();
    std::lock_guard lock(mutex);
    auto& instance = instances[folder];
    if (!instance) instance = std::make_unique<UserDefaults>(folder);
    return *instance;
}

// file_ is built from folder_, not from the parameter, which has been moved from by then. This
// needs folder_ to be declared before file_, since members are initialised in the order of their
// declaration.
UserDefaults::UserDefaults(fs::path folder) : folder_(std::move(folder)), file_(folder_ / kFileName) { load(); }

bool UserDefaults::boolForKey(const std::string& key) const {
    const auto value = find(key);
    if (!value) return false;
    if (value->is_boolean()) return value->get<bool>();
    // Compared as a double, so 0.5 is true here while integerForKey cuts it to 0.
    if (value->is_number()) return value->get<double>() != 0.0;
    if (value->is_string()) return textToBool(value->get_ref<const std::string&>());
    return false;
}

int64_t UserDefaults::integerForKey(const std::string& key) const {
    const auto value = find(key);
    if (!value) return 0;
    if (value->is_boolean()) return value->get<bool>() ? 1 : 0;
    if (value->is_number()) return numberToInteger(*value);
    if (value->is_string()) return textToInteger(value->get_ref<const std::string&>());
    return 0;
}

double UserDefaults::doubleForKey(const std::string& key) const {
    const auto value = find(key);
    if (!value) return 0.0;
    if (value->is_boolean()) return value->get<bool>() ? 1.0 : 0.0;
    if (value->is_number()) return value->get<double>();
    if (value->is_string()) return textToDouble(value->get_ref<const std::string&>());
    return 0.0;
}

std::optional<std::string> UserDefaults::stringForKey(const std::string& key) const {
    const auto value = find(key);
    if (!value) return std::nullopt;
    if (value->is_string()) return value->get<std::string>();
    if (value->is_boolean()) return value->get<bool>() ? "1" : "0";
    if (value->is_number()) return numberToText(*value);
    return std::nullopt;
}

std::optional<std::vector<std::string>> UserDefaults::stringArrayForKey(const std::string& key) const {
    const auto value = find(key);
    if (!value || !value->is_array()) return std::nullopt;
    std::vector<std::string> strings;
    strings.reserve(value->size());
    for (const auto& element : *value) {
        // One element that is not a string refuses the whole array rather than giving a shortened
        // list.
        if (!element.is_string()) return std::nullopt;
        strings.push_back(element.get<std::string>());
    }
    return strings;
}

std::optional<json> UserDefaults::objectForKey(const std::string& key) const { return find(key); }

void UserDefaults::setBool(bool value, const std::string& key) { store(key, value); }

void UserDefaults::setInteger(int64_t value, const std::string& key) { store(key, value); }

void UserDefaults::setDouble(double value, const std::string& key) { store(key, value); }

void UserDefaults::setString(const std::string& value, const std::string& key) { store(key, value); }

void UserDefaults::setStringArray(const std::vector<std::string>& value, const std::string& key) {
    store(key, value);
}

void UserDefaults::setObject(const json& value, const std::string& key) {
    // Setting null means removing the key, so a later read finds nothing instead of a stored null.
    if (value.is_null()) {
        removeObjectForKey(key);
        return;
    }
    store(key, value);
}

json UserDefaults::dictionaryRepresentation() const {
    std::lock_guard lock(mutex_);
    return values_;
}

void UserDefaults::removeObjectForKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    // Removing a key that is not there changes nothing, so the file is not written again.
    if (values_.erase(key) == 0) return;
    save();
}

// Returns a copy made under the lock, so callers can convert the value after the lock is released
// while another thread stores a new one.
std::optional<json> UserDefaults::find(const std::string& key) const {
    std::lock_guard lock(mutex_);
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return *it;
}

// Saves before the lock is released, so each call costs a full write of the file, even when the
// value is the same as before.
void UserDefaults::store(const std::string& key, json value) {
    std::lock_guard lock(mutex_);
    values_[key] = std::move(value);
    save();
}

void UserDefaults::load() {
    removeStaleTemporaryFiles();
    std::error_code error;
    // symlink_status does not follow a link, so a link whose target is gone still counts as a file
    // here and goes on to the read. With no file at all, as on a first run, loading ends without a
    // warning.
    if (!fs::exists(fs::symlink_status(file_, error))) return;
    SmallFile read = SmallFile::read(file_, kMaxFileBytes);
    if (read.status == SmallFile::Status::Unreadable) {
        // Not damage: the file may be fine once it can be read again, so it
        // stays as it is, and nothing is saved over it.
        unreadableFileInPlace_ = true;
        Log::warning(kDefaultsLogTag, file_.string() + " " + read.problem +
                                          "; it is kept, and the settings start empty and are not saved in this run");
        return;
    }
    if (read.status != SmallFile::Status::Read) {
        setAsideUnreadableFile(read.problem);
        return;
    }
    auto parsed = parseJson(read.contents);
    // Valid JSON of another kind, such as an array, is treated as damage too, because settings are
    // looked up by key.
    if (!parsed || !parsed->is_object()) {
        setAsideUnreadableFile("is not a readable settings file");
        return;
    }
    values_ = std::move(*parsed);
}

void UserDefaults::removeStaleTemporaryFiles() const {
    std::error_code error;
    const std::string prefix = std::string(kFileName) + ".";
    // A missing folder sets error and the loop does not start. increment() sets error anew, so one
    // failed removal does not end the scan.
    for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // The prefix "defaults.json." has 14 characters, so only names of exactly 20 match:
        // "defaults.json.ab12Cd" is removed, "defaults.json.old" and the settings file itself are
        // not.
        if (name.size() == prefix.size() + kTemporarySuffixLength && name.compare(0, prefix.size(), prefix) == 0 &&
            it->is_regular_file(error)) {
            fs::remove(it->path(), error);
        }
    }
}

// Keeps the file for a look later, where no later write replaces it, and
// starts from empty settings. A file that cannot be moved stays, and nothing
// is saved over it.
void UserDefaults::setAsideUnreadableFile(const std::string& problem) {
    const auto aside = SetAside::moveAside(file_);
    if (!aside) {
        unreadableFileInPlace_ = true;
        Log::warning(kDefaultsLogTag, file_.string() + " " + problem + " and cannot be set aside (" + errnoText() +
                                          "); the settings start empty and are not saved");
        return;
    }
    Log::warning(kDefaultsLogTag, file_.string() + " " + problem + "; starting empty (the old file is kept as " +
                                      aside->string() + ")");
}

// Called with mutex_ held, so values_ cannot change while it is turned into text.
void UserDefaults::save() const {
    if (unreadableFileInPlace_) return;
    // Text is UTF-8 throughout; a stray invalid byte is written as U+FFFD
    // rather than failing the whole write.
    const std::string text = values_.dump(2, ' ', false, json::error_handler_t::replace);
    writeAtomically(text);
}

void UserDefaults::writeAtomically(const std::string& text) const {
    // folderError is not looked at: if the folder cannot be made, mkostemp below fails and that is
    // logged.
    std::error_code folderError;
    fs::create_directories(folder_, folderError);

    // A unique name beside the file: a crash leaves at worst a stray
    // temporary file, never a half-written defaults.json.
    std::string temporary = (folder_ / (std::string(kFileName) + ".XXXXXX")).string();
    // mkostemp replaces the X characters inside temporary itself, so the string holds the real
    // file name from here on.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        Log::warning(kDefaultsLogTag, "cannot save the settings in " + folder_.string() + ": " + errnoText());
        return;
    }
    // The contents must reach the disk before the rename; otherwise a power failure could leave
    // the final name on an incomplete file.
    const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    // Kept now, because the close() below may change errno.
    const std::string writeError = written ? std::string() : errnoText();
    // close() stands first so that it runs even after a failed write. The rename happens only when
    // everything before it worked, and it replaces the old file in one step.
    if (::close(fd) == 0 && written && ::rename(temporary.c_str(), file_.c_str()) == 0) {
        syncFolder(folder_);
        return;
    }
    // On failure the previous defaults.json is still in place, while the new values stay in memory
    // and go out with the next save that works.
    Log::warning(kDefaultsLogTag,
                 "cannot save the settings to " + file_.string() + ": " + (written ? errnoText() : writeError));
    ::unlink(temporary.c_str());
}

}  // namespace core
