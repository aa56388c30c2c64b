/*
 * Runs the PlayerPrefs store against real files and checks what survives saving, closing, damage
 * and sudden process death. Values go in through the typed setters and are read back after a
 * reopen, through a separate SQLite connection, or after a child process has ended. The store is
 * reached through static functions, so its state is shared by the whole test process; the fixture
 * gives each test a new folder and closes the store at the end. Damage is done while the store is
 * closed, and the next Open is judged by LastOpen and the captured log. Injected faults stay in
 * force until InjectFaults({}) clears them.
 */
#include "engine/storage/PlayerPrefs.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

using engine::LogCapture;
using engine::PlayerPrefs;

namespace {

// Each test gets its own data folder and leaves the store closed.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The quiet flag belongs to the whole process, so its earlier value is kept for TearDown
        // to put back.
        wasQuiet = engine::Log::IsQuiet();
        engine::Log::SetQuiet(true);
        std::string pattern = (std::filesystem::temp_directory_path() / "holdout-prefs-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and
        // pattern names the real folder only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dataDir = pattern;
    }
    void TearDown() override {
        // Several tests end with the store still open, so it has to let go of its file before the
        // folder is removed.
        PlayerPrefs::Close();
        std::filesystem::remove_all(dataDir);
        engine::Log::SetQuiet(wasQuiet);
    }

    // Does not call Save. Tests that change a value and go straight to Reopen rely on Close to
    // write the pending changes.
    void Reopen() {
        PlayerPrefs::Close();
        PlayerPrefs::Open(dataDir);
    }

    std::filesystem::path DatabaseFile() const { return dataDir / "prefs.db"; }

    // Reads the file through a connection of its own, as another process would see it.
    bool StoredInFile(const std::string& key) const {
        sqlite3* db = nullptr;
        // Read-only without the create flag: a missing file is an error here and is not made by
        // the act of looking.
        EXPECT_EQ(sqlite3_open_v2(DatabaseFile().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT 1 FROM prefs WHERE key = ?1", -1, &select, nullptr);
        // A length of -1 stops at the first zero byte, so this helper suits plain keys and not the
        // sample key with a zero inside.
        sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        const bool found = sqlite3_step(select) == SQLITE_ROW;
        // The statement has to be finalized first; sqlite3_close refuses with SQLITE_BUSY while
        // one is still open.
        sqlite3_finalize(select);
        sqlite3_close(db);
        return found;
    }

    std::filesystem::path dataDir;
    bool wasQuiet = false;
};

// Returns the first row of SQLite's own check, which is "ok" for a sound database. If no row comes
// back the answer stays "no answer", so a failed open or prepare cannot pass for "ok".
std::string IntegrityCheck(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    // Write access lets SQLite roll back or recover what a killed writer left half done before the
    // check runs. With no create flag, a missing file is not replaced by an empty one.
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    std::string verdict = "no answer";
    if (sqlite3_step(check) == SQLITE_ROW) {
        verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    }
    sqlite3_finalize(check);
    sqlite3_close(db);
    return verdict;
}

using StoredValue = std::variant<int, float, std::string>;

// Picks the setter from the alternative the variant holds, so a sample's C++ type decides the type
// it is stored under.
void Store(const std::string& key, const StoredValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        PlayerPrefs::SetInt(key, *number);
    } else if (const float* number = std::get_if<float>(&value)) {
        PlayerPrefs::SetFloat(key, *number);
    } else {
        PlayerPrefs::SetString(key, std::get<std::string>(value));
    }
}

// Bit-for-bit, so that -0 and NaN count.
bool SameFloat(float a, float b) {
    // Two NaNs match whatever their payload bits. Anything else must agree in all bits, so 0.0f
    // against -0.0f fails here although == would call them equal.
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

void ExpectStored(const std::string& key, const StoredValue& value) {
    SCOPED_TRACE(key);
    // A failed ASSERT leaves only this helper, so the caller's loop still goes on to the next
    // sample.
    ASSERT_TRUE(PlayerPrefs::HasKey(key));
    if (const int* number = std::get_if<int>(&value)) {
        // -7 is no sample's value, so a read that falls back to the default cannot look like a
        // hit.
        EXPECT_EQ(PlayerPrefs::GetInt(key, -7), *number);
    } else if (const float* number = std::get_if<float>(&value)) {
        EXPECT_TRUE(SameFloat(PlayerPrefs::GetFloat(key, -7.0f), *number)) << PlayerPrefs::GetFloat(key);
    } else {
        // The "empty" sample needs a default that is not empty; with "" a lost value would look
        // the same as a stored one.
        EXPECT_EQ(PlayerPrefs::GetString(key, "default"), std::get<std::string>(value));
    }
}

// Edge values for each type. The explicit lengths 10 and 3 keep the zero byte inside a key and a
// value, which would otherwise end at "nul" and "a". The samples with quotes and SQL in them come
// back intact only if the store does not treat their text as part of a statement.
const std::vector<std::pair<std::string, StoredValue>>& SampleValues() {
    static const std::vector<std::pair<std::string, StoredValue>> samples = {
        {"Gold", 250},
        {"intMin", std::numeric_limits<int>::min()},
        {"intMax", std::numeric_limits<int>::max()},
        {"volume", 0.75f},
        {"negativeZero", -0.0f},
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"infinite", std::numeric_limits<float>::infinity()},
        {"notANumber", std::numeric_limits<float>::quiet_NaN()},
        {"empty", std::string()},
        {"watchVideoTime", std::string("2026/01/02 03:04:05")},
        {"unicode", std::string("僵尸 ภาษาไทย Tiếng Việt")},
        {std::string("nul\0inside", 10), std::string("a\0b", 3)},
        {"x'); DROP TABLE prefs; --", std::string("'; DELETE FROM prefs; --\"")},
    };
    return samples;
}

} // namespace

