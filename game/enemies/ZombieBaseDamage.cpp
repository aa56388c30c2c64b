// How a zombie takes hits and dies: the bullet tests against its head and body volumes, the
// parts' hit points and the head shots' rewards, the hits of the abilities, the death with its
// counts for quests and achievements, the ragdoll, and the limbs that drop.

#include "game/enemies/ZombieBase.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "engine/anim/Animation.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigGiftReward.h"
#include "game/config/tables/ConfigUpgradeWeapon.h"
#include "game/config/tables/ConfigZombie.h"
#include "game/config/tables/GunType.h"
#include "game/core/data/DataPlayerDefault.h"
#include "game/core/battle/Gameplay.h"
#include "game/core/framework/KvUtil.h"
#include "game/core/hub/KvSystem.h"
#include "game/effects/GunShotEffects.h"
#include "game/effects/SoundManager.h"
#include "game/enemies/ZombieEffect.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/enemies/ZombiePartModelData.h"
#include "game/player/controller/PlayerController.h"
#include "game/player/weapons/GunController.h"
#include "game/progression/quests/KvAchievementManager.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/rewards/Gift.h"
#include "game/ui/battle/Combo.h"
#include "game/ui/battle/ComboController.h"
#include "game/ui/battle/GiftController.h"
#include "game/ui/battle/MainUIEvent.h"
#include "game/ui/battle/ShotPopup.h"
#include "game/ui/battle/ShotPopupController.h"
#include "game/ui/framework/GuiManager.h"
#include "game/ui/map/ControlResult.h"

