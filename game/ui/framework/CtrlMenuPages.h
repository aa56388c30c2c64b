#pragma once
// The map's menu pages, as far as the dialog history reads them: whether a page is open.

#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/framework/GameStatic.h"

namespace holdout {

class CtrlMenuPages {
public:
    static inline GameStatic<bool> pagesState{"CtrlMenuPages.pagesState", false};
    // The map's menu pages, once the map has them; leaving a battle switches off any left open.
    static inline GameStatic<std::vector<engine::Ref<engine::GameObject>>> pages{"CtrlMenuPages.pages"};
};

}  // namespace holdout
