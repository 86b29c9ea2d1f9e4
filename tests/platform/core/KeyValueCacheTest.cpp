/*
 * Drives KeyValueCache against real SQLite files in a temporary folder and checks what it keeps in
 * memory, what it keeps on disk and how it recovers from damage. Most tests write through one
 * cache, let it close at the end of a scope and open a second one on the same folder; the second
 * starts with empty memory, so its answers come from disk. Helpers look at the files directly or
 * through connections of their own. The fixture collects logged warnings, which show whether a
 * database was set aside. The last test kills a forked writer and examines the store it leaves.
 */
#include "core/KeyValueCache.h"

#include "core/Log.h"
#include "core/Paths.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using core::KeyValueCache;

// Reads in binary mode, so damaged databases can be compared byte for byte. A file that cannot be
// opened gives an empty string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs PRAGMA integrity_check on the database through a connection of its own.
std::string integrityOf(const fs::path& database) {
    sqlite3* connection = nullptr;
    std::string verdict = "cannot open";
    // Read-only without the create flag: a missing database fails to open here instead of being
    // made empty and then passing the check.
    if (sqlite3_open_v2(database.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(connection, "PRAGMA integrity_check", -1, &statement, nullptr);
        if (statement && sqlite3_step(statement) == SQLITE_ROW) {
            // The text belongs to the statement, so it is copied into the string before the
            // statement is finalized. A sound database gives the single row "ok"; otherwise the
            // first row describes a problem.
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
    }
    // SQLite usually hands out a connection even when opening fails, so it is closed on both
    // paths. The statement must be finalized first, or the close is refused as busy.
    sqlite3_close(connection);
    return verdict;
}

// The copies a damaged database was set aside as ("NAME.corrupt-..."); their
// write-ahead logs are not counted.
std::vector<fs::path> asideCopies(const fs::path& database) {
    std::vector<fs::path> copies;
    const std::string prefix = database.filename().string() + ".corrupt-";
    for (const auto& entry : fs::directory_iterator(database.parent_path())) {
        const std::string name = entry.path().filename().string();
        // Folders with a matching name are returned too, and the order is whatever the file system
        // gives, so callers filter and sort for themselves.
        if (name.starts_with(prefix) && !name.ends_with("-wal")) copies.push_back(entry.path());
    }
    return copies;
}

// Runs SQL on a database through a connection of its own.
void runSql(const fs::path& database, const char* sql) {
    sqlite3* connection = nullptr;
    // Creates the database if there is none, but not its folder, which must already exist. The SQL
    // may hold several statements separated by semicolons.
    sqlite3_open(database.c_str(), &connection);
    sqlite3_exec(connection, sql, nullptr, nullptr, nullptr);
    sqlite3_close(connection);
}

class KeyValueCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink is global to the log and captures this fixture. Messages arrive as views, so
        // each warning is copied into a string of its own.
        core::Log::setSink([this](core::LogLevel level, std::string_view, std::string_view message) {
            if (level == core::LogLevel::Warning) warnings_.emplace_back(message);
        });
    }
    // Without this the log would keep a lambda pointing at a fixture that is about to be
    // destroyed.
    void TearDown() override { core::Log::setSink({}); }

    // The fixture does not create this folder itself. Tests that need it before the first cache
    // opens create it on their own.
    fs::path folder() const { return temporary_.path() / "caches" / "quotes"; }
    const std::vector<std::string>& warnings() const { return warnings_; }

private:
    TemporaryFolder temporary_;
    std::vector<std::string> warnings_;
};