TEST_F(PlayerPrefsTest, EveryValueKeepsItsTypeAndBitsAcrossSaveAndReopen) {
    PlayerPrefs::Open(dataDir);
    for (const auto& [key, value] : SampleValues()) {
        Store(key, value);
    }
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    for (const auto& [key, value] : SampleValues()) {
        ExpectStored(key, value);
    }
}

TEST_F(PlayerPrefsTest, KeyStoredWithAnotherTypeReadsAsDefaultAlsoAfterReopen) {
    PlayerPrefs::Open(dataDir);
    PlayerPrefs::SetInt("asInt", 5);
    PlayerPrefs::SetFloat("asFloat", 5.0f);
    PlayerPrefs::SetString("asText", "5");
    // The first pass reads the values as just set, the second as loaded from the file; both must
    // refuse to convert. The three values are all some form of 5, so a converting getter would
    // return 5 or "5" where the default is expected.
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "after reopen" : "in memory");
        if (reopened) {
            Reopen();
        }
        EXPECT_EQ(PlayerPrefs::GetInt("asFloat", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetInt("asText", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetFloat("asInt", -1.0f), -1.0f);
        EXPECT_EQ(PlayerPrefs::GetFloat("asText", -1.0f), -1.0f);
        EXPECT_EQ(PlayerPrefs::GetString("asInt", "none"), "none");
        EXPECT_EQ(PlayerPrefs::GetString("asFloat", "none"), "none");
        // Reading with the wrong type must not remove or change the entry: "asInt" is still there
        // and still 5.
        EXPECT_TRUE(PlayerPrefs::HasKey("asInt"));
        EXPECT_EQ(PlayerPrefs::GetInt("asInt"), 5);
        EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
        EXPECT_EQ(PlayerPrefs::GetFloat("missing"), 0.0f);
        EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
    }
}

