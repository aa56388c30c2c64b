// The table text format, the named indices and the loader, on small record types.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../engine/EngineFixture.h"
#include "engine/resources/Resources.h"
#include "game/config/framework/ConfigLoader.h"
#include "game/config/framework/GConfigDataTable.h"
#include "game/config/tables/ConfigCombo.h"
#include "game/config/tables/ConfigKey.h"
#include "game/config/tables/ConfigSkillSpAbEff.h"
#include "game/config/tables/ConfigStepDistance.h"
#include "game/config/tables/ConfigUpgradeWeapon.h"

using namespace holdout;

namespace {

// Feeds small tab-separated texts to tables over two record types and to some of the game's own
// tables, then checks rows, error texts and index lookups. Text and LineWith build the input,
// ErrorOf turns a throw into a string, and Provide puts a text under a resource path for the
// loader tests. A record's Columns list ties cells to fields by position. OnDataLoaded runs when a
// load is finished and builds the indices, so lookups depend on a completed load. The loader
// appends resources to one table and returns a failure as text.
struct Sample {
    uint8_t id = 0;
    std::string label;
    float speed = 0.0f;
    bool active = false;
    eTypeTarget layout{};
    uint16_t count = 0;
    std::string tag;

    // The order here is the order of the cells in a line. EmptyAs supplies the value for a blank
    // cell: an empty speed becomes 1.5. A blank id, layout or count rejects the resource, while a
    // blank label is simply empty text. The tag takes no cell, so a line has six.
    static constexpr auto Columns() {
        using R = Sample;
        return std::tuple{
            Column("id", &R::id),
            Column("label", &R::label),
            Column("speed", &R::speed).EmptyAs(1.5f),
            Column("active", &R::active).EmptyAs(false),
            Column("layout", &R::layout),
            Column("count", &R::count),
            NotRead("tag", &R::tag),
        };
    }
};

// Counts how often loading finished and indexes the rows by id. The key type given to the index
// has to be the field's own, uint8_t, and lookups must use that same type.
class SampleTable : public GConfigDataTable<Sample> {
public:
    SampleTable() : GConfigDataTable("SampleTable") {}
    int loadedCalls = 0;

protected:
    void OnDataLoaded() override {
        ++loadedCalls;
        RebuildIndexField<uint8_t>("id");
    }
};

// A record whose last column is text.
struct Note {
    int32_t id = 0;
    std::string text;

    static constexpr auto Columns() {
        using R = Note;
        return std::tuple{Column("id", &R::id), Column("text", &R::text)};
    }
};

// Carries two indices at once, one over numbers and one over text.
class NoteTable : public GConfigDataTable<Note> {
public:
    NoteTable() : GConfigDataTable("NoteTable") {}

protected:
    void OnDataLoaded() override {
        RebuildIndexField<int32_t>("id");
        RebuildIndexField<std::string>("text");
    }
};

// Names the six columns that take a cell; tag is absent because it is not read.
constexpr std::string_view kHeader = "id\tlabel\tspeed\tactive\tlayout\tcount";

// The last line gets a line end as well, so a text without a final one has to be put together by
// hand.
std::string Text(std::initializer_list<std::string_view> lines, std::string_view lineEnd = "\n") {
    std::string text;
    for (const std::string_view line : lines) {
        text.append(line).append(lineEnd);
    }
    return text;
}

// A valid sample line with cell `column` replaced.
std::string LineWith(size_t column, std::string_view cell) {
    // The column must be 0 to 5, as the index is not checked. The replacement may itself contain
    // tabs, which is how the last-column test adds further cells.
    std::vector<std::string> cells = {"1", "Walker", "2", "true", "FiveUp", "3"};
    cells[column] = std::string(cell);
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) {
        line += (i ? "\t" : "") + cells[i];
    }
    return line;
}

