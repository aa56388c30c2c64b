#pragma once
// The preview of new zombie kinds before a battle, as far as the battle loader asks it today:
// there is never anything new to preview.

namespace holdout {

class UiZombie3DController {
public:
    // Whether the selected mission has new zombie kinds to preview.
    static bool CheckPreview();
};

}  // namespace holdout
