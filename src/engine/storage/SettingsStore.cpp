#include "engine/storage/SettingsStore.hpp"

#include "engine/core/Log.hpp"

#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <fmt/format.h>
#include <mutex>
#include <optional>
#include <pwd.h>
#include <sqlite3.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace engine {
namespace fs = std::filesystem;

namespace {

// The whole schema. A string is stored with storage class TEXT and an int with INTEGER; the value
// column has no declared type, so SQLite keeps the class it is given. On open, the stored text of
// this statement must match exactly: changing it needs a new kSchemaVersion and a migration.
constexpr const char* kCreateTable =
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";
constexpr int kSchemaVersion = 1;

// Runs `sql`, calling onRow(stmt) for each result row. Returns SQLITE_OK when every row was read.
template <class OnRow>
int eachRow(sqlite3* db, const char* sql, OnRow&& onRow) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    while (rc == SQLITE_OK) {
        int step = sqlite3_step(stmt);
        if (step != SQLITE_ROW) {
            rc = step == SQLITE_DONE ? SQLITE_OK : step;
            break;
        }
        onRow(stmt);
    }
    sqlite3_finalize(stmt);
    return rc;
}

std::string columnText(sqlite3_stmt* stmt, int col) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, col)))
                : std::string();
}

// Binds exact bytes (SQLITE_STATIC: the caller steps before `text` goes away). An empty view may
// have no data pointer, which SQLite would bind as NULL; "" keeps it an empty string.
int bindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    if (text.size() > static_cast<size_t>(INT_MAX)) {
        return SQLITE_TOOBIG;
    }
    return sqlite3_bind_text(stmt, index, text.empty() ? "" : text.data(),
                             static_cast<int>(text.size()), SQLITE_STATIC);
}

// Runs one kept-open statement to completion; on failure returns SQLite's message.
std::optional<std::string> run(sqlite3* db, sqlite3_stmt* stmt, int rc) {
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
    }
    std::optional<std::string> error;
    if (rc != SQLITE_DONE) {
        error = rc == SQLITE_TOOBIG ? sqlite3_errstr(rc) : sqlite3_errmsg(db);
    }
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    // An autocommit statement that fails is rolled back by SQLite; make sure nothing stays open.
    if (error && !sqlite3_get_autocommit(db)) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return error;
}

std::string utcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &tm);
    return text;
}

// SQLite's companion files, which belong to the database file and move with it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

// How long a second instance of the game waits for the first to finish opening or writing.
constexpr int kBusyTimeoutMs = 5000;
constexpr int kBusyRetries = 100;

// A file: URI for `file` (SQLite reads '?', '#' and '%' in a URI's path as its own).
std::string uriFor(const fs::path& file, std::string_view query) {
    std::string uri = "file:";
    for (unsigned char c : file.string()) {
        if (c == '%' || c == '?' || c == '#' || c <= ' ' || c >= 0x7f) {
            uri += fmt::format("%{:02X}", c);
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + "?" + std::string(query);
}

} // namespace

// Copies committed writes from the WAL into the database file on a thread of its own, with its own
// connection, so that no set pays for it (a checkpoint fsyncs, which took milliseconds on the
// game thread). Its checkpoints are passive: they never wait for a lock and never block a writer
// or another instance. The game connection's commit hook replaces SQLite's automatic checkpoint
// and wakes the thread once the WAL has grown past SQLite's usual threshold; writes that stay
// below it are checkpointed a moment later.
struct SettingsStore::Checkpointer {
    static constexpr int kWalFrames = 1000;
    static constexpr std::chrono::seconds kQuietCheckpoint{1};

    // Null, with the reason in `error`, when the file cannot get a second connection.
    static std::unique_ptr<Checkpointer> start(sqlite3* game, const fs::path& file,
                                               std::string& error) {
        auto self = std::make_unique<Checkpointer>();
        self->file = file.string();
        int rc = sqlite3_open_v2(self->file.c_str(), &self->db, SQLITE_OPEN_READWRITE, nullptr);
        // Reading the header opens the connection's view of the WAL, which a checkpoint needs.
        if (rc == SQLITE_OK) {
            rc = eachRow(self->db, "PRAGMA schema_version", [](sqlite3_stmt*) {});
        }
        if (rc != SQLITE_OK) {
            error = self->db ? sqlite3_errmsg(self->db) : sqlite3_errstr(rc);
            return nullptr;
        }
        self->thread = std::thread([raw = self.get()] { raw->run(); });
        sqlite3_wal_hook(game, &Checkpointer::onCommit, self.get());
        return self;
    }

    // Runs a last checkpoint of whatever is due, then lets go of the file.
    ~Checkpointer() {
        if (thread.joinable()) {
            {
                std::lock_guard lock(mutex);
                stopping = true;
            }
            wake.notify_one();
            thread.join();
        }
        sqlite3_close_v2(db);
    }

    static int onCommit(void* self, sqlite3*, const char*, int frames) {
        auto& checkpointer = *static_cast<Checkpointer*>(self);
        const bool full = frames >= kWalFrames;
        {
            std::lock_guard lock(checkpointer.mutex);
            checkpointer.written = true;
            checkpointer.due = checkpointer.due || full;
        }
        if (full) {
            checkpointer.wake.notify_one();
        }
        return SQLITE_OK;
    }

    void run() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait_for(lock, kQuietCheckpoint, [&] { return due || stopping; });
            const bool last = stopping;
            const bool checkpoint = written;
            due = false;
            written = false;
            lock.unlock();
            if (checkpoint) {
                // Busy only means another connection holds the checkpoint: the WAL stays as it
                // is, committed, and the next checkpoint takes it.
                int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                                   nullptr);
                if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY && (rc & 0xff) != SQLITE_LOCKED) {
                    log::error(fmt::format("Stored settings: checkpoint of '{}' failed ({}); the "
                                           "writes stay in its WAL file.",
                                           file, sqlite3_errmsg(db)));
                }
            }
            if (last) {
                return;
            }
            lock.lock();
        }
    }

    sqlite3* db = nullptr;
    std::string file;
    std::mutex mutex;
    std::condition_variable wake;
    bool written = false; // a commit since the last checkpoint began
    bool due = false;     // the WAL has grown past kWalFrames
    bool stopping = false;
    std::thread thread;
};