class ConfigTableTest : public enginetest::EngineTest {
protected:
    // An empty result means that the load succeeded. The table is the caller's, so its state after
    // a failure can still be examined.
    std::string ErrorOf(SampleTable& table, const std::string& content) {
        try {
            table.LoadFromString(content);
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }
};

TEST_F(ConfigTableTest, CellsFillTheReadColumnsInOrder) {
    SampleTable table;
    table.LoadFromString(Text({kHeader, "7\tCrawler\t0.25\tFALSE\tEight\t40"}));
    ASSERT_EQ(table.count(), 1);
    const Sample& row = *table.records()[0];
    EXPECT_EQ(row.id, 7);
    EXPECT_EQ(row.label, "Crawler");
    EXPECT_FLOAT_EQ(row.speed, 0.25f);
    EXPECT_FALSE(row.active);
    EXPECT_EQ(row.layout, eTypeTarget::Eight);
    EXPECT_EQ(row.count, 40);
    EXPECT_TRUE(table.isLoaded());
    EXPECT_EQ(table.loadedCalls, 1);
}

TEST_F(ConfigTableTest, CellFormsFollowTheColumnType) {
    struct Case {
        size_t column;
        std::string_view cell;
        bool accepted;
    };
    // Blanks around a number are dropped, but not inside it. The limits are those of the field:
    // 255 fits the 8-bit id and 256 does not, 65535 fits the 16-bit count and 65536 does not.
    // Flags accept true, false, 1 or 0, with letters in either case, and the layout accepts a name
    // in either case or its number.
    const Case cases[] = {
        {0, " 255 ", true},   {0, "256", false},    {0, "-1", false},      {0, "1.0", false},
        {2, " -0.5 ", true}, {2, "2,5", false},    {2, "fast", false},    {3, "TRUE", true},
        {3, " 1", true},      {3, "False", true},   {3, "0", true},        {3, "yes", false},
        {4, "fourupright", true}, {4, " 5 ", true}, {4, "Ten", false},     {5, "65535", true},
        {5, "65536", false},  {5, "+4", true},      {5, "4 4", false},
    };
    for (const Case& c : cases) {
        // A new table for each case keeps a rejected text from affecting the next one.
        SampleTable table;
        const std::string error = ErrorOf(table, Text({kHeader, LineWith(c.column, c.cell)}));
        EXPECT_EQ(error.empty(), c.accepted) << "column " << c.column << " cell '" << c.cell << "': " << error;
    }
}

TEST_F(ConfigTableTest, EmptyCellsTakeTheColumnsEmptyValueOrRejectTheResource) {
    SampleTable table;
    // Splits into 1, an empty label, an empty speed, a blank flag, layout 3 and count 9. The speed
    // takes its 1.5, the flag becomes false, and 3 is the number of FourUpRight.
    table.LoadFromString(Text({kHeader, "1\t\t\t \t3\t9"}));
    const Sample& row = *table.records()[0];
    EXPECT_EQ(row.label, "");
    EXPECT_FLOAT_EQ(row.speed, 1.5f);
    EXPECT_FALSE(row.active);
    EXPECT_EQ(row.layout, eTypeTarget::FourUpRight);

    // These are the columns without an empty value. The good line placed before the bad one shows
    // that a rejected resource adds no rows at all.
    for (const size_t required : {size_t{0}, size_t{4}, size_t{5}}) {
        SampleTable rejecting;
        const std::string error = ErrorOf(rejecting, Text({kHeader, LineWith(1, "ok"), LineWith(required, " ")}));
        EXPECT_NE(error.find("empty cell"), std::string::npos) << error;
        EXPECT_EQ(rejecting.count(), 0);
        EXPECT_FALSE(rejecting.isLoaded());
    }
}

TEST_F(ConfigTableTest, ErrorsNameTheLineAndTheField) {
    SampleTable table;
    EXPECT_EQ(ErrorOf(table, Text({kHeader, LineWith(5, "1"), LineWith(5, "x")})),
              "Line 3, field [count]: \"x\" is not a 16-bit unsigned integer");
    // This line stops after the speed. A cell that is missing differs from one that is empty:
    // active has an empty value, yet the line is refused.
    EXPECT_EQ(ErrorOf(table, Text({kHeader, "1\tWalker\t2"})), "Line 2, field [active]: missing cell");
    // A blank line between records is an error of its own, with no field to name.
    EXPECT_EQ(ErrorOf(table, Text({kHeader, LineWith(5, "1"), "", LineWith(5, "2")})), "Line 3: empty line");
}

TEST_F(ConfigTableTest, TextCellsKeepTheirBlanks) {
    SampleTable table;
    // Unlike numbers, flags and layouts, text is not trimmed.
    table.LoadFromString(Text({kHeader, LineWith(1, " two words ")}));
    EXPECT_EQ(table.records()[0]->label, " two words ");
}

TEST_F(ConfigTableTest, TheLastColumnTakesTheRestOfTheLine) {
    SampleTable numeric;
    // The last column receives everything after its tab. For a number the trailing tabs and blanks
    // are dropped, so "5" with a tab reads as 5, while a tab followed by 6 is not a number.
    numeric.LoadFromString(Text({kHeader, LineWith(5, "5\t"), LineWith(5, "6\t \t")}));
    EXPECT_EQ(numeric.records()[0]->count, 5);
    EXPECT_EQ(numeric.records()[1]->count, 6);
    EXPECT_NE(ErrorOf(numeric, Text({kHeader, LineWith(5, "5\t6")})), "");

    NoteTable notes;
    // For text the rest of the line is kept as it stands, including the inner and the final tab.
    notes.LoadFromString(Text({"id\ttext", "1\tstay\tclose\t"}));
    EXPECT_EQ(notes.records()[0]->text, "stay\tclose\t");
}

TEST_F(ConfigTableTest, LinesEndWithLfCrLfOrCr) {
    // A carriage return with a line feed has to count as one line end; taken as two, it would
    // leave an empty line after each record and reject the text.
    for (const std::string_view lineEnd : {"\n", "\r\n", "\r"}) {
        SampleTable table;
        table.LoadFromString(Text({kHeader, LineWith(0, "1"), LineWith(0, "2")}, lineEnd));
        EXPECT_EQ(table.count(), 2) << "line end " << static_cast<int>(lineEnd.back());
    }
    SampleTable unterminated;
    unterminated.LoadFromString(std::string(kHeader) + "\n" + LineWith(0, "1"));
    EXPECT_EQ(unterminated.count(), 1);
}

TEST_F(ConfigTableTest, DuplicateKeysKeepFileOrder) {
    SampleTable table;
    // The ids are 1, 2 and 1, so the two rows that share a key do not lie next to each other.
    table.LoadFromString(Text({kHeader, LineWith(1, "first"), LineWith(0, "2"), LineWith(1, "second")}));
    const Sample* first = table.FindRecordByIndex("id", uint8_t{1});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->label, "first");
    const std::vector<Sample*>* both = table.FindRecordsByIndex("id", uint8_t{1});
    ASSERT_NE(both, nullptr);
    ASSERT_EQ(both->size(), 2u);
    EXPECT_EQ((*both)[0]->label, "first");
    EXPECT_EQ((*both)[1]->label, "second");
    // The same pointer comes back, so the list is not built for each call and the caller does not
    // own it.
    EXPECT_EQ(both, table.FindRecordsByIndex("id", uint8_t{1})) << "the index's own list";
    EXPECT_EQ(table.FindRecordsByIndex("id", uint8_t{2})->size(), 1u);
}