namespace holdout {

namespace {

// From the start of a death clip to the removal, beyond the clip's length.
constexpr float kRemovalExtraSeconds = 0.8f;
// isDead asks for more than this number, so the third lost limb kills.
constexpr int kLimbsGoneForDeath = 2;

using P = ZombiePart;

// The masks join both halves of a limb, so one bit test matches a hit on either half.
constexpr int kLeftArm = P::LeftArmUpper | P::LeftArmBelow;
constexpr int kRightArm = P::RightArmUpper | P::RightArmBelow;
constexpr int kLeftLeg = P::LeftLegUpper | P::LeftLegBelow;
constexpr int kRightLeg = P::RightLegUpper | P::RightLegBelow;
constexpr int kHead = static_cast<int>(P::Head);

// The pushes of a death, and their share while slowed.
constexpr float kNormalPush = 3000.0f;
// While slowed, the straight pushes shrink to a hundredth: 3000 becomes 30 here, 1500 becomes 15
// below, and the shotgun's own force is divided by 100.
constexpr float kSlowedNormalPush = 30.0f;
constexpr float kShotgunSlowedDivisor = 100.0f;
constexpr float kSkillPush = 1500.0f;
constexpr float kSlowedSkillPush = 15.0f;
constexpr float kSkillExplosionForce = 8000.0f;
constexpr float kSkillExplosionRadius = 100.0f;
// A mini grenade's reaction falls on a part drawn from BodyUpper (1 << 1) to RightLegBelow (1 << 10).
constexpr int kFirstDrawnPartShift = 1;
constexpr int kLastDrawnPartShift = 10;

KvSystem* Hub() { return KvSystem::FindInstance(); }

// Null without a battle, and callers must accept that: rewards and counts that need a battle are
// then skipped.
Gameplay* Battle() { return Gameplay::IsInstanceValid() ? Gameplay::instance() : nullptr; }

GunController* PlayersGun() {
    KvSystem* hub = Hub();
    return hub && hub->player ? hub->player->gun.Get() : nullptr;
}

// The balance row of the weapon in the player's hands.
const UpgradeWeaponRecord* PlayersGunRecord() {
    const GunController* gun = PlayersGun();
    return gun ? gun->gunConfig : nullptr;
}

// Without a player or a gun the id is 0.
int PlayersGunId() {
    const GunController* gun = PlayersGun();
    return gun ? gun->gunID : 0;
}

QuestManager* Quests() {
    KvSystem* hub = Hub();
    return hub ? hub->questManager.Get() : nullptr;
}

KvAchievementManager* Achievements() {
    KvSystem* hub = Hub();
    return hub ? hub->achievementManager.Get() : nullptr;
}

void CountQuest(QuestType type, int idObject = -1) {
    if (QuestManager* quests = Quests()) {
        quests->Counter(type, idObject);
    }
}

void CountAchievement(AchievementType type) {
    if (KvAchievementManager* achievements = Achievements()) {
        achievements->Counter(type);
    }
}

// A body or limb hit ends the run of headshots.
void ResetHeadShotStreak() { ControlResult::headShotContinuously = 0; }

// A part's health after a hit: it stops at 1 while the zombie appears or changes state.
int AfterHit(int health, int damage, bool special) {
    // A part at 30 struck for 50 ends at 0, or at 1 in the special state; struck for 20 it ends at
    // 10 in both cases.
    const int left = health - damage;
    if (left >= 1) {
        return left;
    }
    return special ? 1 : 0;
}

// Gives the address of the value shared by both halves, so that BeHit can change it in place. Null
// means the part is no limb, and BeHit then goes on to its shield case.
int* LimbHealth(ZombieBase& zombie, ZombiePart part) {
    switch (part) {
        case P::LeftArmUpper:
        case P::LeftArmBelow:
            return &zombie.curLArmHP;
        case P::RightArmUpper:
        case P::RightArmBelow:
            return &zombie.curRArmHP;
        case P::LeftLegUpper:
        case P::LeftLegBelow:
            return &zombie.curLLegHP;
        case P::RightLegUpper:
        case P::RightLegBelow:
            return &zombie.curRLegHP;
        default:
            return nullptr;
    }
}

bool IsLegHalf(ZombiePart part) { return (static_cast<int>(part) & (kLeftLeg | kRightLeg)) != 0; }

ZombiePart DrawnPart() {
    // The draw excludes its upper bound, hence the + 1: shifts run from 1 to 10, and the result
    // has exactly one bit set, from 2 up to 1024.
    return static_cast<ZombiePart>(1 << engine::Random::Range(kFirstDrawnPartShift, kLastDrawnPartShift + 1));
}

// A total of 0 or below gives an empty bar instead of a division by zero; 45 of 60 gives 0.75.
float FractionOf(int value, int total) { return total > 0 ? static_cast<float>(value) / static_cast<float>(total) : 0.0f; }

// Without a player the distance is 0, which DropPartSpeed turns into a speed of 0.
float DistanceToPlayer(const engine::Transform& zombie) {
    KvSystem* hub = Hub();
    return hub && hub->player ? engine::Vector3::Distance(hub->player->transform().position(), zombie.position()) : 0.0f;
}

}  // namespace

// Worked out anew at each call from the hit points and the scene, not from isDeadAlready. A zombie
// can therefore be dead here before Dead has booked it; between a bullet and BeHitDelay that is
// the normal case.
bool ZombieBase::isDead() const {
    return curTotalHP <= 0 || curHeadHP <= 0 || curBodyHP <= 0 || numOfDeadPart > kLimbsGoneForDeath ||
           !gameObject().activeInHierarchy() || isDespawned;
}

// Holds when the head alone is gone: the total and the body still have at least 1 and fewer than
// three limbs are lost.
bool ZombieBase::isDeadHeadShot() const {
    return curTotalHP >= 1 && curHeadHP <= 0 && curBodyHP >= 1 && numOfDeadPart < 3;
}

void ZombieBase::DeadDone(float timeLength) {
    // A clip event that arrives in another living state is ignored, so it cannot remove a zombie
    // that is not dying.
    if (livingState != ZombieLivingState::ZOMBIE_DYING) {
        return;
    }
    timeDestroying = timeLength;
    float extra = kRemovalExtraSeconds;
    if (beingSlow && Gameplay::IsInstanceValid()) {
        const Gameplay& battle = *Gameplay::instance();
        // While slowed, the time left of the slow motion replaces the usual 0.8 s. With timePow 5
        // and currentTimePow 2 the rest is 3, so a clip of 1.5 s is followed by removal after 4.5
        // s. A rest of 0, or of the full 5, keeps the 0.8.
        const float rest = battle.timePow - battle.currentTimePow;
        if (rest > 0.0f && rest < battle.timePow) {
            extra = rest;
        }
    }
    StartDestroyedMe(extra + timeLength);
}

void ZombieBase::StartDestroyedMe(float waitingTime) {
    // The running wait is stopped first, so a later call replaces the earlier one and a single
    // removal is pending. ApplyRagdoll relies on this to put its own time in place of the death
    // clip's.
    StopRoutine(kDestroyedMe);
    StartRoutine(DestroyedMe(waitingTime), kDestroyedMe);
}

engine::Routine ZombieBase::DestroyedMe(float waitingTime) {
    // The flag covers the wait and the Despawn call itself, and is cleared just after them.
    isDestroying = true;
    co_await engine::WaitSeconds(waitingTime);
    Despawn();
    isDestroying = false;
}

void ZombieBase::DeadImmediate(const engine::Vector3& position, ZombiePart part) {
    partDead = part;
    posEffexplore = position;
    // Tells Dead that the battle has counted this zombie, so Dead does not call ReallyDead a
    // second time. isDeadAlready stays false on purpose of the flow: Dead must still get past its
    // guard to do the remaining bookkeeping.
    isDeadImmediate = true;
    livingState = ZombieLivingState::ZOMBIE_DYING;
    if (Gameplay::IsInstanceValid()) {
        Gameplay::instance()->ReallyDead(this);
    }
}

void ZombieBase::BeHit(int damage, ZombiePart beHitPart, const engine::Vector3& pointHit, const engine::Vector3& dir,
                       bool /*isCrit*/) {
    // Bullets on a dead zombie change nothing, so the parts, point and direction recorded by the
    // killing hit are kept for BeHitDelay.
    if (isDead()) {
        return;
    }
    ShowHPType bar = ShowHPType::Total;
    const bool special = isSpecicalState();
    // Stays false for a head hit, because SubHeadHP takes its own larger share from the total, and
    // for a shield or a hat, which cost the total nothing.
    bool totalStep = false;
    if (beHitPart == P::Head) {
        if (SubHeadHP(damage, false) && isDead()) {
            SoundManager::instance()->PlayHeadShotSound();
        }
    } else if (beHitPart == P::BodyUpper || beHitPart == P::BodyBelow) {
        ResetHeadShotStreak();
        if (curBodyHP > 0) {
            curBodyHP = AfterHit(curBodyHP, damage, special);
        }
        totalStep = true;
    } else if (int* limb = LimbHealth(*this, beHitPart)) {
        ResetHeadShotStreak();
        // A limb is counted as lost once, at the hit that brings it to 0. Later hits on the stump
        // skip this block but still cost the total.
        if (*limb >= kLimbAlive) {
            *limb = AfterHit(*limb, damage, special);
            if (*limb == 0) {
                ++numOfDeadPart;
            }
        }
        totalStep = true;
    } else if (beHitPart == P::Shield) {
        // Without equipment there is no shield to take it.
        ResetHeadShotStreak();
    }
    if (totalStep) {
        // The total has no floor of 1, so a zombie that is appearing can still die through it
        // while the struck part holds at 1.
        curTotalHP = std::max(0, curTotalHP - damage);
    }
    // Each hit overwrites the point and direction, so several hits in one frame share the last
    // one's push.
    _pointHit = pointHit;
    _dir = dir;
    _showHpType = bar;
    // A shield or a hat is left out of the list, so it causes no reaction and cannot become the
    // part the zombie dies on.
    if (beHitPart != P::Shield && beHitPart != P::Hat) {
        _beHitPart.push_back(beHitPart);
    }
    const MainUIEvent* screen = MainUIEvent::FindInstance();
    // A hit in frame 100 sets 101, or 102 during the last hit's slow motion. Each further hit sets
    // the mark again.
    countFrameCheckDead = engine::Time::frameCount() + (screen && screen->IsRunLastHit() ? 2 : 1);
    if (isDead() && beingFrozen) {
        // With this flag set, BeHitDelay gives the shattered zombie neither a push nor another
        // death; the death is booked right here.
        isDeadByIceExplosion = true;
        ZombieEffect::instance().PlayEffectIceExplosionZombie(transform().position());
        Dead(_beHitPart.empty() ? P::None : _beHitPart.back(), AnimSkill::None, AnimStrength::Normal);
    }
}

bool ZombieBase::SubHeadHP(int damage, bool deadByHead) {
    // Taken before any damage: the rewards and counts below belong to hits on a living zombie, so
    // a corpse earns nothing.
    const bool wasDead = isDead();
    if (!wasDead) {
        Gameplay* battle = Battle();
        KvSystem* hub = Hub();
        const uint16_t factor = battle ? battle->GetBiasReward() : 1;
        const uint16_t perHead = hub ? hub->headShotPlusGold : 0;
        // The sum is kept in 16 bits, so factor times perHead must stay within 65535. A factor of
        // 2 and 10 gold a head give 20; without the hub the bonus is 0, and without a battle the
        // factor is 1.
        const auto bonus = static_cast<uint16_t>(factor * perHead);
        if (battle) {
            battle->AddTotalReward(eTypeLuckyGift::GameMoney, 0, bonus);
        }
        CountAchievement(AchievementType::Headshot);
        int& streak = ControlResult::headShotContinuously;
        ++streak;
        // A run starts with the second head hit in a row, so a single one is not reported. BeHit
        // sets the streak back to 0 on a body, limb or shield hit.
        if (streak > 1) {
            if (KvAchievementManager* achievements = Achievements()) {
                achievements->CheckProperty(AchievementType::HeadshotContinuously, streak);
            }
        }
        CountQuest(QuestType::Headshot);
        if (battle) {
            // Raised before both checks, so that they see a number which includes this hit.
            ++battle->CounterHeadShotPerBattle;
            if (QuestManager* quests = Quests()) {
                quests->CheckProperty(QuestType::HeadshotPerBattle, battle->CounterHeadShotPerBattle);
            }
            if (KvAchievementManager* achievements = Achievements()) {
                achievements->CheckProperty(AchievementType::HeadShotXXXIn1Battle, battle->CounterHeadShotPerBattle);
            }
        }
        CountQuest(QuestType::HeadshotZBByGunId, PlayersGunId());
        const MainUIEvent* screen = MainUIEvent::FindInstance();
        GuiManager* gui = GuiManager::FindInstance();
        // Each link of the interface may be absent; then just the popup is skipped, and the head
        // shot is still counted below.
        if (screen && screen->targetPanel.Center && gui && gui->shotPopupController &&
            gui->shotPopupController->shotPopup) {
            gui->shotPopupController->shotPopup->CreateShotEffect(factor != 1 ? ePopup::HeadShort20 : ePopup::HeadShort10,
                                                                 screen->targetPanel.Center->position(), bonus);
        }
        ++ControlResult::headShots.get();
    }
    // The floor of the special state protects the head but not the total. A hit of 15 costs the
    // head 15 and the total 22, because 45 / 2 is an integer division.
    if (curHeadHP > 0) {
        curHeadHP = AfterHit(curHeadHP, damage, isSpecicalState());
    }
    // A head hit costs the total one and a half times its damage.
    curTotalHP = std::max(0, curTotalHP - damage * 3 / 2);
    // For a zombie dead beforehand the caller's own value goes back unchanged; otherwise the
    // answer also tells whether this hit killed it.
    if (wasDead) {
        return deadByHead;
    }
    return deadByHead || isDead();
}

bool ZombieBase::isExplore(ZombiePart part) const {
    // The cases match single parts. A mask of several parts, None or the hat falls to the default
    // and reads as not destroyed.
    switch (part) {
        case P::Head:
            return curHeadHP < 1;
        case P::BodyUpper:
        case P::BodyBelow:
            return curBodyHP < 1;
        case P::LeftArmUpper:
        case P::LeftArmBelow:
            return curLArmHP < 1;
        case P::RightArmUpper:
        case P::RightArmBelow:
            return curRArmHP < 1;
        case P::LeftLegUpper:
        case P::LeftLegBelow:
            return curLLegHP < 1;
        case P::RightLegUpper:
        case P::RightLegBelow:
            return curRLegHP < 1;
        case P::Shield:
            // No equipment holds a shield yet.
            return true;
        default:
            return false;
    }
}

void ZombieBase::NewRagdollEffect() { myRagdollEff = std::make_unique<RagdollEffect>(); }

void ZombieBase::BeHitDelay(const engine::Vector3& pointHit, const engine::Vector3& dir, ShowHPType showHpType,
                            std::vector<ZombiePart>& beHitPart) {
    // The damage was taken when the bullets struck; here its outcome is read, so several hits of
    // one frame lead to one reaction pass or one death.
    if (!isDead()) {
        bool react = true;
        if (beingFrozen) {
            // A frozen zombie shows no reaction unless a walker loses a leg, which unfreezes it.
            react = false;
            if (stateManager_ && stateManager_->Family() == AnimGlobalState::Walk) {
                // One destroyed leg among the recorded parts is enough to let all of them be
                // shown.
                for (ZombiePart part : beHitPart) {
                    react = react || (IsLegHalf(part) && isExplore(part));
                }
            }
        }
        // When a frozen zombie shows no reaction, the list is not cleared and its parts stay
        // recorded for a later pass.
        if (react) {
            for (ZombiePart part : beHitPart) {
                if (stateManager_) {
                    stateManager_->BeHit(part, AnimSkill::None, isExplore(part));
                }
            }
            beHitPart.clear();
        }
        if (showHpType == ShowHPType::Total) {
            listHpShow.emplace_back(FractionOf(curTotalHP, totalHP), ShowHPType::Total);
        }
    } else if (!isDeadByIceExplosion) {
        const float distance = DistanceToPlayer(transform());
        const UpgradeWeaponRecord* gun = PlayersGunRecord();
        // The first case that fits wins. The special state gives a body that falls without force,
        // then comes the shotgun within its ragdoll distance; a shotgun fired from farther away
        // falls through to the normal push.
        if (HasRagdollState(RagdollState::DeadSpecialState) && isSpecicalState()) {
            NewRagdollEffect();
            myRagdollEff->SetForceEffect(engine::Vector3::zero(), pointHit);
        } else if (HasRagdollState(RagdollState::DeadByShortGun) && gun && gun->GetGunType() == GunType::ShotGun &&
                   distance <= static_cast<float>(gun->ragdollDistance)) {
            NewRagdollEffect();
            // The length of dir does not matter, since it is normalized first. A ragdollForce of
            // 5000 becomes 50 while slowed.
            myRagdollEff->SetForceEffect(dir.normalized() * gun->ragdollForce / (beingSlow ? kShotgunSlowedDivisor : 1.0f),
                                         pointHit);
        } else if (HasRagdollState(RagdollState::DeadNormally)) {
            NewRagdollEffect();
            myRagdollEff->SetForceEffect(dir.normalized() * (beingSlow ? kSlowedNormalPush : kNormalPush), pointHit);
        }
        // The empty bar is queued once: a death that is booked already adds no second one.
        if (showHpType == ShowHPType::Total && !isDeadAlready) {
            listHpShow.emplace_back(0.0f, ShowHPType::Total);
        }
        // Read before the list is cleared, or the part that decides the death would be lost. The
        // local copy also keeps it valid during Dead.
        const ZombiePart last = beHitPart.empty() ? P::None : beHitPart.back();
        beHitPart.clear();
        Dead(last, AnimSkill::None, AnimStrength::Normal);
    }
    // Stored after Dead, which compares the old value with totalHP. Moving this line up would hide
    // from Dead how much health the zombie had before these hits.
    saveOldHPBulletHit = curTotalHP;
}

void ZombieBase::SubBodyAndLimbsBySkill(int damage) {
    // Each part loses the full damage, but the total loses it once. With damage 20, a body at 50
    // drops to 30, an arm at 15 is lost, and the total falls by 20. There is no floor of 1 for the
    // special state here.
    curBodyHP = std::max(0, curBodyHP - damage);
    for (int* limb : {&curLArmHP, &curRArmHP, &curLLegHP, &curRLegHP}) {
        if (*limb > 0) {
            *limb -= damage;
            // Limbs already at 0 were passed over above, so each loss is counted once. One strong
            // hit can take all four, which by itself exceeds the limit in isDead.
            if (*limb < 1) {
                *limb = 0;
                ++numOfDeadPart;
            }
        }
    }
    curTotalHP = std::max(0, curTotalHP - damage);
}

void ZombieBase::BeHitSkill(ZombiePart part, AnimSkill skill, int damage, const engine::Vector3& pointHit,
                            const engine::Vector3& dir, Skill_Type skillType, bool isRagdoll, ShockWave* shockWave) {
    int shown = damage;
    bool crit = false;
    // A shock wave brings its own number to display; the hit points still lose the damage passed
    // in.
    if (shockWave) {
        shown = shockWave->damage;
        crit = shockWave->isCrit;
    } else if (skillType == Skill_Type::FireMiniGrenade) {
        // The gun's damage replaces the value passed in, for the display and for the hit points
        // alike. Without a gun the passed value stays.
        if (GunController* gun = PlayersGun()) {
            damage = gun->GetDamage(crit);
        }
        shown = damage;
    }
    if (GuiManager* gui = GuiManager::FindInstance()) {
        // The number appears at the head when its detector is known, otherwise at the zombie's own
        // position.
        gui->ShowDamage(shown, crit, headPart ? headPart->transform().position() : transform().position());
    }
    // A dead zombie is not turned away before this point: a corpse may get a new push below, while
    // isDeadAlready keeps its death from being booked again.
    curHeadHP = std::max(0, curHeadHP - damage);
    SubBodyAndLimbsBySkill(damage);
    const bool miniGrenade = skillType == Skill_Type::FireMiniGrenade;
    if (!isDead()) {
        // A frozen zombie shows no reaction, yet its bar is still queued below.
        if (!beingFrozen && stateManager_) {
            if (miniGrenade) {
                stateManager_->BeHit(DrawnPart(), AnimSkill::None, false);
            } else {
                stateManager_->BeHit(part, skill, false);
            }
        }
        listHpShow.emplace_back(FractionOf(curTotalHP, totalHP), ShowHPType::Total);
        return;
    }
    if (HasRagdollState(RagdollState::DeadSpecialState) && isSpecicalState()) {
        NewRagdollEffect();
        myRagdollEff->SetForceEffect(engine::Vector3::zero(), pointHit);
    } else if (HasRagdollState(RagdollState::DeadBySkill)) {
        const std::optional<AnimGlobalState> family = stateManager_ ? stateManager_->Family() : std::nullopt;
        // These three families get the push even when the caller did not ask for a ragdoll.
        // Without a machine the family is empty and equals none of them.
        const bool thrownKind = family == AnimGlobalState::CrawlCeiling || family == AnimGlobalState::Dog ||
                                family == AnimGlobalState::Desmodus;
        if (isRagdoll || thrownKind) {
            NewRagdollEffect();
            // Slow motion weakens only the straight push, from 1500 to 15. The explosion part
            // keeps its force of 8000 and its radius of 100 around the hit point.
            myRagdollEff->SetMixEffect(dir.normalized() * (beingSlow ? kSlowedSkillPush : kSkillPush), pointHit,
                                       kSkillExplosionForce, pointHit, kSkillExplosionRadius);
        }
    }
    // Must be read before Dead, which sets isDeadAlready. Read afterwards it would be true even
    // for a first death, and no ability kill would reach the gift and the combo.
    const bool alreadyBooked = isDeadAlready;
    if (!alreadyBooked) {
        listHpShow.emplace_back(0.0f, ShowHPType::Total);
    }
    // A ragdoll death keeps the skill and names no part; otherwise the zombie dies as from a plain
    // hit, on a drawn part and without a skill.
    if (isRagdoll) {
        Dead(P::None, skill, AnimStrength::Normal, skillType);
    } else {
        Dead(DrawnPart(), AnimSkill::None, AnimStrength::Normal, skillType);
    }
    // A corpse hit again draws no second gift and adds no second kill.
    if (alreadyBooked) {
        return;
    }
    // The four-argument Dead used above leaves out the gift and the combo, so they follow here.
    DrawGift();
    PlusCombo();
    if (shockWave) {
        shockWave->AddKill();
    }
}

void ZombieBase::ReduceHPBySkill(AnimSkill skill, int damage) {
    // Without equipment no hat takes the tick instead of the head.
    curHeadHP = std::max(0, curHeadHP - damage);
    SubBodyAndLimbsBySkill(damage);
    // A tick that does not kill ends here: it shows no number, causes no reaction and queues no
    // bar.
    if (!isDead()) {
        return;
    }
    if (HasRagdollState(RagdollState::DeadSpecialState) && isSpecicalState()) {
        NewRagdollEffect();
        myRagdollEff->SetForceEffect(engine::Vector3::zero(), transform().position());
    } else if (myRagdollState != RagdollState::None) {
        // Dropping the push makes ApplyRagdoll return at once, so no ragdoll is built for this
        // death.
        myRagdollEff.reset();
    }
    Dead(P::None, skill, AnimStrength::Normal);
}

void ZombieBase::Dead(ZombiePart part, AnimSkill skill, AnimStrength strength) {
    // Checked before the gift, although the other Dead has its own guard: that guard would come
    // too late to stop a second gift and a second combo step.
    if (isDeadAlready) {
        return;
    }
    if (giftDropEnabled) {
        DrawGift();
        PlusCombo();
    }
    Dead(part, skill, strength, Skill_Type::None);
}

void ZombieBase::DrawGift() {
    ConfigManager& config = ConfigManager::instance();
    const ConfigGiftReward* gifts = config.Filled(config.configGiftReward);
    // Without the gift table or the zombie's own row there is no chance to draw with, so nothing
    // drops.
    if (!gifts || !zombieConfig) {
        return;
    }
    const std::optional<ConfigGiftRewardRecord> drawn = gifts->GetRadomZombieGiftReward(zombieConfig->giftPercent);
    // The draw may come out empty. PlusCombo is a separate call, so the combo still grows.
    if (!drawn) {
        return;
    }
    GuiManager* gui = GuiManager::FindInstance();
    if (gui && gui->giftController && gui->giftController->gift) {
        gui->giftController->gift->CreateGift(*drawn, transform().position());
    }
}

void ZombieBase::PlusCombo() {
    GuiManager* gui = GuiManager::FindInstance();
    if (gui && gui->comboController && gui->comboController->combo) {
        gui->comboController->combo->PlusCombo();
    }
}

void ZombieBase::Dead(ZombiePart part, AnimSkill skill, AnimStrength strength, Skill_Type skillType) {
    // BeHitSkill calls this overload directly, also for corpses, so the guard is needed here too
    // and all the counts below run once a life.
    if (!isDeadAlready) {
        SetOwnColliderEnabled(false);
        livingState = ZombieLivingState::ZOMBIE_DYING;
        Gameplay* battle = Battle();
        // A burst body was counted by the battle when it burst.
        if (battle && !isDeadImmediate) {
            battle->ReallyDead(this);
        }
        // Set before the event and the machine's Dead, so a call to Dead that comes back out of
        // either one finds the death booked and counts nothing twice.
        isDeadAlready = true;
        OnZombieDie.Raise();
        if (stateManager_) {
            stateManager_->Dead(part, skill, strength);
        }
        // The first argument tells whether both legs are left; one lost leg makes it false.
        SoundManager::instance()->ZombieDead(curLLegHP >= kLimbAlive && curRLegHP >= kLimbAlive, part);
        // Without a table row the kind is 0, and the counters below still run with it.
        const int kind = zombieConfig ? zombieConfig->zombieType : 0;
        if (battle) {
            // Only the skill type decides between the two counts. The three-argument Dead passes
            // None, so deaths that come through it count with the shots.
            if (skillType != Skill_Type::None) {
                battle->SetCountZBDeadAtOneSkill(static_cast<uint16_t>(battle->CountZBDeadAtOneSkill() + 1));
            } else {
                battle->SetCountZBDeadAtOneShot(static_cast<uint16_t>(battle->CountZBDeadAtOneShot() + 1));
            }
            ++battle->CountZBDeadAtOneReload;
            ++battle->deadByShotBody;
            // Takes back the step just made, so a head kill leaves deadByShotBody where it was.
            if (part == P::Head) {
                --battle->deadByShotBody;
                CountQuest(QuestType::KillingZombie_Type_Head, kind);
            }
        }
        if (!outsideWaves) {
            ++ControlResult::zombieKilled.get();
        }
        CountQuest(QuestType::KillZombies);
        CountQuest(QuestType::KillingZombie_Type, kind);
        KvSystem* hub = Hub();
        if (hub && hub->player && hub->player->IsPow()) {
            CountQuest(QuestType::KillZombieInRageMode, kind);
        }
        CountQuest(QuestType::BossKiller, kind);
        // Three cases count for the gun in hand: a mini grenade, a death without a skill, and fire
        // without a skill type, such as a fire tick from ReduceHPBySkill.
        if (skillType == Skill_Type::FireMiniGrenade || skill == AnimSkill::None ||
            (skillType == Skill_Type::None && skill == AnimSkill::Fire)) {
            CountQuest(QuestType::KillingFree_ByGun, PlayersGunId());
            // The saved value is the total after the previously processed bullets. If it still
            // equals totalHP, no earlier bullet pass had lowered it: 100 of 100 counts, 80 of 100
            // does not.
            if (saveOldHPBulletHit == totalHP) {
                CountQuest(QuestType::OneShotKillZBCount);
            }
        }
        if (skillType == Skill_Type::Fire) {
            CountQuest(QuestType::KillingFree_Boss_Grenades, kind);
        }
        if (battle && battle->isPlayerLowHP) {
            CountQuest(QuestType::KillZB_LowHP, kind);
        }
        CountAchievement(AchievementType::KillZombie);
        const AchievementRecord* series = KvAchievementManager::GetCurrAchievementByType(AchievementType::KillZBSeriesZBType);
        // Counts only while such an achievement is the current one and names this zombie's kind.
        if (series && series->IdObject == kind) {
            CountAchievement(AchievementType::KillZBSeriesZBType);
        }
    }
    // Outside the guard, so it also runs for a repeated death.
    CacheActiveColliders();
}

void ZombieBase::ApplyRagdoll(RagdollBoneType boneType) {
    // Each condition matters: an existing ragdoll is kept, so a second call neither pushes it
    // again nor restarts the removal.
    if (myRagdollState == RagdollState::None || !myRagdollEff || myRagdoll) {
        return;
    }
    if (shadowRenderer) {
        shadowRenderer->SetEnabled(false);
    }
    myRagdoll = std::make_unique<ZombieRagdoll>(this, boneType);
    // The ragdoll is created before the push is applied to it.
    myRagdoll->CreateRagdoll();
    myRagdoll->ApplyRagdollEffect(myRagdollEff.get());
    // The clip must stop driving the model while the ragdoll moves it. RemoveRagdoll switches the
    // component on again, which the next life of this pooled object needs.
    if (auto* animation = gameObject().GetComponent<engine::Animation>()) {
        animation->SetEnabled(false);
    }
    timeDestroying = kRagdollSeconds;
    float extra = 0.0f;
    if (beingSlow) {
        if (const Gameplay* battle = Battle()) {
            // Here the rest is added to the full time, whereas in DeadDone it replaces the extra.
            // With timePow 5 and currentTimePow 2 the removal comes after 3 + 4 = 7 s.
            const float rest = battle->timePow - battle->currentTimePow;
            if (rest > 0.0f && rest < battle->timePow) {
                extra = rest;
            }
        }
    }
    // Replaces a removal wait already started by the death clip, which could otherwise take the
    // body away too early.
    StartDestroyedMe(extra + kRagdollSeconds);
}

void ZombieBase::RemoveRagdoll() {
    if (myRagdoll) {
        // Cleanup needs the ragdoll alive, so it comes before the reset.
        myRagdoll->Cleanup();
        myRagdoll.reset();
        if (auto* animation = gameObject().GetComponent<engine::Animation>()) {
            animation->SetEnabled(true);
        }
    }
    // Dropped even when no ragdoll was built, so that a push left from one death cannot serve
    // another.
    myRagdollEff.reset();
}

float ZombieBase::DropPartSpeed(float strength, float distance, float endurance) {
    // The tests are written as negations so that a NaN fails them as well as 0 or a negative
    // number.
    if (!(strength > 0.0f) || !(distance > 0.0f) || !(endurance > 0.0f)) {
        return 0.0f;
    }
    const float ratio = strength / distance / endurance * 100.0f;
    // Below 1 the logarithm is negative and would throw the limb backwards. Strength 50, distance
    // 5 and endurance 10 give 50 / 5 / 10 × 100 = 100, so the speed is 10 × 2 = 20.
    if (!(ratio >= 1.0f) || !std::isfinite(ratio)) {
        return 0.0f;
    }
    return 10.0f * std::log10(ratio);
}

void ZombieBase::RigibodyDropPart(engine::GameObject* partObj, const engine::Vector3& vel) {
    if (partObj) {
        // An existing rigid body is reused, so a piece that already has one does not get a second.
        partObj->FindOrAddComponent<engine::Rigidbody>()->SetVelocity(vel);
    }
}

void ZombieBase::DropPart(ZombiePart part, const engine::Vector3& dir) {
    const ZombieModel model = zombieModel();
    if (model == ZombieModel::Homeless || model == ZombieModel::Machinist || model == ZombieModel::Policeman) {
        KvSystem* hub = Hub();
        const UpgradeWeaponRecord* gun = hub ? hub->GetCurEquipedGun(DataPlayerDefault::Default_SlotEqui1) : nullptr;
        const float speed = DropPartSpeed(gun ? static_cast<float>(gun->dame_taken) : 0.0f, DistanceToPlayer(transform()),
                                          zombieConfig ? zombieConfig->endurance : 0.0f);
        // Computed once, so all pieces launched by one call fly with the same velocity.
        const engine::Vector3 velocity = dir.normalized() * speed;
        const auto launch = [&](Zombie5Part limb) {
            // Starts as null, and RigibodyDropPart skips a null, so a piece that could not be had
            // is passed over.
            engine::GameObject* dropped = nullptr;
            ZombiePartModelData::instance().LoadModel(model, limb, this, dropped);
            RigibodyDropPart(dropped, velocity);
        };
        const int bit = static_cast<int>(part);
        if (part == P::Head) {
            // The bit tests accept either half of a limb, and both launch the same whole piece.
            launch(Zombie5Part::Head);
        } else if ((bit & kLeftArm) != 0) {
            launch(Zombie5Part::HandL);
        } else if ((bit & kRightArm) != 0) {
            launch(Zombie5Part::HandR);
        } else if ((bit & kLeftLeg) != 0) {
            launch(Zombie5Part::LegL);
        } else if ((bit & kRightLeg) != 0) {
            launch(Zombie5Part::LegR);
        } else if (part == P::BodyUpper || part == P::BodyBelow) {
            // A burst body throws the head and the limbs still attached. One half marked in
            // misspart is enough to hold a limb back: with LeftArmBelow set, the left arm is not
            // launched again.
            const auto gone = [this](int limb) { return (misspart & limb) != 0; };
            if (!gone(kLeftArm)) {
                launch(Zombie5Part::HandL);
            }
            if (!gone(kRightArm)) {
                launch(Zombie5Part::HandR);
            }
            if (!gone(kHead)) {
                launch(Zombie5Part::Head);
            }
            if (!gone(kLeftLeg)) {
                launch(Zombie5Part::LegL);
            }
            if (!gone(kRightLeg)) {
                launch(Zombie5Part::LegR);
            }
        }
    }
    // Runs for every model, including those that launch nothing.
    CacheActiveColliders();
}

bool ZombieBase::CheckHeadShot(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, float radius,
                               std::vector<BulletHit>& bulletHits, int& added) {
    if (!headCollider) {
        return false;
    }
    engine::Vector3 point;
    engine::Vector3 touched;
    // A radius above 0 tests a thick shot, 0 or less a thin line. Both fill point, from which the
    // distance of the recorded hit is measured.
    const bool hit = radius > 0.0f ? headCollider->IsCylindricalIntersect(fromPoint, toPoint, radius, point, touched)
                                   : headCollider->IsLineSegmentIntersect(fromPoint, toPoint, point);
    if (!hit) {
        return false;
    }
    // Without equipment no hat comes before the head.
    KvUtil::AddBulletHit({&headCollider->transform(), point, engine::Vector3::zero(),
                          engine::Vector3::Distance(fromPoint, point)},
                         bulletHits);
    ++added;
    return true;
}

bool ZombieBase::CheckBodyShot(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, float radius,
                               std::vector<BulletHit>& bulletHits, int& added) {
    for (const engine::Ref<FastCollider>& collider : fastColliders) {
        // An empty reference in the list is skipped, so the volumes after it are still tested.
        if (!collider) {
            continue;
        }
        engine::Vector3 point;
        engine::Vector3 touched;
        const bool hit = radius > 0.0f ? collider->IsCylindricalIntersect(fromPoint, toPoint, radius, point, touched)
                                       : collider->IsLineSegmentIntersect(fromPoint, toPoint, point);
        if (hit) {
            KvUtil::AddBulletHit(
                {&collider->transform(), point, engine::Vector3::zero(), engine::Vector3::Distance(fromPoint, point)},
                bulletHits);
            ++added;
            // Ends at the first volume touched in list order, which need not be the nearest, so
            // one shot gets at most one hit from this test.
            return true;
        }
    }
    return false;
}

bool ZombieBase::IsBulletHit(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, float radius,
                             std::vector<BulletHit>& bulletHits, int penetrateLimit, bool isArmorPiercing,
                             int& penetrateCount) {
    // penetrateCount carries on from what the shot hit before; a shot that has used up its limit
    // adds nothing here.
    if (penetrateCount >= penetrateLimit) {
        return false;
    }
    int added = 0;
    // Without equipment no shield stands in front.
    const bool shieldHit = false;
    const bool headHit = CheckHeadShot(fromPoint, toPoint, radius, bulletHits, added);
    // Tested even after a head hit, so one zombie can add two hits to the list.
    const bool bodyHit = CheckBodyShot(fromPoint, toPoint, radius, bulletHits, added);
    if (isArmorPiercing) {
        penetrateCount += added;
    } else {
        const int equipment = static_cast<int>(KvLayer::Equipment);
        // The count walks on through the distance-ordered list, one step for each hit added here.
        // From 1 with two added it reaches 3, but if the entry at index 1 is equipment it stops at
        // 2. The size check keeps the index inside the list.
        for (int i = 0; i < added && penetrateCount < static_cast<int>(bulletHits.size()); ++i) {
            const BulletHit& hit = bulletHits[static_cast<size_t>(penetrateCount)];
            ++penetrateCount;
            // A hat or a shield stops a shot that does not pierce.
            if (hit.hitObject && hit.hitObject->gameObject().layer() == equipment) {
                break;
            }
        }
    }
    // Capped before the list is cut: with a limit of 3, a count of 2 and two hits added, 4 becomes
    // 3 and the fourth entry is erased below.
    penetrateCount = std::min(penetrateCount, penetrateLimit);
    if (penetrateCount < static_cast<int>(bulletHits.size())) {
        bulletHits.erase(bulletHits.begin() + penetrateCount, bulletHits.end());
    }
    // Tells whether the shot touched this zombie, even if the cut above has removed its hits from
    // the list.
    return headHit || shieldHit || bodyHit;
}

}  // namespace holdout