struct SettingsStore::Opener {
    // Damaged: SQLite reports the file corrupt or not a database, or it holds something other than
    // our table: moved aside. ReadOnly: usable for reading only (permissions, a newer version, a
    // lock held too long). Unavailable: the file cannot be used at all and is left alone.
    enum class Outcome { Ok, Damaged, ReadOnly, Unavailable };
    enum class Mode { Write, Read };
    struct Attempt {
        Outcome outcome = Outcome::Ok;
        std::string what;
        std::string badValues; // the keys skipped for holding an unusable value, for the log
        bool busy = false;     // another connection held a lock SQLite would not wait for
        std::unique_ptr<SettingsStore> store;
    };

    // Opens `file` (an empty path: a database in memory), checks it and loads the cache.
    // `existing`: the file was there before, so it may hold values worth keeping.
    static Attempt attempt(const fs::path& file, Mode mode, bool existing) {
        Attempt result;
        result.store.reset(new SettingsStore());
        SettingsStore& store = *result.store;
        store.file_ = file;
        const bool inMemory = file.empty();
        const bool writing = mode == Mode::Write;

        auto fail = [&](int rc, std::string what) {
            int primary = rc & 0xff;
            result.busy = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
            if (existing && (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)) {
                result.outcome = Outcome::Damaged;
            } else if (existing && writing && primary != SQLITE_NOMEM) {
                result.outcome = Outcome::ReadOnly;
            } else {
                result.outcome = Outcome::Unavailable;
            }
            result.what = std::move(what);
            if (store.db_) {
                // Close without a checkpoint: a damaged file is moved aside exactly as it was.
                sqlite3_db_config(store.db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            }
            result.store.reset();
            return std::move(result);
        };

        std::string name = inMemory ? ":memory:" : file.string();
        int rc = writing ? sqlite3_open_v2(name.c_str(), &store.db_,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
                         : openForReading(file, store.db_);
        sqlite3* db = store.db_;
        auto sqlError = [&] { return std::string(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)); };
        if (rc != SQLITE_OK) {
            return fail(rc, "cannot open it: " + sqlError());
        }
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        if (writing && sqlite3_db_readonly(db, "main") == 1) {
            return fail(SQLITE_READONLY, "it cannot be written");
        }

        std::vector<std::string> check;
        rc = eachRow(db, "PRAGMA quick_check",
                     [&](sqlite3_stmt* s) { check.push_back(columnText(s, 0)); });
        if (rc != SQLITE_OK) {
            return fail(rc, sqlError());
        }
        if (check != std::vector<std::string>{"ok"}) {
            return fail(SQLITE_CORRUPT, "quick check failed: " +
                                            (check.empty() ? std::string("no answer") : check[0]));
        }

        // synchronous=NORMAL: in WAL mode a commit is complete once its frames are written to the
        // WAL file, which the operating system then holds even if the process dies at once (crash,
        // kill -9): a process crash loses nothing committed. Only a power loss or OS crash can
        // drop the last commits (never corrupting the file). FULL would add an fsync to every set
        // (every coin change) without helping against process crashes.
        rc = writing ? sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr)
                     : SQLITE_OK;
        // One transaction from reading the schema to creating it: a second instance starting on
        // the same new folder waits here until the first has made the table.
        if (rc == SQLITE_OK) {
            rc = sqlite3_exec(db, writing ? "BEGIN IMMEDIATE" : "BEGIN", nullptr, nullptr, nullptr);
        }
        if (rc != SQLITE_OK) {
            return fail(rc, sqlError());
        }

        int version = -1;
        rc = eachRow(db, "PRAGMA user_version",
                     [&](sqlite3_stmt* s) { version = sqlite3_column_int(s, 0); });
        std::vector<std::string> objects; // "type name" of every schema object
        bool oursOnly = true;
        bool ourTable = false;
        if (rc == SQLITE_OK) {
            rc = eachRow(db, "SELECT type, name, sql FROM sqlite_master", [&](sqlite3_stmt* s) {
                objects.push_back(columnText(s, 0) + " " + columnText(s, 1));
                bool ours = columnText(s, 0) == "table" && columnText(s, 1) == "settings" &&
                            columnText(s, 2) == kCreateTable;
                ourTable = ourTable || ours;
                oursOnly = oursOnly && ours;
            });
        }
        if (rc != SQLITE_OK) {
            return fail(rc, sqlError());
        }
        const bool fresh = objects.empty() && version == 0;
        const bool newer = version > kSchemaVersion;
        if (newer && writing) {
            return fail(SQLITE_READONLY,
                        fmt::format("it was written by a newer version of the game (settings "
                                    "version {}, this game knows {})",
                                    version, kSchemaVersion));
        }
        if (!fresh && !newer && (version != kSchemaVersion || objects.size() != 1 || !oursOnly)) {
            std::string list;
            for (const auto& o : objects) {
                list += (list.empty() ? "" : ", ") + o;
            }
            return fail(SQLITE_CORRUPT, fmt::format("unexpected schema: version {}, {}", version,
                                                    list.empty() ? "no tables" : list));
        }

        if (fresh && writing) {
            std::string create = fmt::format("{}; PRAGMA user_version = {};",
                                             insertIfNotExists(kCreateTable), kSchemaVersion);
            rc = sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
        } else if (ourTable) {
            rc = loadValues(db, store.cache_, result.badValues);
        }
        if (rc == SQLITE_OK) {
            rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        }
        if (rc != SQLITE_OK) {
            return fail(rc, sqlError());
        }

        bool wal = false;
        if (writing && !inMemory) {
            std::string journal;
            rc = eachRow(db, "PRAGMA journal_mode=WAL",
                         [&](sqlite3_stmt* s) { journal = columnText(s, 0); });
            if (rc != SQLITE_OK) {
                return fail(rc, sqlError());
            }
            if (journal != "wal") {
                log::warning(fmt::format(
                    "Stored settings: '{}' stays in journal mode '{}' (no WAL).", name, journal));
            }
            wal = journal == "wal";
        }
        if (!writing) {
            // Everything is in the cache: let go of the file so that nothing here touches it.
            sqlite3_close_v2(store.db_);
            store.db_ = nullptr;
            store.readOnly_ = true;
            return result;
        }
        rc = sqlite3_prepare_v3(db, "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)",
                                -1, SQLITE_PREPARE_PERSISTENT, &store.put_, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_prepare_v3(db, "DELETE FROM settings", -1, SQLITE_PREPARE_PERSISTENT,
                                    &store.clear_, nullptr);
        }
        if (rc != SQLITE_OK) {
            return fail(rc, sqlError());
        }
        if (wal) {
            std::string error;
            store.checkpointer_ = Checkpointer::start(db, file, error);
            if (!store.checkpointer_) {
                log::warning(fmt::format("Stored settings: no checkpoint thread for '{}' ({}); "
                                         "sets run the checkpoints.",
                                         name, error));
            }
        }
        return result;
    }

