/*
 * Gives the game its stateless-looking helpers, most of the data coming from the config tables,
 * the player's record and the local clock, with a missing table or row answered by a fallback
 * value. A shot against the scene runs in two steps: GetZombieColForGun gathers and sorts the
 * scene hits, and GetZombiePartColForGun spends the shot's penetration on them in that order. The
 * other hit tests work directly on hit volumes and return points and volumes as two lists matched
 * by index. Scratch lists and the last ray are shared between calls, so one hit test must end
 * before the next begins. NameLayers has to run before the tests that look a layer up by name.
 */
#include "game/core/framework/KvUtil.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <unordered_map>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UISprite.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigAchievement.h"
#include "game/config/tables/ConfigEff.h"
#include "game/config/tables/ConfigEquipment.h"
#include "game/config/tables/ConfigLocalizeStatic.h"
#include "game/config/tables/ConfigResourceString.h"
#include "game/core/data/DataPlayerDefault.h"
#include "game/core/framework/AtlasSlot.h"
#include "game/core/framework/InterfaceSlot.h"
#include "game/core/framework/KvDefine.h"
#include "game/core/framework/PlayerRecord.h"
#include "game/core/framework/SharedRandom.h"
#include "game/player/controller/VelocityParam.h"

namespace holdout {

using engine::Clock;
using engine::DateTime;
using engine::Vector3;

// ---- device identifier -------------------------------------------------------------------

namespace {
// The text form has two hex digits per byte, so a stored identifier is 32 characters long.
constexpr size_t kIdentifierBytes = 16;

// 128 bits from the system's entropy source: one identifier per installation, unguessable and
// practically never shared.
std::string NewIdentifier() {
    std::random_device entropy;
    std::array<uint8_t, kIdentifierBytes> bytes{};
    for (size_t i = 0; i < bytes.size(); i += 4) {
        // Each draw fills four bytes, so the array's size must stay a multiple of 4 or the inner
        // loop would write past its end.
        const uint32_t word = entropy();
        for (size_t b = 0; b < 4; ++b) {
            // The lowest byte goes first: the word 0x11223344 is stored as 44, 33, 22, 11.
            bytes[i + b] = static_cast<uint8_t>(word >> (8 * b));
        }
    }
    return engine::text::ToHex32(bytes);
}

// Accepts exactly 32 lowercase hex digits. An empty, shortened or uppercase text fails and is
// replaced by a new identifier, so this test must go on matching what NewIdentifier writes;
// otherwise each run would hand out a different one.
bool IsIdentifier(std::string_view text) {
    return text.size() == 2 * kIdentifierBytes &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}
}  // namespace

// Reads the settings on the first call only and answers from memory afterwards. The reference
// points into the cached value, which the Reset hook destroys, so a caller should copy the text
// rather than hold the reference across a reset.
const std::string& KvUtil::UDID::deviceUniqueID() {
    if (!_deviceUniqueID) {
        computeDeviceUniqueID();
    }
    return *_deviceUniqueID;
}

void KvUtil::UDID::computeDeviceUniqueID() {
    // The hook drops only the copy in memory. The settings entry stays, so the next request after
    // a reset reads the same identifier back.
    engine::Application::AddHook(engine::FramePhase::Reset, "KvUtil.UDID", [] { _deviceUniqueID.reset(); });
    std::string stored = engine::PlayerPrefs::GetString(storedKey);
    if (!IsIdentifier(stored)) {
        stored = NewIdentifier();
        engine::PlayerPrefs::SetString(storedKey, stored);
        // Kept at once: a run that ends before the next save must not hand out another one.
        // A failed write is logged and kept for the next save.
        [[maybe_unused]] const bool saved = engine::PlayerPrefs::Save();
    }
    _deviceUniqueID = std::move(stored);
}

// ---- languages ---------------------------------------------------------------------------

namespace {
struct CountryEntry {
    Country_Use_Lang lang;
    const char* name;
};

// Built on the first lookup and kept for the rest of the run. Keys and names refer to string
// literals, so the views stay valid. Matching is exact and case-sensitive: "de" is not found.
// Language and name can differ for one key: "TUR" gives the language US but the name "Turkish".
const std::unordered_map<std::string_view, CountryEntry>& CountryTable() {
    static const std::unordered_map<std::string_view, CountryEntry> table{
        {"DE", {Country_Use_Lang::DE, "German"}},
        {"FR", {Country_Use_Lang::FR, "French"}},
        {"IT", {Country_Use_Lang::IT, "Italian"}},
        {"ES", {Country_Use_Lang::ES, "Spanish"}},
        {"RU", {Country_Use_Lang::RU, "Russian"}},
        {"KR", {Country_Use_Lang::KR, "Korean"}},
        {"JP", {Country_Use_Lang::JP, "Japanese"}},
        {"TH", {Country_Use_Lang::TH, "Thai"}},
        {"VN", {Country_Use_Lang::VN, "Vietnamese"}},
        {"CN", {Country_Use_Lang::CNS, "Chinese (S)"}},
        {"CNS", {Country_Use_Lang::CNS, "Chinese (S)"}},
        {"CNT", {Country_Use_Lang::CNT, "Chinese (T)"}},
        {"BR", {Country_Use_Lang::BRA_POR, "Portuguese"}},
        {"PT", {Country_Use_Lang::BRA_POR, "Portuguese"}},
        // The language names themselves name the language but are no country codes.
        {"BRA_POR", {Country_Use_Lang::US, "Portuguese"}},
        {"TR", {Country_Use_Lang::TUR, "Turkish"}},
        {"TUR", {Country_Use_Lang::US, "Turkish"}},
    };
    return table;
}
}  // namespace

// A missing table and a missing row look the same to the caller: id 57 then gives "E:57", which
// shows up on screen instead of failing.
std::string KvUtil::GetString(int idString) {
    ConfigManager& config = ConfigManager::instance();
    const ConfigResourceString* texts = config.Filled(config.configResourceString);
    const ResourceStringConfig* row = texts ? texts->GetConfigByID(idString) : nullptr;
    if (!row) {
        return "E:" + std::to_string(idString);
    }
    // English is the fallback twice over: when no language has been chosen, and when the row has
    // no wording for the chosen one.
    const std::optional<Country_Use_Lang> language = ChosenLanguage::Current();
    const std::string* translated = language ? row->InLanguage(*language) : nullptr;
    return translated ? *translated : row->English;
}

std::string KvUtil::GetString(const std::string& english) {
    ConfigManager& config = ConfigManager::instance();
    const ConfigLocalizeStatic* texts = config.Filled(config.configLocalizeStatic);
    return texts ? texts->GetCurLocalizeText(english) : english;
}

// The number is the skull plus the repeats recorded for this achievement: skull 2 with 3 repeats
// gives the name followed by " 5".
std::string KvUtil::GetNameAchievement(uint16_t idName, int achievementId, uint8_t skull) {
    const ConfigAchievement* achievements = ConfigManager::instance().configAchievement.get();
    const AchievementRecord* row = achievements ? achievements->GetAchievement(achievementId) : nullptr;
    if (!row) {
        return {};
    }
    // An achievement that does not loop and is the only one of its objective type has nothing to
    // be told apart from, so its name stays without a number.
    if (row->loop == 0 && achievements->CountAchievementByType(row->objectiveType) == 1) {
        return GetString(idName);
    }
    // No entry in the record means the achievement has not been repeated, which counts as 0.
    const int* repeats = PlayerRecord::Get().achievementLoopCount.Find(achievementId);
    return GetString(idName) + " " + std::to_string(skull + (repeats ? *repeats : 0));
}

Country_Use_Lang KvUtil::GetLangCountryByCode(std::string_view ctCode) {
    const auto found = CountryTable().find(ctCode);
    return found == CountryTable().end() ? Country_Use_Lang::US : found->second.lang;
}

std::string KvUtil::GetNameCountryByCode(std::string_view ctCode) {
    const auto found = CountryTable().find(ctCode);
    return found == CountryTable().end() ? "English" : found->second.name;
}

// ---- numbers and times -------------------------------------------------------------------

namespace {
constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kSecondsPerHour = 3600;

// Groups of three digits from the right, with the sign before the first digit.
std::string Grouped(int64_t value) {
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits still to come form whole groups. For 1234567 that is
        // before index 1 (six left) and index 4 (three left), giving "1,234,567"; the test on i
        // keeps "123" from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += ',';
        }
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

std::string TwoDigits(int64_t value) { return engine::text::FormatD(value, 2); }

// Hours are left out by comparing their text with "00": 75 seconds reads "01 : 15", and 3675
// seconds reads "01 : 01 : 15".
std::string ClockText(int64_t hours, int64_t minutes, int64_t seconds) {
    const std::string hoursText = TwoDigits(hours);
    const std::string rest = TwoDigits(minutes) + " : " + TwoDigits(seconds);
    return hoursText == "00" ? rest : hoursText + " : " + rest;
}
}  // namespace

// The value widens to 64 bits on the way in, so even the smallest int can be negated without
// overflow.
std::string KvUtil::GetStringFormatNum(int value1) { return Grouped(value1); }

std::string KvUtil::GetStringDamage(int damage) {
    constexpr int kThousand = 1000;
    // Negative values also take this branch and are printed in full, without the "k".
    if (damage < kThousand) {
        return std::to_string(damage);
    }
    // For 1234 the whole part is 1 and the hundreds digit is 12 % 10 = 2, giving "1.2 k".
    if (damage < 10 * kThousand) {
        // The hundreds digit is cut, not rounded: 9999 is "9.9 k".
        return std::to_string(damage / kThousand) + "." + std::to_string(damage / 100 % 10) + " k";
    }
    // From 10000 on the remainder is dropped altogether, so 12999 reads "12 k".
    return engine::text::FormatGrouped(damage / kThousand) + " k";
}

// The argument's type decides the unit: an int is taken as seconds, an int64_t as ticks. A tick
// count narrowed to int would silently be read as seconds.
std::string KvUtil::TimeToString(int inTime) {
    // Zero and negative times give the long form with hours, whereas one second gives the short
    // "00 : 01".
    if (inTime < 1) {
        return "00 : 00 : 00";
    }
    return ClockText(inTime / kSecondsPerHour, inTime % kSecondsPerHour / kSecondsPerMinute, inTime % kSecondsPerMinute);
}

std::string KvUtil::TimeToString(int64_t inTime) {
    if (inTime < 1) {
        return "00 : 00 : 00";
    }
    // The remainder below a second is cut, so a positive time of less than one second shows "00 :
    // 00". Hours are not wrapped at 24: a day and an hour shows 25 hours.
    const int64_t seconds = inTime / Clock::TicksPerSecond;
    return ClockText(inTime / Clock::TicksPerHour, seconds % kSecondsPerHour / kSecondsPerMinute,
                     seconds % kSecondsPerMinute);
}

std::string KvUtil::TimeToDayString(int64_t inTime) {
    if (inTime < 1) {
        return "00 : 00 : 00 : 00";
    }
    // Days are split off here, so the hours wrap at 24 and no part is left out when zero. 90061
    // seconds is 25 hours and 61 seconds, which reads "01 : 01 : 01 : 01".
    const int64_t seconds = inTime / Clock::TicksPerSecond;
    return TwoDigits(inTime / Clock::TicksPerDay) + " : " + TwoDigits(seconds / kSecondsPerHour % 24) + " : " +
           TwoDigits(seconds % kSecondsPerHour / kSecondsPerMinute) + " : " + TwoDigits(seconds % kSecondsPerMinute);
}

// ---- counters since the milestone --------------------------------------------------------

namespace {
constexpr int kMilestoneYear = 2011;
}

int64_t KvUtil::MilestoneTicks() { return DateTime{kMilestoneYear, 1, 1}.ToTicks(); }

// Both ends are local time, so the counters built on this move with the device's clock and time
// zone, and turn negative if the clock is set before 2011.
int64_t KvUtil::TicksSinceMilestone() { return Clock::LocalNowTicks() - MilestoneTicks(); }

int KvUtil::GetNumberOfDayFromMilestone() { return GetNumberOfDayFromMilestone(Clock::LocalNow().DayOfYear()); }

int KvUtil::GetNumberOfDayFromMilestone(int curDayOfYear) {
    // Whole calendar days, so the number grows by exactly one across every year end.
    const DateTime yearStart{Clock::LocalNow().year, 1, 1};
    // Both dates are midnight on 1 January, so the division leaves no remainder. 31 December 2011
    // is 0 + 365 = 365, and 1 January 2012 is 365 + 1 = 366.
    const int64_t daysBeforeYear = (yearStart.ToTicks() - MilestoneTicks()) / Clock::TicksPerDay;
    return static_cast<int>(daysBeforeYear) + curDayOfYear;
}

// This and the two counters below count completed units: the part of a unit that has begun is cut
// off.
int64_t KvUtil::GetNumberOfMiliSecondsFromMilestone() { return TicksSinceMilestone() / Clock::TicksPerMillisecond; }

int64_t KvUtil::GetNumberOfMinutesFromMilestone() { return TicksSinceMilestone() / Clock::TicksPerMinute; }

int64_t KvUtil::GetNumberOfSecondsFromMilestone() { return TicksSinceMilestone() / Clock::TicksPerSecond; }

// ---- paths, items and objects ------------------------------------------------------------

std::string KvUtil::GetPathEffByID(EffectID effectID) {
    const ConfigEff* effects = ConfigManager::instance().configEff.get();
    return effects ? effects->GetPathByName(static_cast<int32_t>(effectID)) : std::string();
}

// Only hats and shields have a template folder here. An unknown id, an unloaded table and
// equipment of another type all give the same empty path, so the caller cannot tell them apart.
std::string KvUtil::GetEquipmentSourcePath(uint16_t equipId) {
    constexpr uint8_t kHat = 1;
    constexpr uint8_t kShield = 4;
    const ConfigEquipment* equipment = ConfigManager::instance().configEquipment.get();
    const EquipmentItem* row = equipment ? equipment->GetEquipmentItem(equipId) : nullptr;
    if (!row) {
        return {};
    }
    if (row->EquipmentType == kHat) {
        return KvDefine::Hat_Equip_Path + row->SourceName;
    }
    if (row->EquipmentType == kShield) {
        return KvDefine::Shield_Equip_Path + row->SourceName;
    }
    return {};
}

// Any difficulty other than 1, 2 or 3 leaves both rates at 0, so every draw above 0 ends in SLOW.
float KvUtil::GetMovingTimeZombie(int difficulty) {
    float fastRate = 0.0f;
    float normalRate = 0.0f;
    if (difficulty == 1) {
        fastRate = VelocityParam::RATE_EASY_FAST;
        normalRate = VelocityParam::RATE_EASY_NORMAL;
    } else if (difficulty == 2 || difficulty == 3) {
        fastRate = VelocityParam::RATE_NORMAL_FAST;
        normalRate = VelocityParam::RATE_NORMAL_NORMAL;
    }
    // One draw serves both comparisons, which is what makes the rates shares of a whole. With a
    // fast rate of 0.2 and a normal rate of 0.5, a draw of 0.15 is FAST, 0.6 is NORMAL and 0.8 is
    // SLOW. A second draw for the later test would change those shares.
    const double r = SharedRandom::Get().NextDouble();
    if (fastRate >= r) {
        return VelocityParam::FAST;
    }
    return r <= fastRate + normalRate ? VelocityParam::NORMAL : VelocityParam::SLOW;
}

int KvUtil::GetLevelItem(int idItem) {
    const int* level = PlayerRecord::Get().inventory.Find(idItem);
    return level ? *level : DataPlayerDefault::Default_LevelGun;
}

// A layer number that KvLayer does not list passes through unchanged, so a switch over the result
// needs a default case.
KvLayer KvUtil::GetKvLayer(const engine::GameObject& object) { return static_cast<KvLayer>(object.layer()); }

// GetZombiePartColForGun finds "Ground" and SimulateGetZombieColForGun finds "Zombie" by these
// names, so renaming an entry here means changing it there too. Default and UI are not named here.
void KvUtil::NameLayers() {
    static constexpr std::pair<KvLayer, const char*> names[] = {
        {KvLayer::StaticObject, "StaticObject"}, {KvLayer::DynamicObject, "DynamicObject"},
        {KvLayer::Fence, "Fence"},               {KvLayer::Zombie, "Zombie"},
        {KvLayer::Bullet, "Bullet"},             {KvLayer::Ground, "Ground"},
        {KvLayer::Equipment, "Equipment"},       {KvLayer::Bip, "Bip"},
        {KvLayer::ZombiePart, "ZombiePart"},     {KvLayer::UILoading, "UILoading"},
    };
    for (const auto& [layer, name] : names) {
        engine::LayerMask::SetLayerName(static_cast<int>(layer), name);
    }
}

// Calls itself for each child, so the whole subtree ends up on one layer and any different layer
// set on a child before is overwritten.
void KvUtil::SetLayerTree(engine::Transform& trans, int layer) {
    trans.gameObject().SetLayer(layer);
    for (int i = 0; i < trans.childCount(); ++i) {
        SetLayerTree(*trans.GetChild(i), layer);
    }
}

// ---- shot hit tests ----------------------------------------------------------------------

namespace {
// A volume whose object is gone reads as none.
bool Usable(const FastCollider* collider) { return collider && collider->IsAlive(); }

// Candidates of the shotgun cone and volumes of the test variant, reused by every call.
std::vector<FastCollider*> behitFastColliderTemp;
// Entry i is the touched point of entry i in behitFastColliderTemp; the two must grow and shrink
// together.
std::vector<Vector3> intersectPtTemp;
// Filled by SimulateGetZombiePartColForGun only. In the other hit tests a parameter of the same
// name hides this list.
std::vector<FastCollider*> fastColliders;

// What a shot can strike in the scene.
constexpr int kShotMask = GlobalLayersMask::DynamicObjectMask | GlobalLayersMask::ZombieMask |
                          GlobalLayersMask::GroundMask | GlobalLayersMask::EquipmentMask;
// A thinner shot is cast as a ray.
constexpr float kThinShotRadius = 0.2f;
// The zombies' own bodies, which a shot may start inside.
constexpr int kBodyMask = GlobalLayersMask::ZombieMask | GlobalLayersMask::EquipmentMask;
constexpr float kStartProbeRadius = 0.01f;

// For each place, the first strictly nearest of the rest moves in.
void SortByDistance(std::vector<engine::RaycastHit>& hits) {
    for (size_t place = 0; place < hits.size(); ++place) {
        size_t nearest = place;
        for (size_t other = place + 1; other < hits.size(); ++other) {
            // Hits at equal distance can still change places, because the swap moves the displaced
            // hit back: distances 2a, 2b, 1 become 1, 2b, 2a.
            if (hits[other].distance < hits[nearest].distance) {
                nearest = other;
            }
        }
        std::swap(hits[place], hits[nearest]);
    }
}
}  // namespace

void KvUtil::AddBulletHit(const BulletHit& hit, std::vector<BulletHit>& list) {
    // The binary search needs the list to be in ascending order already, so all hits should enter
    // it through this method. Adding 3 to 1, 3, 3, 5 puts it just before the 5.
    const auto at = std::upper_bound(list.begin(), list.end(), hit.distance,
                                     [](float distance, const BulletHit& other) { return distance < other.distance; });
    list.insert(at, hit);
}

bool KvUtil::GetColForGun(const Vector3& lineStart, const Vector3& lineEnd, std::span<FastCollider* const> fastColliders,
                          float radius, std::vector<Vector3>& intersectPt, std::vector<FastCollider*>& behitFastCollider) {
    for (FastCollider* collider : fastColliders) {
        if (!Usable(collider)) {
            continue;
        }
        Vector3 point;
        Vector3 touched;
        // A radius of 0 or less selects the thin line test. The touched point of the thick test is
        // not used here; the shotgun test is the one that keeps it.
        const bool hit = radius > 0.0f ? collider->IsCylindricalIntersect(lineStart, lineEnd, radius, point, touched)
                                       : collider->IsLineSegmentIntersect(lineStart, lineEnd, point);
        if (hit) {
            intersectPt.push_back(point);
            behitFastCollider.push_back(collider);
        }
    }
    return !behitFastCollider.empty();
}

bool KvUtil::SimulateGetColForGun(const Vector3& lineStart, const Vector3& lineEnd,
                                  std::span<FastCollider* const> fastColliders, float radius,
                                  std::vector<Vector3>& intersectPt, std::vector<FastCollider*>& behitFastCollider) {
    // Clearing first makes the result speak for this call alone, whereas GetColForGun also reports
    // volumes left in the list by earlier calls.
    intersectPt.clear();
    behitFastCollider.clear();
    return GetColForGun(lineStart, lineEnd, fastColliders, radius, intersectPt, behitFastCollider);
}

// Works in two passes: the first collects every volume inside both the thick line and the cone,
// the second draws among them, so a volume's place in the input does not affect its chance.
bool KvUtil::GetColForShotGun(const Vector3& lineStart, const Vector3& lineEnd,
                              std::span<FastCollider* const> fastColliders, float radius,
                              std::vector<Vector3>& intersectPt, std::vector<FastCollider*>& behitFastCollider,
                              float angle, int countBullet) {
    intersectPt.clear();
    behitFastCollider.clear();
    behitFastColliderTemp.clear();
    intersectPtTemp.clear();
    const Vector3 line = lineEnd - lineStart;
    for (FastCollider* collider : fastColliders) {
        if (!Usable(collider)) {
            continue;
        }
        Vector3 point;
        Vector3 touched;
        // The cone opens at lineStart, so the sideways reach grows with distance until the radius
        // limits it. With an angle of 10, a touch 10 ahead and 1 aside is about 5.7 degrees off
        // and counts; 2 aside is about 11.3 degrees and does not.
        if (collider->IsCylindricalIntersect(lineStart, lineEnd, radius, point, touched) &&
            Vector3::Angle(line, touched - lineStart) < angle) {
            behitFastColliderTemp.push_back(collider);
            intersectPtTemp.push_back(touched);
        }
    }
    engine::SystemRandom draw;
    // Ends early when the candidates run out: 5 bullets with 3 candidates give 3 hits, not
    // repeated ones.
    for (int i = 0; i < countBullet && !behitFastColliderTemp.empty(); ++i) {
        const auto pick = static_cast<size_t>(draw.Next(static_cast<int>(behitFastColliderTemp.size())));
        behitFastCollider.push_back(behitFastColliderTemp[pick]);
        intersectPt.push_back(intersectPtTemp[pick]);
        // Removing the drawn entry from both lists at the same index keeps points with their
        // volumes and prevents the entry from being drawn again.
        behitFastColliderTemp.erase(behitFastColliderTemp.begin() + static_cast<std::ptrdiff_t>(pick));
        intersectPtTemp.erase(intersectPtTemp.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return !behitFastCollider.empty();
}

bool KvUtil::GetZombieColForGun(const Vector3& lineStart, const Vector3& lineEnd, float radius,
                                std::vector<engine::RaycastHit>& raycastHits) {
    const Vector3 line = lineEnd - lineStart;
    ray = engine::Ray(lineStart, line);
    // A radius of exactly 0.2 still counts as thin. Either cast is limited to the line's length,
    // so nothing beyond lineEnd is found by it.
    if (radius > kThinShotRadius) {
        raycastHits = engine::Physics::SphereCastAll(ray, radius, line.magnitude(), kShotMask);
    } else {
        engine::Physics::RaycastAll(ray, line.magnitude(), kShotMask, raycastHits);
    }
    // A ray misses a body it starts in: a zombie standing round the shot's start is met there,
    // and its hit volumes decide what the shot strikes.
    for (engine::Collider* holder : engine::Physics::OverlapSphere(lineStart, kStartProbeRadius, kBodyMask)) {
        // The cast may have reported this body already. A second entry would make the next step
        // test the same body twice.
        const bool listed = std::any_of(raycastHits.begin(), raycastHits.end(),
                                        [holder](const engine::RaycastHit& hit) { return hit.collider == holder; });
        if (!listed) {
            engine::RaycastHit hit;
            hit.collider = holder;
            hit.transform = &holder->transform();
            // The body surrounds the start, so there is no real entry point: the start itself
            // stands for it, the normal faces back along the shot, and distance 0 puts the hit
            // ahead of those farther off.
            hit.point = lineStart;
            hit.normal = -line.normalized();
            hit.distance = 0.0f;
            raycastHits.push_back(hit);
        }
    }
    // Sorting has to follow the probe, which appends at the end; GetZombiePartColForGun uses up
    // penetration in list order and would otherwise strike far objects first.
    SortByDistance(raycastHits);
    return !raycastHits.empty();
}

bool KvUtil::GetZombiePartColForGun(const Vector3& lineStart, const Vector3& lineEnd,
                                    const std::vector<engine::RaycastHit>& raycastHits, float radius, int penetrateLimit,
                                    bool isArmorPiercing, std::vector<BulletHit>& bulletHits) {
    bulletHits.clear();
    const int groundLayer = engine::LayerMask::NameToLayer("Ground");
    int penetrateCount = 0;
    // A limit of 0 skips the loop, leaving the list empty and the result false.
    for (size_t i = 0; i < raycastHits.size() && penetrateCount < penetrateLimit; ++i) {
        const engine::RaycastHit& hit = raycastHits[i];
        if (!hit.collider || !hit.transform) {
            continue;
        }
        // A collider with a FastColliderBody adds no hit for itself. The body tests its own
        // volumes against the line and is given the running count and limit along with the list.
        if (FastColliderBody* body = hit.collider->gameObject().GetComponent<FastColliderBody>()) {
            body->IsBulletHit(lineStart, lineEnd, radius, bulletHits, penetrateLimit, isArmorPiercing,
                                penetrateCount);
            continue;
        }
        // Inserted by distance instead of appended, since parts of a body handled earlier can lie
        // deeper along the shot than this object.
        AddBulletHit({hit.transform, hit.point, hit.normal, hit.distance}, bulletHits);
        ++penetrateCount;
        // The ground's own hit is already recorded and counted when the shot stops. With ground at
        // 10 and a zombie at 12, an ordinary shot ends with the ground hit, while an
        // armour-piercing one goes on to the zombie if its limit allows.
        if (!isArmorPiercing && hit.collider->gameObject().layer() == groundLayer) {
            break;
        }
    }
    return penetrateCount > 0;
}

bool KvUtil::SimulateGetZombieColForGun(const Vector3& lineStart, const Vector3& lineEnd, float radius,
                                        std::vector<Vector3>& intersectPts,
                                        std::vector<engine::Collider*>& behitColliders) {
    intersectPts.clear();
    behitColliders.clear();
    const Vector3 line = lineEnd - lineStart;
    ray = engine::Ray(lineStart, line);
    const int mask = engine::LayerMask::GetMask({"Zombie"}) | GlobalLayersMask::EquipmentMask;
    // Any radius above 0 sweeps a sphere here, so a radius of 0.1 is swept in this variant but
    // cast as a ray in GetZombieColForGun.
    const std::vector<engine::RaycastHit> hits =
        radius > 0.0f ? engine::Physics::SphereCastAll(ray, radius, line.magnitude(), mask)
                      : engine::Physics::RaycastAll(ray, engine::Mathf::Infinity, mask);
    for (const engine::RaycastHit& hit : hits) {
        intersectPts.push_back(hit.point);
        behitColliders.push_back(hit.collider);
    }
    return !behitColliders.empty();
}

bool KvUtil::SimulateGetZombiePartColForGun(const Vector3& lineStart, const Vector3& lineEnd,
                                            std::span<engine::Collider* const> zombieColliders, float radius,
                                            std::vector<Vector3>& intersectPt,
                                            std::vector<FastCollider*>& behitFastCollider) {
    intersectPt.clear();
    behitFastCollider.clear();
    // The list outlives the call, so without this the volumes of the previous call would be tested
    // again.
    fastColliders.clear();
    for (const engine::Collider* collider : zombieColliders) {
        if (collider) {
            for (FastCollider* volume : collider->gameObject().GetComponentsInChildren<FastCollider>()) {
                fastColliders.push_back(volume);
            }
        }
    }
    for (FastCollider* volume : fastColliders) {
        Vector3 point;
        Vector3 touched;
        if (Usable(volume) && volume->IsCylindricalIntersect(lineStart, lineEnd, radius, point, touched)) {
            intersectPt.push_back(point);
            behitFastCollider.push_back(volume);
        }
    }
    return !behitFastCollider.empty();
}

namespace {
// Shared search behind the two "first" tests, which differ only in the test they pass in. That
// test must fill the point whenever it returns true, because the distance is measured from it.
template <class Test>
bool NearestHit(const Vector3& currentPos, std::span<FastCollider* const> fastColliders, Vector3& intersectPt,
                FastCollider*& behitFastCollider, Test test) {
    // With no hit the outputs stay at the zero vector and null. Zero is also a valid position, so
    // callers should go by the return value.
    intersectPt = Vector3::zero();
    behitFastCollider = nullptr;
    float nearest = 0.0f;
    for (FastCollider* collider : fastColliders) {
        Vector3 point;
        if (!Usable(collider) || !test(*collider, point)) {
            continue;
        }
        // Strictly nearer only: of two equally near volumes the earlier stays.
        const float distance = Vector3::Distance(currentPos, point);
        // The null check lets the first hit in whatever its distance, since nearest starts at 0.
        // For hits at 4, 2 and 2 the second is kept.
        if (!behitFastCollider || distance < nearest) {
            nearest = distance;
            intersectPt = point;
            behitFastCollider = collider;
        }
    }
    return behitFastCollider != nullptr;
}
}  // namespace

bool KvUtil::GetFirstColForSkill(const Vector3& currentPos, const Vector3& lineStart, const Vector3& lineEnd,
                                 std::span<FastCollider* const> fastColliders, float radius, Vector3& intersectPt,
                                 FastCollider*& behitFastCollider) {
    return NearestHit(currentPos, fastColliders, intersectPt, behitFastCollider,
                      [&](FastCollider& collider, Vector3& point) {
                          // The test requires this output, but the ranking uses the intersection
                          // point, so it is discarded.
                          Vector3 touched;
                          return collider.IsCylindricalIntersect(lineStart, lineEnd, radius, point, touched);
                      });
}

bool KvUtil::GetFirstCollider(const Vector3& currentPos, const Vector3& lineStart, const Vector3& lineEnd,
                              std::span<FastCollider* const> fastColliders, Vector3& intersectPt,
                              FastCollider*& behitFastCollider) {
    return NearestHit(currentPos, fastColliders, intersectPt, behitFastCollider,
                      [&](FastCollider& collider, Vector3& point) {
                          return collider.IsLineSegmentIntersect(lineStart, lineEnd, point);
                      });
}

engine::Font* KvUtil::GetCurFontByLang() { return InterfaceSlot::Font(); }

void KvUtil::CheckAtlatHaveSprite(engine::UISprite* sprite) {
    if (!sprite) {
        return;
    }
    // The rotation is reset before any lookup, so it happens even when the sprite already has its
    // picture or none is found.
    sprite->transform().SetLocalRotation(engine::Quaternion::identity());
    const AtlasSlot::Atlases atlases = AtlasSlot::Read();
    // Only a sprite without an atlas gets the main one; an atlas already set is checked first as
    // it is.
    if (!sprite->atlas() && !atlases.main.empty()) {
        sprite->SetAtlas(atlases.main);
    }
    if (sprite->hasSprite()) {
        return;
    }
    // Each atlas is tried by actually assigning it, so when none holds the picture the sprite is
    // left with the last one in the search order.
    for (const std::string& name : atlases.searchOrder) {
        sprite->SetAtlas(name);
        if (sprite->hasSprite()) {
            return;
        }
    }
    engine::Log::Info("No sprite " + sprite->gameObject().name());
}

engine::Vector3 KvUtil::GetPosPixelPerfect(const engine::Vector3& curpos) {
    const engine::Camera* camera = InterfaceSlot::Camera();
    if (!camera) {
        return curpos;
    }
    // The world position of a fixed screen point anchors the grid, so snapped positions keep whole
    // steps from it wherever the camera stands.
    const engine::Vector3 origin = camera->ScreenToWorldPoint({10.0f, 10.0f, 0.0f});
    const float step = 1.0f / static_cast<float>(engine::Screen::height());
    const auto snap = [step](float value, float from) {
        // Truncation pulls a value towards the anchor from both sides. With a height of 100 the
        // step is 0.01, and from an anchor at 0 the value 0.037 becomes 0.03 and -0.037 becomes
        // -0.03.
        return from + step * std::trunc((value - from) / step);
    };
    return {snap(curpos.x, origin.x), snap(curpos.y, origin.y), curpos.z};
}

}  // namespace holdout
