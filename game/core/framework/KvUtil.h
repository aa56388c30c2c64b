#pragma once
// The game's static toolbox: localised texts and languages, number, damage and time texts,
// the counters since the game's milestone date, layers, item levels and the shot hit tests
// that turn a firing line into hit volumes.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "game/config/tables/EffectID.h"
#include "game/core/framework/ChosenLanguage.h"
#include "game/core/framework/FastCollider.h"
#include "game/core/framework/GameStatic.h"

namespace engine {
class Collider;
class Font;
class GameObject;
class Transform;
struct RaycastHit;
class UISprite;
}  // namespace engine

namespace holdout {

// The scene's object layers by number.
enum class KvLayer {
    Default = 0,
    UI = 8,
    StaticObject = 9,
    DynamicObject = 10,
    Fence = 11,
    Zombie = 12,
    Bullet = 13,
    Ground = 14,
    Equipment = 15,
    Bip = 16,
    ZombiePart = 17,
    UILoading = 31,
};

class KvUtil {
public:
    // The identifier under which this installation's player is known.
    class UDID {
    public:
        // Made once per installation and kept in the stored settings, so every run and
        // every reset of the progress keeps the same one.
        static const std::string& deviceUniqueID();
        // The stored settings key, outside the keys that clearing the progress deletes.
        static constexpr const char* storedKey = "deviceUniqueID";

    private:
        static void computeDeviceUniqueID();
        static inline std::optional<std::string> _deviceUniqueID;
    };

    // Texts and languages.
    // The text with that id in the player's language; "E:" and the id when there is none.
    static std::string GetString(int idString);
    // The player's language's wording of an English text.
    static std::string GetString(const std::string& english);
    // The language of a country code and its display name; an unlisted code gives US, "English".
    static Country_Use_Lang GetLangCountryByCode(std::string_view ctCode);
    static std::string GetNameCountryByCode(std::string_view ctCode);
    // An achievement's name with its tier number when it has several; empty without a row.
    static std::string GetNameAchievement(uint16_t idName, int achievementId, uint8_t skull);

    // Numbers and times.
    // "1,234,567"; "-1,234".
    static std::string GetStringFormatNum(int value1);
    // "999", "1.2 k", "1,234 k".
    static std::string GetStringDamage(int damage);
    // A count of seconds as "hh : mm : ss", without the hours while they are 0.
    static std::string TimeToString(int inTime);
    // The same for a count of 100-ns ticks.
    static std::string TimeToString(int64_t inTime);
    // Ticks as "dd : hh : mm : ss".
    static std::string TimeToDayString(int64_t inTime);

    // Counters since 1 January 2011, 00:00 local time, against the local clock now.
    // Today's day number: 1 on 1 January 2011, one more each calendar day.
    static int GetNumberOfDayFromMilestone();
    // The day number of that day of the current year.
    static int GetNumberOfDayFromMilestone(int curDayOfYear);
    static int64_t GetNumberOfMiliSecondsFromMilestone();
    static int64_t GetNumberOfMinutesFromMilestone();
    static int64_t GetNumberOfSecondsFromMilestone();

    // Paths, items and objects.
    // The resource path of a sound or effect; empty when the effect table has no such row.
    static std::string GetPathEffByID(EffectID effectID);
    // The template path of a zombie's hat or shield; empty for any other equipment.
    static std::string GetEquipmentSourcePath(uint16_t equipId);
    // The player's upgrade level of an item; the starting level when it is not owned.
    static int GetLevelItem(int idItem);
    // A zombie's moving speed drawn for a battle difficulty from the speed table's rates.
    static float GetMovingTimeZombie(int difficulty);
    static KvLayer GetKvLayer(const engine::GameObject& object);
    // The interface's font, whatever the language; none before the screen manager wakes.
    static engine::Font* GetCurFontByLang();
    // An interface position snapped to the screen's pixel grid as the interface camera sees it
    // (z kept); unchanged without that camera.
    static engine::Vector3 GetPosPixelPerfect(const engine::Vector3& curpos);
    // Makes sure the sprite's atlas holds its picture: unturned, the main atlas when it has
    // none, else the first shared atlas that holds the name; logs "No sprite " and the
    // object's name when none does.
    static void CheckAtlatHaveSprite(engine::UISprite* sprite);
    // Gives the layers of KvLayer their names, so that tests by name find them.
    static void NameLayers();
    // The object and everything below it, depth first.
    static void SetLayerTree(engine::Transform& trans, int layer);