    // "CREATE TABLE x" -> "CREATE TABLE IF NOT EXISTS x": the stored text stays kCreateTable's.
    static std::string insertIfNotExists(std::string_view create) {
        constexpr std::string_view head = "CREATE TABLE ";
        return std::string(head) + "IF NOT EXISTS " + std::string(create.substr(head.size()));
    }

    // Read-only; and when that cannot read it (a folder where SQLite may not make the WAL's
    // shared-memory file), as an unchanging file, which would miss a WAL left by a crash, so only
    // when there is none.
    static int openForReading(const fs::path& file, sqlite3*& db) {
        const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        int rc = sqlite3_open_v2(uriFor(file, "mode=ro").c_str(), &db, flags, nullptr);
        std::error_code ec;
        if (rc == SQLITE_OK &&
            eachRow(db, "PRAGMA schema_version", [](sqlite3_stmt*) {}) != SQLITE_OK &&
            !fs::exists(file.string() + "-wal", ec)) {
            sqlite3_close_v2(db);
            db = nullptr;
            rc = sqlite3_open_v2(uriFor(file, "mode=ro&immutable=1").c_str(), &db, flags, nullptr);
        }
        return rc;
    }

    // Loads every usable row; a row whose key is not text or whose value is neither text nor a
    // 32-bit integer is skipped and named in `bad`.
    static int loadValues(sqlite3* db, Cache& cache, std::string& bad) {
        int skipped = 0;
        int rc = eachRow(db, "SELECT key, value FROM settings", [&](sqlite3_stmt* s) {
            std::string key = columnText(s, 0);
            std::optional<Value> value = readValue(s, 1);
            if (sqlite3_column_type(s, 0) == SQLITE_TEXT && value) {
                cache.insert_or_assign(std::move(key), std::move(*value));
                return;
            }
            constexpr int kNamed = 10;
            if (++skipped <= kNamed) {
                bad += fmt::format("{}'{}'", bad.empty() ? "" : ", ", key);
            } else if (skipped == kNamed + 1) {
                bad += " and more";
            }
        });
        return rc;
    }