TEST_F(KeyValueCacheTest, ValuesRoundTripAndSurviveReopening) {
    // Keys and values that would break quoting or be cut short as C strings. The explicit lengths
    // 7 and 8 keep the NUL byte and what follows it; without them "nul\0key" would end after three
    // characters.
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"PXMCacheTypeHomeMenu", R"(["{\"title\":\"Deposit\"}"])"},
        {"'; DROP TABLE entries; --", "outside input stays a key"},
        {"key?1 %s \xe4\xb8\xad", "\xe4\xb8\xad\xe6\x96\x87"},
        {std::string("nul\0key", 7), std::string("bytes\0\xff\x01", 8)},
        {"", "empty key"},
        {"empty value", ""},
        {"image", std::string(512 * 1024, '\x89')},
    };
    {
        KeyValueCache cache("quotes", folder());
        for (const auto& [key, value] : entries) cache.setObject(value, key);
        for (const auto& [key, value] : entries) EXPECT_EQ(cache.objectForKey(key), value);
        cache.setObject("replaced", "image");
        // Overwriting half a megabyte with eight bytes must leave nothing of the old value, here
        // and after reopening.
        EXPECT_EQ(cache.objectForKey("image"), "replaced");
    }

    KeyValueCache reopened("quotes", folder());
    for (const auto& [key, value] : entries) {
        SCOPED_TRACE(::testing::PrintToString(key));
        // Has to come before objectForKey, which brings a value read from disk into memory.
        EXPECT_FALSE(reopened.memoryContainsObjectForKey(key));
        EXPECT_TRUE(reopened.containsObjectForKey(key));
        EXPECT_EQ(reopened.objectForKey(key), key == "image" ? "replaced" : value);
    }
    // The stored key is seven bytes long and begins with "nul"; a lookup by those three bytes
    // alone must miss.
    EXPECT_EQ(reopened.objectForKey("nul"), std::nullopt) << "a key is not cut at a NUL byte";
    EXPECT_FALSE(reopened.containsObjectForKey("missing"));
    EXPECT_EQ(integrityOf(reopened.databasePath()), "ok");
    EXPECT_TRUE(warnings().empty());
}