TEST_F(ConfigTableTest, AKeyThatNoRecordHasFindsNothing) {
    SampleTable table;
    table.LoadFromString(Text({kHeader, LineWith(0, "1")}));
    // A key without rows gives null from both lookups, not an empty list, so the result has to be
    // checked before use.
    EXPECT_EQ(table.FindRecordByIndex("id", uint8_t{9}), nullptr);
    EXPECT_EQ(table.FindRecordsByIndex("id", uint8_t{9}), nullptr);
}

TEST_F(ConfigTableTest, AHeaderOnlyFileLoadsWithoutAnIndex) {
    SampleTable table;
    table.LoadFromString(Text({kHeader}));
    EXPECT_TRUE(table.isLoaded());
    EXPECT_TRUE(table.isEmpty());
    EXPECT_EQ(table.loadedCalls, 1);
    // Loading finished and the index was requested, but without rows none is made. Lookups then
    // throw instead of returning null, so an empty table behaves differently from an unknown key.
    EXPECT_FALSE(table.IsFieldIndexed("id"));
    try {
        table.FindRecordByIndex("id", uint8_t{1});
        ADD_FAILURE() << "no index";
    } catch (const engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Index not found 1: id");
    }
    try {
        table.FindRecordsByIndex("id", uint8_t{1});
        ADD_FAILURE() << "no index";
    } catch (const engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Index not found 2id");
    }
}

