#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The game's stored settings: a persistent map from key to either a string or a 32-bit integer.
//
// - Keys and values are exact byte strings (UTF-8 as given, case-sensitive, no normalising).
// - Each key holds one typed value. Reading a key that is missing, or that holds the other type,
//   yields the caller's default ("" or 0 when none is given): getInt on a string key is 0,
//   getString on an int key is "". Writing a key with the other type replaces the value and its
//   type. hasKey is true whichever type the key holds.
// - Every set is written and committed at once (one autocommit statement each, nothing batched).
//   Reads never touch the disk: they come from a cache loaded once when the store is opened.
// - Nothing throws out of this class and nothing here crashes the game. Only a file SQLite itself
//   reports corrupt or not a database (its quick check included), or one holding tables other
//   than ours, is renamed with its -wal/-shm/-journal files to <file>.damaged-<UTC time>, and the
//   store starts empty; a file that is busy, locked or not ours to write is never moved. A second
//   instance of the game waits for the first while it opens or writes.
// - A file that can be read but not written (permissions, a read-only folder, one written by a
//   newer version of the game, a lock held for long) is read once and then left alone: its values
//   are kept in memory, changes too, and none will be saved. When no file can be used at all
//   (unreadable, the folder cannot be made) the store lives in memory only. A row whose value is
//   neither text nor a 32-bit integer loses that key alone. All of this is reported through
//   engine::log::error, naming the file.
// - A write that fails (disk full, I/O error) is reported and changes nothing: SQLite rolls the
//   failed statement back, and the cache keeps the previous value too, so what the game reads stays
//   what the next run will read. The same holds for a failed deleteAll.
//
// - WAL checkpoints (copying committed writes from the -wal file into the database file, with an
//   fsync) run on a thread of the store's own, so that no set waits for one.
//
// Not thread-safe: use one store from one thread (the game thread).
class SettingsStore {
public:
    static constexpr std::string_view kFileName = "settings.db";

    // Opens (creating folders and file as needed) the settings database at `file`.
    static std::unique_ptr<SettingsStore> open(const std::filesystem::path& file);
    // open(dir / kFileName).
    static std::unique_ptr<SettingsStore> openInDataDir(const std::filesystem::path& dir);
    // A store that lives only as long as the object (tests, and the fallback when no file works).
    static std::unique_ptr<SettingsStore> openInMemory();
    // $XDG_DATA_HOME/plowday when that is set to an absolute path, else $HOME/.local/share/plowday.
    static std::filesystem::path defaultDataDir();

    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    std::string getString(std::string_view key) const { return getString(key, {}); }
    std::string getString(std::string_view key, std::string_view def) const;
    void setString(std::string_view key, std::string_view value);

    int getInt(std::string_view key) const { return getInt(key, 0); }
    int getInt(std::string_view key, int def) const;
    void setInt(std::string_view key, int value);

    bool hasKey(std::string_view key) const;
    // Deletes every key. Cheap when the store is already empty (no database work at all).
    void deleteAll();

    // The database file in use; empty for a store that lives in memory only.
    const std::filesystem::path& file() const { return file_; }
    // True when the file's values were read but changes are kept in memory only (a file or folder
    // the game may not write, a store written by a newer version of the game).
    bool readOnly() const { return readOnly_; }

private:
    using Value = std::variant<std::string, int>;
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Cache = std::unordered_map<std::string, Value, Hash, std::equal_to<>>;

    struct Opener;       // opening, checking and moving aside; defined in the .cpp
    struct Checkpointer; // the checkpoint thread and its connection; defined in the .cpp

    SettingsStore() = default;
    void set(std::string_view key, Value value);

    sqlite3* db_ = nullptr; // null only when even an in-memory database could not be made
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
    std::filesystem::path file_;
    bool readOnly_ = false;
    Cache cache_;
    std::unique_ptr<Checkpointer> checkpointer_; // only for a file in WAL mode
};

} // namespace engine
