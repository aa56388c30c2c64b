/*
 * Drives the aiming cross from a weapon's row and its current spread. SetTypeTarget sets the
 * pictures, starts the moves to the resting distances and ends in ChangeTypeTarget, which turns
 * the layout into a map of ones and zeros that ShowOrNot fades the parts by. Moves and fades share
 * one tween slot a part, so a new one first completes what the slot held. UpdateAccuracy works
 * beside the tweens and writes the arms' positions directly from the stored resting distances.
 */
#include "game/ui/battle/TargetPanel.h"

#include "engine/core/Log.h"
#include "engine/ui/UISprite.h"
#include "game/config/tables/ConfigUpgradeWeapon.h"

namespace holdout {

using engine::Tweens;
using engine::Vector3;

namespace {

// The parts each layout shows, by layout value 0 to 5.
bool Shows(int layout, TargetPanel::Pos pos) {
    using P = TargetPanel::Pos;
    // The three groups do not overlap and together cover the nine parts. Layout 2, for example,
    // shows Up but neither Center nor UpRight, and layout 4 shows the eight arms without the
    // centre.
    const bool straight = pos == P::Up || pos == P::Right || pos == P::Down || pos == P::Left;
    const bool diagonal = pos == P::UpRight || pos == P::DownRight || pos == P::UpLeft || pos == P::DownLeft;
    const bool center = pos == P::Center;
    switch (layout) {
        case 0: return center || straight;
        case 1: return center || diagonal;
        case 2: return straight;
        case 3: return diagonal;
        case 4: return straight || diagonal;
        case 5: return true;
        default: return false;
    }
}

}  // namespace

TargetPanel::TargetPanel() {
    // ChangeTypeTarget only walks the keys already in the map, so all nine are entered here; a
    // part without a key would not be faded by it.
    for (int i = 0; i < kParts; ++i) {
        alpha[static_cast<Pos>(i)] = 0;
    }
}

engine::Transform* TargetPanel::Part(Pos pos) const {
    switch (pos) {
        case Pos::Center: return Center.Get();
        case Pos::Up: return Up.Get();
        case Pos::Right: return Right.Get();
        case Pos::Down: return Down.Get();
        case Pos::Left: return Left.Get();
        case Pos::UpRight: return UpRight.Get();
        case Pos::DownRight: return DownRight.Get();
        case Pos::UpLeft: return UpLeft.Get();
        case Pos::DownLeft: return DownLeft.Get();
    }
    return nullptr;
}

engine::UISprite* TargetPanel::Sprite(Pos pos) const {
    engine::Transform* part = Part(pos);
    return part ? part->gameObject().GetComponent<engine::UISprite>() : nullptr;
}

void TargetPanel::SetSprite(Pos pos, uint8_t index) {
    engine::UISprite* sprite = Sprite(pos);
    // The keep value is tested before the list's size; otherwise 255 would count as an index
    // beyond a shorter list and log the warning below.
    if (index == kKeepSprite || !sprite) {
        return;
    }
    if (index >= listSprite.size()) {
        // One warning a panel is enough: the flag is not reset, so later bad indices keep the
        // part's picture silently.
        if (!loggedBadSprite) {
            loggedBadSprite = true;
            engine::Log::Warning("The cross has no picture " + std::to_string(index) + "; the part keeps its own");
        }
        return;
    }
    sprite->SetSpriteName(listSprite[index]);
}

void TargetPanel::StartInSlot(Pos pos, engine::Tween tween) { tweenAlpha[static_cast<size_t>(pos)] = std::move(tween); }

void TargetPanel::MovePart(Pos pos, float x, float y) {
    engine::Transform* part = Part(pos);
    if (!part) {
        return;
    }
    // The slot may still hold an earlier move or fade, which is completed before the new move
    // replaces it.
    tweenAlpha[static_cast<size_t>(pos)].Complete();
    StartInSlot(pos, Tweens::LocalMove(part, Vector3(x, y, 0.0f), kTweenSeconds).SetEase(engine::Ease::Linear));
}

void TargetPanel::SetTypeTarget(const UpgradeWeaponRecord& gun) {
    SetSprite(Pos::Center, gun.spriteCenter);
    // With upLocalY 20 and upRightLocalY 14, Up rests at (0, 20), Left at (-20, 0), UpRight at
    // (14, 14) and DownLeft at (-14, -14).
    const auto u = static_cast<float>(gun.upLocalY);
    const auto k = static_cast<float>(gun.upRightLocalY);
    for (Pos pos : {Pos::Up, Pos::Right, Pos::Down, Pos::Left}) {
        SetSprite(pos, gun.spriteUp);
    }
    MovePart(Pos::Up, 0.0f, u);
    MovePart(Pos::Right, u, 0.0f);
    MovePart(Pos::Down, 0.0f, -u);
    MovePart(Pos::Left, -u, 0.0f);
    for (Pos pos : {Pos::UpRight, Pos::DownRight, Pos::DownLeft, Pos::UpLeft}) {
        SetSprite(pos, gun.spriteUpRight);
    }
    MovePart(Pos::UpRight, k, k);
    MovePart(Pos::DownRight, k, -k);
    MovePart(Pos::DownLeft, -k, -k);
    MovePart(Pos::UpLeft, -k, k);
    // UpdateAccuracy adds the spread to these two values, so they have to change together with the
    // row.
    targetUpOgrinalPosition = u;
    targetUpRightOgrinalPosition = k;
    ChangeTypeTarget(gun.typeTarget);
}

// A layout outside 0 to 5 gives zero for each part and so fades the whole cross out.
void TargetPanel::ChangeTypeTarget(eTypeTarget type) {
    const int layout = static_cast<int>(type);
    for (auto& [pos, value] : alpha) {
        value = Shows(layout, pos) ? 1 : 0;
    }
    ShowOrNot(alpha);
    currentTypeTarget = layout;
}

void TargetPanel::ShowOrNot(const std::map<Pos, int>& alphaByPos) {
    for (const auto& [pos, value] : alphaByPos) {
        engine::UISprite* sprite = Sprite(pos);
        if (!sprite) {
            continue;
        }
        engine::Tween& slot = tweenAlpha[static_cast<size_t>(pos)];
        const float to = value != 0 ? 1.0f : 0.0f;
        // A part to be hidden whose sprite is not enabled is skipped, and its slot is left as it
        // is.
        if (value == 0 && !sprite->enabled()) {
            continue;
        }
        // This comes before the activation: a fade-out in the slot ends in DisableThis, which
        // would switch the part off again if it ran after SetActive(true).
        slot.Complete();
        if (value != 0) {
            sprite->gameObject().SetActive(true);
        }
        // The fade's functions hold a checked reference instead of the raw pointer, because the
        // sprite may be destroyed during the half second the fade runs.
        engine::Ref<engine::UISprite> target(sprite);
        engine::Tween fade = Tweens::Fade(
            sprite, [target] { return target ? target->alpha() : 0.0f; },
            [target](float a) {
                if (target) {
                    target->SetAlpha(a);
                }
            },
            to, kTweenSeconds);
        fade.SetEase(engine::Ease::Linear);
        // Only a fade-out ends in deactivation; after a fade-in the part has to stay active.
        if (value == 0) {
            fade.OnComplete([this, pos] { DisableThis(pos); });
        }
        StartInSlot(pos, fade);
    }
}

void TargetPanel::DisableAll() {
    for (Pos pos : {Pos::Center, Pos::Up, Pos::Right, Pos::Down, Pos::Left, Pos::UpRight, Pos::DownRight, Pos::DownLeft,
                    Pos::UpLeft}) {
        if (engine::Transform* part = Part(pos)) {
            part->gameObject().SetActive(false);
        }
    }
}

void TargetPanel::DisableThis(Pos pos) {
    if (engine::Transform* part = Part(pos)) {
        part->gameObject().SetActive(false);
    }
}

// The spread is measured from the resting distance and does not add up over calls. At rest 15,
// curMove 5 puts Up at (0, 20) and UpRight at (20, 20), and a following curMove 0 brings them back
// to 15.
void TargetPanel::UpdateAccuracy(float curMove) {
    const float s = targetUpOgrinalPosition + curMove;
    const float d = targetUpRightOgrinalPosition + curMove;
    auto place = [this](Pos pos, float x, float y) {
        if (engine::Transform* part = Part(pos)) {
            part->SetLocalPosition(Vector3(x, y, 0.0f));
        }
    };
    place(Pos::Up, 0.0f, s);
    place(Pos::Down, 0.0f, -s);
    place(Pos::Left, -s, 0.0f);
    place(Pos::Right, s, 0.0f);
    place(Pos::UpRight, d, d);
    place(Pos::DownRight, d, -d);
    place(Pos::DownLeft, -d, -d);
    place(Pos::UpLeft, -d, d);
}

}  // namespace holdout
