// The hub's armour operations.

#include "game/core/hub/KvSystem.h"

namespace holdout {

// The first armour's points come from the armour tables' level rows, which nothing reads yet:
// until then no armour is handed out.
void KvSystem::AddArmor() {}

}  // namespace holdout