TEST_F(PlayerPrefsTest, SettingAnotherTypeReplacesTheStoredType) {
    PlayerPrefs::Open(dataDir);
    PlayerPrefs::SetInt("CurMis", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    // The int row is already in the file, so this has to replace both its value and its type.
    // There is no Save here; Close inside Reopen writes the change.
    PlayerPrefs::SetString("CurMis", "three");
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("CurMis"), "three");
    EXPECT_EQ(PlayerPrefs::GetInt("CurMis", -1), -1);
}

TEST_F(PlayerPrefsTest, DeletionsReachTheFileOnSave) {
    PlayerPrefs::Open(dataDir);
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetInt("c", 3);
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::DeleteKey("a");
    // Deleting an unknown key is allowed and must not disturb the pending deletion of "a".
    PlayerPrefs::DeleteKey("never there");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    // Again without Save: the deletion reaches the file through Close.
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);

    PlayerPrefs::DeleteAll();
    // Set after DeleteAll and before any save, so the clearing must be applied first. In the other
    // order "d" would be wiped along with "b" and "c".
    PlayerPrefs::SetInt("d", 4);
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
    EXPECT_EQ(PlayerPrefs::GetInt("d"), 4);

    // This time nothing is set afterwards, so the clearing alone must count as a change worth
    // writing.
    PlayerPrefs::DeleteAll();
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("d"));
}

TEST_F(PlayerPrefsTest, OnlySavedValuesSurviveAProcessThatEndsWithoutSaving) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The child opens the store itself, after the fork, because an SQLite connection must not
        // be carried across one.
        PlayerPrefs::Open(dataDir);
        PlayerPrefs::SetInt("saved", 1);
        PlayerPrefs::SetString("label", "kept");
        ASSERT_TRUE(PlayerPrefs::Save());
        // From here on the changes exist only in the child's memory: an overwrite, a new key and a
        // deletion, one of each kind.
        PlayerPrefs::SetInt("saved", 2);
        PlayerPrefs::SetInt("unsaved", 3);
        PlayerPrefs::DeleteKey("label");
        // _exit skips static destructors and exit handlers, so no cleanup code gets the chance to
        // save the pending changes.
        _exit(0);
    }
    int status = 0;
    // Waiting also makes sure the child is gone before the parent opens the same file.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    PlayerPrefs::Open(dataDir);
    // The state at the time of Save is expected: 1 and not 2, the label still present, and no
    // "unsaved".
    EXPECT_EQ(PlayerPrefs::GetInt("saved"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("label"), "kept");
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

// A writer saves a consistent set (every key the same counter) over and over and is killed
// with SIGKILL wherever it happens to be: the file must be sound and hold one whole set.
TEST_F(PlayerPrefsTest, KillDuringSavesLeavesTheLastSaveWhole) {
    const std::vector<std::string> keys = {"gameMoney", "payMoney", "level", "xp", "sessionId", "grenadesCount"};
    // The counter the previous round ended on. The child gets its own copy at the fork and uses it
    // to recognise its first save.
    int lastCounter = 0;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            close(ready[0]);
            PlayerPrefs::Open(dataDir);
            // Goes on from the stored counter. In the first round the key is missing and reads 0,
            // so it starts at 1; if a round ended on 57 the next starts at 58, which is
            // lastCounter + 1. The loop has no end of its own: only a failure or the kill stops
            // it.
            for (int counter = PlayerPrefs::GetInt(keys[0]) + 1;; ++counter) {
                for (const std::string& key : keys) {
                    PlayerPrefs::SetInt(key, counter);
                }
                PlayerPrefs::SetFloat("ratio", static_cast<float>(counter));
                PlayerPrefs::SetString("label", std::to_string(counter));
                if (!PlayerPrefs::Save()) {
                    // A normal exit is not death by SIGKILL, so the parent's check of the status
                    // reports the failed save.
                    _exit(2);
                }
                // Only the first save of a round sends the byte. The comparison comes first, so
                // later saves skip the write and the pipe, which is read once, cannot fill up.
                if (counter == lastCounter + 1 && write(ready[1], "s", 1) != 1) {
                    _exit(1);
                }
            }
        }
        // The parent must drop its own write end. Otherwise read would wait forever, instead of
        // returning 0, if the child died before its first save.
        close(ready[1]);
        char saved = 0;
        const bool firstSaveDone = read(ready[0], &saved, 1) == 1;
        close(ready[0]);
        if (firstSaveDone) {
            // Gives the child time for many more saves, so the kill lands at an arbitrary point in
            // one of them.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        // The child is killed and reaped before the assertions on firstSaveDone and its status, so
        // a failure there leaves no writer running.
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(firstSaveDone);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        // Has to come before Open, which would move a damaged file aside and start a fresh one,
        // hiding the damage.
        ASSERT_EQ(IntegrityCheck(DatabaseFile()), "ok");
        PlayerPrefs::Open(dataDir);
        const int counter = PlayerPrefs::GetInt(keys[0]);
        // At least one save finished in this round, so the counter must have grown. All entries
        // must then agree: a kill while 58 replaces 57 may leave either number, but not a mixture.
        EXPECT_GT(counter, lastCounter);
        for (const std::string& key : keys) {
            EXPECT_EQ(PlayerPrefs::GetInt(key), counter) << key;
        }
        EXPECT_EQ(PlayerPrefs::GetFloat("ratio"), static_cast<float>(counter));
        EXPECT_EQ(PlayerPrefs::GetString("label"), std::to_string(counter));
        // Closed before the next round forks, so that no open connection is inherited by the
        // child.
        PlayerPrefs::Close();
        lastCounter = counter;
    }
}