    static std::optional<Value> readValue(sqlite3_stmt* s, int col) {
        switch (sqlite3_column_type(s, col)) {
        case SQLITE_TEXT:
            return Value(columnText(s, col));
        case SQLITE_INTEGER: {
            sqlite3_int64 v = sqlite3_column_int64(s, col);
            if (v >= INT_MIN && v <= INT_MAX) {
                return Value(static_cast<int>(v));
            }
            return std::nullopt;
        }
        default:
            return std::nullopt;
        }
    }

    // Renames `file` and its companion files to `file`.damaged-<UTC time>; returns the new name.
    // A companion that cannot be moved is removed, so that it is never applied to a fresh file.
    static std::optional<fs::path> moveAside(const fs::path& file, std::string& what) {
        std::error_code ec;
        const std::string base = file.string() + ".damaged-" + utcStamp();
        std::string target = base;
        auto taken = [&](const std::string& t) {
            bool any = fs::exists(t, ec);
            for (const char* suffix : kCompanions) {
                any = any || fs::exists(t + suffix, ec);
            }
            return any;
        };
        for (int n = 2; taken(target); ++n) {
            target = base + "-" + std::to_string(n);
        }
        fs::rename(file, target, ec);
        if (ec) {
            what = fmt::format("cannot rename it to '{}': {}", target, ec.message());
            return std::nullopt;
        }
        for (const char* suffix : kCompanions) {
            const std::string from = file.string() + suffix;
            if (!fs::exists(from, ec)) {
                continue;
            }
            fs::rename(from, target + suffix, ec);
            if (ec && !fs::remove(from, ec)) {
                what = fmt::format("cannot move or remove '{}': {}", from, ec.message());
                return std::nullopt;
            }
        }
        return fs::path(target);
    }
};

std::unique_ptr<SettingsStore> SettingsStore::openInMemory() {
    auto attempt = Opener::attempt({}, Opener::Mode::Write, false);
    if (attempt.store) {
        return std::move(attempt.store);
    }
    log::error("Stored settings: no in-memory database (" + attempt.what +
               "); settings live in the cache only.");
    return std::unique_ptr<SettingsStore>(new SettingsStore());
}

