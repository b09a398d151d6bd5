/*
 * Exercises a key-value store kept in one SQLite file, above all what is left of the settings
 * after a reopen, a killed process, a damaged or locked-up file, or a second process on the same
 * file. Most tests write through one store and look through a newly opened one, since only that
 * shows what reached the disk. Helpers build files with raw SQL, and checks that need other
 * rights, limits or a violent end run in forked children, which report through a pipe or their
 * exit status. A LogCapture must exist before the open whose errors it is to catch.
 */
#include "engine/storage/SettingsStore.hpp"

#include "engine/core/Log.hpp"
#include "support/TempFolder.hpp"

#include <atomic>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <signal.h>
#include <sqlite3.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <variant>
#include <vector>

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::SettingsStore;

namespace {

// A fresh folder per test with the store's file in it.
struct TempDir : testsupport::TempFolder {
    TempDir() : TempFolder("settings") {}
    // damagedCopies looks for names that start with "settings.db", so the two have to agree.
    fs::path db() const { return path / SettingsStore::kFileName; }
};

using testsupport::readBytes;
using testsupport::writeBytes;

// Runs SQL on a raw connection (to build files the store did not write).
void execRaw(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // ASSERT leaves only this helper, not the test that called it, which goes on and then fails on
    // the file that was not built.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    // One call runs all the statements in the string, so callers can chain them with semicolons.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Opens read-only, so that a missing file is not created and then found sound. A sound database
// answers with the single row "ok"; with several rows of complaints the last one is returned,
// which is enough to differ from "ok".
std::string integrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string answer = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, "PRAGMA integrity_check",
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) = values[0] ? values[0] : "";
                // Zero tells SQLite to go on with the next row; any other value would abort the
                // query.
                return 0;
            },
            &answer, nullptr);
    }
    sqlite3_close(db);
    return answer;
}

using Value = std::variant<std::string, int>;

// The layout the store accepts as its own, at schema version 1. The value column has no declared
// type, so SQLite keeps each value in the form it was inserted: 1.5 stays a real and a blob stays
// a blob. Tests append rows that the store's own setters could not write.
const std::string kSchema = "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value NOT "
                            "NULL) WITHOUT ROWID; PRAGMA user_version = 1;";

// The copies the store moved aside in `folder`.
std::vector<fs::path> damagedCopies(const fs::path& folder) {
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // A database may be moved together with its -wal and -shm files. Those are skipped, so one
        // move counts as one copy.
        if (name.starts_with("settings.db.damaged-") && !name.ends_with("-wal") &&
            !name.ends_with("-shm")) {
            copies.push_back(entry.path());
        }
    }
    return copies;
}

// Runs `check` in a child process and returns what it reports ("" when all is well). As root the
// child first becomes "nobody", so that file permissions apply to it as they do to a player.
std::string inUnprivilegedChild(const std::function<std::string()>& check) {
    // A forked child works on its own copy of memory, so test failures recorded there would be
    // lost to the parent. The check therefore returns its findings as text, which travels through
    // this pipe.
    int fds[2];
    if (pipe(fds) != 0) {
        return "no pipe";
    }
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        std::string report;
        // The group has to go first: once the process has given up user 0 it may no longer change
        // its group.
        if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
            report = "cannot drop root";
        } else {
            report = check();
        }
        ssize_t written = write(fds[1], report.data(), report.size());
        // Ends the child on the spot. Returning instead would run the rest of the test a second
        // time and let the child's copy of the TempDir delete the folder the parent still uses.
        _exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
    }
    // As long as the parent holds a write end itself, the read loop below would not see the end of
    // the pipe and would wait forever.
    close(fds[1]);
    std::string report;
    char buffer[256];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) {
        report.append(buffer, static_cast<size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child that crashed before reporting would look like an empty, good report, so its exit
    // status is added to the text.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        report += " (child failed)";
    }
    return report;
}

// The alternative held by the variant picks the setter, so a table of mixed values can be written
// in one loop.
void put(SettingsStore& store, const std::string& key, const Value& value) {
    if (const auto* s = std::get_if<std::string>(&value)) {
        store.setString(key, *s);
    } else {
        store.setInt(key, std::get<int>(value));
    }
}

