// The hub's local save: the player's record and a few hub counters, key by key, in the
// engine's stored settings, as the key table of SaveKeys.h declares them. Collections are
// texts in the forms of SaveEncoding.

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <limits>
#include <string>
#include <tuple>
#include <type_traits>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/net/Json.h"
#include "engine/platform/Platform.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/data/SaveKeys.h"
#include "game/core/data/SettingsSave.h"
#include "game/core/hub/KvSystem.h"
#include "game/progression/cloud/KvClient.h"
#include "game/services/TrackingManager.h"

namespace holdout {

using engine::Log;
using engine::PlayerPrefs;

namespace {

using Kind = PlayerPrefs::Kind;

// The free-spin bookkeeping has three slots; a stored array of another length is cut or
// padded with zeros to fit them.
constexpr size_t kFreeSpinSlots = 3;

// The rows have different types, one for each owner and field type, so the table is a tuple and
// not an array. WriteRow and ReadRow choose the fitting store call from the row's type at compile
// time.
constexpr auto kSaveKeys = SaveKeys();

// Visits the rows in the order they are declared. That order counts while loading, since a setter
// called for one row sees only the fields read before it. The callable must accept any row type,
// which is why callers pass generic lambdas.
template <class Fn>
void ForEachKey(Fn&& fn) {
    std::apply([&](const auto&... row) { (fn(row), ...); }, kSaveKeys);
}

// A row names its field by a member pointer, and this finds the object to apply it to: the
// player's record for UserData rows, the hub itself for the others.
template <class Owner>
Owner& Of(KvSystem& hub) {
    if constexpr (std::is_same_v<Owner, UserData>) {
        return hub.userData;
    } else {
        return hub;
    }
}

// ---- the collections' text forms ----

std::string EncodeField(const SaveEncoding::NumberMap& map) { return SaveEncoding::EncodeNumberMap(map); }
// The overload is picked by the field's type alone, so all fields of one collection type share one
// text form.
std::string EncodeField(const SaveEncoding::NumberTextMap& map) { return SaveEncoding::EncodeNumberTextMap(map); }
std::string EncodeField(const SaveEncoding::NamedCountMap& map) { return SaveEncoding::EncodeNamedCountMap(map); }
std::string EncodeField(const SaveEncoding::ArmorMap& map) { return SaveEncoding::EncodeArmorText(map); }
std::string EncodeField(const SaveEncoding::MissionMap& map) { return SaveEncoding::EncodeMissions(map); }
std::string EncodeField(const SaveEncoding::QuestMap& map) { return SaveEncoding::EncodeQuests(map); }
std::string EncodeField(const SaveEncoding::ReceiptMap& map) { return SaveEncoding::EncodeQuestReceipts(map); }
std::string EncodeField(const SaveEncoding::AchievementMap& map) { return SaveEncoding::EncodeAchievements(map); }
std::string EncodeField(const std::vector<int32_t>& list) { return SaveEncoding::EncodeNumberList(list); }
std::string EncodeField(const std::vector<std::string>& list) { return SaveEncoding::EncodeTextList(list); }
std::string EncodeField(const std::vector<int64_t>& slots) { return SaveEncoding::EncodeNumberArray(slots); }
std::string EncodeField(const std::vector<float>& slots) { return SaveEncoding::EncodeFloatArray(slots); }

// Each form must be the counterpart of the EncodeField above it. A field of a new collection type
// needs both overloads, or the row templates do not compile.
void DecodeField(std::string_view text, SaveEncoding::NumberMap& out) { out = SaveEncoding::DecodeNumberMap(text); }
void DecodeField(std::string_view text, SaveEncoding::NumberTextMap& out) {
    out = SaveEncoding::DecodeNumberTextMap(text);
}
void DecodeField(std::string_view text, SaveEncoding::NamedCountMap& out) {
    out = SaveEncoding::DecodeNamedCountMap(text);
}
void DecodeField(std::string_view text, SaveEncoding::ArmorMap& out) { out = SaveEncoding::DecodeArmorText(text); }
void DecodeField(std::string_view text, SaveEncoding::MissionMap& out) { out = SaveEncoding::DecodeMissions(text); }
void DecodeField(std::string_view text, SaveEncoding::QuestMap& out) { out = SaveEncoding::DecodeQuests(text); }
void DecodeField(std::string_view text, SaveEncoding::ReceiptMap& out) {
    out = SaveEncoding::DecodeQuestReceipts(text);
}
void DecodeField(std::string_view text, SaveEncoding::AchievementMap& out) {
    out = SaveEncoding::DecodeAchievements(text);
}
void DecodeField(std::string_view text, std::vector<int32_t>& out) { out = SaveEncoding::DecodeNumberList(text); }
void DecodeField(std::string_view text, std::vector<std::string>& out) { out = SaveEncoding::DecodeTextList(text); }
void DecodeField(std::string_view text, std::vector<int64_t>& out) {
    // An array without a decoded result becomes three zeros and not an error, so its key is not
    // reported as unreadable. Resizing also keeps the slot count that the countdown code can
    // index.
    out = SaveEncoding::DecodeNumberArray(text).value_or(std::vector<int64_t>{});
    out.resize(kFreeSpinSlots);
}
void DecodeField(std::string_view text, std::vector<float>& out) {
    out = SaveEncoding::DecodeFloatArray(text).value_or(std::vector<float>{});
    out.resize(kFreeSpinSlots);
}

// ---- one row of the table ----

Kind KindOfForm(StoredForm form) {
    // Only whole numbers, flags and floats have a kind of their own in the store; the other forms
    // are kept as text. The result is never None, so a key with no stored kind never matches.
    switch (form) {
        case StoredForm::Int:
        case StoredForm::Bool:
            return Kind::Int;
        case StoredForm::Float:
            return Kind::Float;
        case StoredForm::Text:
        case StoredForm::Decimal:
        case StoredForm::Encoded:
            break;
    }
    return Kind::Text;
}

// These phrases complete the error message of ReadStored, such as "holds a text where a whole
// number belongs".
const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Int:
            return "a whole number";
        case Kind::Float:
            return "a decimal number";
        case Kind::Text:
            return "a text";
        case Kind::None:
            break;
    }
    return "nothing";
}

