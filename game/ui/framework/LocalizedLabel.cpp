/*
 * Looks up the stored English wording afresh and sets the label, if there is one.
 */
#include "game/ui/framework/LocalizedLabel.h"

#include "engine/ui/UILabel.h"
#include "game/core/framework/KvUtil.h"

namespace holdout {

void LocalizedLabel::Refresh() {
    if (auto* label = GetComponent<engine::UILabel>()) {
        label->SetText(KvUtil::GetString(english));
    }
}

}  // namespace holdout