// The key reads as `value`, and as the caller's default through the other type.
void expectValue(const SettingsStore& store, const std::string& key, const Value& value) {
    SCOPED_TRACE("key '" + key + "'");
    EXPECT_TRUE(store.hasKey(key));
    if (const auto* s = std::get_if<std::string>(&value)) {
        EXPECT_EQ(store.getString(key), *s);
        EXPECT_EQ(store.getString(key, "default"), *s);
        // Text is not converted to a number: the integer getter treats the key as missing and
        // gives the default.
        EXPECT_EQ(store.getInt(key), 0);
        EXPECT_EQ(store.getInt(key, 42), 42);
    } else {
        EXPECT_EQ(store.getInt(key), std::get<int>(value));
        // A stored 0 equals the built-in default, so the call above cannot tell it from a missing
        // key. With 42 as the default the difference shows.
        EXPECT_EQ(store.getInt(key, 42), std::get<int>(value));
        EXPECT_EQ(store.getString(key), "");
        EXPECT_EQ(store.getString(key, "default"), "default");
    }
}

} // namespace

TEST(SettingsStore, MissingKeysReadTheDefaults) {
    auto store = SettingsStore::openInMemory();
    // An empty path marks a store without a file; later tests use this to recognise the fallback
    // to memory.
    EXPECT_TRUE(store->file().empty());
    EXPECT_FALSE(store->hasKey("v_Cash"));
    EXPECT_EQ(store->getString("Sounds"), "");
    EXPECT_EQ(store->getString("ControlMode", "Tilt"), "Tilt");
    EXPECT_EQ(store->getInt("v_Cash"), 0);
    EXPECT_EQ(store->getInt("url_0", 7), 7);
}

TEST(SettingsStore, ValuesAreExactTypedAndSurviveReopen) {
    TempDir dir;
    // Neither of these two folders exists yet, so opening the store has to create both.
    const fs::path dataDir = dir.path / "nested" / "data";
    // Several keys differ in one detail only, such as case or a trailing space, and must not be
    // folded together. The lengths 7 and 3 keep the zero bytes inside the last key and value,
    // which would otherwise end at "nul" and "a".
    const std::vector<std::pair<std::string, Value>> cases = {
        {"v_Cash", 5000},
        {"zero", 0},
        {"min", INT_MIN},
        {"max", INT_MAX},
        {"Sounds", "SoundOn"},
        {"sounds", "SoundOff"}, // keys differ only in case
        {"SOUNDS", 1},
        {"Sounds ", "trailing space"},
        {"empty", ""},
        {"", "empty key"},
        {"ключ ✓ ünï", "значение ✓ 田"},
        {std::string("nul\0key", 7), std::string("a\0b", 3)},
    };
    {
        auto store = SettingsStore::openInDataDir(dataDir);
        EXPECT_EQ(store->file(), dataDir / "settings.db");
        for (const auto& [key, value] : cases) {
            put(*store, key, value);
        }
        // Checked in a second loop, after all the writes, so that a key that overwrote a similar
        // one is noticed.
        for (const auto& [key, value] : cases) {
            expectValue(*store, key, value);
        }
        EXPECT_FALSE(store->hasKey("Sound"));
        // A store that cut keys at the zero byte would have this key.
        EXPECT_FALSE(store->hasKey("nul"));
    }
    // The block above has closed the first store. From here on everything comes from the file, and
    // reading it back must log no error.
    LogCapture capture;
    auto store = SettingsStore::openInDataDir(dataDir);
    for (const auto& [key, value] : cases) {
        expectValue(*store, key, value);
    }
    EXPECT_FALSE(store->hasKey("Sound"));
    EXPECT_FALSE(store->hasKey("nul"));
    EXPECT_EQ(capture.count(LogLevel::Error), 0);
}

TEST(SettingsStore, OverwritesAndTypeChangesPersist) {
    TempDir dir;
    // The order covers number to number, number to text, text to number, and going into and out of
    // the empty string.
    const std::vector<Value> writes = {1, 2, "two", -3, "", "four"};
    auto store = SettingsStore::open(dir.db());
    for (const auto& value : writes) {
        put(*store, "k", value);
        expectValue(*store, "k", value);
        // The new store is opened before the assignment destroys the old one, so for a moment two
        // stores are open on the same file. The new one must already see the value just written.
        store = SettingsStore::open(dir.db());
        expectValue(*store, "k", value);
    }
}