    // Shot hit tests against the zombies' hit volumes. The shared scratch lists make them
    // neither re-entrant nor safe to run in parallel.
    // Keeps the list in ascending distance; a hit goes after the hits of equal distance.
    static void AddBulletHit(const BulletHit& hit, std::vector<BulletHit>& list);
    // Appends every volume hit, in array order, with its intersection point, to the caller's
    // lists; true when the volume list is not empty afterwards.
    static bool GetColForGun(const engine::Vector3& lineStart, const engine::Vector3& lineEnd,
                             std::span<FastCollider* const> fastColliders, float radius,
                             std::vector<engine::Vector3>& intersectPt, std::vector<FastCollider*>& behitFastCollider);
    // Up to countBullet different volumes within `angle` degrees of the line, drawn at
    // random, in draw order, each with the touched point of the volume.
    static bool GetColForShotGun(const engine::Vector3& lineStart, const engine::Vector3& lineEnd,
                                 std::span<FastCollider* const> fastColliders, float radius,
                                 std::vector<engine::Vector3>& intersectPt,
                                 std::vector<FastCollider*>& behitFastCollider, float angle, int countBullet);
    // The volume hit by the thickened line whose intersection point is nearest currentPos.
    static bool GetFirstColForSkill(const engine::Vector3& currentPos, const engine::Vector3& lineStart,
                                    const engine::Vector3& lineEnd, std::span<FastCollider* const> fastColliders,
                                    float radius, engine::Vector3& intersectPt, FastCollider*& behitFastCollider);
    // The same with the thin line.
    static bool GetFirstCollider(const engine::Vector3& currentPos, const engine::Vector3& lineStart,
                                 const engine::Vector3& lineEnd, std::span<FastCollider* const> fastColliders,
                                 engine::Vector3& intersectPt, FastCollider*& behitFastCollider);
    // The scene's hits along the shot, up to its end, against dynamic objects, zombies, the
    // ground and equipment, nearest first: a swept sphere for a thick shot, else a ray.
    static bool GetZombieColForGun(const engine::Vector3& lineStart, const engine::Vector3& lineEnd, float radius,
                                   std::vector<engine::RaycastHit>& raycastHits);
    // Turns the sorted scene hits into the shot's hits, nearest first, up to penetrateLimit:
    // a zombie adds its struck parts, anything else one hit; the ground stops a shot that is
    // not armour piercing.
    static bool GetZombiePartColForGun(const engine::Vector3& lineStart, const engine::Vector3& lineEnd,
                                       const std::vector<engine::RaycastHit>& raycastHits, float radius,
                                       int penetrateLimit, bool isArmorPiercing, std::vector<BulletHit>& bulletHits);
    // GetColForGun into two new lists.
    static bool SimulateGetColForGun(const engine::Vector3& lineStart, const engine::Vector3& lineEnd,
                                     std::span<FastCollider* const> fastColliders, float radius,
                                     std::vector<engine::Vector3>& intersectPt,
                                     std::vector<FastCollider*>& behitFastCollider);

    // Test variants no game component calls: every zombie or equipment collider along the
    // shot, unsorted (a ray of unlimited length for a thin shot); and the thick test against
    // every hit volume below the given colliders.
    static bool SimulateGetZombieColForGun(const engine::Vector3& lineStart, const engine::Vector3& lineEnd,
                                           float radius, std::vector<engine::Vector3>& intersectPts,
                                           std::vector<engine::Collider*>& behitColliders);
    static bool SimulateGetZombiePartColForGun(const engine::Vector3& lineStart, const engine::Vector3& lineEnd,
                                               std::span<engine::Collider* const> zombieColliders, float radius,
                                               std::vector<engine::Vector3>& intersectPt,
                                               std::vector<FastCollider*>& behitFastCollider);

    // The ray of the last scene test.
    static inline GameStatic<engine::Ray> ray{"KvUtil.ray"};

private:
    static int64_t MilestoneTicks();
    static int64_t TicksSinceMilestone();
};

}  // namespace holdout
