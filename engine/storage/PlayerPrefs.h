#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The game's stored settings: ints, floats and texts by key. Values live in memory; Save
// writes every change since the last Save in one SQLite transaction to <dataDir>/prefs.db,
// so a kill at any moment leaves the last Save whole. Until Open (or after Close) the store
// is held in memory only and Save writes nothing.
class PlayerPrefs {
public:
    static bool HasKey(std::string_view key);
    // A key stored with another type reads as the default.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // False when the write failed (logged); the changes are kept for the next Save.
    static bool Save();

    // Loads every stored key, creating the folder and the database as needed. A damaged
    // database is moved aside to prefs.db.damaged-N and a fresh one started. An open store
    // is closed (and saved) first.
    static void Open(const std::filesystem::path& dataDir);
    // A store that is never written to a file, for tests.
    static void OpenInMemory();
    // Saves, shrinks the write-ahead log and forgets the values held in memory.
    static void Close();
    static bool IsOpen();

    // $XDG_DATA_HOME/holdout, or ~/.local/share/holdout.
    static std::filesystem::path DefaultDataDir();

    // Called by the frame loop: a phone saves its settings when sent to the background and
    // when quitting, and the game relies on keys set without Save surviving both.
    static void OnApplicationPause(bool paused);
    static void OnApplicationQuit();
};

} // namespace engine