TEST_F(KeyValueCacheTest, DefaultFolderIsPrivateAndInTheCacheFolder) {
    KeyValueCache cache("images");
    cache.setObject("png", "logo");
    // With no folder given, the cache's name becomes a folder under the common cache directory.
    EXPECT_EQ(cache.databasePath().parent_path(), core::Paths::cacheDir() / "images");

    struct stat info {};
    ASSERT_EQ(::stat(cache.databasePath().parent_path().c_str(), &info), 0);
    // st_mode also carries the file type, so the mask leaves just the permission bits; 0700 gives
    // access to the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(KeyValueCacheTest, AFolderMadeWiderBeforeIsClosedAgain) {
    fs::create_directories(folder());
    // These bits add up to 0755, so group and others can list and enter the folder until the cache
    // opens it.
    fs::permissions(folder(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    KeyValueCache cache("quotes", folder());
    cache.setObject("1.0842", "EURUSD");

    struct stat info {};
    ASSERT_EQ(::stat(folder().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(cache.objectForKey("EURUSD"), "1.0842");
}

TEST_F(KeyValueCacheTest, TheDiskKeepsWithinItsLimitsDroppingTheLongestUnwrittenFirst) {
    struct Case {
        const char* name;
        std::optional<std::size_t> count;
        std::optional<std::size_t> bytes;
        std::vector<std::string> kept;
    };
    // Each entry is a two-byte key and a ten-byte value; "k1" is written again last.
    const std::vector<Case> cases = {
        {"no limits", std::nullopt, std::nullopt, {"k1", "k2", "k3", "k4"}},
        {"three entries", 3, std::nullopt, {"k1", "k3", "k4"}},
        {"thirty bytes", std::nullopt, 30, {"k1", "k4"}},
        {"both", 1, 100, {"k1"}},
        {"nothing fits", std::nullopt, 5, {}},
    };
    // An entry counts key and value, 2 + 10 = 12 bytes. The second write of k1 makes the order of
    // age k2, k3, k4, k1. A limit of three entries drops k2; thirty bytes hold two entries (24)
    // but not three (36), so k4 and k1 stay; five bytes hold none.
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        fs::remove_all(folder());
        {
            KeyValueCache cache("quotes", folder());
            // The limits are set before the first write, so they are enforced as the entries
            // arrive.
            cache.setDiskLimits(testCase.count, testCase.bytes);
            for (const char* key : {"k1", "k2", "k3", "k4", "k1"}) cache.setObject("0123456789", key);
        }
        // A new cache with empty memory: the one that wrote might still hold in memory an entry
        // that has already left the disk.
        KeyValueCache reopened("quotes", folder());
        std::vector<std::string> kept;
        for (const char* key : {"k1", "k2", "k3", "k4"}) {
            if (reopened.containsObjectForKey(key)) kept.emplace_back(key);
        }
        EXPECT_EQ(kept, testCase.kept);
    }
}

TEST_F(KeyValueCacheTest, ClearingMemoryKeepsTheDiskAndTheDiskSizeIsKnown) {
    KeyValueCache cache("quotes", folder());
    cache.setObject(std::string(64 * 1024, 'q'), "EURUSD");
    // At least, not exactly: the database needs room beyond the value itself.
    EXPECT_GE(cache.totalDiskSize(), 64u * 1024u);
    cache.removeAllObjectsFromMemory();
    EXPECT_FALSE(cache.memoryContainsObjectForKey("EURUSD"));
    EXPECT_EQ(cache.objectForKey("EURUSD"), std::string(64 * 1024, 'q'));
}

TEST_F(KeyValueCacheTest, NamesThatWouldLeaveTheFolderAreRefused) {
    // The name becomes part of a path, so an empty name, a dot name, a slash or an embedded NUL is
    // refused by the constructor. The length 3 keeps the NUL inside the last name.
    const std::vector<std::string> names = {"", ".", "..", "../escape", "a/b", std::string("a\0b", 3)};
    for (const auto& name : names) {
        SCOPED_TRACE(::testing::PrintToString(name));
        EXPECT_THROW(KeyValueCache{name}, std::invalid_argument);
    }
}

TEST_F(KeyValueCacheTest, LeastRecentlyUsedLeavesMemoryButStaysOnDisk) {
    KeyValueCache cache("quotes", folder());
    cache.setCountLimit(2);
    cache.setObject("1", "a");
    cache.setObject("2", "b");
    ASSERT_EQ(cache.objectForKey("a"), "1");  // now b is the least recently used
    // A third entry exceeds the limit of two. Reading a made it newer than b, so b goes although
    // it was written later.
    cache.setObject("3", "c");

    EXPECT_TRUE(cache.memoryContainsObjectForKey("a"));
    EXPECT_FALSE(cache.memoryContainsObjectForKey("b"));
    EXPECT_TRUE(cache.memoryContainsObjectForKey("c"));

    // Reading b from disk puts it back into memory, which is full with a and c; a was used longer
    // ago and makes room.
    EXPECT_EQ(cache.objectForKey("b"), "2") << "read back from disk";
    EXPECT_TRUE(cache.memoryContainsObjectForKey("b"));
    EXPECT_FALSE(cache.memoryContainsObjectForKey("a"));

    // A lower limit applies at once to entries already held, and zero empties memory while the
    // disk keeps everything.
    cache.setCountLimit(0);
    EXPECT_FALSE(cache.memoryContainsObjectForKey("b"));
    EXPECT_FALSE(cache.memoryContainsObjectForKey("c"));
    EXPECT_EQ(cache.objectForKey("c"), "3");
}

TEST_F(KeyValueCacheTest, CostLimitBoundsTheBytesInMemory) {
    KeyValueCache cache("quotes", folder());
    // Only the bytes of the values count. 6 + 4 reaches the limit of 10 exactly and both stay;
    // with their one-byte keys they would come to 12 and a would have to go.
    cache.setCostLimit(10);
    cache.setObject("123456", "a");
    cache.setObject("1234", "b");
    EXPECT_TRUE(cache.memoryContainsObjectForKey("a"));
    // 6 + 4 + 2 is 12, over the limit, so the oldest value a is dropped and 6 bytes remain.
    cache.setObject("12", "c");
    EXPECT_FALSE(cache.memoryContainsObjectForKey("a"));
    EXPECT_TRUE(cache.memoryContainsObjectForKey("b"));

    // A value over the whole limit stays on disk only and pushes nothing out.
    cache.setObject(std::string(11, 'x'), "big");
    EXPECT_EQ(cache.objectForKey("big"), std::string(11, 'x'));
    // Checked after the read as well as the write: fetching the value from disk must not bring it
    // into memory either.
    EXPECT_FALSE(cache.memoryContainsObjectForKey("big"));
    EXPECT_TRUE(cache.memoryContainsObjectForKey("b"));
    EXPECT_TRUE(cache.memoryContainsObjectForKey("c"));
}

TEST_F(KeyValueCacheTest, RemovalReachesMemoryAndDisk) {
    {
        KeyValueCache cache("quotes", folder());
        cache.setObject("1", "a");
        cache.setObject("2", "b");
        cache.setObject("3", "c");
        cache.removeObjectForKey("a");
        // Removing a key that was never stored is allowed and does nothing to the others.
        cache.removeObjectForKey("never stored");
        EXPECT_FALSE(cache.containsObjectForKey("a"));
        EXPECT_EQ(cache.objectForKey("a"), std::nullopt);
    }
    {
        KeyValueCache cache("quotes", folder());
        // Asked of a new cache, so a removal that had reached memory alone would show up here.
        EXPECT_EQ(cache.objectForKey("a"), std::nullopt);
        EXPECT_EQ(cache.objectForKey("b"), "2");
        cache.removeAllObjects();
        EXPECT_FALSE(cache.containsObjectForKey("b"));
        EXPECT_FALSE(cache.containsObjectForKey("c"));
        // Written after the clearing, to show that the cache stays usable and that the next
        // opening finds this entry and no older one.
        cache.setObject("4", "d");
    }
    KeyValueCache cache("quotes", folder());
    EXPECT_FALSE(cache.containsObjectForKey("b"));
    EXPECT_FALSE(cache.containsObjectForKey("c"));
    EXPECT_EQ(cache.objectForKey("d"), "4");
}

TEST_F(KeyValueCacheTest, MemoryOnlyValuesNeverReachTheDisk) {
    {
        KeyValueCache cache("quotes", folder());
        cache.setObject("on disk", "replaced");
        // The key already has a value on disk. Storing it in memory alone must also delete that
        // older value, or the next opening would bring it back.
        cache.setObjectInMemory("secret", "replaced");
        cache.setObjectInMemory("private", "fresh");
        EXPECT_EQ(cache.objectForKey("replaced"), "secret");
        EXPECT_EQ(cache.objectForKey("fresh"), "private");
    }
    // Searches the raw bytes of the database file once the cache is closed, so it does not depend
    // on what the cache reports.
    EXPECT_EQ(readFile(folder() / "quotes.sqlite").find("secret"), std::string::npos);
    KeyValueCache reopened("quotes", folder());
    EXPECT_EQ(reopened.objectForKey("replaced"), std::nullopt) << "the older disk value must not come back";
    EXPECT_EQ(reopened.objectForKey("fresh"), std::nullopt);
}

struct Corruption {
    const char* name;
    // Counted in bytes from the start of the file; 4096 bytes are overwritten from there.
    std::streamoff offset;  // where garbage overwrites the saved database
};

// A database damaged at its header fails to open; one damaged in a data page
// fails on the first read. Both are set aside and the cache goes on empty.
TEST_F(KeyValueCacheTest, CorruptDatabaseIsSetAsideAndRecreated) {
    // Offset 0 destroys the header. Offset 4096 leaves the first 4096 bytes whole, so the file
    // still looks like a database and the damage shows up later, on reading.
    for (const Corruption corruption : {Corruption{"header", 0}, Corruption{"data page", 4096}}) {
        SCOPED_TRACE(corruption.name);
        fs::remove_all(folder());
        fs::path database;
        {
            KeyValueCache cache("quotes", folder());
            cache.setObject("1", "a");
            database = cache.databasePath();
        }
        {
            // Opening for both input and output keeps the existing content; output alone would
            // empty the file first.
            std::fstream file(database, std::ios::in | std::ios::out | std::ios::binary);
            file.seekp(corruption.offset);
            file << std::string(4096, '\xa5');
        }
        // Taken after the damage and before the cache opens the file again, as the reference for
        // the copy set aside.
        const std::string damaged = readFile(database);
        // Warnings pile up over both rounds of the loop, so what counts is the increase.
        const auto warningsBefore = warnings().size();

        KeyValueCache cache("quotes", folder());
        EXPECT_EQ(cache.objectForKey("a"), std::nullopt);
        EXPECT_EQ(warnings().size(), warningsBefore + 1);
        const auto aside = asideCopies(database);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readFile(aside[0]), damaged) << "the damaged file is kept";

        cache.setObject("2", "b");
        // This second cache is opened beside the first and has nothing in memory, so the value can
        // only come from the rebuilt database.
        EXPECT_EQ(KeyValueCache("quotes", folder()).objectForKey("b"), "2");
        EXPECT_EQ(integrityOf(database), "ok");
    }
}

// A database damaged again and again: no copy set aside replaces another,
// and only the last three are kept, while a folder that stands among them
// (nothing the cache made) is never removed.
TEST_F(KeyValueCacheTest, EachDamagedDatabaseIsKeptUnderItsOwnNameAndTheLastThreeStay) {
    fs::path database;
    {
        KeyValueCache cache("quotes", folder());
        database = cache.databasePath();
    }
    // The += joins the suffix to the file name without a separator. The folder takes a name that
    // asideCopies also matches, so it stands among the real copies.
    const fs::path strayFolder = fs::path(database) += ".corrupt-1";
    fs::create_directories(strayFolder);
    std::vector<std::string> damaged;
    // Five rounds, a to e. Each fills the file with its own letter, so a copy's content tells
    // which round it came from.
    for (char fill = 'a'; fill < 'f'; ++fill) {
        damaged.push_back(std::string(8192, fill));
        // Damage to the closed database alone: a log left beside it would still hold its first page.
        fs::remove(fs::path(database) += "-wal");
        fs::remove(fs::path(database) += "-shm");
        // The temporary stream closes at the end of this statement, so all bytes are written out
        // before the cache opens the file.
        std::ofstream(database, std::ios::binary | std::ios::trunc) << damaged.back();
        KeyValueCache cache("quotes", folder());
        cache.setObject("1", "a");
    }
    std::vector<std::string> kept;
    for (const auto& copy : asideCopies(database)) {
        if (copy != strayFolder) kept.push_back(readFile(copy));
    }
    // Directory order is arbitrary. Sorting by content puts the letters, and with them the rounds,
    // in order, so the last three of damaged (c, d, e) can be compared directly.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, std::vector<std::string>(damaged.end() - 3, damaged.end()));
    EXPECT_TRUE(fs::is_directory(strayFolder));
    EXPECT_EQ(KeyValueCache("quotes", folder()).objectForKey("a"), "1");
}

// A database of another kind (an older format, another program's file) is
// set aside whole and the cache rebuilt, with one warning, once: the next
// start finds its own database and keeps what was written.
TEST_F(KeyValueCacheTest, ADatabaseOfAnotherKindIsSetAsideAndRebuiltOnce) {
    // The first schema has a table named entries with other columns; the second puts an extra
    // table beside entries. Either is enough for the whole file to be set aside.
    for (const char* schema : {"CREATE TABLE entries (id INTEGER PRIMARY KEY, payload TEXT)",
                               "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL);"
                               "CREATE TABLE accounts (id INTEGER)"}) {
        SCOPED_TRACE(schema);
        fs::remove_all(folder());
        // SQLite creates a missing file but no missing folder, so the folder is made before
        // runSql.
        fs::create_directories(folder());
        const fs::path database = folder() / "quotes.sqlite";
        runSql(database, schema);
        const auto warningsBefore = warnings().size();
        {
            KeyValueCache cache("quotes", folder());
            cache.setObject("kept", "a");
        }
        ASSERT_EQ(warnings().size(), warningsBefore + 1);
        EXPECT_EQ(warnings().back(), database.string() + " holds tables of another kind; it is set aside and the "
                                                          "cache starts empty");
        ASSERT_EQ(asideCopies(database).size(), 1u);

        // The second opening must recognise the rebuilt database as its own: the value is there,
        // with no further warning and no second copy.
        KeyValueCache reopened("quotes", folder());
        EXPECT_EQ(reopened.objectForKey("a"), "kept") << "the rebuilt cache is on disk";
        EXPECT_EQ(warnings().size(), warningsBefore + 1) << "said once";
        EXPECT_EQ(asideCopies(database).size(), 1u);
    }
}

// Exactly one mebibyte, and the same for a given round each time. Round 27 gives "round 27;" (9
// bytes) and then 1,048,567 times the letter b, since 27 % 26 is 1.
std::string valueForRound(int round) {
    const std::string header = "round " + std::to_string(round) + ";";
    return header + std::string(1024 * 1024 - header.size(), static_cast<char>('a' + round % 26));
}

// Reads the round number from the header, builds that round's value again and compares all of it.
// A value cut short or mixed from two rounds differs somewhere and is rejected.
bool isWholeValue(const std::string& value) {
    const auto end = value.find(';');
    if (end == std::string::npos || value.compare(0, 6, "round ") != 0) return false;
    return value == valueForRound(std::stoi(value.substr(6, end - 6)));
}

// Size and modification time of the database and its write-ahead log:
// whatever the writer does to them changes this.
std::vector<int64_t> diskStateOf(const fs::path& database) {
    std::vector<int64_t> state;
    for (const char* suffix : {"", "-wal"}) {
        struct stat info {};
        const fs::path path = fs::path(database) += suffix;
        // A missing file counts as zeros, so the write-ahead log appearing or vanishing is a
        // change too.
        if (::stat(path.c_str(), &info) != 0) info = {};
        state.insert(state.end(), {info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec});
    }
    return state;
}

// Shared by the writer, which goes round these keys, and the test, which expects a value under
// each one.
constexpr int kKilledWriterKeys = 8;

// Starts a process that writes megabyte-sized values over and over, and kills
// it as soon as one of its writes reaches the files, so that the kill falls
// among the many page writes of one value.
void killWriterMidWrite(const fs::path& folder) {
    // The child reports over this pipe that every key has a value; before that, a kill could leave
    // keys that were never written.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        ::close(ready[0]);
        // Opened after the fork, because an SQLite connection must not be carried from one process
        // into another.
        KeyValueCache cache("quotes", folder);
        for (int round = 0;; ++round) {
            cache.setObject(valueForRound(round), "key" + std::to_string(round % kKilledWriterKeys));
            // At round 16 each of the eight keys has been written at least twice, so from here on
            // a kill interrupts a replacement. The loop has no other way out than this _exit,
            // which skips the test program's cleanup in the child, or the kill.
            if (round == 2 * kKilledWriterKeys && ::write(ready[1], "!", 1) != 1) ::_exit(1);
        }
    }
    ::close(ready[1]);
    char signal = 0;
    // The parent has closed its own writing end, so if the child dies early this read returns 0
    // instead of waiting for ever.
    const auto got = ::read(ready[0], &signal, 1);
    ::close(ready[0]);
    const fs::path database = folder / "quotes.sqlite";
    const auto before = diskStateOf(database);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Spins without sleeping, so that the kill follows the first change closely. The five seconds
    // bound the wait if the files never change.
    while (got == 1 && diskStateOf(database) == before && std::chrono::steady_clock::now() < giveUp) {
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Checked only after the child has been killed and waited for, so a failure here leaves no
    // writer running on the folder.
    ASSERT_EQ(got, 1) << "the writer failed before it was killed";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

// A writer killed while it writes leaves a store that opens, passes SQLite's
// own check and holds a whole value, old or new, for every key. A kill rarely
// lands in the one place that would do harm, so it is tried a few times.
TEST_F(KeyValueCacheTest, WriterKilledMidWriteLeavesAUsableStore) {
    // The folder is not cleared between attempts, so later writers start on a store that an
    // earlier kill left behind.
    for (int attempt = 0; attempt < 3; ++attempt) {
        SCOPED_TRACE(attempt);
        // An ASSERT inside the helper returns from the helper alone; this wrapper ends the test as
        // well.
        ASSERT_NO_FATAL_FAILURE(killWriterMidWrite(folder()));

        KeyValueCache cache("quotes", folder());
        for (int key = 0; key < kKilledWriterKeys; ++key) {
            SCOPED_TRACE(key);
            const auto value = cache.objectForKey("key" + std::to_string(key));
            ASSERT_TRUE(value.has_value()) << ::testing::PrintToString(warnings());
            EXPECT_TRUE(isWholeValue(*value));
        }
        // Holding whole values is not enough: pages that no lookup touches could still be damaged,
        // and SQLite's own check covers those.
        EXPECT_EQ(integrityOf(cache.databasePath()), "ok");
        cache.setObject("written", "after");
        EXPECT_EQ(KeyValueCache("quotes", folder()).objectForKey("after"), "written");
    }
    // No warning means no database was set aside and replaced on the way. The child's warnings
    // stay in its own memory, so this covers the caches opened by the test itself.
    EXPECT_TRUE(warnings().empty());
}

}  // namespace