template <class Row>
void WriteRow(KvSystem& hub, const Row& row) {
    using F = typename Row::Field;
    // A reference avoids copying whole collections just to encode them.
    const F& value = Of<typename Row::Record>(hub).*row.member;
    if constexpr (std::is_same_v<F, bool>) {
        PlayerPrefs::SetInt(row.key, value ? 1 : 0);
    } else if constexpr (std::is_same_v<F, float>) {
        PlayerPrefs::SetFloat(row.key, value);
    } else if constexpr (std::is_same_v<F, std::string>) {
        PlayerPrefs::SetString(row.key, value);
    } else if constexpr (std::is_same_v<F, int32_t>) {
        // A 32-bit number has two possible forms, and the row decides which. ReadStored must make
        // the same choice, or the kind check there would refuse the value.
        if (row.form == StoredForm::Int) {
            PlayerPrefs::SetInt(row.key, value);
        } else {
            PlayerPrefs::SetString(row.key, std::to_string(value));
        }
    } else if constexpr (std::is_same_v<F, int64_t>) {
        // 64-bit values go out as decimal digits and come back through ParseInt64.
        PlayerPrefs::SetString(row.key, std::to_string(value));
    } else {
        PlayerPrefs::SetString(row.key, EncodeField(value));
    }
}

