#include "game/ui/map/ControlMap2D.h"

namespace holdout {

void ControlMap2D::Hide() { gameObject().SetActive(false); }

}  // namespace holdout
