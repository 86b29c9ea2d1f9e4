/*
 * Serves values from a list in memory backed by an SQLite table. A read tries memory first, then
 * the table, and a value found there is taken into memory; an ordinary write goes to memory, then
 * to the table, which is trimmed afterwards. The methods that touch either part share one mutex,
 * locked by the public ones and relied on by the private ones. A null database_ means there is no
 * disk part. Corruption reported by a statement replaces the whole store in the middle of a call,
 * so database_ must be checked again after each disk step.
 */
#include "core/KeyValueCache.h"

#include "core/Log.h"
#include "core/Paths.h"
#include "core/PrivateFolder.h"
#include "core/SetAside.h"

#include <sqlite3.h>

#include <stdexcept>
#include <system_error>

namespace core {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTag = "cache";
// SQLite waits this long for another connection's lock before it answers SQLITE_BUSY; mutex_ is
// held meanwhile, so other callers of this cache wait too.
constexpr int kBusyTimeoutMs = 2000;
// The one table, as made; a database holding anything else is no cache of ours.
constexpr const char* kEntriesTable = "entries (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL)";

// Returns its argument so that it can run inside the constructors' initializers. The explicit
// length 2 keeps the NUL in the searched set; without it the literal would end at the slash.
const std::string& checkedName(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.find_first_of(std::string("/\0", 2)) != std::string::npos) {
        throw std::invalid_argument("a cache name must be a plain file name");
    }
    return name;
}

// Appends with no separator, so "a.sqlite" becomes "a.sqlite-wal", where the / operator would name
// a child of it.
fs::path withSuffix(fs::path path, const char* suffix) {
    path += suffix;
    return path;
}

// Extended result codes hold the primary code in their low byte: 267 & 0xff is 11, SQLITE_CORRUPT.
// kUnknownSchema (-1) gives 255 and matches neither.
bool isCorruption(int result) {
    const int primary = result & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

}  // namespace

// The name is checked before it joins the path, since ".." would lead out of the cache folder.
KeyValueCache::KeyValueCache(const std::string& name) : KeyValueCache(name, Paths::cacheDir() / checkedName(name)) {}

// folder_ is declared before databasePath_, so it is already filled when the path is built from
// it; the parameter has been moved from by then.
KeyValueCache::KeyValueCache(const std::string& name, fs::path folder)
    : folder_(std::move(folder)), databasePath_(folder_ / (checkedName(name) + ".sqlite")) {
    std::lock_guard lock(mutex_);
    openStore();
}

KeyValueCache::~KeyValueCache() {
    std::lock_guard lock(mutex_);
    closeDatabase();
}

void KeyValueCache::setCountLimit(std::size_t count) {
    std::lock_guard lock(mutex_);
    countLimit_ = count;
    trimMemory();
}

void KeyValueCache::setCostLimit(std::optional<std::size_t> bytes) {
    std::lock_guard lock(mutex_);
    costLimit_ = bytes;
    trimMemory();
}

std::optional<std::string> KeyValueCache::objectForKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    if (const auto it = index_.find(key); it != index_.end()) {
        // Moves the node to the front without copying; the iterator kept in index_ stays valid.
        recent_.splice(recent_.begin(), recent_, it->second);
        return it->second->second;
    }
    auto value = readFromDisk(key);
    if (value) remember(key, *value);
    return value;
}