TEST_F(PlayerPrefsTest, PauseAndQuitSaveButResumeDoesNot) {
    struct Case {
        const char* name;
        void (*event)();
        bool saves;
    };
    const Case cases[] = {
        {"resume", [] { PlayerPrefs::OnApplicationPause(false); }, false},
        {"pause", [] { PlayerPrefs::OnApplicationPause(true); }, true},
        {"quit", [] { PlayerPrefs::OnApplicationQuit(); }, true},
    };
    PlayerPrefs::Open(dataDir);
    // Each case sets a key of its own and looks for it through a second connection while the store
    // is open, so the save can only come from the event. "resume" is checked before the pause
    // event, whose save would write that key too.
    for (const Case& c : cases) {
        PlayerPrefs::SetInt(c.name, 1);
        c.event();
        EXPECT_EQ(StoredInFile(c.name), c.saves) << c.name;
    }
}

TEST_F(PlayerPrefsTest, DamagedDatabaseIsMovedAsideAndAFreshOneStarted) {
    const std::string garbage(4096, 'Z');
    // The second pass damages the new store while the first damaged file is still in the folder,
    // so the next free number must be used and the earlier copy kept.
    for (const char* aside : {"prefs.db.damaged-1", "prefs.db.damaged-2"}) {
        SCOPED_TRACE(aside);
        PlayerPrefs::Close();
        // The temporary stream is closed at the end of this statement, so all 4096 bytes are in
        // the file before Open reads it.
        std::ofstream(DatabaseFile(), std::ios::binary) << garbage;
        const LogCapture capture;
        PlayerPrefs::Open(dataDir);
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
        EXPECT_TRUE(capture.Contains(aside));
        EXPECT_FALSE(PlayerPrefs::HasKey("Gold"));
        std::ifstream moved(dataDir / aside, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(moved), {}), garbage);

        PlayerPrefs::SetInt("Gold", 10);
        Reopen();
        EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 10);
    }
}

