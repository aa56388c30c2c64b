#pragma once
// The aiming cross of the battle screen: a centre mark, four straight and four diagonal arms.
// The weapon's row chooses which parts show, their pictures and the arms' resting distance;
// the arms stand off by the weapon's current spread.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {
class UISprite;
}

namespace holdout {

struct UpgradeWeaponRecord;
enum class eTypeTarget;

class TargetPanel {
public:
    enum class Pos { Center = 0, Up = 1, Right = 2, Down = 3, Left = 4, UpRight = 5, DownRight = 6, UpLeft = 7, DownLeft = 8 };
    static constexpr int kParts = 9;
    // A row's picture index that keeps the part's picture.
    static constexpr uint8_t kKeepSprite = 255;
    static constexpr float kTweenSeconds = 0.5f;

    TargetPanel();

    // The weapon's pictures, arm distances and layout.
    void SetTypeTarget(const UpgradeWeaponRecord& gun);
    void ChangeTypeTarget(eTypeTarget type);
    // Fades each part in (1) or out (0); a part faded out is deactivated at the fade's end.
    void ShowOrNot(const std::map<Pos, int>& alphaByPos);
    // Hides all nine parts at once, leaving running fades alone.
    void DisableAll();
    // The fade-out of the part ended.
    void DisableThis(Pos pos);
    // The arms at their resting distance plus curMove; diagonal arms move by it on each axis.
    void UpdateAccuracy(float curMove);

    engine::Transform* Part(Pos pos) const;
    engine::UISprite* Sprite(Pos pos) const;

    // Picture names, chosen by the rows' indices.
    std::vector<std::string> listSprite;
    engine::Ref<engine::Transform> Center;
    engine::Ref<engine::Transform> Up;
    engine::Ref<engine::Transform> Right;
    engine::Ref<engine::Transform> Down;
    engine::Ref<engine::Transform> Left;
    engine::Ref<engine::Transform> UpRight;
    engine::Ref<engine::Transform> DownRight;
    engine::Ref<engine::Transform> UpLeft;
    engine::Ref<engine::Transform> DownLeft;
    int currentTypeTarget = 0;
    // One slot a part: its running move or fade.
    std::array<engine::Tween, kParts> tweenAlpha;
    float targetUpOgrinalPosition = 15.0f;
    float targetUpRightOgrinalPosition = 15.0f;
    std::map<Pos, int> alpha;

private:
    // The picture at index, keeping the part's own for 255 and for an index beyond the list.
    void SetSprite(Pos pos, uint8_t index);
    void MovePart(Pos pos, float x, float y);
    void StartInSlot(Pos pos, engine::Tween tween);
    bool loggedBadSprite = false;
};

}  // namespace holdout