// The stored value in the field's type; throws when it cannot be read.
template <class Row>
typename Row::Field ReadStored(const Row& row) {
    using F = typename Row::Field;
    // The kind is checked before the value is fetched, so a value of the wrong kind is reported
    // and not converted.
    if (const Kind kind = PlayerPrefs::KindOf(row.key); kind != KindOfForm(row.form)) {
        throw engine::FormatError(std::string("holds ") + KindName(kind) + " where " +
                                  KindName(KindOfForm(row.form)) + " belongs");
    }
    if constexpr (std::is_same_v<F, bool>) {
        // Only 1 reads as true; any other stored number is false.
        return PlayerPrefs::GetInt(row.key) == 1;
    } else if constexpr (std::is_same_v<F, float>) {
        return PlayerPrefs::GetFloat(row.key);
    } else if constexpr (std::is_same_v<F, std::string>) {
        return PlayerPrefs::GetString(row.key);
    } else if constexpr (std::is_same_v<F, int32_t>) {
        return row.form == StoredForm::Int ? PlayerPrefs::GetInt(row.key)
                                           : engine::text::ParseInt32(PlayerPrefs::GetString(row.key));
    } else if constexpr (std::is_same_v<F, int64_t>) {
        return engine::text::ParseInt64(PlayerPrefs::GetString(row.key));
    } else {
        F value;
        DecodeField(PlayerPrefs::GetString(row.key), value);
        return value;
    }
}

// Changes the field only when the key is stored and readable; throws when it is not readable.
template <class Row>
void ReadRow(KvSystem& hub, const Row& row) {
    using F = typename Row::Field;
    // A missing key is not an error: the field keeps what it held, which is how new keys get their
    // defaults with an older save.
    if (!PlayerPrefs::HasKey(row.key)) {
        return;
    }
    // The value is read in full before the field is touched, so an exception here leaves the field
    // unchanged.
    F value = ReadStored(row);
    F& field = Of<typename Row::Record>(hub).*row.member;
    switch (row.readBack) {
        case ReadBack::Plain:
            field = std::move(value);
            break;
        case ReadBack::Setter:
            // The row's step assigns the field itself, so the hub can do what goes with the
            // change.
            row.setter(hub, value);
            break;
        case ReadBack::Clamped:
            // Only a lower bound is applied: with a least of 0, a stored -5 loads as 0 and 7 stays
            // 7. The compile-time test keeps the comparison away from types that are not numbers.
            if constexpr (std::is_arithmetic_v<F>) {
                field = std::max(value, static_cast<F>(row.least));
            }
            break;
    }
}

// Whether the stored value is the field's; a value stored in another kind is not, nor is a
// collection (no setting is one).
template <class Row>
bool StoredAsField(KvSystem& hub, const Row& row) {
    using F = typename Row::Field;
    if constexpr (std::is_arithmetic_v<F> || std::is_same_v<F, std::string>) {
        // The kind comes first so that an ordinary difference in kind does not cost an exception.
        if (PlayerPrefs::KindOf(row.key) != KindOfForm(row.form)) {
            return false;
        }
        try {
            return ReadStored(row) == Of<typename Row::Record>(hub).*row.member;
        } catch (const std::exception&) {
            // Text that does not parse as the field's number counts as different, so SaveSettings
            // writes over it.
            return false;
        }
    }
    return false;
}

// ---- what the player is told --------------------------------------------------------------

// A failed flush is told once a session; the store's own error line gives each reason.
bool& SaveFailureTold() {
    // The flag can only be set through the reference returned here, so the first call registers
    // the reset hook before the flag can become true. The hook runs once per reset and makes the
    // next session tell a failure again.
    static bool told = false;
    static const bool hooked = [] {
        engine::Application::AddHook(engine::FramePhase::Reset, "KvSystemSave.told", [] { told = false; });
        return true;
    }();
    (void)hooked;
    return told;
}

// ---- the copy of a damaged save ----

// A stored value as it is, whatever its kind.
engine::json::Json StoredValue(std::string_view key) {
    // Numbers stay numbers in the copy, so a value stored in the wrong kind can still be
    // recognised there.
    switch (PlayerPrefs::KindOf(key)) {
        case Kind::Int:
            return PlayerPrefs::GetInt(key);
        case Kind::Float:
            return PlayerPrefs::GetFloat(key);
        case Kind::Text:
        case Kind::None:
            break;
    }
    return PlayerPrefs::GetString(key);
}

