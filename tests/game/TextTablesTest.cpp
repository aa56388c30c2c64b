// The shipped texts: every text the game's code asks for exists in every language, every row
// is whole in all fourteen languages, and the cells keep their markers.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../engine/EngineFixture.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigAchievement.h"
#include "game/config/tables/ConfigBattle.h"
#include "game/config/tables/ConfigDefaultIcon.h"
#include "game/config/tables/ConfigInfoZB.h"
#include "game/config/tables/ConfigLevelUp.h"
#include "game/config/tables/ConfigLocalizeStatic.h"
#include "game/config/tables/ConfigPosition.h"
#include "game/config/tables/ConfigQuest.h"
#include "game/config/tables/ConfigQuestType.h"
#include "game/config/tables/ConfigResourceString.h"
#include "game/config/tables/ConfigTutorial.h"
#include "game/config/tables/ConfigWeapon.h"
#include "game/core/hub/GameTypes.h"
#include "game/core/hub/KvSystem.h"
#include "BuildPaths.h"

using namespace holdout;
namespace fs = std::filesystem;

namespace {

// Checks the shipped text tables against the places that name a text: calls in the game's sources,
// a fixed list, and the id columns of other tables. ScanGameSources and CollectTextIds gather the
// ids and wordings, each with the place it came from, and the tests look them up in
// configResourceString by id or in configLocalizeStatic by English wording. EmptyLanguages then
// says whether the row found is complete. The last two tests cover how a cell is read and when the
// player's language applies. This header names the id and the fourteen languages in column order
// for the table written out in a test.
const char* const kHeader =
    "id\tEnglish\tGerman\tRussian\tFrench\tItalian\tJapanese\tTChinese\tSChinese\tSpanish\tThai\tKorean\t"
    "Vietnamese\tPortuguese\tTurkish\n";

// Where the game's code asks for a text: by id or by its English wording.
struct TextUses {
    std::map<int, std::string> ids;  // id -> first file that uses it
    // Keyed by the text as it is at run time, after Unescape, because that is what the table
    // lookup compares.
    std::map<std::string, std::string> wordings;
};

// Reads a C++ string literal's body as the compiler would, for the escapes texts use.
std::string Unescape(const std::string& literal) {
    std::string text;
    for (size_t i = 0; i < literal.size(); ++i) {
        // A backslash at the very end has nothing to escape and is copied as it stands.
        if (literal[i] != '\\' || i + 1 == literal.size()) {
            text += literal[i];
            continue;
        }
        const char escaped = literal[++i];
        // Only \n and \t become other characters. Any other escape yields the character after the
        // backslash, so \" becomes a plain quote.
        text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
    }
    return text;
}

// Every call of the text lookups with a number or a string literal in the game's sources.
TextUses ScanGameSources() {
    // Matches only a bare number as the sole argument, as in GetString(3003); an id held in a
    // variable is not seen.
    static const std::regex byId(R"(\b(?:KvUtil::GetString|ShowNotify)\s*\(\s*(\d+)\s*\))");
    // The literal must be the first argument, possibly inside std::string( ). No closing bracket
    // is asked for, so calls with further arguments match too.
    static const std::regex byWording(
        R"(\b(?:KvUtil::GetString|GetCurLocalizeText|ShowNotify|ShowMessage)\s*\(\s*(?:std::string\s*\(\s*)?"((?:[^"\\]|\\.)*)\")");
    // The text of a notice, after its title.
    static const std::regex messageText(R"(\bShowMessage\s*\(\s*"(?:[^"\\]|\\.)*"\s*,\s*"((?:[^"\\]|\\.)*)\")");
    TextUses uses;
    // The sources are found as the folder "game" beside the assets folder that the build names.
    const fs::path game = fs::path(HOLDOUT_SOURCE_ASSETS).parent_path() / "game";
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(game)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
            continue;
        }
        std::ifstream file(entry.path());
        std::stringstream source;
        source << file.rdbuf();
        // The whole file is searched as one text, so a call split over lines is found. Comments
        // are not skipped, so a call written in one counts as a use.
        const std::string text = source.str();
        const std::string where = fs::relative(entry.path(), game).string();
        for (std::sregex_iterator it(text.begin(), text.end(), byId), end; it != end; ++it) {
            // emplace leaves an existing entry alone, which keeps the file that was met first for
            // the failure message.
            uses.ids.emplace(std::stoi((*it)[1].str()), where);
        }
        for (std::sregex_iterator it(text.begin(), text.end(), byWording), end; it != end; ++it) {
            uses.wordings.emplace(Unescape((*it)[1].str()), where);
        }
        for (std::sregex_iterator it(text.begin(), text.end(), messageText), end; it != end; ++it) {
            // Titles and message texts go into the same map, as both are looked up by wording.
            uses.wordings.emplace(Unescape((*it)[1].str()), where);
        }
    }
    return uses;
}

// Loads the shipped tables through ConfigManager for each test, with the player's preferences held
// in memory so that no stored setting is read or written.
class TextTablesTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlayerPrefs::OpenInMemory();
        ConfigManager::instance().Init();
        registry = &ConfigManager::instance();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // tables without checking them again.
        ASSERT_NE(registry->configResourceString, nullptr);
        ASSERT_NE(registry->configLocalizeStatic, nullptr);
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The preferences close last, so they are still open while the base fixture takes its
        // objects down.
        engine::PlayerPrefs::Close();
    }

    // The languages of a row that have no text.
    static std::vector<int> EmptyLanguages(ResourceStringConfig row) {
        // Takes the row by value and returns positions in Languages(), not a yes or no. Comparing
        // the result with an empty vector makes a failure print which languages lack a text.
        std::vector<int> empty;
        const auto languages = row.Languages();
        for (size_t i = 0; i < languages.size(); ++i) {
            if (languages[i]->empty()) {
                empty.push_back(static_cast<int>(i));
            }
        }
        return empty;
    }

    template <class Table>
    static void ForEachRow(const Table& table, const std::function<void(ResourceStringConfig&)>& check) {
        for (ResourceStringConfig& row : table) {
            // The trace lasts for one turn of the loop and puts the row's id and English text on
            // any failure inside check. An ASSERT inside check would leave only check, not the
            // loop.
            SCOPED_TRACE("text " + std::to_string(row.id) + " \"" + row.English + "\"");
            check(row);
        }
    }

    ConfigManager* registry = nullptr;
};