TEST(SettingsStore, DeleteAllEmptiesTheFile) {
    TempDir dir;
    {
        auto store = SettingsStore::open(dir.db());
        store->setInt("v_Cash", 5000);
        store->setString("Crop", "Wheat");
        store->deleteAll();
        EXPECT_FALSE(store->hasKey("v_Cash"));
        EXPECT_FALSE(store->hasKey("Crop"));
        // A second call on an empty store must do no harm.
        store->deleteAll(); // already empty: nothing to do
    }
    auto store = SettingsStore::open(dir.db());
    EXPECT_FALSE(store->hasKey("v_Cash"));
    EXPECT_FALSE(store->hasKey("Crop"));
    // An emptied store still has to take writes and keep them.
    store->setString("Crop", "Corn");
    store = SettingsStore::open(dir.db());
    EXPECT_EQ(store->getString("Crop"), "Corn");
}

// The WAL is copied into the database file while the store stays open (on the store's own
// thread), not only when it closes: the database file alone comes to hold the last value.
TEST(SettingsStore, WritesReachTheDatabaseFileWhileOpen) {
    TempDir dir;
    auto store = SettingsStore::open(dir.db());
    constexpr int kWrites = 2500;
    for (int i = 1; i <= kWrites; ++i) {
        store->setInt("v_Cash", i);
    }
    const fs::path copy = dir.path / "copy.db";
    auto valueInFileAlone = [&] {
        fs::copy_file(dir.db(), copy, fs::copy_options::overwrite_existing);
        // SQLite would read a -wal file left beside the copy by an earlier round as part of it,
        // and the value would no longer come from the database file alone.
        fs::remove(copy.string() + "-wal");
        // Stays -1 when the copy cannot be opened or read, for example because it was taken
        // halfway through an update. The loop below counts that as not there yet and tries again.
        int value = -1;
        sqlite3* db = nullptr;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_open(copy.c_str(), &db) == SQLITE_OK &&
            sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = 'v_Cash'", -1, &stmt,
                               nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            value = sqlite3_column_int(stmt, 0);
        }
        // Both calls accept null, so they can run whichever step above failed.
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return value;
    };
    // The copying happens on another thread at no fixed moment, so the test polls every 10 ms and
    // gives up after 10 seconds.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (valueInFileAlone() != kWrites && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Takes one more copy, so after a timeout the failure shows the value the file had got to.
    EXPECT_EQ(valueInFileAlone(), kWrites);
    store.reset();
    EXPECT_EQ(SettingsStore::open(dir.db())->getInt("v_Cash"), kWrites);
}