// A name that no earlier copy has: the local time in digits, and a count after a clash.
std::filesystem::path FreeCopyPath(const std::filesystem::path& folder) {
    const std::string time = engine::Clock::LocalNow().Format("yyyyMMddHHmmss");
    std::filesystem::path path = folder / ("damaged-save-" + time + ".json");
    // The first copy of a second has no count; if that name is taken, "-2" is tried, then "-3",
    // until a name is free.
    for (int clash = 2; std::filesystem::exists(path); ++clash) {
        path = folder / ("damaged-save-" + time + "-" + std::to_string(clash) + ".json");
    }
    return path;
}

// Written through to the disk before the stored progress is cleared; a copy that could not
// be written whole is removed, so no empty or cut copy is left to be taken for a good one.
bool WriteDurably(const std::filesystem::path& path, const std::string& content) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return false;
    }
    // The order matters: fwrite may only fill the C library's buffer, fflush hands it to the
    // system, and fsync waits for the disk. Syncing without the flush could miss the buffered end
    // of the copy.
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size() &&
                         std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    // The file is closed even after a failed write, so the handle is not leaked. A failed close
    // counts as a failed copy too.
    const bool closed = std::fclose(file) == 0;
    if (written && closed) {
        return true;
    }
    // The overload with an error code does not throw, so a failed removal still ends in a plain
    // false.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return false;
}

}  // namespace

// ---- the settings alone ------------------------------------------------------------------

bool SaveSettings(KvSystem& hub) {
    // Before a successful load the fields may hold defaults, which must not replace the stored
    // settings.
    if (!hub.isDataLoadOK) {
        return false;
    }
    bool changed = false;
    ForEachKey([&hub, &changed](const auto& row) {
        // Only settings that differ from the store are written. Changed progress stays in memory
        // until the full save.
        if (row.isSetting && !StoredAsField(hub, row)) {
            WriteRow(hub, row);
            changed = true;
        }
    });
    // With nothing changed the disk is left alone and the result is still true.
    return !changed || PlayerPrefs::Save();
}

// ---- the hub's steps that keys are read back through -------------------------------------

void SaveKeySteps::Level(KvSystem& hub, const int32_t& value) { hub.SetLevel(value); }
// ReadRow calls these for rows marked Setter, so a loaded value takes the same path as one set
// through the hub.
void SaveKeySteps::XP(KvSystem& hub, const int32_t& value) { hub.SetXP(value); }
void SaveKeySteps::Grenades(KvSystem& hub, const int32_t& value) { hub.SetGrenadesCount(value); }
void SaveKeySteps::AidKits(KvSystem& hub, const int32_t& value) { hub.SetAidKitCount(value); }
void SaveKeySteps::GunSale(KvSystem& hub, const int32_t& value) { hub.SetIdGunSale(value); }
void SaveKeySteps::QuestLevel(KvSystem& hub, const int32_t& value) { hub.SetLevelQuestMission(value); }
void SaveKeySteps::Skulls(KvSystem& hub, const int32_t& value) { hub.SetCurrSkull(value); }

void SaveKeySteps::Missions(KvSystem& hub, const SaveEncoding::MissionMap& value) {
    // The whole map is in place before the event, so listeners read the loaded missions and not
    // the earlier ones.
    hub.userData.dicMission = SaveEncoding::MissionMap(value);
    hub.DicMissionChange.Raise();
}

void SaveKeySteps::Sessions(KvSystem& hub, const int32_t& value) {
    // Reading the key is what counts a new session: a stored 41 loads as 42. The largest number
    // stays as it is, because adding 1 would overflow. Each further read in one run would count
    // again.
    hub.userData.sessionId = value == std::numeric_limits<int32_t>::max() ? value : value + 1;
}

// ---- the gated save ----------------------------------------------------------------------