TEST_F(ConfigTableTest, LookupsRefuseAKeyOfAnotherTypeOrAnUnnamedIndex) {
    SampleTable table;
    table.LoadFromString(Text({kHeader, LineWith(0, "1")}));
    struct Case {
        std::function<void()> lookup;
        std::string_view error;
    };
    // The key type has to match exactly: an int32_t 1 is refused although the id is 1. An empty
    // index name and a field that the record does not list are refused too, each with its own
    // message.
    const Case cases[] = {
        {[&] { table.FindRecordByIndex("id", int32_t{1}); }, "Index type and search key mismatch"},
        {[&] { table.FindRecordsByIndex("id", int32_t{1}); }, "Index type mismatch"},
        {[&] { table.FindRecordByIndex("", uint8_t{1}); }, "Index not found 1."},
        {[&] { table.FindRecordsByIndex("", uint8_t{1}); }, "Index not found 2."},
        {[&] { table.RebuildIndexField<uint8_t>("nope"); }, "Field [nope] not found"},
    };
    for (const Case& c : cases) {
        try {
            c.lookup();
            ADD_FAILURE() << "expected " << c.error;
        } catch (const engine::InvalidOperationError& error) {
            // The expected text is a string_view, so this compares characters and not pointers.
            EXPECT_EQ(error.what(), c.error);
        }
    }
}

TEST_F(ConfigTableTest, TextKeysCompareExactly) {
    NoteTable notes;
    notes.LoadFromString(Text({"id\ttext", "1\tAlpha", "2\talpha"}));
    // A text index takes a string_view, a literal or a std::string as the key. Letter case counts
    // here, unlike in layout names.
    EXPECT_EQ(notes.FindRecordByIndex("text", std::string_view("alpha"))->id, 2);
    EXPECT_EQ(notes.FindRecordByIndex("text", "Alpha")->id, 1);
    EXPECT_EQ(notes.FindRecordByIndex("text", std::string("ALPHA")), nullptr);
}

TEST_F(ConfigTableTest, AFieldThatTakesNoCellCanBeIndexed) {
    // Replaces the parent's OnDataLoaded without calling it, so this table has no index over id
    // and its call count stays 0.
    struct Tagging : SampleTable {
        void OnDataLoaded() override {
            // The tags have to be written before the index is built, because the index is made
            // from the values the rows hold at that moment.
            for (Sample& row : *this) {
                row.tag = row.label + "!";
            }
            RebuildIndexField<std::string>("tag");
        }
    } table;
    table.LoadFromString(Text({kHeader, LineWith(1, "Boss")}));
    EXPECT_NE(table.FindRecordByIndex("tag", "Boss!"), nullptr);
}

TEST_F(ConfigTableTest, LoadingWithoutAppendReplacesTheRecords) {
    SampleTable table;
    table.LoadFromString(Text({kHeader, LineWith(0, "1"), LineWith(0, "2")}));
    // Loading anew drops the two earlier rows, and OnDataLoaded runs again to index the new one.
    table.LoadFromString(Text({kHeader, LineWith(0, "3")}));
    ASSERT_EQ(table.count(), 1);
    EXPECT_EQ(table.records()[0]->id, 3);
    EXPECT_EQ(table.loadedCalls, 2);
}

