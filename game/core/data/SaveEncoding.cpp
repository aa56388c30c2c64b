/*
 * Turns the record's collections into separator-ended texts and back, and checks or cleans short
 * texts from outside. The encoders append one element after another to a string. Most decoders
 * pass the stored text to SplitFields, then either group the parts by position or cut each part
 * again at ":" and ";"; the compact mission form skips SplitFields and uses only those two marks.
 * Nothing is kept between calls. Fields carry no names, so an encoder and its decoder agree by
 * order alone and must change together.
 */
#include "game/core/data/SaveEncoding.h"

#include <algorithm>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Text.h"

namespace holdout {

namespace text = engine::text;

namespace {

// Writes the field with no escaping, so it suits only content that cannot hold the separator or
// the escape, such as formatted numbers. Free text goes through AppendText.
void AppendField(std::string& out, std::string_view field) {
    out += field;
    out += SaveEncoding::separator;
}

// A text field: the separator and the escape character inside it are escaped.
void AppendText(std::string& out, std::string_view field) {
    // The text a|b is written as a\|b| here: the inner separator gets an escape in front, while
    // the closing one stays bare and ends the field.
    for (const char c : field) {
        if (c == SaveEncoding::separator || c == SaveEncoding::escape) {
            out += SaveEncoding::escape;
        }
        out += c;
    }
    out += SaveEncoding::separator;
}

// The parts between unescaped separators, unescaped. An escape before any other character
// stays as it is, so every text stored before escaping existed reads as it was written
// unless it held the escape character right before a separator or another escape.
std::vector<std::string> SplitFields(std::string_view stored, bool removeEmpty = false) {
    // Starting with one empty part keeps back() valid from the first character. It also means the
    // result has at least one part before any removal: "" gives one empty part, and "1|2|" gives
    // "1", "2" and a last empty one.
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < stored.size(); ++i) {
        const char c = stored[i];
        // The look-ahead needs a next character, so an escape at the very end of the text is kept
        // as an ordinary character.
        if (c == SaveEncoding::escape && i + 1 < stored.size() &&
            (stored[i + 1] == SaveEncoding::separator || stored[i + 1] == SaveEncoding::escape)) {
            // Advancing i consumes the escaped character together with its escape, so the loop
            // does not meet it again and take it for a separator.
            parts.back() += stored[++i];
        } else if (c == SaveEncoding::separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    // This drops the empty part after the final separator, but also every empty element in
    // between, so later parts move forward. Callers that ask for it must not subtract one for the
    // tail, and they keep a last element that has no separator after it.
    if (removeEmpty) {
        std::erase_if(parts, [](const std::string& part) { return part.empty(); });
    }
    return parts;
}

// Taking int64_t lets the narrower integer fields widen into one formatter without loss.
std::string Number(int64_t value) { return std::to_string(value); }

// Maps of one key and one value per entry: key|value|. The part after the last separator is
// never read, so a text without its final separator loses its last pair.
template <class Map, class FormatKey, class FormatValue>
std::string EncodePairs(const Map& map, FormatKey formatKey, FormatValue formatValue) {
    // Both halves go through AppendField, so neither formatter may return text that needs
    // escaping. Maps with a text key or value have their own loops for that reason.
    std::string out;
    for (const auto& [key, value] : map) {
        AppendField(out, formatKey(key));
        AppendField(out, formatValue(value));
    }
    return out;
}

template <class Map, class ParseKey, class ParseValue>
Map DecodePairs(std::string_view stored, ParseKey parseKey, ParseValue parseValue) {
    Map map;
    const std::vector<std::string> parts = SplitFields(stored);
    // One whole pair needs three parts: key, value and the tail after the last separator. "5|7"
    // has only two and gives an empty map.
    if (parts.size() < 3) {
        return map;
    }
    // One part is taken off for the tail, and the integer division drops a key left without a
    // value. "1|10|2|20|" splits into 5 parts, so (5 - 1) / 2 = 2 pairs; "1|10|2|" splits into 4
    // and gives 1.
    const size_t pairs = (parts.size() - 1) / 2;
    for (size_t i = 0; i < pairs; ++i) {
        map.Add(parseKey(parts[2 * i]), parseValue(parts[2 * i + 1]));
    }
    return map;
}

// Text parts need no parsing, because SplitFields has already taken the escapes out.
std::string Unchanged(const std::string& value) { return value; }

int32_t ParseNumber(const std::string& part) { return text::ParseInt32(part); }

// The halves of an entry "key:value"; none when there are not exactly two.
std::optional<std::pair<std::string, std::string>> Halves(std::string_view entry) {
    std::vector<std::string> halves = text::Split(entry, ':');
    if (halves.size() != 2) {
        return std::nullopt;
    }
    return std::pair{std::move(halves[0]), std::move(halves[1])};
}

// The result is either none or an array of at least one value. An empty array is written as the
// empty text, so it reads back as none and not as an empty array.
template <class Value>
std::optional<std::vector<Value>> DecodeArray(std::string_view stored, Value (*parse)(std::string_view)) {
    if (stored.empty()) {
        return std::nullopt;
    }
    const std::vector<std::string> parts = SplitFields(stored);
    if (parts.size() < 2) {
        return std::nullopt;
    }
    std::vector<Value> array;
    array.reserve(parts.size() - 1);
    // Stops before the last part, which is the tail after the final separator: "4|5|" gives 4 and
    // 5, while "4|5" gives only 4.
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        array.push_back(parse(parts[i]));
    }
    return array;
}

// Counts the values after the slot, not the slot itself; the mission count below does include the
// stored key.
constexpr size_t kQuestFields = 9;
constexpr size_t kMissionFields = 4;

}  // namespace

// ---- collections of the record -----------------------------------------------------------

std::string SaveEncoding::EncodeNumberMap(const NumberMap& map) { return EncodePairs(map, Number, Number); }

SaveEncoding::NumberMap SaveEncoding::DecodeNumberMap(std::string_view stored) {
    return DecodePairs<NumberMap>(stored, ParseNumber, ParseNumber);
}

// The value is free text and must be escaped, so this does not use EncodePairs. Reading can still
// share DecodePairs, since SplitFields undoes the escapes for any field.
std::string SaveEncoding::EncodeNumberTextMap(const NumberTextMap& map) {
    std::string out;
    for (const auto& [key, value] : map) {
        AppendField(out, Number(key));
        AppendText(out, value);
    }
    return out;
}

SaveEncoding::NumberTextMap SaveEncoding::DecodeNumberTextMap(std::string_view stored) {
    return DecodePairs<NumberTextMap>(stored, ParseNumber, Unchanged);
}

std::string SaveEncoding::EncodeNamedCountMap(const NamedCountMap& map) {
    std::string out;
    for (const auto& [key, value] : map) {
        // Only the key can hold a separator; the count is digits and a sign at most.
        AppendText(out, key);
        AppendField(out, Number(value));
    }
    return out;
}

SaveEncoding::NamedCountMap SaveEncoding::DecodeNamedCountMap(std::string_view stored) {
    return DecodePairs<NamedCountMap>(stored, Unchanged, ParseNumber);
}

std::string SaveEncoding::EncodeArmorText(const ArmorMap& map) {
    std::string out;
    for (const auto& [id, armor] : map) {
        AppendField(out, Number(id));
        AppendField(out, Number(armor.level));
        AppendField(out, Number(armor.durability));
    }
    return out;
}

SaveEncoding::ArmorMap SaveEncoding::DecodeArmorText(std::string_view stored) {
    ArmorMap map;
    const std::vector<std::string> parts = SplitFields(stored, true);
    // Empty parts are already gone, so the bound has no allowance for a tail: "7|2|50|" and
    // "7|2|50" both give armour 7 with level 2 and durability 50. One or two parts left at the end
    // do not start an entry.
    for (size_t i = 0; i + 3 <= parts.size(); i += 3) {
        map.Add(text::ParseInt32(parts[i]), InfoArmor{text::ParseInt32(parts[i + 1]), text::ParseInt32(parts[i + 2])});
    }
    return map;
}

std::string SaveEncoding::EncodeNumberList(const std::vector<int32_t>& list) {
    std::string out;
    for (const int32_t value : list) {
        AppendField(out, Number(value));
    }
    return out;
}

std::vector<int32_t> SaveEncoding::DecodeNumberList(std::string_view stored) {
    std::vector<int32_t> list;
    for (const std::string& part : SplitFields(stored)) {
        int32_t value = 0;
        // The empty check passes over the tail after the last separator. A last number without its
        // separator is kept, unlike in DecodeNumberMap, and a part that does not parse is skipped
        // instead of stopping the read.
        if (!part.empty() && text::TryParseInt32(part, value)) {
            list.push_back(value);
        }
    }
    return list;
}

std::string SaveEncoding::EncodeTextList(const std::vector<std::string>& list) {
    std::string out;
    for (const std::string& value : list) {
        AppendText(out, value);
    }
    return out;
}

std::vector<std::string> SaveEncoding::DecodeTextList(std::string_view stored) {
    return SplitFields(stored, true);
}

std::string SaveEncoding::EncodeNumberArray(const std::vector<int64_t>& array) {
    std::string out;
    for (const int64_t value : array) {
        AppendField(out, Number(value));
    }
    return out;
}

std::optional<std::vector<int64_t>> SaveEncoding::DecodeNumberArray(std::string_view stored) {
    return DecodeArray<int64_t>(stored, text::ParseInt64);
}

std::string SaveEncoding::EncodeFloatArray(const std::vector<float>& array) {
    std::string out;
    for (const float value : array) {
        AppendField(out, text::FormatFloat(value));
    }
    return out;
}

std::optional<std::vector<float>> SaveEncoding::DecodeFloatArray(std::string_view stored) {
    return DecodeArray<float>(stored, text::ParseFloat);
}

// ---- progress records --------------------------------------------------------------------

std::string SaveEncoding::EncodeMissions(const MissionMap& map) {
    std::string out;
    for (const auto& [position, mission] : map) {
        // The key is written although DecodeMissions does not use it, but it holds the first of
        // the four places that the reader steps over.
        AppendField(out, Number(position));
        AppendField(out, Number(mission.battleInfoID));
        AppendField(out, Number(mission.iconID));
        AppendField(out, Number(mission.idPosition));
    }
    return out;
}

SaveEncoding::MissionMap SaveEncoding::DecodeMissions(std::string_view stored) {
    MissionMap map;
    const std::vector<std::string> parts = SplitFields(stored);
    // Two missions make eight fields and a tail, so 9 parts give (9 - 1) / 4 = 2 groups. An
    // incomplete group at the end is left out by the division.
    const size_t groups = parts.size() >= kMissionFields + 1 ? (parts.size() - 1) / kMissionFields : 0;
    for (size_t g = 0; g < groups; ++g) {
        const size_t first = g * kMissionFields;
        MisssionInfo mission;
        mission.battleInfoID = text::ParseUInt16(parts[first + 1]);
        mission.iconID = text::ParseByte(parts[first + 2]);
        mission.idPosition = text::ParseByte(parts[first + 3]);
        // The key is the mission's own position; parts[first], the stored key, is passed over.
        map.Set(mission.idPosition, mission);
    }
    return map;
}

std::string SaveEncoding::EncodeQuests(const QuestMap& map) {
    std::string out;
    for (const auto& [slot, quest] : map) {
        // The order of these nine values is the index order in DecodeQuests. They are numbers and
        // a bool word, so none can contain a mark of the form and no escaping is needed.
        out += Number(slot) + ":" + Number(quest.questId) + ";" + Number(static_cast<int32_t>(quest.questType)) + ";" +
               Number(quest.counterObjective) + ";" + Number(quest.currCounter) + ";" + Number(quest.oldCounter) +
               ";" + Number(quest.idObject) + ";" + Number(quest.rewardPaymentMoney) + ";" +
               text::FormatBool(quest.rewarded) + ";" + Number(quest.oneTimeOffer);
        out += separator;
    }
    return out;
}

SaveEncoding::QuestMap SaveEncoding::DecodeQuests(std::string_view stored) {
    QuestMap map;
    // Empty parts must go here, because the tail after the last separator would otherwise fail the
    // field count below and throw.
    for (const std::string& part : SplitFields(stored, true)) {
        const std::vector<std::string> halves = text::Split(part, ':');
        const std::vector<std::string> fields =
            halves.size() >= 2 ? text::Split(halves[1], ';') : std::vector<std::string>{};
        if (fields.size() < kQuestFields) {
            throw engine::FormatError("A stored quest needs its slot and nine fields: \"" + part + "\"");
        }
        QuestData quest;
        quest.questId = text::ParseInt32(fields[0]);
        quest.questType = static_cast<QuestType>(text::ParseInt32(fields[1]));
        quest.counterObjective = text::ParseInt32(fields[2]);
        quest.currCounter = text::ParseInt32(fields[3]);
        quest.oldCounter = text::ParseInt32(fields[4]);
        quest.idObject = text::ParseInt32(fields[5]);
        quest.rewardPaymentMoney = text::ParseInt32(fields[6]);
        quest.rewarded = text::ParseBool(fields[7]);
        quest.oneTimeOffer = text::ParseInt32(fields[8]);
        // Quests are keyed by their slot, the half before ":", and not by questId.
        map.Set(text::ParseInt32(halves[0]), quest);
    }
    return map;
}

std::string SaveEncoding::EncodeQuestReceipts(const ReceiptMap& map) {
    std::string out;
    for (const auto& [questId, received] : map) {
        out += Number(questId) + ":" + text::FormatBool(received);
        out += separator;
    }
    return out;
}

SaveEncoding::ReceiptMap SaveEncoding::DecodeQuestReceipts(std::string_view stored) {
    ReceiptMap map;
    // The empty tail can stay in the list, since it has no ":" and Halves returns none for it.
    for (const std::string& part : SplitFields(stored)) {
        if (const auto halves = Halves(part)) {
            map.Set(text::ParseInt32(halves->first), text::ParseBool(halves->second));
        }
    }
    return map;
}

std::string SaveEncoding::EncodeAchievements(const AchievementMap& map) {
    std::string out;
    for (const auto& [type, counter] : map) {
        // The type is stored as its number, so renumbering AchievementType would change what
        // existing saves mean. The quest type is stored the same way.
        out += Number(static_cast<int32_t>(type)) + ":" + Number(counter);
        out += separator;
    }
    return out;
}

SaveEncoding::AchievementMap SaveEncoding::DecodeAchievements(std::string_view stored) {
    AchievementMap map;
    for (const std::string& part : SplitFields(stored)) {
        if (const auto halves = Halves(part)) {
            map.Set(static_cast<AchievementType>(text::ParseInt32(halves->first)), text::ParseInt32(halves->second));
        }
    }
    return map;
}

// ---- names from outside -----------------------------------------------------------------

bool SaveEncoding::IsSafeName(std::string_view name) {
    constexpr size_t kLongest = 64;
    if (name.empty() || name.size() > kLongest) {
        return false;
    }
    // Explicit ASCII ranges keep the answer independent of the locale. The marks "|", "\", ":" and
    // ";" are all refused, so an accepted name needs no escaping in these forms.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

std::string SaveEncoding::Printable(std::string_view text, size_t limit) {
    std::string out;
    for (size_t i = 0; i < text.size() && out.size() < limit; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        out += c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?';
    }
    return out;
}

// ---- the compact mission form ------------------------------------------------------------

std::string SaveEncoding::EncodeCompactMissions(const MissionMap& map) {
    std::string out;
    for (const auto& [position, mission] : map) {
        // A mission with battle 12, icon 3 and position 5 becomes "12:3:5;". The map key is left
        // out, since the reader takes the position as the key.
        out += Number(mission.battleInfoID) + ":" + Number(mission.iconID) + ":" + Number(mission.idPosition) + ";";
    }
    return out;
}

void SaveEncoding::DecodeCompactMissions(std::string_view stored, MissionMap& map) {
    // This return has to come before the Clear, or an empty text would wipe the caller's missions.
    if (stored.empty()) {
        return;
    }
    map.Clear();
    for (const std::string& entry : text::Split(stored, ';', true)) {
        const std::vector<std::string> fields = text::Split(entry, ':', true);
        if (fields.empty()) {
            continue;
        }
        MisssionInfo mission;
        mission.battleInfoID = text::ParseUInt16(fields[0]);
        // Icon and position may be absent from an entry; each then keeps the value a new
        // MisssionInfo starts with, and the position that results is also the key used below.
        if (fields.size() > 1) {
            mission.iconID = text::ParseByte(fields[1]);
        }
        if (fields.size() > 2) {
            mission.idPosition = text::ParseByte(fields[2]);
        }
        map.Set(mission.idPosition, mission);
    }
}

}  // namespace holdout