// Memory is updated first, so a failing disk does not keep the value from being served from there.
void KeyValueCache::setObject(const std::string& value, const std::string& key) {
    std::lock_guard lock(mutex_);
    remember(key, value);
    if (!database_) return;
    // SQLITE_STATIC makes no copy: key and value must stay alive until runOnDisk clears the
    // bindings.
    sqlite3_bind_text64(upsert_.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_bind_blob64(upsert_.get(), 2, value.data(), value.size(), SQLITE_STATIC);
    runOnDisk(upsert_.get(), "writing a value");
    trimDisk();
}

void KeyValueCache::setDiskLimits(std::optional<std::size_t> count, std::optional<std::size_t> bytes) {
    std::lock_guard lock(mutex_);
    diskCountLimit_ = count;
    diskByteLimit_ = bytes;
    trimDisk();
}

// A rewritten key gets a new row id ("INSERT OR REPLACE" deletes the old
// row), so row ids order the values by their last write.
void KeyValueCache::trimDisk() {
    if (!database_) return;
    if (diskCountLimit_) {
        sqlite3_bind_int64(trimCount_.get(), 1, static_cast<sqlite3_int64>(*diskCountLimit_));
        runOnDisk(trimCount_.get(), "trimming to the count limit");
    }
    // The count trim may have met corruption and left no database, hence the second check.
    if (database_ && diskByteLimit_) {
        sqlite3_bind_int64(trimBytes_.get(), 1, static_cast<sqlite3_int64>(*diskByteLimit_));
        runOnDisk(trimBytes_.get(), "trimming to the byte limit");
    }
}

void KeyValueCache::setObjectInMemory(const std::string& value, const std::string& key) {
    std::lock_guard lock(mutex_);
    remember(key, value);
    if (!database_) return;
    // An older value left on disk would come back through objectForKey once memory drops this one.
    sqlite3_bind_text64(delete_.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    runOnDisk(delete_.get(), "removing a value");
}

void KeyValueCache::removeObjectForKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    forget(key);
    if (!database_) return;
    sqlite3_bind_text64(delete_.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    runOnDisk(delete_.get(), "removing a value");
}

void KeyValueCache::removeAllObjects() {
    std::lock_guard lock(mutex_);
    recent_.clear();
    index_.clear();
    // The lists are emptied without forget, so the cost has to be reset by hand.
    memoryCost_ = 0;
    if (database_) runOnDisk(deleteAll_.get(), "removing all values");
}

void KeyValueCache::removeAllObjectsFromMemory() {
    std::lock_guard lock(mutex_);
    recent_.clear();
    index_.clear();
    memoryCost_ = 0;
}

std::uintmax_t KeyValueCache::totalDiskSize() const {
    std::lock_guard lock(mutex_);
    std::uintmax_t total = 0;
    for (const fs::path& file : {databasePath_, withSuffix(databasePath_, "-wal")}) {
        std::error_code error;
        // A file that is missing or cannot be measured counts as nothing.
        const auto size = fs::file_size(file, error);
        if (!error) total += size;
    }
    return total;
}

bool KeyValueCache::containsObjectForKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    if (index_.count(key) != 0) return true;
    if (!database_) return false;
    sqlite3_stmt* statement = exists_.get();
    sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    const int result = sqlite3_step(statement);
    // Reset comes before diskFailed, which may finalize this statement and leave the pointer
    // dangling.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) diskFailed(result, "looking up a value");
    return result == SQLITE_ROW;
}

bool KeyValueCache::memoryContainsObjectForKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return index_.count(key) != 0;
}

void KeyValueCache::remember(const std::string& key, const std::string& value) {
    // Takes the old value's size off the cost and avoids a second node for the key. It also runs
    // when the new value is too big to keep, so the outdated one is not served.
    forget(key);
    // A value over the whole byte limit would only push everything else out.
    if (costLimit_ && value.size() > *costLimit_) return;
    recent_.emplace_front(key, value);
    index_[key] = recent_.begin();
    memoryCost_ += value.size();
    trimMemory();
}

void KeyValueCache::forget(const std::string& key) {
    const auto it = index_.find(key);
    if (it == index_.end()) return;
    memoryCost_ -= it->second->second.size();
    // trimMemory passes the key stored in this very node, so key dangles after this erase; only
    // the iterator may be used from here on.
    recent_.erase(it->second);
    index_.erase(it);
}