std::unique_ptr<SettingsStore> SettingsStore::open(const fs::path& file) {
    using Mode = Opener::Mode;
    using Outcome = Opener::Outcome;
    auto memoryOnly = [&](const std::string& what) {
        log::error(fmt::format("Stored settings: cannot use '{}' ({}); settings are kept in memory "
                               "only and will not be saved.",
                               file.string(), what));
        return openInMemory();
    };
    try {
        std::error_code ec;
        if (file.has_parent_path()) {
            fs::create_directories(file.parent_path(), ec);
            if (ec) {
                return memoryOnly(fmt::format("cannot create folder '{}': {}",
                                              file.parent_path().string(), ec.message()));
            }
        }
        bool existing = fs::exists(file, ec);
        auto attempt = Opener::attempt(file, Mode::Write, existing);
        // SQLite does not wait for every lock (a WAL another instance is just setting up): try
        // again for a while before settling for less.
        for (int retry = 0; attempt.busy && retry < kBusyRetries; ++retry) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kBusyTimeoutMs / kBusyRetries));
            existing = fs::exists(file, ec);
            attempt = Opener::attempt(file, Mode::Write, existing);
        }
        std::string whyReadOnly;
        if (attempt.outcome == Outcome::ReadOnly) {
            whyReadOnly = attempt.what;
            attempt = Opener::attempt(file, Mode::Read, existing);
        }
        if (attempt.outcome == Outcome::Damaged) {
            std::string moveError;
            auto aside = Opener::moveAside(file, moveError);
            if (!aside) {
                return memoryOnly(attempt.what + "; " + moveError);
            }
            log::error(fmt::format("Stored settings: '{}' cannot be used ({}); moved it aside to "
                                   "'{}' and starting with empty settings.",
                                   file.string(), attempt.what, aside->string()));
            attempt = Opener::attempt(file, Mode::Write, false);
        }
        if (!attempt.store) {
            return memoryOnly(whyReadOnly.empty() ? attempt.what
                                                  : whyReadOnly + "; " + attempt.what);
        }
        if (attempt.store->readOnly_) {
            log::error(fmt::format("Stored settings: '{}' is used read-only ({}); its values are "
                                   "read but changes will not be saved.",
                                   file.string(), whyReadOnly));
        }
        if (!attempt.badValues.empty()) {
            log::error(fmt::format("Stored settings: in '{}', keys {} hold neither text nor a "
                                   "32-bit integer; they read as their defaults.",
                                   file.string(), attempt.badValues));
        }
        return std::move(attempt.store);
    } catch (const std::exception& e) {
        return memoryOnly(e.what());
    }
}

std::unique_ptr<SettingsStore> SettingsStore::openInDataDir(const fs::path& dir) {
    return open(dir / kFileName);
}

fs::path SettingsStore::defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) {
        return fs::path(xdg) / "plowday";
    }
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* pw = getpwuid(getuid());
        home = pw && pw->pw_dir ? pw->pw_dir : ".";
    }
    return fs::path(home) / ".local" / "share" / "plowday";
}

SettingsStore::~SettingsStore() {
    if (checkpointer_) {
        sqlite3_wal_hook(db_, nullptr, nullptr);
        checkpointer_.reset();
    }
    sqlite3_finalize(put_);
    sqlite3_finalize(clear_);
    sqlite3_close_v2(db_);
}

std::string SettingsStore::getString(std::string_view key, std::string_view def) const {
    auto it = cache_.find(key);
    const auto* value = it == cache_.end() ? nullptr : std::get_if<std::string>(&it->second);
    return value ? *value : std::string(def);
}

int SettingsStore::getInt(std::string_view key, int def) const {
    auto it = cache_.find(key);
    const auto* value = it == cache_.end() ? nullptr : std::get_if<int>(&it->second);
    return value ? *value : def;
}

bool SettingsStore::hasKey(std::string_view key) const {
    return cache_.find(key) != cache_.end();
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
    set(key, Value(std::string(value)));
}

void SettingsStore::setInt(std::string_view key, int value) {
    set(key, Value(value));
}

void SettingsStore::set(std::string_view key, Value value) {
    try {
        if (put_) {
            int rc = bindText(put_, 1, key);
            if (rc == SQLITE_OK) {
                const auto* text = std::get_if<std::string>(&value);
                rc = text ? bindText(put_, 2, *text)
                          : sqlite3_bind_int(put_, 2, std::get<int>(value));
            }
            if (auto error = run(db_, put_, rc)) {
                log::error(fmt::format("Stored settings: could not save key '{}' in '{}' ({}); "
                                       "it keeps its previous value.",
                                       key, file_.string(), *error));
                return;
            }
        }
        cache_.insert_or_assign(std::string(key), std::move(value));
    } catch (const std::exception& e) {
        log::error(fmt::format("Stored settings: could not save key '{}' ({}).", key, e.what()));
    }
}

void SettingsStore::deleteAll() {
    if (cache_.empty()) {
        return;
    }
    if (clear_) {
        if (auto error = run(db_, clear_, SQLITE_OK)) {
            log::error(fmt::format("Stored settings: could not delete all keys in '{}' ({}); "
                                   "they are kept.",
                                   file_.string(), *error));
            return;
        }
    }
    cache_.clear();
}

} // namespace engine