TEST_F(PlayerPrefsTest, RowWhoseValueDisagreesWithItsTypeReadsAsUnset) {
    PlayerPrefs::Open(dataDir);
    PlayerPrefs::SetInt("good", 1);
    PlayerPrefs::SetInt("bad", 2);
    PlayerPrefs::Close();
    sqlite3* db = nullptr;
    sqlite3_open(DatabaseFile().c_str(), &db);
    // Goes around the setters and changes only the value column, so the rest of the row still
    // describes the int it was.
    sqlite3_exec(db, "UPDATE prefs SET value = 'two' WHERE key = 'bad'", nullptr, nullptr, nullptr);
    sqlite3_close(db);

    const LogCapture capture;
    PlayerPrefs::Open(dataDir);
    EXPECT_FALSE(PlayerPrefs::HasKey("bad"));
    // One bad row must not cost the others: "good" still loads, and only "bad" is reported as
    // damaged.
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 1);
    EXPECT_TRUE(capture.Contains("\"bad\""));
    EXPECT_EQ(PlayerPrefs::LastOpen().damagedKeys, std::vector<std::string>{"bad"});
}

TEST_F(PlayerPrefsTest, CloseForgetsAStoreKeptInMemory) {
    PlayerPrefs::OpenInMemory();
    PlayerPrefs::SetInt("Gold", 3);
    // For a store opened in memory on purpose Save succeeds although there is no file. A store
    // that merely fell back to memory refuses instead, as a later test shows.
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 3);
    PlayerPrefs::Close();
    PlayerPrefs::OpenInMemory();
    EXPECT_FALSE(PlayerPrefs::HasKey("Gold"));
    EXPECT_FALSE(std::filesystem::exists(DatabaseFile()));
}

TEST(PlayerPrefsDataDir, FollowsXdgDataHomeWhenAbsoluteElseHome) {
    struct Case {
        const char* xdgDataHome;
        const char* expected;
    };
    // Only an absolute XDG_DATA_HOME is used. Empty, relative and unset values all lead to
    // .local/share under HOME.
    const Case cases[] = {
        {"/srv/data", "/srv/data/holdout"},
        {"", "/home/player/.local/share/holdout"},
        {"relative/data", "/home/player/.local/share/holdout"},
        {nullptr, "/home/player/.local/share/holdout"},
    };
    // Copies the text, since a later setenv may invalidate the pointer getenv returned. An empty
    // optional means unset, which is different from set to "".
    const auto saved = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto restore = [](const char* name, const std::optional<std::string>& value) {
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    };
    const std::optional<std::string> home = saved("HOME");
    const std::optional<std::string> dataHome = saved("XDG_DATA_HOME");
    setenv("HOME", "/home/player", 1);
    for (const Case& c : cases) {
        c.xdgDataHome != nullptr ? setenv("XDG_DATA_HOME", c.xdgDataHome, 1) : unsetenv("XDG_DATA_HOME");
        // EXPECT and not ASSERT, so a failing case does not leave the test before the environment
        // is restored.
        EXPECT_EQ(PlayerPrefs::DefaultDataDir(), std::filesystem::path(c.expected))
            << (c.xdgDataHome != nullptr ? c.xdgDataHome : "unset");
    }
    restore("HOME", home);
    restore("XDG_DATA_HOME", dataHome);
}

namespace {

// A store file with its first save of "Gold" 10, closed cleanly.
void WriteStoreWithGold(const std::filesystem::path& dataDir) {
    PlayerPrefs::Open(dataDir);
    PlayerPrefs::SetInt("Gold", 10);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
}

// Gives an empty string when the file cannot be opened, so a missing file and an empty one look
// alike to callers.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct DamagedStoreCase {
    const char* what;
    // Turns the good store at prefs.db into the damaged one.
    std::function<void(const std::filesystem::path& file)> damage;
    // Whether Open must rename the file and log one warning. It is false only for the file of 0
    // bytes, which is simply taken as a store with nothing in it.
    bool movedAside;
};

// Permission bits stop no write for root, so the read-only case is then injected.
bool RunsAsRoot() { return ::geteuid() == 0; }

}  // namespace