void KeyValueCache::trimMemory() {
    // With a byte limit of 100 and values of 60, 30 and 40 bytes, newest first, the total of 130
    // drops the 40 and stops at 90. Keys are not counted.
    while (!recent_.empty() && (recent_.size() > countLimit_ || (costLimit_ && memoryCost_ > *costLimit_))) {
        forget(recent_.back().first);
    }
}

void KeyValueCache::openStore() {
    if (!PrivateFolder::make(folder_)) return;
    int result = openDatabase();
    if (result == SQLITE_OK) return;
    if (isCorruption(result) || result == kUnknownSchema) {
        const char* problem = result == kUnknownSchema ? " holds tables of another kind" : " is corrupt";
        Log::warning(kTag, databasePath_.string() + problem + "; it is set aside and the cache starts empty");
        setAsideDatabase();
        // One retry only; if it fails as well, database_ stays null and the cache runs from
        // memory.
        result = openDatabase();
        if (result == SQLITE_OK) return;
    }
    const std::string why = result == kUnknownSchema ? "tables of another kind" : sqlite3_errstr(result);
    Log::warning(kTag, "cannot open " + databasePath_.string() + " (" + why + "); the cache keeps values in memory only");
}

// Opens the database, making it if missing; on failure nothing stays open.
int KeyValueCache::openDatabase() {
    constexpr int kFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    // A failed open can still hand back a handle, which closeDatabase below releases. From here
    // each step runs only if those before it succeeded, so result keeps the first error.
    int result = sqlite3_open_v2(databasePath_.c_str(), &database_, kFlags, nullptr);
    if (result == SQLITE_OK) result = sqlite3_busy_timeout(database_, kBusyTimeoutMs);
    // Write-ahead logging keeps the last committed state readable whenever a
    // write is cut short; NORMAL syncs at checkpoints, enough for a cache.
    for (const std::string& sql :
         {std::string("PRAGMA journal_mode=WAL"), std::string("PRAGMA synchronous=NORMAL"),
          std::string("CREATE TABLE IF NOT EXISTS ") + kEntriesTable}) {
        if (result == SQLITE_OK) result = sqlite3_exec(database_, sql.c_str(), nullptr, nullptr, nullptr);
    }
    // CREATE TABLE IF NOT EXISTS passes over an entries table of another shape, so the check has
    // to follow it.
    if (result == SQLITE_OK) result = checkOwnSchema();
    if (result == SQLITE_OK) result = prepare(select_, "SELECT value FROM entries WHERE key = ?1");
    if (result == SQLITE_OK) result = prepare(exists_, "SELECT 1 FROM entries WHERE key = ?1");
    if (result == SQLITE_OK) result = prepare(upsert_, "INSERT OR REPLACE INTO entries (key, value) VALUES (?1, ?2)");
    if (result == SQLITE_OK) result = prepare(delete_, "DELETE FROM entries WHERE key = ?1");
    if (result == SQLITE_OK) result = prepare(deleteAll_, "DELETE FROM entries");
    if (result == SQLITE_OK) {
        // Skips the ?1 newest rows and deletes the rest: with rows 1 to 5 and a limit of 3, rows 2
        // and 1 go. LIMIT -1 means no limit and is there because OFFSET needs a LIMIT.
        result = prepare(trimCount_,
                         "DELETE FROM entries WHERE rowid IN "
                         "(SELECT rowid FROM entries ORDER BY rowid DESC LIMIT -1 OFFSET ?1)");
    }
    if (result == SQLITE_OK) {
        // Sums sizes from the newest row back: for 40, 50 and 30 bytes the sums are 40, 90 and
        // 120, so a limit of 100 deletes the third. The cast makes length count the key's bytes,
        // not its characters.
        result = prepare(trimBytes_,
                         "DELETE FROM entries WHERE rowid IN (SELECT rowid FROM "
                         "(SELECT rowid, SUM(length(CAST(key AS BLOB)) + length(value)) OVER (ORDER BY rowid DESC) "
                         "AS kept FROM entries) WHERE kept > ?1)");
    }
    if (result != SQLITE_OK) closeDatabase();
    return result;
}

