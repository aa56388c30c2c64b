// The five battle places as a player meets them: every spawn area in clear sight of every
// standing point, spawn areas and standing points on the navigation mesh with a way from each
// area to the player, and the shipped layout rows (view limits, switch directions, tank
// places) fitting the rooms.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cmath>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "game/config/tables/ConfigEnvironmentPosition.h"
#include "game/config/tables/ConfigSceneRotate.h"
#include "game/config/tables/ConfigSwitchDirection.h"
#include "game/content/player/PlayerContent.h"
#include "game/core/framework/KvDefine.h"
#include "game/core/framework/KvUtil.h"
#include "game/enemies/TargetPositionZombie.h"
#include "game/enemies/ZombiePlacement.h"
#include "game/player/controller/PlayerController.h"
#include "game/player/controller/PointStandOnScene.h"

namespace holdout::testing {
namespace {

using engine::Vector3;

constexpr float kEyeHeight = 1.7f;
// Where a shot at a walker aims: its chest.
constexpr float kChestHeight = 1.2f;
// A tank stands this tall and this wide round its place.
constexpr float kTankHeight = 1.0f;
constexpr float kTankRadius = 0.6f;
// How far a standing point or a spawn area's centre may lie off the mesh.
constexpr float kOnMeshMetres = 0.3f;
// The view's width each side of where it looks, at 1280x720 and the player's 55 degrees.
const float kHalfViewDegrees =
    std::atan(std::tan(27.5f * engine::Mathf::Deg2Rad) * 16.0f / 9.0f) * engine::Mathf::Rad2Deg;
constexpr int kSightMask =
    GlobalLayersMask::GroundMask | GlobalLayersMask::DynamicObjectMask | (1 << static_cast<int>(KvLayer::Fence));

struct Area {
    std::string name;
    Vector3 centre;
    // The centre and the four edges' middles, a little inside, where walkers appear.
    std::vector<Vector3> points;
};

float YawTowards(const Vector3& from, const Vector3& to) {
    float yaw = std::atan2(to.x - from.x, to.z - from.z) * engine::Mathf::Rad2Deg;
    return yaw < 0.0f ? yaw + 360.0f : yaw;
}

template <class Table>
std::unique_ptr<Table> Shipped(const std::string& path) {
    auto table = std::make_unique<Table>();
    const std::optional<std::string> text = engine::Resources::ReadFile(engine::Resources::Root() / (path + ".txt"));
    if (text) {
        table->LoadFromString(*text);
    }
    return table;
}

class BattlePlacesTest : public BattleTest {
protected:
    void Load(SceneID scene) {
        LoadBattlePlace(scene);
        engine::Physics::SyncTransforms();
        stands.clear();
        for (const auto& point : PlayerController::FindPointStandOnScene()->arrPointStand) {
            stands.push_back(point->position());
        }
        areas.clear();
        for (const auto& spawn : gameplay->zombieSpawnPoints) {
            const auto* placement = spawn->GetComponent<ZombiePlacement>();
            const Vector3 centre = spawn->position();
            const Vector3 across = spawn->right() * (placement->GetHalfWidth() * 0.9f);
            const Vector3 along = spawn->forward() * (placement->GetHalfLength() * 0.9f);
            areas.push_back({spawn->gameObject().name(), centre,
                             {centre, centre + across, centre - across, centre + along, centre - along}});
        }
    }

    // What stands between the two points on the shot and cover layers; empty when the line is clear.
    static std::string Blocker(const Vector3& from, const Vector3& to) {
        engine::RaycastHit hit;
        const Vector3 line = to - from;
        if (engine::Physics::Raycast(from, line.normalized(), hit, line.magnitude(), kSightMask)) {
            // A prop's effect face answers for the prop.
            const engine::Transform& struck = hit.collider->transform();
            return struck.parent() ? struck.parent()->gameObject().name() + "/" + hit.collider->gameObject().name()
                                   : hit.collider->gameObject().name();
        }
        return {};
    }

    // Whether the mesh leads from one point to the other, whole and not partly.
    static bool PathBetween(const Vector3& from, const Vector3& to) {
        dtNavMeshQuery* query = engine::NavMesh::Query();
        const dtQueryFilter* filter = engine::NavMesh::Filter(engine::NavMesh::AllAreas);
        const float extents[3] = {1.0f, 2.0f, 1.0f};
        const float start[3] = {from.x, from.y, from.z};
        const float end[3] = {to.x, to.y, to.z};
        dtPolyRef startRef = 0;
        dtPolyRef endRef = 0;
        float nearest[3];
        query->findNearestPoly(start, extents, filter, &startRef, nearest);
        query->findNearestPoly(end, extents, filter, &endRef, nearest);
        if (!startRef || !endRef) {
            return false;
        }
        dtPolyRef path[512];
        int count = 0;
        const dtStatus status = query->findPath(startRef, endRef, start, end, filter, path, &count, 512);
        return dtStatusSucceed(status) && !dtStatusDetail(status, DT_PARTIAL_RESULT) && count > 0 &&
               path[count - 1] == endRef;
    }