TEST_F(TextTablesTest, EveryTextTheCodeAsksForExistsInEveryLanguage) {
    const TextUses uses = ScanGameSources();
    // The scan itself must see the texts it is known to find, or it would pass on nothing.
    ASSERT_TRUE(uses.ids.contains(3003));
    ASSERT_TRUE(uses.wordings.contains("In tutorial mode, can't exit."));
    ASSERT_TRUE(uses.wordings.contains("loading"));
    ASSERT_TRUE(uses.wordings.contains("Your progress could not be saved. Check that the disk has room."));
    for (const auto& [id, where] : uses.ids) {
        // Ids are looked up in the resource table alone; wordings may come from either table.
        const ResourceStringConfig* row = registry->configResourceString->GetConfigByID(id);
        ASSERT_NE(row, nullptr) << "text " << id << " asked for in " << where;
        EXPECT_EQ(EmptyLanguages(*row), std::vector<int>{}) << "text " << id << " asked for in " << where;
    }
    for (const auto& [wording, where] : uses.wordings) {
        const ResourceStringConfig* row = registry->configLocalizeStatic->GetConfigByTextE(wording);
        if (!row) {
            // The static table comes first, and the resource table is asked only when it has no
            // such wording.
            row = registry->configResourceString->GetConfigByTextE(wording);
        }
        // Must be fatal, since the next line reads through the pointer.
        ASSERT_NE(row, nullptr) << "\"" << wording << "\" asked for in " << where;
        EXPECT_EQ(EmptyLanguages(*row), std::vector<int>{}) << "\"" << wording << "\" asked for in " << where;
    }
}