TEST(SettingsStore, DamagedFileIsMovedAsideAndPlayGoesOn) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    const std::vector<Case> cases = {
        {"garbage bytes",
         [](const fs::path& f) { writeBytes(f, std::string(5000, 'x') + "\x01\xff not sqlite"); }},
        {"wrong table",
         [](const fs::path& f) {
             execRaw(f, "CREATE TABLE prefs (name, data); INSERT INTO prefs "
                        "VALUES ('v_Cash', 5);");
         }},
        {"corrupt page",
         [](const fs::path& f) {
             {
                 // The inner block closes the store before its bytes are changed, so no connection
                 // is open on the file during the edit.
                 auto store = SettingsStore::open(f);
                 for (int i = 0; i < 300; ++i) {
                     store->setString("key" + std::to_string(i), std::string(100, 'v'));
                 }
             }
             std::string bytes = readBytes(f);
             // 300 values of 100 characters are at least 30,000 bytes, more than the 16,384 asked
             // for here. Bytes 8,192 to 12,287 therefore exist and can be overwritten, while the
             // SQLite header at the start of the file stays whole.
             ASSERT_GT(bytes.size(), 4u * 4096);
             bytes.replace(2 * 4096, 4096, std::string(4096, '\xab'));
             writeBytes(f, bytes);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        c.make(dir.db());
        // Taken before the store touches the file, to show later that the copy moved aside is the
        // same byte for byte.
        const std::string damaged = readBytes(dir.db());

        LogCapture capture;
        auto store = SettingsStore::open(dir.db());
        ASSERT_TRUE(store);
        EXPECT_EQ(store->file(), dir.db());
        EXPECT_FALSE(store->hasKey("k"));
        // The "wrong table" file holds a v_Cash of its own, which must not find its way into the
        // new store.
        EXPECT_FALSE(store->hasKey("v_Cash"));

        const std::vector<fs::path> copies = damagedCopies(dir.path);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(readBytes(copies[0]), damaged);
        // One error for the whole event, naming both the file given up and the copy, so a player
        // can find the old data.
        EXPECT_EQ(capture.count(LogLevel::Error), 1);
        EXPECT_TRUE(
            capture.containsSubstring(LogLevel::Error, dir.db().string() + "' cannot be used"));
        EXPECT_TRUE(capture.containsSubstring(LogLevel::Error, copies[0].string()));

        store->setString("k", "fresh");
        store = SettingsStore::open(dir.db());
        EXPECT_EQ(store->getString("k"), "fresh");
        // Still 1: the second open finds a good file and has nothing to report.
        EXPECT_EQ(capture.count(LogLevel::Error), 1);
    }
}

TEST(SettingsStore, UnusableFolderFallsBackToMemory) {
    TempDir dir;
    // A plain file in the path stops the folder from being created whatever rights the user has,
    // root included.
    writeBytes(dir.path / "blocker", "a file where a folder should be");
    const fs::path file = dir.path / "blocker" / "data" / "settings.db";

    LogCapture capture;
    auto store = SettingsStore::open(file);
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->file().empty());
    EXPECT_TRUE(capture.containsSubstring(LogLevel::Error, file.string()));
    // A store in memory takes and returns values as usual; they last only as long as the store.
    store->setInt("v_Cash", 5000);
    EXPECT_EQ(store->getInt("v_Cash"), 5000);
}