TEST_F(PlayerPrefsTest, EachKindOfDamagedStoreIsMovedAsideWholeAndNotedButAnEmptyFileIsAnEmptyStore) {
    const DamagedStoreCase cases[] = {
        {"truncated", [](const auto& file) { std::filesystem::resize_file(file, 1000); }, true},
        {"zero-filled", [](const auto& file) {
             // The size has to be read before the truncating open, after which it would be 0.
             const auto size = std::filesystem::file_size(file);
             std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(size, '\0');
         }, true},
        {"garbage", [](const auto& file) {
             std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(8192, 'Z');
         }, true},
        {"another program's database", [](const auto& file) {
             // Removing the store first makes SQLite create a sound database that just lacks the
             // prefs table, so the file is foreign and not corrupt.
             std::filesystem::remove(file);
             sqlite3* db = nullptr;
             sqlite3_open(file.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE songs(title TEXT); INSERT INTO songs VALUES('x')", nullptr, nullptr,
                          nullptr);
             sqlite3_close(db);
         }, true},
        {"a folder in its place", [](const auto& file) {
             std::filesystem::remove(file);
             std::filesystem::create_directory(file);
             // A file inside shows that the folder is moved with its contents.
             std::ofstream(file / "inside.txt") << "kept";
         }, true},
        {"0 bytes", [](const auto& file) { std::filesystem::resize_file(file, 0); }, false},
    };
    for (const DamagedStoreCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from an empty folder makes the aside name damaged-1 again in every case.
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        WriteStoreWithGold(dataDir);
        c.damage(DatabaseFile());
        const bool wasFolder = std::filesystem::is_directory(DatabaseFile());
        // Taken before Open, which moves the file away. A folder has no bytes of its own and is
        // checked through inside.txt instead.
        const std::string damaged = wasFolder ? std::string() : FileText(DatabaseFile());

        const LogCapture capture;
        PlayerPrefs::Open(dataDir);
        const PlayerPrefs::OpenNotes& notes = PlayerPrefs::LastOpen();
        EXPECT_FALSE(PlayerPrefs::HasKey("Gold"));
        EXPECT_TRUE(notes.memoryOnlyReason.empty()) << notes.memoryOnlyReason;
        EXPECT_FALSE(notes.readOnly);
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning), c.movedAside ? 1u : 0u);
        if (c.movedAside) {
            EXPECT_EQ(notes.movedAside, dataDir / "prefs.db.damaged-1");
            if (wasFolder) {
                EXPECT_EQ(FileText(notes.movedAside / "inside.txt"), "kept");
            } else {
                // Compared inside EXPECT_TRUE so that a mismatch does not print thousands of raw
                // bytes.
                EXPECT_TRUE(FileText(notes.movedAside) == damaged) << "the damaged file is kept as it was";
            }
        } else {
            EXPECT_TRUE(notes.movedAside.empty());
            EXPECT_FALSE(std::filesystem::exists(dataDir / "prefs.db.damaged-1"));
        }
        // The fresh store takes saves.
        PlayerPrefs::SetInt("Gold", 20);
        ASSERT_TRUE(PlayerPrefs::Save());
        Reopen();
        EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 20);
        // The notes tell about the latest Open alone: this one met a sound file, so nothing was
        // moved.
        EXPECT_TRUE(PlayerPrefs::LastOpen().movedAside.empty());
        PlayerPrefs::Close();
    }
}