void KvSystem::SaveGame() {
    // The gate comes before both the local save and the upload, so a refusal stops both.
    if (!CanSave(true)) {
        return;
    }
    // A save that missed the disk is told by the local save; the upload still goes.
    [[maybe_unused]] const bool saved = SaveGameLocal();
    // A record that did not load must not reach the cloud either, so the load flag is tested again
    // here: SaveGameLocal only returns false for it, and that result is not used.
    if (userData.isSynchonized && isDataLoadOK && client) {
        client->SaveUserDataAfterSave();
    }
}

// ---- writing -----------------------------------------------------------------------------

bool KvSystem::SaveGameLocal() {
    // Without this guard, a failed load followed by a save would put defaults over the player's
    // stored progress.
    if (!isDataLoadOK) {
        Log::Warning("Load fail, can't save.");
        return false;
    }
    // The free-spin countdowns run on real time; the time since their last bookkeeping is
    // taken off before they are stored.
    const float now = engine::Time::realtimeSinceStartup();
    // The two arrays are paired by slot, and the loop stops at the shorter one.
    for (size_t i = 0; i < userData.remainFreeSpinTime.size() && i < lastRealTimeFreeSpin.size(); ++i) {
        float& remain = userData.remainFreeSpinTime[i];
        if (remain > 0.0f) {
            // With 600 seconds left, a last mark of 100 and a clock at 130, the slot drops to 570
            // and its mark moves to 130. If the mark stayed, the next save would take the same 30
            // seconds off again.
            remain -= now - lastRealTimeFreeSpin[i];
            lastRealTimeFreeSpin[i] = now;
            // A countdown that ran out between two saves ends at 0, not below.
            remain = std::max(remain, 0.0f);
        }
    }
    // All rows go into the settings store first, and one flush then writes them together.
    ForEachKey([this](const auto& row) { WriteRow(*this, row); });
    if (!PlayerPrefs::Save()) {
        TellSaveFailed(false);
        return false;
    }
    return true;
}

// Nothing may overwrite a save that could not be copied: no local save in this run.
void KvSystem::TellNotCopied() {
    ShowMessage("Error", "Something wrong when loading your saved file.\nSome data may not be incorrect.");
}

void KvSystem::TellStartedAnew() {
    ShowMessage("Notice", "Your saved progress could not be read. A copy was kept, and the game starts anew.");
}

void KvSystem::TellSaveFailed(bool clearing) {
    // A folder that cannot be written was told of at the load: saving is off.
    if (PlayerPrefs::LastOpen().readOnly || SaveFailureTold()) {
        return;
    }
    // Saving and clearing share this flag, so whichever fails first is the only one told in the
    // session.
    SaveFailureTold() = true;
    if (clearing) {
        ShowMessage("Error", "Your progress could not be cleared. Check that the disk has room.");
    } else {
        ShowMessage("Error", "Your progress could not be saved. Check that the disk has room.");
    }
}

// The list is built on the first call and then kept. It holds every key of the table, settings
// included, followed by the former keys that no row reads any more.
const std::vector<std::string_view>& KvSystem::ProgressKeys() {
    static const std::vector<std::string_view> keys = [] {
        std::vector<std::string_view> all;
        ForEachKey([&all](const auto& row) { all.push_back(row.key); });
        all.insert(all.end(), std::begin(kFormerProgressKeys), std::end(kFormerProgressKeys));
        return all;
    }();
    return keys;
}

// ---- reading -----------------------------------------------------------------------------

