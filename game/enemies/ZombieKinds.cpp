#include "game/enemies/ZombieKinds.h"

#include <array>
#include <string>

#include "engine/resources/Templates.h"
#include "game/core/framework/KvUtil.h"
#include "game/enemies/ZombieBoss1.h"
#include "game/enemies/ZombieCrawlCeiling.h"
#include "game/enemies/ZombieDesmodus.h"
#include "game/enemies/ZombieTroll.h"
#include "game/enemies/ZombieStandInKind.h"
#include "game/enemies/ZombieWalk.h"

namespace holdout {

namespace {

using engine::GameObject;

// Each class gets its own instantiation, all with the same signature, so a row can hold it as a
// plain function pointer.
template <class Kind>
GameObject* BuildStandIn(std::string_view name) {
    GameObject* zombie = GameObject::Create(std::string(name));
    zombie->SetLayer(static_cast<int>(KvLayer::Zombie));
    zombie->AddComponent<Kind>();
    return zombie;
}

using M = ZombieModel;
using F = ZombieFamily;

// In ZombieModel order; the static_assert below keeps it so.
constexpr std::array<ZombieKind, static_cast<size_t>(M::Count)> kKinds{{
    {M::None, {}, F::None, nullptr, false},
    {M::Homeless, "Prefab/Zombie/MaleZombieHigh_NoMecanim", F::Walking, BuildStandIn<ZombieWalk>, false},
    {M::FatDaddy, {}, F::None, nullptr, false},
    {M::FatMommy, {}, F::None, nullptr, false},
    {M::Thief, {}, F::None, nullptr, false},
    {M::Plumber, {}, F::None, nullptr, false},
    {M::CrawlCeiling, "Prefab/Zombie/MaleZombieCrawl_NoMecanim", F::Route, BuildStandIn<ZombieCrawlCeiling>, true},
    {M::FlyHead, {}, F::None, nullptr, false},
    {M::Nurse, {}, F::None, nullptr, false},
    {M::Rocky, "Prefab/Zombie/MaleZombieBoss1_NoMecanim", F::Walking, BuildStandIn<ZombieBoss1>, true, true},
    {M::Devil, {}, F::None, nullptr, false},
    {M::HomelessJump, {}, F::None, nullptr, false},
    {M::HomelessFastAppear, {}, F::None, nullptr, false},
    {M::Dog, "Prefab/Zombie/MaleZombieDog_NoMecanim", F::Walking, BuildStandIn<ZombieWalkingStandIn>, true},
    {M::Machinist, "Prefab/Zombie/MaleZombieMachinist_NoMecanim", F::Walking, BuildStandIn<ZombieMachinist>, false},
    {M::Desmodus, "Prefab/Zombie/Z_Desmodus", F::Route, BuildStandIn<ZombieDesmodus>, true},
    {M::Venom, "Prefab/Zombie/MaleZombieVenom_NoMecanim", F::Walking, BuildStandIn<ZombieWalkingStandIn>, true},
    {M::Policeman, "Prefab/Zombie/ZombiePoliceman_NoMecanim", F::Walking, BuildStandIn<ZombiePoliceman>, false},
    {M::Boomer, "Prefab/Zombie/Z_Bombmer", F::Walking, BuildStandIn<ZombieWalkingStandIn>, true},
    {M::Troll, "Prefab/Zombie/Z_Troll", F::Boss, BuildStandIn<ZombieTroll>, true, true},
    {M::Toad, "Prefab/Zombie/Z_Toad", F::Walking, BuildStandIn<ZombieWalkingStandIn>, true},
}};

// Also catches a forgotten row: a kind appended as 21 without one leaves kKinds[21] default-made
// with the model None, 0, which differs from 21, and the build stops.
constexpr bool InModelOrder() {
    for (size_t i = 0; i < kKinds.size(); ++i) {
        if (static_cast<size_t>(kKinds[i].model) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InModelOrder(), "one row per ZombieModel, in its order");

}  // namespace

const ZombieKind& ZombieKinds::Of(ZombieModel model) {
    // A negative value turns into a huge index in this cast, so the single comparison below sends
    // both -1 and 21 to the None row.
    const auto index = static_cast<size_t>(model);
    return index < kKinds.size() ? kKinds[index] : kKinds[0];
}

std::span<const ZombieKind> ZombieKinds::All() { return kKinds; }

void ZombieKinds::RegisterStandIn(const ZombieKind& kind, std::string_view path) {
    if (!kind.isStandIn || !kind.buildStandIn || path.empty() || engine::Templates::Has(path)) {
        return;
    }
    // "Prefab/Zombie/Z_Troll" gives "Z_Troll". Without a slash, rfind returns npos, and npos + 1
    // wraps to 0, which keeps the whole path.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    // The callback may run after the caller's path is gone, so it owns a string copy of the name
    // and a copy of the function pointer, not a view or a reference to the row.
    engine::Templates::Register(std::string(path), [build = kind.buildStandIn, name = std::string(name)] { return build(name); });
}

}  // namespace holdout