// Texts the screens, dialogs and notices ask for, by id and by wording, whether or not their
// code is written yet.
TEST_F(TextTablesTest, EveryTextTheScreensNameIsShipped) {
    const int ids[] = {1,    2,    7,    3003, 3004, 3005, 3006, 3007, 3008, 3009, 3010, 3011, 3012, 3013,
                       3014, 5064, 5065, 5075, 5076, 5077, 5078, 5079, 5080, 5081, 5090, 5091, 5092, 5093, 5098};
    for (const int id : ids) {
        const ResourceStringConfig* row = registry->configResourceString->GetConfigByID(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(EmptyLanguages(*row), std::vector<int>{}) << id;
    }
    // Markers such as {0} stay in the wording, because the row is looked up before a value is
    // filled in: "RANK {0}" is the key, not "RANK 5".
    const char* const wordings[] = {
        "In tutorial mode, can't exit.",
        "Something wrong when loading your saved file.\nSome data may not be incorrect.",
        "Your saved progress could not be read. A copy was kept, and the game starts anew.",
        "Notice",
        "Unlock at Rank {0}",
        "RANK {0}",
        "Remain Time",
        "Mission {0}",
        "The",
        "day {0}",
        "loading",
        "Version: ",
        "Build: ",
        "received",
        "Grenade",
        "Yes",
        "No",
        "{0} can help you get advantage when facing with zombies.",
        "\"Infinite Bullets\" booster could save you a lot of money from buying ammo.",
        "\"No Reload\" booster will save your reload time. More time to shoot, more time to kill zombies.",
    };
    for (const char* wording : wordings) {
        // Stricter than the scan test: these wordings must be in the static table, with no second
        // look in the resource table.
        const ResourceStringConfig* row = registry->configLocalizeStatic->GetConfigByTextE(wording);
        ASSERT_NE(row, nullptr) << wording;
        EXPECT_EQ(EmptyLanguages(*row), std::vector<int>{}) << wording;
    }
}

// Each table's text columns, with the ids its rows name; 0 names no text.
template <class Table, class... Fields>
void CollectTextIds(const Table& table, std::string_view tableName, std::map<int, std::string>& ids,
                    Fields... fields) {
    for (const auto& row : table) {
        // The member pointers expand into one list of ids per row, so the three achievement
        // columns give three ids. The cast brings columns of different integer types to the single
        // type a braced list needs.
        for (const int id : {static_cast<int>(row.*fields)...}) {
            if (id != 0) {
                // An id named by several tables keeps the first table's name, and that is the one
                // a failure reports.
                ids.emplace(id, std::string(tableName));
            }
        }
    }
}

TEST_F(TextTablesTest, EveryTextIdTheShippedTablesNameExistsInEveryLanguage) {
    std::map<int, std::string> ids;
    CollectTextIds(*registry->configAchievement, "ConfigAchievement", ids, &AchievementRecord::nameId,
                   &AchievementRecord::descId, &AchievementRecord::IdObjectName);
    CollectTextIds(*registry->configBattle, "ConfigBattle", ids, &BattleConfig::desID, &BattleConfig::id_NameIconMap);
    CollectTextIds(*registry->configDefaultIcon, "ConfigDefaultIcon", ids, &DefaultIconConfig::nameMapID);
    CollectTextIds(*registry->configInfoZB, "ConfigInfoZB", ids, &InfoZBConfig::IdString);
    CollectTextIds(*registry->configLevelUp, "ConfigLevelUp", ids, &LevelUpConfig::idNameRank);
    CollectTextIds(*registry->configPosition, "ConfigPosition", ids, &PositionConfig::nameIDAtPos);
    CollectTextIds(*registry->configQuest, "ConfigQuest", ids, &QuestRecord::descId, &QuestRecord::idObjectName);
    CollectTextIds(*registry->configQuestType, "ConfigQuestType", ids, &QuestTypeRecord::questHintIDString);
    CollectTextIds(*registry->configItem, "ConfigWeapon", ids, &ItemConfig::idName, &ItemConfig::idDes);
    // Guards against tables that loaded empty, which would leave the loop below little or nothing
    // to check.
    ASSERT_GT(ids.size(), 100u);
    for (const auto& [id, table] : ids) {
        const ResourceStringConfig* row = registry->configResourceString->GetConfigByID(id);
        ASSERT_NE(row, nullptr) << "text " << id << " named by " << table;
        EXPECT_EQ(EmptyLanguages(*row), std::vector<int>{}) << "text " << id << " named by " << table;
    }
}

// The guide's talk is typed out in the player's language, found by its English wording.
TEST_F(TextTablesTest, EveryTutorialTipIsAStaticTextInEveryLanguage) {
    // A table with no steps would pass the loop unseen.
    ASSERT_GT(registry->configTutorial->count(), 0);
    for (const TutorialConfig& step : *registry->configTutorial) {
        // A step may have no tip, and then there is no wording to find.
        if (step.stringTip.empty()) {
            continue;
        }
        const ResourceStringConfig* row = registry->configLocalizeStatic->GetConfigByTextE(step.stringTip);
        ASSERT_NE(row, nullptr) << "tutorial step " << int(step.step) << ": " << step.stringTip;
        EXPECT_EQ(EmptyLanguages(*row), std::vector<int>{}) << step.stringTip;
    }
}

TEST_F(TextTablesTest, AnAchievementDescriptionTakesItsTargetAndItsObjectsName) {
    for (const AchievementRecord& row : *registry->configAchievement) {
        SCOPED_TRACE("achievement " + std::to_string(row.achievementId));
        const ResourceStringConfig* description = registry->configResourceString->GetConfigByID(row.descId);
        ASSERT_NE(description, nullptr);
        EXPECT_NE(description->English.find("{0}"), std::string::npos) << "the target goes into {0}";
        // Holds both ways: a row with an object name needs {1} to put it in, and a row without one
        // must not show a {1} that nothing fills.
        EXPECT_EQ(description->English.find("{1}") != std::string::npos, row.IdObjectName != 0);
    }
}

TEST_F(TextTablesTest, EveryShippedRowIsWholeAndKeepsItsMarkersInEveryLanguage) {
    // One digit between braces: {0} to {9} count as markers, {10} does not.
    static const std::regex marker(R"(\{\d\})");
    const auto markers = [](const std::string& text) {
        // A multiset ignores order but counts repeats. A translation may put {1} before {0}, as
        // word order differs, but one that drops or doubles a marker fails.
        std::multiset<std::string> found;
        for (std::sregex_iterator it(text.begin(), text.end(), marker), end; it != end; ++it) {
            found.insert(it->str());
        }
        return found;
    };
    const auto check = [&](ResourceStringConfig& row) {
        EXPECT_EQ(EmptyLanguages(row), std::vector<int>{});
        // A closing space matters where a value follows the text, as after "Version: ", so each
        // language must have it when English does and lack it when English does not.
        const bool spaceAfter = row.English.ends_with(' ');
        for (const std::string* text : row.Languages()) {
            EXPECT_EQ(markers(*text), markers(row.English)) << *text;
            EXPECT_EQ(text->ends_with(' '), spaceAfter) << "\"" << *text << "\"";
            // TAB separates cells and CR belongs to a line ending, so either one here means the
            // row was split wrongly. LF is left out because texts may hold line breaks.
            EXPECT_EQ(text->find_first_of("\t\r"), std::string::npos) << *text;
        }
    };
    ForEachRow(*registry->configResourceString, check);
    ForEachRow(*registry->configLocalizeStatic, check);

    std::set<int> ids;
    ForEachRow(*registry->configResourceString, [&](ResourceStringConfig& row) {
        // insert reports false in second when the id is already there. A lookup by id returns a
        // single row, so a repeated id would leave one text out of reach.
        EXPECT_TRUE(ids.insert(row.id).second) << "a second row of the id";
    });
    std::set<std::string> wordings;
    ForEachRow(*registry->configLocalizeStatic, [&](ResourceStringConfig& row) {
        // The static table is searched by wording, so here the wording must be unique and not the
        // id.
        EXPECT_TRUE(wordings.insert(row.strKey).second) << "a second row of the wording";
    });
}

TEST_F(TextTablesTest, ABackslashNInACellIsALineBreak) {
    ConfigLocalizeStatic texts;
    // In the source, \\n is a backslash and an n inside the cell, while the single \n at the end
    // closes the row. The row needs the header line before it and a cell for each of the fourteen
    // languages.
    texts.LoadFromString(std::string(kHeader) +
                         "1\tFirst line.\\nSecond line.\tErste.\\nZweite.\tru\tfr\tit\tja\ttc\tsc\tes\tth\tko\tvi\tpt\ttr\n");
    const ResourceStringConfig* row = texts.GetConfigByTextE("First line.\nSecond line.");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->German, "Erste.\nZweite.");
    // The key is stored with the real line break, so the raw form with a backslash finds nothing.
    EXPECT_EQ(texts.GetConfigByTextE("First line.\\nSecond line."), nullptr);
}

TEST_F(TextTablesTest, TheDamagedSaveNoticeReadsInThePlayersLanguageOnceTheStartMenuIsLeft) {
    KvSystem* hub = KvSystem::instance();
    // The language is chosen before the first lookup, so the English answer that follows comes
    // from isClickPlay still being false and not from a missing choice.
    hub->SetLangUseByCountry(static_cast<int>(Country_Use_Lang::JP));
    const std::string wording = "Your saved progress could not be read. A copy was kept, and the game starts anew.";
    EXPECT_EQ(registry->configLocalizeStatic->GetCurLocalizeText(wording), wording);
    // This flag alone changes between the two lookups, so it is what turns the answer from English
    // to Japanese.
    hub->isClickPlay = true;
    const std::string japanese = registry->configLocalizeStatic->GetCurLocalizeText(wording);
    // Checks that the text changed and is not empty, without fixing its words; the short "Notice"
    // below is compared exactly.
    EXPECT_NE(japanese, wording);
    EXPECT_FALSE(japanese.empty());
    EXPECT_EQ(registry->configLocalizeStatic->GetCurLocalizeText("Notice"), "お知らせ");
}

}  // namespace
