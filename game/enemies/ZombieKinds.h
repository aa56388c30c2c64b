#pragma once
// Every zombie kind's facts in one table, one row per ZombieModel: the template its zombies
// are copied from, the class that plays it, how it enters a battle, whether it is a boss, and
// whether its template is still the stand-in made here. A new kind is its row and its own class.

#include <span>
#include <string_view>

#include "engine/core/GameObject.h"
#include "game/enemies/ZombieModel.h"

namespace holdout {

// How a started zombie enters the battle.
enum class ZombieFamily {
    // No zombie of the kind is made.
    None,
    // Walks in from a point of its spawn area, at the speed of its slot.
    Walking,
    // Takes the scene's route that starts at its spawn point.
    Route,
    // Enters at its own place (the charging boss).
    Boss,
};

struct ZombieKind {
    ZombieModel model = ZombieModel::None;
    // Empty for the kinds with no template.
    std::string_view templatePath;
    ZombieFamily family = ZombieFamily::None;
    // Builds a zombie of the kind's class named after its template; none without a template.
    engine::GameObject* (*buildStandIn)(std::string_view name) = nullptr;
    // The template is the bare zombie of its class that buildStandIn makes, registered at the
    // path unless something else registered it first.
    bool isStandIn = false;
    // A boss battle counts one of it in every wave, whatever its rows say.
    bool isBoss = false;
};

class ZombieKinds {
public:
    // The row of a kind; the None row for a value outside the enumeration.
    static const ZombieKind& Of(ZombieModel model);
    static const ZombieKind& Of(int kind) { return Of(static_cast<ZombieModel>(kind)); }
    // Every row, in ZombieModel order.
    static std::span<const ZombieKind> All();
    // Registers the kind's stand-in template at the path (its own, as the loader asks), unless
    // the path has a template already or the kind's template is no longer a stand-in.
    static void RegisterStandIn(const ZombieKind& kind, std::string_view path);
};

}  // namespace holdout