TEST(SettingsStore, DefaultDataDirFollowsXdgThenHome) {
    // A null `xdg` means the variable is unset and "" means it is set but empty. Both lead to the
    // folder under HOME, and so does a relative path.
    struct Case {
        const char* xdg;
        const char* home;
        fs::path expected;
    };
    const std::vector<Case> cases = {
        {"/xdg/data", "/home/p", "/xdg/data/plowday"},
        {nullptr, "/home/p", "/home/p/.local/share/plowday"},
        {"", "/home/p", "/home/p/.local/share/plowday"},
        {"relative/data", "/home/p", "/home/p/.local/share/plowday"},
    };
    // The value is copied into a string, because the pointer from getenv may no longer hold once
    // setenv has changed the variable.
    auto saved = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    auto assign = [](const char* name, const char* value) {
        value ? setenv(name, value, 1) : unsetenv(name);
    };
    const auto xdg = saved("XDG_DATA_HOME");
    const auto home = saved("HOME");
    for (const auto& c : cases) {
        assign("XDG_DATA_HOME", c.xdg);
        assign("HOME", c.home);
        EXPECT_EQ(SettingsStore::defaultDataDir(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
    // The environment belongs to the whole process, so later tests would see the changed values if
    // they were not put back.
    assign("XDG_DATA_HOME", xdg ? xdg->c_str() : nullptr);
    assign("HOME", home ? home->c_str() : nullptr);
}

// Writers (one process each, all started at once on a new folder) write bursts of keys and
// acknowledge each set through a pipe; each is killed with SIGKILL in the middle of its burst.
// Every acknowledged write of every writer must be on disk afterwards, and nothing moved aside.
void killWritersDuringBursts(int writers) {
    TempDir dir;
    // Names and values follow from the writer and index alone, so the parent can work out what a
    // child wrote. Writer 1 at index 3 sets "w1key3" to "value 3", and at index 4 sets "w1key4" to
    // 28. The largest number, 9,999,999 * 7, still fits an int.
    auto key = [](int w, int i) { return "w" + std::to_string(w) + "key" + std::to_string(i); };
    auto value = [](int i) { return i % 2 ? Value("value " + std::to_string(i)) : Value(i * 7); };
    constexpr int kKillAfter = 300;

    // A starting gate: the children block reading this pipe, into which nothing is written. When
    // its last write end closes, every read returns 0 and all of them go.
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    std::vector<pid_t> children;
    std::vector<int> acks;
    for (int w = 0; w < writers; ++w) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            // A child that kept its own copy of the write end would hold the gate shut for itself.
            close(start[1]);
            char go;
            if (read(start[0], &go, 1) != 0) {
                _exit(2);
            }
            // Opened after the fork, so each process has its own connection; SQLite connections
            // must not be carried across a fork.
            auto store = SettingsStore::open(dir.db());
            for (int i = 0; i < 10'000'000; ++i) {
                put(*store, key(w, i), value(i));
                // Sent only once the set has returned, so an index in the pipe stands for a
                // finished write. The acknowledgement outlives the child, since the pipe keeps it
                // for the parent.
                if (write(fds[1], &i, sizeof i) != sizeof i) {
                    _exit(2);
                }
            }
            _exit(0);
        }
        // With this end closed in the parent, the child's death is what ends the parent's read
        // loop.
        close(fds[1]);
        children.push_back(child);
        acks.push_back(fds[0]);
    }
    close(start[0]);
    close(start[1]); // every writer starts now

    // -1 means nothing acknowledged yet, so the first index expected is 0.
    std::vector<int> acknowledged(static_cast<size_t>(writers), -1);
    for (int w = 0; w < writers; ++w) {
        int index = 0;
        // Reading goes on after the kill to collect what is still in the pipe. If the child had
        // got to 340 when it died, all writes up to 340 must be found, not just those up to 300.
        // Writers are handled in turn; a later one runs on meanwhile, until its pipe is full and
        // it has to wait.
        while (read(acks[w], &index, sizeof index) == sizeof index) {
            ASSERT_EQ(index, acknowledged[w] + 1);
            acknowledged[w] = index;
            if (index == kKillAfter) {
                kill(children[w], SIGKILL);
            }
        }
        close(acks[w]);
        int status = 0;
        ASSERT_EQ(waitpid(children[w], &status, 0), children[w]);
        // A writer that ended by itself, say with code 2 after a failed write, was not killed in
        // its burst and proves nothing.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        ASSERT_GE(acknowledged[w], kKillAfter);
    }

    LogCapture capture;
    {
        auto store = SettingsStore::open(dir.db());
        EXPECT_EQ(store->file(), dir.db());
        for (int w = 0; w < writers; ++w) {
            // The write after the last acknowledged one may or may not have reached the disk, so
            // it is not looked at. The loop stops at the first failure and does not repeat it for
            // hundreds of keys.
            for (int i = 0; i <= acknowledged[w] && !::testing::Test::HasFailure(); ++i) {
                expectValue(*store, key(w, i), value(i));
            }
        }
    }
    EXPECT_EQ(capture.count(LogLevel::Error), 0);
    EXPECT_EQ(integrityCheck(dir.db()), "ok");
    EXPECT_TRUE(damagedCopies(dir.path).empty());
}

TEST(SettingsStore, KillDuringBurstLosesNoAcknowledgedWrite) {
    killWritersDuringBursts(1);
}

TEST(SettingsStore, KillOfTwoWritersOnANewFolderLosesNoAcknowledgedWrite) {
    // How two processes meet while creating the file depends on timing, so the test is repeated
    // and stops at the first round that fails.
    for (int round = 0; round < 5 && !HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        killWritersDuringBursts(2);
    }
}

// Two instances of the game started at once on a new data folder: the second waits for the first
// and both use the one file; neither moves it aside nor falls back to memory.
TEST(SettingsStore, TwoInstancesOnANewFolderShareTheFile) {
    for (int round = 0; round < 40 && !HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TempDir dir;
        int start[2];
        ASSERT_EQ(pipe(start), 0);
        std::vector<pid_t> children;
        for (const char* name : {"first", "second"}) {
            pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                // Same starting gate as in killWritersDuringBursts: the read returns 0 once the
                // parent has closed its end too.
                close(start[1]);
                char go;
                if (read(start[0], &go, 1) != 0) {
                    _exit(2);
                }
                LogCapture capture;
                auto store = SettingsStore::open(dir.db());
                store->setInt(name, round);
                // The captured log dies with the child, so it is printed for whoever has to look
                // into a failure.
                for (const auto& entry : capture.entries()) {
                    std::fprintf(stderr, "%s: %s\n", name, entry.text.c_str());
                }
                // _exit runs no destructors, so the store is not closed in an orderly way and the
                // value set above must already be in the file. A store that is not using the file
                // gives 3 even when it has also logged an error.
                _exit(store->file() != dir.db() || store->readOnly() ? 3
                      : capture.count(LogLevel::Error) != 0          ? 4
                                                                     : 0);
            }
            children.push_back(child);
        }
        close(start[0]);
        close(start[1]);
        for (pid_t child : children) {
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << "3: not using the file, 4: an error logged";
        }
        EXPECT_TRUE(damagedCopies(dir.path).empty());
        auto store = SettingsStore::open(dir.db());
        // The default of -1 keeps a lost value apart from the 0 written in the first round.
        EXPECT_EQ(store->getInt("first", -1), round);
        EXPECT_EQ(store->getInt("second", -1), round);
    }
}