TEST_F(ConfigTableTest, ArgumentsAreChecked) {
    SampleTable table;
    EXPECT_EQ(ErrorOf(table, ""), "Content is null or empty");
    try {
        table.LoadFromAssetPath("");
        ADD_FAILURE();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Asset path is null or empty");
    }
    try {
        // A null asset gives the same text that the loader reports for a resource that does not
        // exist.
        table.LoadFromAsset(nullptr);
        ADD_FAILURE();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Asset data is invalid");
    }
}

TEST_F(ConfigTableTest, EndLoadAppendAloneChangesNothing) {
    SampleTable table;
    // With nothing appended before it, finishing neither marks the table as loaded nor calls
    // OnDataLoaded.
    table.EndLoadAppend();
    EXPECT_FALSE(table.isLoaded());
    EXPECT_EQ(table.loadedCalls, 0);
}

// Makes the text available under that path, so the loader tests need no files on disk.
void Provide(std::string_view path, std::string text) {
    auto asset = std::make_shared<engine::TextAsset>();
    asset->text = std::move(text);
    engine::Resources::Provide(path, asset);
}

TEST_F(ConfigTableTest, TheLoaderAppendsResourcesInOrderAndFinishesOnce) {
    Provide("Test/A", Text({kHeader, LineWith(0, "1")}));
    Provide("Test/B", Text({kHeader, LineWith(0, "2")}));
    std::unique_ptr<SampleTable> slot;
    // The slot starts out null and the loader creates the table in it. No value in the result
    // means success.
    EXPECT_EQ(ConfigLoader::LoadDataConfig(slot, {"Test/A", "Test/B"}), std::nullopt);
    ASSERT_EQ(slot->count(), 2);
    EXPECT_EQ(slot->records()[1]->id, 2);
    EXPECT_TRUE(slot->isLoaded());
    // One call for two resources: the index is built after both have been read, so it covers the
    // rows of both.
    EXPECT_EQ(slot->loadedCalls, 1);
}

TEST_F(ConfigTableTest, AFailedResourceKeepsWhatWasReadAndLogsOneLine) {
    Provide("Test/A", Text({kHeader, LineWith(0, "1")}));
    std::unique_ptr<SampleTable> slot;
    const auto error = ConfigLoader::LoadDataConfig(slot, {"Test/A", "Test/Missing"});
    EXPECT_EQ(error, "Asset data is invalid");
    ASSERT_NE(slot, nullptr);
    // The row from the first resource stays, but the load is not finished: the table is not marked
    // as loaded, OnDataLoaded does not run and there is no index.
    EXPECT_EQ(slot->count(), 1);
    EXPECT_FALSE(slot->isLoaded());
    EXPECT_EQ(slot->loadedCalls, 0);
    EXPECT_FALSE(slot->IsFieldIndexed("id"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("Load Config SampleTable Error = Asset data is invalid"));
}

TEST_F(ConfigTableTest, ABadLineRejectsTheWholeResource) {
    Provide("Test/A", Text({kHeader, LineWith(0, "1"), "", LineWith(0, "2")}));
    std::unique_ptr<SampleTable> slot;
    ConfigLoader::LoadDataConfig(slot, {"Test/A"});
    EXPECT_EQ(slot->count(), 0);
    EXPECT_TRUE(log.Contains("Load Config SampleTable Error = Line 3: empty line"));
}

TEST_F(ConfigTableTest, AFilledSlotIsNeverLoadedAgain) {
    Provide("Test/Good", Text({kHeader, LineWith(0, "1")}));
    Provide("Test/Bad", Text({kHeader, LineWith(0, "x")}));
    // Covers a slot filled by a successful load and one filled by a failed load.
    for (const std::string_view path : {"Test/Good", "Test/Bad"}) {
        std::unique_ptr<SampleTable> slot;
        ConfigLoader::LoadDataConfig(slot, {path});
        const SampleTable* table = slot.get();
        const int rows = slot->count();
        const size_t errors = log.Count(engine::LogLevel::Error);
        // A slot that holds a table is skipped, even when its first load failed. The empty result
        // then says nothing about the table's state; isLoaded does.
        EXPECT_EQ(ConfigLoader::LoadDataConfig(slot, {"Test/Good"}), std::nullopt);
        EXPECT_EQ(slot.get(), table);
        EXPECT_EQ(slot->count(), rows);
        EXPECT_EQ(slot->loadedCalls, path == "Test/Good" ? 1 : 0);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), errors);
    }
}

