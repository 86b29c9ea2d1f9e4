#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace core {

// A named cache of values (JSON texts, image bytes) by key: the most recently
// used values in memory, all of them in an SQLite database on disk. The disk
// part survives restarts, a crash or a kill in the middle of a write; a
// database found corrupt, or holding tables of another kind, is set aside
// (core::SetAside: each time under a name of its own, the last few kept) and
// started anew, and the cache goes on without its disk part when the disk
// cannot be used at all. Values are bytes
// held in std::string. Safe to call from any thread.
class KeyValueCache {
public:
    // The cache in Paths::cacheDir()/name. The name is a plain file name: not
    // empty, no "/", not "." or "..".
    explicit KeyValueCache(const std::string& name);
    // The cache in folder, which is made (mode 0700) if missing.
    KeyValueCache(const std::string& name, std::filesystem::path folder);
    ~KeyValueCache();
    KeyValueCache(const KeyValueCache&) = delete;
    KeyValueCache& operator=(const KeyValueCache&) = delete;

    // How many values memory keeps (100 unless set); 0 keeps none.
    void setCountLimit(std::size_t count);
    // How many bytes of values memory keeps; nothing means no byte limit.
    void setCostLimit(std::optional<std::size_t> bytes);
    // How many values, and how many bytes of keys and values, the disk keeps
    // (nothing: no limit). Over a limit, the values written longest ago go
    // first; a value over the whole byte limit is not kept on disk.
    void setDiskLimits(std::optional<std::size_t> count, std::optional<std::size_t> bytes);

    std::optional<std::string> objectForKey(const std::string& key);
    void setObject(const std::string& value, const std::string& key);
    // Keeps the value in memory only, for data that must not reach the disk;
    // a value kept on disk under the key is removed. It is gone once memory
    // lets it go.
    void setObjectInMemory(const std::string& value, const std::string& key);
    void removeObjectForKey(const std::string& key);
    void removeAllObjects();
    // Empties the memory part; the disk keeps everything.
    void removeAllObjectsFromMemory();
    // The bytes the disk part takes: the database and its write-ahead log.
    std::uintmax_t totalDiskSize() const;
    bool containsObjectForKey(const std::string& key);
    // Whether the value is held in memory, without counting as a use.
    bool memoryContainsObjectForKey(const std::string& key) const;

    const std::filesystem::path& databasePath() const { return databasePath_; }

private:
    using Entry = std::pair<std::string, std::string>;  // key, value
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;
    // openDatabase()'s answer for a database made by something else; no SQLite code.
    static constexpr int kUnknownSchema = -1;

    // Memory part; the caller holds mutex_.
    void remember(const std::string& key, const std::string& value);
    void forget(const std::string& key);
    void trimMemory();

    // Disk part; the caller holds mutex_.
    void openStore();
    int openDatabase();
    int prepare(Statement& statement, const char* sql);
    int checkOwnSchema();
    void closeDatabase();
    void setAsideDatabase();
    void diskFailed(int result, const char* action);
    std::optional<std::string> readFromDisk(const std::string& key);
    void runOnDisk(sqlite3_stmt* statement, const char* action);
    void trimDisk();

    std::filesystem::path folder_;
    std::filesystem::path databasePath_;

    mutable std::mutex mutex_;
    std::list<Entry> recent_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    std::size_t memoryCost_ = 0;
    std::size_t countLimit_ = 100;
    std::optional<std::size_t> costLimit_;
    std::optional<std::size_t> diskCountLimit_;
    std::optional<std::size_t> diskByteLimit_;

    sqlite3* database_ = nullptr;
    Statement select_{nullptr, nullptr};
    Statement exists_{nullptr, nullptr};
    Statement upsert_{nullptr, nullptr};
    Statement delete_{nullptr, nullptr};
    Statement deleteAll_{nullptr, nullptr};
    Statement trimCount_{nullptr, nullptr};
    Statement trimBytes_{nullptr, nullptr};
};

}  // namespace core