TEST_F(PlayerPrefsTest, AFolderThatCannotBeWrittenHasItsStoreReadAndEverySaveRefusedKeepingTheChanges) {
    WriteStoreWithGold(dataDir);
    if (RunsAsRoot()) {
        PlayerPrefs::InjectFaults({.readOnlyFolder = true});
    } else {
        // Read and search rights let the folder be entered and its files read, while creating,
        // renaming or removing anything in it fails.
        std::filesystem::permissions(dataDir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
    const LogCapture capture;
    PlayerPrefs::Open(dataDir);
    EXPECT_TRUE(PlayerPrefs::LastOpen().readOnly);
    EXPECT_TRUE(PlayerPrefs::LastOpen().movedAside.empty());
    EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 10) << "the stored progress is read, not a new store started";
    PlayerPrefs::SetInt("Gold", 11);
    EXPECT_FALSE(PlayerPrefs::Save());
    // The capture began before Open, so this one error covers both calls: opening read-only logs
    // none and the refused save logs one.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(PlayerPrefs::LastSaveError(), "the data folder cannot be written");
    EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 11) << "the change stays in memory";
    PlayerPrefs::Close();
    PlayerPrefs::InjectFaults({});
    // Write access has to return before the next Open, and for TearDown to be able to delete the
    // folder.
    std::filesystem::permissions(dataDir, std::filesystem::perms::owner_all);
    EXPECT_EQ(FileText(DatabaseFile()).empty(), false);
    PlayerPrefs::Open(dataDir);
    // Close normally writes pending changes; finding 10 and not 11 shows that it wrote nothing
    // here.
    EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 10) << "nothing was written into the folder";
}

TEST_F(PlayerPrefsTest, ASaveThatMissesAFullDiskFailsOnceEachTimeAndTheNextGoodSaveWritesEveryChange) {
    PlayerPrefs::Open(dataDir);
    PlayerPrefs::SetInt("Gold", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::InjectFaults({.diskFull = true});
    PlayerPrefs::SetInt("Gold", 2);
    PlayerPrefs::SetString("Name", "x");
    // Set, deleted and set again between two saves: only the final 3 may reach the file.
    PlayerPrefs::DeleteKey("Gold");
    PlayerPrefs::SetInt("Gold", 3);
    {
        const LogCapture capture;
        EXPECT_FALSE(PlayerPrefs::Save());
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
        EXPECT_TRUE(capture.Contains("database or disk is full"));
    }
    EXPECT_FALSE(PlayerPrefs::LastSaveError().empty());
    // A failed save must leave no part of its changes behind.
    EXPECT_FALSE(StoredInFile("Name"));
    PlayerPrefs::InjectFaults({});
    // No setter ran since the failure, so this save can only write changes the failed one kept
    // pending.
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(PlayerPrefs::LastSaveError().empty());
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "x");
}

TEST_F(PlayerPrefsTest, AStoreThatCouldNotBeOpenedRefusesEverySaveInsteadOfDroppingIt) {
    // An ordinary file stands where the data folder should be, so no database can be created below
    // it, even by root.
    const std::filesystem::path file = dataDir / "not-a-folder";
    std::ofstream(file) << "x";
    PlayerPrefs::Open(file);
    EXPECT_FALSE(PlayerPrefs::LastOpen().memoryOnlyReason.empty());
    PlayerPrefs::SetInt("Gold", 4);
    // False tells the caller that the value, though still readable, is not being kept anywhere.
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 4);
}

TEST_F(PlayerPrefsTest, KindOfTellsTheTypeAKeyIsHeldIn) {
    PlayerPrefs::OpenInMemory();
    PlayerPrefs::SetInt("i", 1);
    PlayerPrefs::SetFloat("f", 1.0f);
    PlayerPrefs::SetString("t", "1");
    // All three values are a form of 1, so the kind can only come from the setter that was used.
    EXPECT_EQ(PlayerPrefs::KindOf("i"), PlayerPrefs::Kind::Int);
    EXPECT_EQ(PlayerPrefs::KindOf("f"), PlayerPrefs::Kind::Float);
    EXPECT_EQ(PlayerPrefs::KindOf("t"), PlayerPrefs::Kind::Text);
    EXPECT_EQ(PlayerPrefs::KindOf("none"), PlayerPrefs::Kind::None);
}