bool KvSystem::LoadGameLocal() {
    const PlayerPrefs::OpenNotes& opened = PlayerPrefs::LastOpen();
    std::vector<std::string> unreadable;
    try {
        // A single bad value is caught inside LoadStoredValues and comes back by name. Only an
        // error outside the rows reaches the handler below.
        unreadable = LoadStoredValues();
    } catch (const std::exception& error) {
        // Past the keys themselves: the store as a whole cannot be read.
        Log::Error("Loi ne: " + std::string(error.what()));
        // The copy must succeed before StartAnewAfterDamagedSave, which deletes the stored
        // progress. Returning false leaves the store untouched.
        if (!KeepDamagedSave()) {
            TellNotCopied();
            return false;
        }
        StartAnewAfterDamagedSave();
        TellStartedAnew();
        return true;
    }
    // These keys were already found damaged when the store was opened. They join the list so that
    // both sorts are handled by one copy and one message.
    for (const std::string& key : opened.damagedKeys) {
        Log::Error("Loi ne: stored value \"" + key + "\" could not be read (its type and value disagree); it takes its default");
        unreadable.push_back(key);
    }
    if (!unreadable.empty()) {
        // The copy is taken while the unreadable values are still stored; the loop below replaces
        // them.
        if (!KeepDamagedSave()) {
            TellNotCopied();
            return false;
        }
        // The defaults go over the unreadable values at once, so the next start reads cleanly
        // and the copy is made once.
        ForEachKey([&](const auto& row) {
            // The field still holds its default, because ReadRow changes nothing when it throws. A
            // listed key that is not in the table matches no row and is passed over.
            if (std::find(unreadable.begin(), unreadable.end(), row.key) != unreadable.end()) {
                WriteRow(*this, row);
            }
        });
        ShowMessage("Notice", "Part of your saved progress could not be read and was reset. A copy was kept.");
        // A folder that cannot be written is not tried; the notice further down tells the player
        // about it.
        if (!opened.readOnly && !PlayerPrefs::Save()) {
            TellSaveFailed(false);
        }
    }
    if (!opened.movedAside.empty()) {
        TellStartedAnew();
    }
    // Read-only is not a failed load: play goes on with the loaded progress.
    if (opened.readOnly) {
        ShowMessage("Notice", "Your progress was loaded, but its folder cannot be written to, so saving is off.");
    }
    return true;
}

std::vector<std::string> KvSystem::LoadStoredValues() {
    std::vector<std::string> unreadable;
    ForEachKey([&](const auto& row) {
        // Each row has its own try block, so one bad value costs only its own key and the rest
        // still load.
        try {
            ReadRow(*this, row);
        } catch (const std::exception& error) {
            Log::Error("Loi ne: stored value \"" + std::string(row.key) + "\" could not be read (" + error.what() +
                       "); it takes its default");
            unreadable.emplace_back(row.key);
        }
    });
    // The user id is handed on only after the rows are read, so tracking gets the stored id where
    // there is one.
    if (trackingManager) {
        trackingManager->SetUserId(userData.udid);
    }
    isLoadedCountry = true;
    return unreadable;
}

void KvSystem::LoadSettings() {
    ForEachKey([this](const auto& row) {
        // The rows go through ReadRow, so bounds and setters apply as in a full load, while
        // progress fields stay untouched.
        if (row.isSetting) {
            ReadRow(*this, row);
        }
    });
}

// ---- a damaged save ----------------------------------------------------------------------

bool KvSystem::KeepDamagedSave() {
    const std::optional<std::filesystem::path> folder = engine::Platform::dataDir();
    if (!folder) {
        Log::Error("The damaged save was not copied: there is no data folder");
        return false;
    }
    engine::json::Json copy = engine::json::Json::object();
    // The former keys are copied as well, because clearing deletes them too.
    for (const std::string_view key : ProgressKeys()) {
        // Keys that are not stored are left out, so the copy does not show defaults as if the
        // player had saved them.
        if (PlayerPrefs::HasKey(key)) {
            copy[std::string(key)] = StoredValue(key);
        }
    }
    // An error here needs no handling: if the folder is missing, opening the file fails and the
    // copy is reported as failed.
    std::error_code ignored;
    std::filesystem::create_directories(*folder, ignored);
    const std::filesystem::path path = FreeCopyPath(*folder);
    // Damaged texts need not be valid UTF-8; the copy keeps what it can.
    if (!WriteDurably(path, copy.dump(2, ' ', false, engine::json::Json::error_handler_t::replace) + "\n")) {
        Log::Error("The damaged save could not be copied to " + path.string());
        return false;
    }
    Log::Info("The damaged save was copied to " + path.string());
    return true;
}