// A healthy store the player cannot write, or cannot read, is never moved aside: a read-only one
// is read and kept in memory, an unreadable one leaves the game with a memory store.
TEST(SettingsStore, ReadOnlyOrUnreadableStoreIsLeftAlone) {
    struct Case {
        const char* name;
        mode_t fileMode;
        mode_t folderMode;
        bool fileOwnedByPlayer;
        bool readable;
    };
    // In the "read-only folder" case the file itself may be written by its owner. Only the folder
    // stands in the way, as SQLite needs to create files beside the database.
    const std::vector<Case> cases = {
        {"read-only file", 0444, 0777, false, true},
        {"read-only folder", 0644, 0555, true, true},
        {"unreadable file", 0000, 0777, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path folder = dir.path / "data";
        const fs::path file = folder / SettingsStore::kFileName;
        {
            auto store = SettingsStore::open(file);
            store->setInt("v_Cash", 5000);
            store->setString("Crop", "Wheat");
        }
        const std::string before = readBytes(file);
        // The unprivileged child has to pass through this folder to reach the data folder inside
        // it.
        fs::permissions(dir.path, fs::perms(0755));
        // When root runs the test, the file goes to the user the child will become; otherwise its
        // mode of 0644 would make it read-only for the child as well.
        if (c.fileOwnedByPlayer && getuid() == 0) {
            ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
        }
        fs::permissions(file, fs::perms(c.fileMode));
        fs::permissions(folder, fs::perms(c.folderMode));

        // Each broken expectation adds a phrase, so the parent sees all that went wrong in one
        // comparison with "".
        const std::string report = inUnprivilegedChild([&]() -> std::string {
            LogCapture capture;
            auto store = SettingsStore::open(file);
            std::string wrong;
            if (c.readable &&
                (store->getInt("v_Cash") != 5000 || store->getString("Crop") != "Wheat"))
                wrong += " values not read;";
            if (!c.readable && (store->hasKey("v_Cash") || !store->file().empty()))
                wrong += " not a memory store;";
            if (c.readable && (!store->readOnly() || store->file() != file))
                wrong += " not read-only on the file;";
            // The change must show in this store's own reads, while the check for 5000 at the end
            // makes sure that it did not get into the file.
            store->setInt("v_Cash", 7);
            if (store->getInt("v_Cash") != 7)
                wrong += " change not kept in memory;";
            if (c.readable && !capture.containsSubstring(LogLevel::Error, "will not be saved"))
                wrong += " not told that changes are not saved;";
            return wrong;
        });
        EXPECT_EQ(report, "");
        // The rights are given back before the file is read again and before TempDir removes the
        // folder, which an ordinary user could not do without them.
        fs::permissions(folder, fs::perms(0755));
        fs::permissions(file, fs::perms(0644));
        EXPECT_TRUE(damagedCopies(folder).empty());
        // Compared with == so that a failure prints this short message and not two binary files.
        EXPECT_TRUE(readBytes(file) == before) << "the file changed";
        auto store = SettingsStore::open(file);
        EXPECT_EQ(store->getInt("v_Cash"), 5000);
    }
}

// A value that is neither text nor a 32-bit integer loses that key alone.
TEST(SettingsStore, BadValueLosesOnlyItsKey) {
    TempDir dir;
    // The three bad rows fail in different ways: 1.5 is not an integer, 1099511627776 is 2 to the
    // power of 40 and too wide for 32 bits, and the last is a blob.
    execRaw(dir.db(), kSchema + "INSERT INTO settings VALUES ('v_Cash', 5000), ('Crop', 'Corn'), "
                                "('real', 1.5), ('wide', 1099511627776), ('blob', x'00ff');");
    LogCapture capture;
    auto store = SettingsStore::open(dir.db());
    EXPECT_EQ(store->file(), dir.db());
    // Dropping bad values does not cost the store its right to write.
    EXPECT_FALSE(store->readOnly());
    EXPECT_EQ(store->getInt("v_Cash"), 5000);
    EXPECT_EQ(store->getString("Crop"), "Corn");
    for (const char* bad : {"real", "wide", "blob"}) {
        EXPECT_FALSE(store->hasKey(bad)) << bad;
        EXPECT_TRUE(capture.containsSubstring(LogLevel::Error, fmt::format("'{}'", bad))) << bad;
    }
    EXPECT_TRUE(damagedCopies(dir.path).empty());
    // Setting the key again replaces the bad value, as the second store opened on the file
    // confirms.
    store->setInt("real", 3);
    EXPECT_EQ(SettingsStore::open(dir.db())->getInt("real"), 3);
}

// A store written by a newer version of the game is read but never changed.
TEST(SettingsStore, NewerSchemaVersionOpensReadOnly) {
    TempDir dir;
    execRaw(dir.db(), kSchema + "CREATE TABLE extra (x); PRAGMA user_version = 2; "
                                "INSERT INTO settings VALUES ('v_Cash', 5000);");
    const std::string before = readBytes(dir.db());
    LogCapture capture;
    auto store = SettingsStore::open(dir.db());
    EXPECT_TRUE(store->readOnly());
    EXPECT_EQ(store->getInt("v_Cash"), 5000);
    EXPECT_TRUE(capture.containsSubstring(LogLevel::Error, "newer version of the game"));
    store->setInt("v_Cash", 1);
    store->deleteAll();
    // Closing the store before the comparison also catches a change that would be written only on
    // close.
    store.reset();
    EXPECT_TRUE(readBytes(dir.db()) == before) << "the file changed";
    EXPECT_TRUE(damagedCopies(dir.path).empty());
}

// A write that fails (here: the file size limit) is reported and leaves the old value in place,
// both for the game's reads and on disk.
TEST(SettingsStore, FailedWriteKeepsThePreviousValue) {
    TempDir dir;
    // The size limit and the ignored signal hold for a whole process, so they are set in a child
    // and end with it.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored, the write fails with an error that SQLite can pass on.
        signal(SIGXFSZ, SIG_IGN);
        LogCapture capture;
        auto store = SettingsStore::open(dir.db());
        store->setString("Crop", "Wheat");
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        rlimit small = limit;
        // Only the soft limit is lowered, so the child may raise it again without special rights.
        // The value below is 1,048,576 bytes and cannot fit into files held to 65,536.
        small.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &small);
        store->setString("Crop", std::string(1 << 20, 'c'));
        setrlimit(RLIMIT_FSIZE, &limit);
        bool reported = capture.containsSubstring(LogLevel::Error, "could not save key 'Crop'");
        // The store's own read must give the old value too: a cache changed before the failed
        // write would answer with the long string and exit with 3.
        _exit(store->getString("Crop") != "Wheat" ? 3 : !reported ? 4 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "3: cache changed, 4: not reported";

    auto store = SettingsStore::open(dir.db());
    EXPECT_EQ(store->getString("Crop"), "Wheat");
    // The failed write must leave a file that still accepts and keeps new values.
    store->setString("Crop", "Corn");
    EXPECT_EQ(SettingsStore::open(dir.db())->getString("Crop"), "Corn");
}