// A database this cache made holds the one table of entries, exactly as made
// here; one with other tables, or another kind of entries table, belongs to
// something else (an older format, another program) and is left whole.
// SQLITE_OK, kUnknownSchema, or the error met while looking.
int KeyValueCache::checkOwnSchema() {
    Statement tables(nullptr, nullptr);
    int result = prepare(tables, "SELECT sql FROM sqlite_master WHERE type = 'table'");
    // SQLite stores the statement's text without IF NOT EXISTS. The comparison is exact, so even a
    // changed space in kEntriesTable makes existing databases count as unknown and be set aside.
    const std::string expected = std::string("CREATE TABLE ") + kEntriesTable;
    while (result == SQLITE_OK) {
        const int step = sqlite3_step(tables.get());
        if (step == SQLITE_DONE) break;
        if (step != SQLITE_ROW) return step;
        const auto* sql = reinterpret_cast<const char*>(sqlite3_column_text(tables.get(), 0));
        if (sql == nullptr || expected != sql) return kUnknownSchema;
    }
    return result;
}

int KeyValueCache::prepare(Statement& statement, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    const int result = sqlite3_prepare_v3(database_, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    // Brings in the deleter along with the pointer, as the members start with a null one. After an
    // error raw is null and nothing is finalized.
    statement = Statement(raw, sqlite3_finalize);
    return result;
}

void KeyValueCache::closeDatabase() {
    // Statements are finalized first; sqlite3_close_v2 would otherwise keep the connection alive
    // until the last one goes. A partly opened database is fine here, since null statements and a
    // null handle are ignored.
    for (Statement* statement : {&select_, &exists_, &upsert_, &delete_, &deleteAll_, &trimCount_, &trimBytes_}) {
        statement->reset();
    }
    sqlite3_close_v2(database_);
    database_ = nullptr;
}

// Keeps the damaged files for a look later, each time under a name of its
// own; the write-ahead log goes with its database, since a fresh database
// must not replay it.
void KeyValueCache::setAsideDatabase() {
    SetAside::moveAside(databasePath_, {"-wal"});
    std::error_code error;
    // The shared-memory file is only an index of the log, which SQLite rebuilds.
    fs::remove(withSuffix(databasePath_, "-shm"), error);
}

void KeyValueCache::diskFailed(int result, const char* action) {
    // Other errors, such as a full disk or a lock held too long, cost only the current operation;
    // the store stays open.
    if (!isCorruption(result)) {
        Log::warning(kTag, std::string(action) + " failed in " + databasePath_.string() + ": " +
                               sqlite3_errstr(result));
        return;
    }
    Log::warning(kTag, databasePath_.string() + " turned out corrupt; it is set aside and the disk part starts empty");
    // The connection must be closed before its files are moved. The failed operation is not
    // repeated on the new store.
    closeDatabase();
    setAsideDatabase();
    openStore();
}

std::optional<std::string> KeyValueCache::readFromDisk(const std::string& key) {
    if (!database_) return std::nullopt;
    sqlite3_stmt* statement = select_.get();
    sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    const int result = sqlite3_step(statement);
    std::optional<std::string> value;
    if (result == SQLITE_ROW) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 0));
        // SQLite returns a null pointer for an empty blob, so an empty value is still found, not
        // missing. The bytes are copied before the reset that invalidates them.
        value.emplace(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) diskFailed(result, "reading a value");
    return value;
}

// Runs a bound statement that yields no rows and leaves it ready for reuse. Failures are not
// returned.
void KeyValueCache::runOnDisk(sqlite3_stmt* statement, const char* action) {
    const int result = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (result != SQLITE_DONE) diskFailed(result, action);
}

}  // namespace core