void KvSystem::StartAnewAfterDamagedSave() {
    // What the failed load read before its error goes too; only the settings are taken back.
    userData = UserData{};
    // These counters live in the hub and not in the record, so the fresh UserData above does not
    // reset them.
    playingTimeInMin = 0;
    playingTimeInDay = 0;
    playingSession = 0;
    enterGiftCodeFailed = 0;
    realTimeLockGiftCode = 0.0f;
    isLoadedCountry = false;
    // The settings must be back in the record before ClearDataLocal, which stores whatever
    // settings the record holds. In the other order the player's settings would be replaced by
    // defaults.
    LoadSettings();
    // A failed clear has already been told to the player there, so the result is not needed.
    [[maybe_unused]] const bool cleared = ClearDataLocal();
}

// ---- clearing ----------------------------------------------------------------------------

bool KvSystem::ClearDataLocal() {
    // Progress keys are deleted and not overwritten with defaults: ReadRow leaves the field alone
    // for a missing key, so the next start gets the defaults anyway.
    ForEachKey([](const auto& row) {
        if (!row.isSetting) {
            PlayerPrefs::DeleteKey(row.key);
        }
    });
    // The former keys have no row in the table, so the loop above does not reach them.
    for (const std::string_view key : kFormerProgressKeys) {
        PlayerPrefs::DeleteKey(key);
    }
    // The whole record is copied before the defaults go in, because the settings are restored from
    // this copy afterwards.
    const UserData settings = userData;
    InitDataPlayerDefault();
    // The store keeps the settings the record now holds, so the two agree after a restart.
    ForEachKey([&](const auto& row) {
        // Rows owned by the hub have member pointers that do not apply to UserData, so the body
        // must be left out for them at compile time; a plain if would not compile.
        if constexpr (std::is_same_v<typename std::remove_cvref_t<decltype(row)>::Record, UserData>) {
            if (row.isSetting) {
                using F = typename std::remove_cvref_t<decltype(row)>::Field;
                userData.*row.member = F(settings.*row.member);
                WriteRow(*this, row);
            }
        }
    });
    if (!PlayerPrefs::Save()) {
        TellSaveFailed(true);
        return false;
    }
    return true;
}

// ---- the collection routines -------------------------------------------------------------

void KvSystem::SaveDictionaryIntInt(std::string_view key, const SaveEncoding::NumberMap& map) {
    // Like the other routines of this group, this only places the text in the store under the
    // caller's key. It reaches the disk with the next PlayerPrefs::Save.
    PlayerPrefs::SetString(key, SaveEncoding::EncodeNumberMap(map));
}

void KvSystem::SaveDictionaryIntString(std::string_view key, const SaveEncoding::NumberTextMap& map) {
    PlayerPrefs::SetString(key, SaveEncoding::EncodeNumberTextMap(map));
}

void KvSystem::SaveDictionaryStringInt(std::string_view key, const SaveEncoding::NamedCountMap& map) {
    PlayerPrefs::SetString(key, SaveEncoding::EncodeNamedCountMap(map));
}

void KvSystem::SaveDictionaryIntInfoArmor(std::string_view key, const SaveEncoding::ArmorMap& map) {
    PlayerPrefs::SetString(key, SaveEncoding::EncodeArmorText(map));
}

void KvSystem::SaveListInt(std::string_view key, const std::vector<int32_t>& list) {
    PlayerPrefs::SetString(key, SaveEncoding::EncodeNumberList(list));
}

void KvSystem::SaveListString(std::string_view key, const std::vector<std::string>& list) {
    PlayerPrefs::SetString(key, SaveEncoding::EncodeTextList(list));
}

void KvSystem::SaveLongArrayData(std::string_view key, const std::vector<int64_t>& array) {
    PlayerPrefs::SetString(key, SaveEncoding::EncodeNumberArray(array));
}

void KvSystem::SaveFloatArrayData(std::string_view key, const std::vector<float>& array) {
    PlayerPrefs::SetString(key, SaveEncoding::EncodeFloatArray(array));
}

