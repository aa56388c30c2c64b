#include "engine/storage/PlayerPrefs.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <pwd.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <variant>
#include <vector>

namespace engine {
namespace {

constexpr std::string_view databaseFileName = "prefs.db";
constexpr int busyTimeoutMilliseconds = 2000;

// The type column's values. The value column has no declared type, so SQLite keeps each value
// as bound; the type column is still needed because SQLite stores a NaN as NULL.
enum class StoredType : int { Int = 0, Float = 1, Text = 2 };

// Alternatives in StoredType order.
using Value = std::variant<int, float, std::string>;
using ValueMap = std::map<std::string, Value, std::less<>>;

struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DatabasePtr = std::unique_ptr<sqlite3, DatabaseCloser>;
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

struct Database {
    DatabasePtr db;
    StatementPtr upsert;
    StatementPtr remove;
    // A brand-new file built without syncs: it is synced before the first commit counts on it.
    bool fileUnsynced = false;
};

struct Store {
    std::mutex mutex;
    ValueMap values;
    PlayerPrefs::OpenNotes notes;
    PlayerPrefs::Faults faults;
    std::string lastSaveError;
    // Keys set or deleted since the last Save.
    std::set<std::string, std::less<>> changedKeys;
    // DeleteAll ran since the last Save: the stored table is emptied before the changes go in.
    bool clearStored = false;
    std::optional<Database> database;
};

Store& TheStore() {
    static Store store;
    return store;
}

bool IsDamage(int resultCode) {
    const int primary = resultCode & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string ErrorText(sqlite3* db, int resultCode) {
    return db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(resultCode);
}

// Why a database could not be used; damage means the file itself is bad.
struct OpenFailure {
    bool damaged = false;
    std::string reason;
};

StatementPtr Prepare(sqlite3* db, std::string_view sql, int& resultCode) {
    sqlite3_stmt* statement = nullptr;
    resultCode = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    return StatementPtr(statement);
}

int Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text != nullptr ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                           : std::string();
}

// The value of a row, or none when its type and value disagree.
std::optional<Value> ReadValue(sqlite3_stmt* statement) {
    const int columnType = sqlite3_column_type(statement, 2);
    switch (static_cast<StoredType>(sqlite3_column_int(statement, 1))) {
    case StoredType::Int: {
        const sqlite3_int64 value = sqlite3_column_int64(statement, 2);
        if (columnType != SQLITE_INTEGER || value < std::numeric_limits<int>::min() ||
            value > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return Value(std::in_place_index<0>, static_cast<int>(value));
    }
    case StoredType::Float:
        if (columnType == SQLITE_NULL) {
            return Value(std::in_place_index<1>, std::numeric_limits<float>::quiet_NaN());
        }
        if (columnType != SQLITE_FLOAT && columnType != SQLITE_INTEGER) {
            return std::nullopt;
        }
        return Value(std::in_place_index<1>, static_cast<float>(sqlite3_column_double(statement, 2)));
    case StoredType::Text:
        if (columnType != SQLITE_TEXT) {
            return std::nullopt;
        }
        return Value(std::in_place_index<2>, ColumnText(statement, 2));
    }
    return std::nullopt;
}

std::optional<OpenFailure> LoadValues(sqlite3* db, ValueMap& values, std::vector<std::string>& damagedKeys) {
    int resultCode = SQLITE_OK;
    const StatementPtr select = Prepare(db, "SELECT key, type, value FROM prefs", resultCode);
    // A prefs table of another shape fails to prepare: the file is not ours to read.
    if (resultCode != SQLITE_OK) {
        return OpenFailure{resultCode == SQLITE_ERROR || IsDamage(resultCode), ErrorText(db, resultCode)};
    }
    while ((resultCode = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::string key = ColumnText(select.get(), 0);
        std::optional<Value> value = ReadValue(select.get());
        if (!value) {
            Log::Warning("Stored setting \"" + key + "\" holds a damaged value and reads as unset");
            damagedKeys.push_back(std::move(key));
            continue;
        }
        values.insert_or_assign(std::move(key), std::move(*value));
    }
    if (resultCode != SQLITE_DONE) {
        return OpenFailure{IsDamage(resultCode), ErrorText(db, resultCode)};
    }
    return std::nullopt;
}

std::optional<OpenFailure> CheckIntegrity(sqlite3* db) {
    int resultCode = SQLITE_OK;
    const StatementPtr check = Prepare(db, "PRAGMA quick_check", resultCode);
    if (resultCode == SQLITE_OK) {
        resultCode = sqlite3_step(check.get());
    }
    if (resultCode != SQLITE_ROW) {
        return OpenFailure{IsDamage(resultCode), ErrorText(db, resultCode)};
    }
    const std::string verdict = ColumnText(check.get(), 0);
    if (verdict != "ok") {
        return OpenFailure{true, verdict};
    }
    return std::nullopt;
}

// A database holding tables of another program is not ours to add to or to clear.
std::optional<OpenFailure> CheckOwnDatabase(sqlite3* db) {
    int resultCode = SQLITE_OK;
    const StatementPtr count =
        Prepare(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name <> 'prefs'", resultCode);
    if (resultCode == SQLITE_OK) {
        resultCode = sqlite3_step(count.get());
    }
    if (resultCode != SQLITE_ROW) {
        return OpenFailure{IsDamage(resultCode), ErrorText(db, resultCode)};
    }
    if (sqlite3_column_int(count.get(), 0) != 0) {
        return OpenFailure{true, "the file holds another program's tables"};
    }
    return std::nullopt;
}

std::optional<OpenFailure> ExecAll(sqlite3* db, std::initializer_list<const char*> statements) {
    for (const char* sql : statements) {
        if (const int resultCode = Exec(db, sql); resultCode != SQLITE_OK) {
            return OpenFailure{IsDamage(resultCode), ErrorText(db, resultCode)};
        }
    }
    return std::nullopt;
}

constexpr const char* createTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";

// A brand-new file holds no commit to protect, so its switch to the write-ahead log and its
// table are written without syncs; a kill at any point leaves a file that opens as an empty
// store. Every commit after them syncs as always.
std::optional<OpenFailure> BuildNewFile(sqlite3* db, const PlayerPrefs::Faults& faults) {
    const auto reached = [&faults](std::string_view step) {
        if (faults.onNewStoreStep) {
            faults.onNewStoreStep(step);
        }
    };
    reached("created");
    if (auto failure = ExecAll(db, {"PRAGMA synchronous=OFF", "PRAGMA journal_mode=WAL"})) {
        return failure;
    }
    reached("log");
    if (auto failure = ExecAll(db, {createTable, "PRAGMA synchronous=FULL"})) {
        return failure;
    }
    reached("table");
    return std::nullopt;
}

std::optional<OpenFailure> Configure(sqlite3* db, bool brandNew, const PlayerPrefs::Faults& faults) {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyTimeoutMilliseconds);
    if (brandNew) {
        return BuildNewFile(db, faults);
    }
    // Both checks come before the journal mode is set, which writes to the file: a file that
    // is damaged or another program's is moved aside as it was.
    if (auto failure = CheckIntegrity(db)) {
        return failure;
    }
    if (auto failure = CheckOwnDatabase(db)) {
        return failure;
    }
    return ExecAll(db, {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", createTable});
}

std::optional<OpenFailure> PrepareWrites(Database& database) {
    int resultCode = SQLITE_OK;
    database.upsert = Prepare(database.db.get(), "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)",
                              resultCode);
    if (resultCode == SQLITE_OK) {
        database.remove = Prepare(database.db.get(), "DELETE FROM prefs WHERE key = ?1", resultCode);
    }
    if (resultCode != SQLITE_OK) {
        return OpenFailure{IsDamage(resultCode), ErrorText(database.db.get(), resultCode)};
    }
    return std::nullopt;
}

// Opens (or creates) the database at `file` and reads every value into `values`. A brand-new
// one (no file, or an empty one) is built without syncs.
std::variant<Database, OpenFailure> OpenDatabase(const std::string& file, ValueMap& values,
                                                 std::vector<std::string>& damagedKeys, bool brandNew,
                                                 const PlayerPrefs::Faults& faults) {
    sqlite3* raw = nullptr;
    const int resultCode = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database database;
    database.db.reset(raw);
    if (resultCode != SQLITE_OK) {
        return OpenFailure{IsDamage(resultCode), ErrorText(raw, resultCode)};
    }
    std::optional<OpenFailure> failure = Configure(raw, brandNew, faults);
    if (!failure) {
        failure = LoadValues(raw, values, damagedKeys);
    }
    database.fileUnsynced = brandNew;
    if (!failure) {
        failure = PrepareWrites(database);
    }
    if (failure) {
        values.clear();
        damagedKeys.clear();
        return *failure;
    }
    return database;
}

// A path as an SQLite file name, where "?", "#" and "%" have meanings of their own.
std::string FileUri(const std::filesystem::path& file, std::string_view query) {
    std::string uri = "file:";
    for (const char c : file.string()) {
        if (c == '?' || c == '#' || c == '%') {
            static constexpr char digits[] = "0123456789ABCDEF";
            uri += '%';
            uri += digits[(static_cast<unsigned char>(c) >> 4) & 0xf];
            uri += digits[static_cast<unsigned char>(c) & 0xf];
        } else {
            uri += c;
        }
    }
    uri += '?';
    uri += query;
    return uri;
}

// Reads a database that cannot be written. A write-ahead database needs its shared-memory
// file, which a read-only folder may not let it create; then the file is read as it is.
std::variant<Database, OpenFailure> OpenReadOnly(const std::filesystem::path& file, ValueMap& values,
                                                 std::vector<std::string>& damagedKeys) {
    std::error_code error;
    if (std::filesystem::file_size(file, error) == 0 && !error) {
        return Database{};
    }
    OpenFailure last;
    for (const char* query : {"mode=ro", "immutable=1"}) {
        sqlite3* raw = nullptr;
        const std::string uri = FileUri(file, query);
        int resultCode = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        Database database;
        database.db.reset(raw);
        std::optional<OpenFailure> failure;
        if (resultCode != SQLITE_OK) {
            failure = OpenFailure{IsDamage(resultCode), ErrorText(raw, resultCode)};
        } else {
            sqlite3_extended_result_codes(raw, 1);
            sqlite3_busy_timeout(raw, busyTimeoutMilliseconds);
            failure = CheckIntegrity(raw);
            if (!failure) {
                failure = LoadValues(raw, values, damagedKeys);
            }
        }
        if (!failure) {
            return database;
        }
        values.clear();
        damagedKeys.clear();
        last = *failure;
    }
    return last;
}

// Whether the folder takes new files; a fault injected for tests says no.
bool FolderIsWritable(const std::filesystem::path& dataDir, const PlayerPrefs::Faults& faults) {
    return !faults.readOnlyFolder && ::access(dataDir.c_str(), W_OK) == 0;
}

std::filesystem::path WithSuffix(std::filesystem::path path, std::string_view suffix) {
    path += suffix;
    return path;
}

// Moves a damaged database (and its write-ahead log, which belongs to it) out of the way.
// Returns the new name, or empty when the move failed.
std::filesystem::path MoveAside(const std::filesystem::path& file) {
    std::error_code error;
    for (int n = 1;; ++n) {
        const std::filesystem::path aside = WithSuffix(file, ".damaged-" + std::to_string(n));
        if (std::filesystem::exists(aside, error)) {
            continue;
        }
        std::filesystem::rename(file, aside, error);
        if (error) {
            return {};
        }
        const std::filesystem::path log = WithSuffix(file, "-wal");
        if (std::filesystem::exists(log, error)) {
            std::filesystem::rename(log, WithSuffix(aside, "-wal"), error);
        }
        std::filesystem::remove(WithSuffix(file, "-shm"), error);
        return aside;
    }
}

std::optional<Database> KeptInMemory(PlayerPrefs::OpenNotes& notes, std::string reason) {
    Log::Error("Stored settings kept in memory only: " + reason);
    notes.memoryOnlyReason = std::move(reason);
    return std::nullopt;
}

std::optional<Database> OpenOrStartAfresh(const std::filesystem::path& dataDir, ValueMap& values,
                                          PlayerPrefs::OpenNotes& notes, const PlayerPrefs::Faults& faults) {
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (error) {
        return KeptInMemory(notes, "cannot create " + dataDir.string() + ": " + error.message());
    }
    const std::filesystem::path file = dataDir / databaseFileName;
    const bool fileExists = std::filesystem::exists(file, error);
    if (!FolderIsWritable(dataDir, faults)) {
        if (!fileExists || !std::filesystem::is_regular_file(file, error)) {
            return KeptInMemory(notes, dataDir.string() + " cannot be written");
        }
        auto opened = OpenReadOnly(file, values, notes.damagedKeys);
        if (auto* failure = std::get_if<OpenFailure>(&opened)) {
            return KeptInMemory(notes, "cannot read " + file.string() + " in a folder that cannot be written: " +
                                           failure->reason);
        }
        Log::Warning("Stored settings read from " + file.string() + ", which cannot be written: saving is off");
        notes.readOnly = true;
        return std::move(std::get<Database>(opened));
    }
    // SQLite cannot open a folder at all: a folder in the file's place is as damaged as garbage.
    std::variant<Database, OpenFailure> opened = OpenFailure{true, "a folder stands in its place"};
    if (!std::filesystem::is_directory(file, error)) {
        const bool brandNew = !fileExists || std::filesystem::file_size(file, error) == 0;
        opened = OpenDatabase(file.string(), values, notes.damagedKeys, brandNew, faults);
    }
    if (auto* failure = std::get_if<OpenFailure>(&opened); failure != nullptr && failure->damaged) {
        const std::filesystem::path aside = MoveAside(file);
        if (aside.empty()) {
            return KeptInMemory(notes, file.string() + " is damaged (" + failure->reason + ") and cannot be moved aside");
        }
        Log::Warning("Stored settings were damaged (" + failure->reason + "): moved to " + aside.string() +
                     ", starting afresh");
        notes.movedAside = aside;
        opened = OpenDatabase(file.string(), values, notes.damagedKeys, true, faults);
    }
    if (auto* failure = std::get_if<OpenFailure>(&opened)) {
        return KeptInMemory(notes, "cannot open " + file.string() + ": " + failure->reason);
    }
    return std::move(std::get<Database>(opened));
}

int BindValue(sqlite3_stmt* statement, const Value& value) {
    sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
    if (const int* number = std::get_if<int>(&value)) {
        return sqlite3_bind_int(statement, 3, *number);
    }
    if (const float* number = std::get_if<float>(&value)) {
        return std::isnan(*number) ? sqlite3_bind_null(statement, 3) : sqlite3_bind_double(statement, 3, *number);
    }
    const std::string& text = std::get<std::string>(value);
    return sqlite3_bind_text64(statement, 3, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

int RunOnce(sqlite3_stmt* statement) {
    const int resultCode = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return resultCode == SQLITE_DONE ? SQLITE_OK : resultCode;
}

int WriteKey(Database& database, const std::string& key, const Value* value) {
    sqlite3_stmt* statement = value != nullptr ? database.upsert.get() : database.remove.get();
    int resultCode = sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (resultCode == SQLITE_OK && value != nullptr) {
        resultCode = BindValue(statement, *value);
    }
    if (resultCode != SQLITE_OK) {
        sqlite3_clear_bindings(statement);
        return resultCode;
    }
    return RunOnce(statement);
}

int WriteChanges(Store& store) {
    Database& database = *store.database;
    if (store.clearStored) {
        if (const int resultCode = Exec(database.db.get(), "DELETE FROM prefs"); resultCode != SQLITE_OK) {
            return resultCode;
        }
    }
    for (const std::string& key : store.changedKeys) {
        const auto found = store.values.find(key);
        const Value* value = found != store.values.end() ? &found->second : nullptr;
        if (value == nullptr && store.clearStored) {
            continue;
        }
        if (const int resultCode = WriteKey(database, key, value); resultCode != SQLITE_OK) {
            return resultCode;
        }
    }
    return SQLITE_OK;
}

// The main file through SQLite's own file layer, which syncs as its commits do.
int SyncMainFile(sqlite3* db) {
    sqlite3_file* file = nullptr;
    if (const int resultCode = sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file);
        resultCode != SQLITE_OK) {
        return resultCode;
    }
    return file != nullptr && file->pMethods != nullptr ? file->pMethods->xSync(file, SQLITE_SYNC_NORMAL) : SQLITE_OK;
}

// A brand-new file's first page names the write-ahead log; without it on disk the log's
// commits would be dropped, so it is synced once, before the first commit.
int SyncNewFile(Database& database) {
    if (!database.fileUnsynced) {
        return SQLITE_OK;
    }
    const int resultCode = SyncMainFile(database.db.get());
    database.fileUnsynced = resultCode != SQLITE_OK;
    return resultCode;
}

bool SaveFailed(Store& store, std::string reason) {
    Log::Error("Stored settings not saved: " + reason);
    store.lastSaveError = std::move(reason);
    return false;
}

bool SaveLocked(Store& store) {
    if (store.changedKeys.empty() && !store.clearStored) {
        store.lastSaveError.clear();
        return true;
    }
    // A store that was meant for the disk and never got there keeps every change.
    if (!store.notes.memoryOnlyReason.empty()) {
        return SaveFailed(store, "they are kept in memory only (" + store.notes.memoryOnlyReason + ")");
    }
    if (!store.database) {
        store.changedKeys.clear();
        store.clearStored = false;
        store.lastSaveError.clear();
        return true;
    }
    if (store.notes.readOnly) {
        return SaveFailed(store, "the data folder cannot be written");
    }
    if (store.faults.diskFull) {
        return SaveFailed(store, "database or disk is full");
    }
    sqlite3* db = store.database->db.get();
    int resultCode = SyncNewFile(*store.database);
    if (resultCode == SQLITE_OK) {
        resultCode = Exec(db, "BEGIN IMMEDIATE");
    }
    if (resultCode == SQLITE_OK) {
        resultCode = WriteChanges(store);
    }
    if (resultCode == SQLITE_OK) {
        resultCode = Exec(db, "COMMIT");
    }
    if (resultCode != SQLITE_OK) {
        const std::string error = ErrorText(db, resultCode);
        if (!sqlite3_get_autocommit(db)) {
            Exec(db, "ROLLBACK");
        }
        return SaveFailed(store, error);
    }
    store.changedKeys.clear();
    store.clearStored = false;
    store.lastSaveError.clear();
    return true;
}

// At shutdown the log is folded into the file and emptied (a passive checkpoint never shrinks
// it). Every commit already synced the log, so only the file needs a sync before the log may
// go: the pages are copied without syncs, the file synced, and then the log emptied. Should the
// copy stop short, the emptying checkpoint copies the rest with its own syncs.
void FoldLogIn(sqlite3* db) {
    Exec(db, "PRAGMA synchronous=OFF");
    const int copied = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    Exec(db, "PRAGMA synchronous=FULL");
    if (copied != SQLITE_OK || SyncMainFile(db) != SQLITE_OK) {
        return;
    }
    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

void CloseLocked(Store& store) {
    // A failure is logged; nothing more can be done for it at shutdown.
    [[maybe_unused]] const bool saved = SaveLocked(store);
    if (store.database && !store.notes.readOnly && store.database->db) {
        FoldLogIn(store.database->db.get());
    }
    store.database.reset();
    store.values.clear();
    store.changedKeys.clear();
    store.clearStored = false;
    store.notes = {};
    store.lastSaveError.clear();
}

void Set(std::string_view key, Value value) {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    store.values.insert_or_assign(std::string(key), std::move(value));
    store.changedKeys.emplace(key);
}

template <typename T>
T Get(std::string_view key, T defaultValue) {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    const auto found = store.values.find(key);
    if (found == store.values.end()) {
        return defaultValue;
    }
    const T* value = std::get_if<T>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

std::filesystem::path HomeDir() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* result = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result != nullptr &&
        result->pw_dir != nullptr) {
        return result->pw_dir;
    }
    return std::filesystem::current_path();
}

} // namespace

bool PlayerPrefs::HasKey(std::string_view key) {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    return store.values.find(key) != store.values.end();
}

PlayerPrefs::Kind PlayerPrefs::KindOf(std::string_view key) {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    const auto found = store.values.find(key);
    if (found == store.values.end()) {
        return Kind::None;
    }
    static constexpr Kind kinds[] = {Kind::Int, Kind::Float, Kind::Text};
    return kinds[found->second.index()];
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Get<int>(key, defaultValue);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Get<float>(key, defaultValue);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, std::string(defaultValue));
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Set(key, Value(std::in_place_index<0>, value));
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Set(key, Value(std::in_place_index<1>, value));
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Set(key, Value(std::in_place_index<2>, std::string(value)));
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    const auto found = store.values.find(key);
    if (found == store.values.end()) {
        return;
    }
    store.values.erase(found);
    store.changedKeys.emplace(key);
}

void PlayerPrefs::DeleteAll() {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    store.values.clear();
    store.changedKeys.clear();
    store.clearStored = true;
}

bool PlayerPrefs::Save() {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    return SaveLocked(store);
}

std::string PlayerPrefs::LastSaveError() {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    return store.lastSaveError;
}

const PlayerPrefs::OpenNotes& PlayerPrefs::LastOpen() {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    return store.notes;
}

void PlayerPrefs::InjectFaults(const Faults& faults) {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    store.faults = faults;
}

void PlayerPrefs::Open(const std::filesystem::path& dataDir) {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    CloseLocked(store);
    store.database = OpenOrStartAfresh(dataDir, store.values, store.notes, store.faults);
}

void PlayerPrefs::OpenInMemory() {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    CloseLocked(store);
    // Still a real database, so that tests run the same writes as a file would get.
    auto opened = OpenDatabase(":memory:", store.values, store.notes.damagedKeys, false, store.faults);
    if (auto* database = std::get_if<Database>(&opened)) {
        store.database = std::move(*database);
    }
}

void PlayerPrefs::Close() {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    CloseLocked(store);
}

bool PlayerPrefs::IsOpen() {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    return store.database.has_value();
}

std::filesystem::path PlayerPrefs::DefaultDataDir() {
    // The XDG rules ignore an empty or relative value.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && *dataHome != '\0') {
        const std::filesystem::path path(dataHome);
        if (path.is_absolute()) {
            return path / "holdout";
        }
    }
    return HomeDir() / ".local" / "share" / "holdout";
}

// A failure is logged and the changes stay for the next Save.
void PlayerPrefs::OnApplicationPause(bool paused) {
    if (paused) {
        [[maybe_unused]] const bool saved = Save();
    }
}

void PlayerPrefs::OnApplicationQuit() {
    [[maybe_unused]] const bool saved = Save();
}

} // namespace engine