TEST_F(ConfigTableTest, RecordTypesChooseHeaderAndCommentLines) {
    ConfigSkillSpAbEff abilityEffects;
    // This table has two header lines, so the third line is the first record. Its cells after the
    // folder run from a to f, which puts f in Step6.
    abilityEffects.LoadFromString(Text({"Type\tFolder", "kind\tfolder", "1\tFx/\ta\tb\tc\td\te\tf"}));
    ASSERT_EQ(abilityEffects.count(), 1);
    EXPECT_EQ(abilityEffects.records()[0]->Step6, "f");

    ConfigStepDistance steps;
    // Two header lines here as well. Their words need not match the columns, because cells are
    // assigned by position.
    steps.LoadFromString(Text({"id", "units", "213\t2\t1\t3\t1.5\t0.5"}));
    EXPECT_EQ(steps.count(), 1);

    ConfigKey keys;
    // Key tables skip lines that begin with two slashes, also when indented.
    keys.LoadFromString(Text({"paramId\tname\tkey", "// a note", "  // indented note", "1\tA\tvalue"}));
    EXPECT_EQ(keys.count(), 1);

    // Comment lines are a choice of the record type. This one has none, so the line is read as a
    // record and refused.
    ConfigCombo combos;
    EXPECT_THROW(combos.LoadFromString(Text({"ID\tfrom\tDescription\tgold\tsound", "// not a comment here"})),
                 ConfigFormatError);
}

TEST_F(ConfigTableTest, SecretCellsAreNeverQuotedInErrors) {
    ConfigKey keys;
    try {
        // The bad cell is in the id column, not the key column, and its text still has to stay out
        // of the message; the Sample errors do quote the cell.
        keys.LoadFromString(Text({"paramId\tname\tkey", "s3cr3t\tA\tvalue"}));
        ADD_FAILURE();
    } catch (const ConfigFormatError& error) {
        EXPECT_EQ(std::string(error.what()).find("s3cr3t"), std::string::npos) << error.what();
    }
}

TEST_F(ConfigTableTest, UpgradeRowsFillEmptyOverheatCellsWithTheirDefaults) {
    std::string line = "1\t1";
    // The line begins with cells 0 and 1. The loop adds 25 tabs, which leaves cells 2 to 26 empty,
    // so fiveup lands in cell 27.
    for (int cell = 2; cell < 27; ++cell) {
        line += "\t";
    }
    line += "\tfiveup\t\t\t\t\t\t\t\t\t30:100;100:50";
    ConfigUpgradeWeapon upgrades;
    upgrades.LoadFromString(Text({"header", line}));
    ASSERT_EQ(upgrades.count(), 1);
    const UpgradeWeaponRecord& row = *upgrades.records()[0];
    EXPECT_EQ(row.typeTarget, eTypeTarget::FiveUp);
    // The overheat cells between the layout and the last text are empty, so these fields take
    // their default of 100 and the hold flag its default of false.
    EXPECT_EQ(row.SoLuongDanTangOH100, 100);
    EXPECT_EQ(row.GiaSuaSungOH100, 100u);
    EXPECT_EQ(row.ThoiGianNguoiOH100, 100);
    EXPECT_FALSE(row.canHoldBtnToFire);
    EXPECT_EQ(row.DamageDesOH, "30:100;100:50");
}

}  // namespace
