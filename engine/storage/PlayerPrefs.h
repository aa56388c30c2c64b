#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's stored settings: ints, floats and texts by key. Values live in memory; Save
// writes every change since the last Save in one SQLite transaction to <dataDir>/prefs.db,
// so a kill at any moment leaves the last Save whole. Until Open (or after Close) the store
// is held in memory only and Save writes nothing.
class PlayerPrefs {
public:
    enum class Kind { None, Int, Float, Text };

    // What the last Open found. A damaged database moved aside, a folder that can only be
    // read, or a store that could not be opened at all: the game tells the player of each.
    struct OpenNotes {
        // The damaged database's new name; empty when none was moved.
        std::filesystem::path movedAside;
        // The store was read from a folder that cannot be written: every Save fails.
        bool readOnly = false;
        // Why the store is held in memory only, every Save failing; empty when it is not.
        std::string memoryOnlyReason;
        // Rows whose value disagreed with their type; they read as unset.
        std::vector<std::string> damagedKeys;
    };

    // For tests that run as root, where permission bits stop no write: a fault the next Open
    // or Save meets as if the disk had it.
    struct Faults {
        // Open finds the folder read-only (a readable prefs.db is loaded read-only).
        bool readOnlyFolder = false;
        // Every Save fails as on a full disk.
        bool diskFull = false;
        // Called at each step of building a brand-new store ("created", "log", "table"), so
        // that a test can kill the process there.
        std::function<void(std::string_view step)> onNewStoreStep = {};
    };

    static bool HasKey(std::string_view key);
    // The type a key is held in; None when absent.
    static Kind KindOf(std::string_view key);
    // A key stored with another type reads as the default.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // False when the write failed (one error logged, with the reason); the changes are kept
    // for the next Save.
    [[nodiscard]] static bool Save();
    // Why the last failed Save failed; empty after a Save that succeeded.
    static std::string LastSaveError();

    // Loads every stored key, creating the folder and the database as needed. A damaged
    // database (or a folder in its place, or another program's database) is moved aside to
    // prefs.db.damaged-N and a fresh one started; a 0-byte file is an empty store. A folder
    // that cannot be written has its prefs.db loaded read-only. An open store is closed
    // (and saved) first.
    static void Open(const std::filesystem::path& dataDir);
    // A store that is never written to a file, for tests.
    static void OpenInMemory();
    // Saves, shrinks the write-ahead log and forgets the values held in memory.
    static void Close();
    static bool IsOpen();
    static const OpenNotes& LastOpen();

    static void InjectFaults(const Faults& faults);

    // $XDG_DATA_HOME/holdout, or ~/.local/share/holdout.
    static std::filesystem::path DefaultDataDir();

    // Called by the frame loop: a phone saves its settings when sent to the background and
    // when quitting, and the game relies on keys set without Save surviving both.
    static void OnApplicationPause(bool paused);
    static void OnApplicationQuit();
};

} // namespace engine