    std::vector<Vector3> stands;
    std::vector<Area> areas;
};

constexpr SceneID kPlaces[] = {SceneID::Hospital, SceneID::Bridge, SceneID::Prison, SceneID::Subway_Station,
                               SceneID::City_Corner};

TEST_F(BattlePlacesTest, EverySpawnAreaIsInClearSightOfEveryStandingPoint) {
    for (const SceneID scene : kPlaces) {
        Load(scene);
        ASSERT_EQ(stands.size(), 9u);
        ASSERT_EQ(areas.size(), 4u);
        for (const Vector3& stand : stands) {
            const Vector3 eye = stand + Vector3(0.0f, kEyeHeight, 0.0f);
            for (const Area& area : areas) {
                for (const Vector3& point : area.points) {
                    const Vector3 chest(point.x, kChestHeight, point.z);
                    EXPECT_EQ(Blocker(eye, chest), "")
                        << SceneIDName(scene) << ": from " << stand.x << "," << stand.z << " to " << area.name << " at "
                        << point.x << "," << point.z;
                }
            }
        }
    }
}

TEST_F(BattlePlacesTest, WalkersFindTheirWayFromEverySpawnAreaToThePlayer) {
    for (const SceneID scene : kPlaces) {
        Load(scene);
        ASSERT_TRUE(engine::NavMesh::isBuilt()) << SceneIDName(scene);
        const Vector3 target = TargetPositionZombie::instance()->transform().position();
        engine::NavMeshHit hit;
        for (const Vector3& stand : stands) {
            EXPECT_TRUE(engine::NavMesh::SamplePosition(stand, hit, kOnMeshMetres))
                << SceneIDName(scene) << ": standing point " << stand.x << "," << stand.z << " off the mesh";
        }
        for (const Area& area : areas) {
            EXPECT_TRUE(engine::NavMesh::SamplePosition(area.centre, hit, kOnMeshMetres))
                << SceneIDName(scene) << ": " << area.name << " off the mesh";
            for (const Vector3& point : area.points) {
                EXPECT_TRUE(PathBetween(point, target))
                    << SceneIDName(scene) << ": no way from " << area.name << " at " << point.x << "," << point.z;
            }
        }
    }
}

TEST_F(BattlePlacesTest, TheShippedLayoutRowsFitEveryPlace) {
    const auto rotations = Shipped<ConfigSceneRotate>("Config/Map/ConfigSceneRotate");
    const auto directions = Shipped<ConfigSwitchDirection>("Config/Map/ConfigSwitchDirection");
    const auto tanks = Shipped<ConfigEnvironmentPosition>("Config/Map/ConfigEnvironmentPosition");
    for (const SceneID scene : kPlaces) {
        Load(scene);
        const auto id = static_cast<uint16_t>(scene);
        const std::string name = SceneIDName(scene);
        const PointStandOnScene* grid = PlayerController::FindPointStandOnScene();
        const Vector3 home = grid->pointStandDefault->position();

        // The view turns far enough to face every spawn area from every standing point, and
        // looks down to the feet of the nearest.
        const ConfigSceneRotateRecord* limits = rotations->GetConfigSceneRotateRecordByIDScene(id);
        ASSERT_NE(limits, nullptr) << name;
        for (const Vector3& stand : stands) {
            for (const Area& area : areas) {
                for (const Vector3& point : area.points) {
                    const float yaw = YawTowards(stand, point);
                    EXPECT_LE(limits->minX, yaw) << name << ": " << area.name << " from " << stand.x << "," << stand.z;
                    EXPECT_LE(yaw, limits->maxX) << name << ": " << area.name << " from " << stand.x << "," << stand.z;
                }
                const float flat = std::hypot(area.centre.x - stand.x, area.centre.z - stand.z);
                EXPECT_LE(limits->minY, -std::atan2(kEyeHeight, flat) * engine::Mathf::Rad2Deg) << name;
            }
        }

        // Each direction the switch turns to lies within the limits and shows a spawn area.
        if (const SwitchDirectionConfig* row = directions->GetConfigByMapID(id)) {
            EXPECT_LT(row->L, row->M) << name;
            EXPECT_LT(row->M, row->R) << name;
            for (const float direction : {row->L, row->M, row->R}) {
                EXPECT_LE(limits->minX, direction) << name;
                EXPECT_LE(direction, limits->maxX) << name;
                bool seen = false;
                for (const Area& area : areas) {
                    seen = seen || std::fabs(YawTowards(home, area.centre) - direction) < kHalfViewDegrees;
                }
                EXPECT_TRUE(seen) << name << ": the switch's " << direction << " shows no spawn area";
            }
        }

        // A tank stands on the floor, clear of the furniture, in sight of the player.
        const auto places = tanks->GetConfigByIDScene(id);
        ASSERT_TRUE(places.has_value()) << name;
        for (const ConfigEnvironmentPositionRecord* place : *places) {
            const Vector3 at = place->position;
            engine::NavMeshHit hit;
            EXPECT_TRUE(engine::NavMesh::SamplePosition(at, hit, kOnMeshMetres)) << name << " tank " << place->ID;
            std::string touching;
            for (const engine::Collider* collider :
                 engine::Physics::OverlapSphere(at + Vector3(0.0f, kTankHeight, 0.0f), kTankRadius, kSightMask)) {
                touching += collider->gameObject().name() + " ";
            }
            EXPECT_EQ(touching, "") << name << " tank " << place->ID;
            EXPECT_EQ(Blocker(home + Vector3(0.0f, kEyeHeight, 0.0f), at + Vector3(0.0f, kTankHeight, 0.0f)), "")
                << name << " tank " << place->ID;
        }
    }
}

}  // namespace
}  // namespace holdout::testing