void KvSystem::SaveMission(std::string_view key, const SaveEncoding::MissionMap& map) {
    // The full mission form is used here, the one LoadMission reads, not the compact text of
    // FillDataMissionToString.
    PlayerPrefs::SetString(key, SaveEncoding::EncodeMissions(map));
}

void KvSystem::SaveQuestMissionData(std::string_view key, const SaveEncoding::QuestMap& map) {
    PlayerPrefs::SetString(key, SaveEncoding::EncodeQuests(map));
}

void KvSystem::SaveQuestReceivedStatus(std::string_view key, const SaveEncoding::ReceiptMap& map) {
    PlayerPrefs::SetString(key, SaveEncoding::EncodeQuestReceipts(map));
}

void KvSystem::SaveAchievementData(std::string_view key, const SaveEncoding::AchievementMap& map) {
    PlayerPrefs::SetString(key, SaveEncoding::EncodeAchievements(map));
}

namespace {
// The map type is deduced from the decoder passed in, so each loader only names its decoder.
template <class Map>
std::optional<Map> LoadStored(std::string_view key, Map (*decode)(std::string_view)) {
    // A missing key gives no value, which callers can tell apart from a stored collection that is
    // empty.
    if (!PlayerPrefs::HasKey(key)) {
        return std::nullopt;
    }
    return decode(PlayerPrefs::GetString(key));
}
}  // namespace

std::optional<SaveEncoding::NumberMap> KvSystem::LoadDictionaryIntInt(std::string_view key) {
    return LoadStored(key, &SaveEncoding::DecodeNumberMap);
}

std::optional<SaveEncoding::NumberTextMap> KvSystem::LoadDictionaryIntString(std::string_view key) {
    return LoadStored(key, &SaveEncoding::DecodeNumberTextMap);
}

std::optional<SaveEncoding::NamedCountMap> KvSystem::LoadDictionaryStringInt(std::string_view key) {
    return LoadStored(key, &SaveEncoding::DecodeNamedCountMap);
}

std::optional<SaveEncoding::ArmorMap> KvSystem::LoadDictionaryIntInfoArmor(std::string_view key) {
    return LoadStored(key, &SaveEncoding::DecodeArmorText);
}

std::vector<int32_t> KvSystem::LoadListInt(std::string_view key) {
    // There is no check for the key here, unlike in the map loaders: the decoder gets whatever
    // GetString returns, and the caller always receives a list.
    return SaveEncoding::DecodeNumberList(PlayerPrefs::GetString(key));
}

std::vector<std::string> KvSystem::LoadListString(std::string_view key) {
    return SaveEncoding::DecodeTextList(PlayerPrefs::GetString(key));
}

std::optional<std::vector<int64_t>> KvSystem::LoadLongArrayData(std::string_view key) {
    // An empty result comes from the decoder and not from a key check. The length is the stored
    // one; only the DecodeField path fits arrays to the free-spin slots.
    return SaveEncoding::DecodeNumberArray(PlayerPrefs::GetString(key));
}

std::optional<std::vector<float>> KvSystem::LoadFloatArrayData(std::string_view key) {
    return SaveEncoding::DecodeFloatArray(PlayerPrefs::GetString(key));
}

std::optional<SaveEncoding::MissionMap> KvSystem::LoadMission(std::string_view key) {
    // Reads the text written by SaveMission. The compact form goes through FillDataMissionToDic.
    return LoadStored(key, &SaveEncoding::DecodeMissions);
}

std::optional<SaveEncoding::QuestMap> KvSystem::LoadQuestMissionData(std::string_view key) {
    return LoadStored(key, &SaveEncoding::DecodeQuests);
}

std::optional<SaveEncoding::ReceiptMap> KvSystem::LoadQuestReceivedStatus(std::string_view key) {
    return LoadStored(key, &SaveEncoding::DecodeQuestReceipts);
}

std::optional<SaveEncoding::AchievementMap> KvSystem::LoadAchievementData(std::string_view key) {
    return LoadStored(key, &SaveEncoding::DecodeAchievements);
}

}  // namespace holdout
