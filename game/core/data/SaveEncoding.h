#pragma once
// The text forms in which the local save stores the record's collections. Every element is
// followed by the separator "|", so a non-empty text ends with it and an empty collection is
// the empty text. Maps are written in their enumeration order. Inside a text field "|" and
// "\" are written "\|" and "\\"; a "\" before any other character reads as itself, so the
// saves written before the escape read unchanged.
//
// The readers are as lenient as the stored forms have always been read (a text without its
// final separator loses its last entry) and throw on a number that does not parse, a map key
// that occurs twice or a missing field: engine::FormatError, engine::OverflowError or
// std::invalid_argument, which stop the whole load.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/core/data/UserData.h"

namespace holdout {

class SaveEncoding {
public:
    using NumberMap = engine::OrderedMap<int32_t, int32_t>;
    using NumberTextMap = engine::OrderedMap<int32_t, std::string>;
    using NamedCountMap = engine::OrderedMap<std::string, int32_t>;
    using ArmorMap = engine::OrderedMap<int32_t, InfoArmor>;
    using MissionMap = engine::OrderedMap<int32_t, MisssionInfo>;
    using QuestMap = engine::OrderedMap<int32_t, QuestData>;
    using ReceiptMap = engine::OrderedMap<int32_t, bool>;
    using AchievementMap = engine::OrderedMap<AchievementType, int32_t>;

    static constexpr char separator = '|';
    // Before a separator or an escape inside a text field, so any text survives its form.
    static constexpr char escape = '\\';

    // key|value| per entry.
    static std::string EncodeNumberMap(const NumberMap& map);
    static NumberMap DecodeNumberMap(std::string_view text);
    static std::string EncodeNumberTextMap(const NumberTextMap& map);
    static NumberTextMap DecodeNumberTextMap(std::string_view text);
    static std::string EncodeNamedCountMap(const NamedCountMap& map);
    static NamedCountMap DecodeNamedCountMap(std::string_view text);
    // key|level|durability| per armour; empty parts are dropped and leftover parts ignored.
    static std::string EncodeArmorText(const ArmorMap& map);
    static ArmorMap DecodeArmorText(std::string_view text);
    // value| per element. Parts that are not 32-bit numbers, or empty, are skipped.
    static std::string EncodeNumberList(const std::vector<int32_t>& list);
    static std::vector<int32_t> DecodeNumberList(std::string_view text);
    static std::string EncodeTextList(const std::vector<std::string>& list);
    static std::vector<std::string> DecodeTextList(std::string_view text);
    // value| per element, floats in their general 7-digit form. None for the empty text or a
    // text of no whole element.
    static std::string EncodeNumberArray(const std::vector<int64_t>& array);
    static std::optional<std::vector<int64_t>> DecodeNumberArray(std::string_view text);
    static std::string EncodeFloatArray(const std::vector<float>& array);
    static std::optional<std::vector<float>> DecodeFloatArray(std::string_view text);

    // Progress records. Missions: key|battle|icon|position| per mission, read back under
    // their own position (the stored key is not used), battle ids up to 65,535.
    static std::string EncodeMissions(const MissionMap& map);
    static MissionMap DecodeMissions(std::string_view text);
    // slot:questId;questType;counterObjective;currCounter;oldCounter;idObject;
    // rewardPaymentMoney;rewarded;oneTimeOffer| per quest, bools as "True" or "False".
    static std::string EncodeQuests(const QuestMap& map);
    static QuestMap DecodeQuests(std::string_view text);
    // questId:True| per receipt; type:counter| per achievement counter. Parts that do not
    // split into exactly two halves at ":" are skipped.
    static std::string EncodeQuestReceipts(const ReceiptMap& map);
    static ReceiptMap DecodeQuestReceipts(std::string_view text);
    static std::string EncodeAchievements(const AchievementMap& map);
    static AchievementMap DecodeAchievements(std::string_view text);

    // Names from outside (event items, gift codes): 1 to 64 letters, digits, "_" or "-".
    static bool IsSafeName(std::string_view name);
    // A text from outside as a log may quote it: printable ASCII, others as "?", at most
    // `limit` characters.
    static std::string Printable(std::string_view text, size_t limit);

    // The compact mission form for exchange: battle:icon:position; per mission, no key.
    static std::string EncodeCompactMissions(const MissionMap& map);
    // Empties the map and refills it from the text; an empty text leaves the map as it is.
    static void DecodeCompactMissions(std::string_view text, MissionMap& map);
};

}  // namespace holdout
