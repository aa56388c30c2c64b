/*
 * Builds the ten buttons once in Awake and reuses them for each page: paging rewrites their
 * mission numbers, then RefreshUI redraws labels and locks. The current mission, read from the
 * hub, decides both the opening page and which buttons show as locked. A pressed button hands its
 * Index to ControlMap2D, so the numbers must be rewritten before the page is redrawn.
 */
#include "game/ui/map/Map_CreatItem.h"

#include <algorithm>

#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/resources/Templates.h"
#include "engine/ui/UILabel.h"
#include "game/core/hub/KvSystem.h"
#include "game/ui/map/ControlMap2D.h"

namespace holdout {

namespace {

// Half of it lies on each side of the centre, so the two rows sit at y 58 and -58.
constexpr float kRowGap = 116.0f;
const engine::Color kLabelYellow{1.0f, 0.92f, 0.016f, 1.0f};

// Fixes a fault of the plain formula: the current mission 200 would open page 21, past the
// last; the page is kept at most 20.
int PageOf(int mission) { return std::min(mission / 10 + 1, Map_CreatItem::kPages); }

}  // namespace

void Map_Item::SelectGameObject(engine::GameObject*) {
    // Awake leaves the reference empty when no ancestor holds a ControlMap2D; the shared instance
    // then serves.
    ControlMap2D* map = ControlMap2D_ ? ControlMap2D_.Get() : ControlMap2D::Instance();
    map->Battle2(Index);
}

namespace {

// Without a hub the picker falls back to mission 1, which leaves only the first button of page 1
// unlocked.
int CurrentMission() {
    const KvSystem* hub = KvSystem::FindInstance();
    return hub ? hub->CurMis() : 1;
}

}  // namespace

void Map_CreatItem::Awake() {
    curCheckPoint = CurrentMission();
    curpage = PageOf(curCheckPoint);
    ControlMap2D* map = nullptr;
    for (engine::Transform* up = &transform(); up && !map; up = up->parent()) {
        map = up->gameObject().GetComponent<ControlMap2D>();
    }
    for (int k = 1; k <= kButtons && Pre; ++k) {
        engine::GameObject* button = engine::Templates::Instantiate(Pre.Get(), &transform());
        if (!button) {
            break;
        }
        button->SetName("MapItem" + std::to_string(k));
        button->transform().SetLocalScale(engine::Vector3::one());
        // Two rows of five.
        button->transform().SetLocalPosition({-340.0f + static_cast<float>((k - 1) % 5) * 170.0f,
                                              k <= 5 ? kRowGap / 2.0f : -kRowGap / 2.0f, 0.0f});
        button->SetActive(true);
        if (auto* item = button->GetComponent<Map_Item>()) {
            item->CurIndex = k;
            // On page 6 the seventh button gets (6 - 1) * 10 + 7 = 57.
            item->Index = (curpage - 1) * 10 + k;
            item->PageNum = curpage;
            item->Locked = curCheckPoint < item->Index;
            item->ControlMap2D_ = map;
        }
        PreList.emplace_back(button);
    }
}

void Map_CreatItem::Start() {
    RefreshUI();
    if (Pre) {
        engine::Object::Destroy(Pre.Get());
        Pre = {};
    }
}

void Map_CreatItem::OnEnable() { RefreshUI(); }

void Map_CreatItem::RefreshUI() {
    curCheckPoint = CurrentMission();
    for (engine::Ref<engine::GameObject>& button : PreList) {
        Map_Item* item = button ? button->GetComponent<Map_Item>() : nullptr;
        if (!item) {
            continue;
        }
        if (item->CheckOutPoint_Label) {
            item->CheckOutPoint_Label->SetColor(kLabelYellow);
            item->CheckOutPoint_Label->SetText(std::to_string(item->Index));
        }
        item->Locked = curCheckPoint < item->Index;
        if (item->LockedSprite) {
            item->LockedSprite->SetActive(item->Locked);
        }
    }
}

// Labels and locks keep the old page's state here, so both callers run RefreshUI afterwards.
void Map_CreatItem::Renumber() {
    for (engine::Ref<engine::GameObject>& button : PreList) {
        if (Map_Item* item = button ? button->GetComponent<Map_Item>() : nullptr) {
            item->Index = (curpage - 1) * 10 + item->CurIndex;
            item->PageNum = curpage;
        }
    }
}

void Map_CreatItem::Press_Left() {
    if (curpage > 1) {
        --curpage;
        Renumber();
    }
    RefreshUI();
}

void Map_CreatItem::Press_Right() {
    // The last step goes from 19 to 20; on page 20 only the redraw runs.
    if (curpage <= kPages - 1) {
        ++curpage;
        Renumber();
    }
    RefreshUI();
}

void Map_CreatItem::Invok() {
    // The component is a parameter, not a capture: parameters live in the coroutine's frame, while
    // captures would die with the temporary lambda. It is checked after the wait because the
    // picker may be destroyed meanwhile.
    StartRoutine("Invok", [](engine::Ref<Map_CreatItem> self) -> engine::Routine {
        co_await engine::WaitSeconds(0.1f);
        if (self) {
            self->curCheckPoint = KvSystem::instance()->CurMis();
        }
    }(engine::Ref<Map_CreatItem>(this)));
}

void OBMapStaterM::OnEnable() {
    if (Old) {
        Old->SetActive(false);
    }
    if (New1) {
        New1->SetActive(true);
    }
}

}  // namespace holdout
