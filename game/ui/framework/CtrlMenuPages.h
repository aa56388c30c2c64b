#pragma once
// The map's menu pages, as far as the dialog history reads them: whether a page is open.

#include "game/core/framework/GameStatic.h"

namespace holdout {

class CtrlMenuPages {
public:
    static inline GameStatic<bool> pagesState{"CtrlMenuPages.pagesState", false};
};

}  // namespace holdout
