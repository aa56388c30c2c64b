/*
 * Runs a state machine in which a state names a clip, picks transitions from named variables and
 * plays the destination's clip on the owner's engine::Animation. The setters and an expired state
 * timer raise isNeedUpdateAnimation; Update then runs Step, which weighs the current state's
 * transitions, makes the chosen destination current and starts its clip. State and clip tables
 * belong to the family and are reached through the parts animMap, animStates and animTrans, while
 * animVars holds this machine's own position and timer. OnStateChanged handlers run in the middle
 * of Step, after the state has changed and before its clip starts, so they may switch state again
 * or retire the machine.
 */
#include "game/enemies/animation/AnimationManager.h"

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace holdout {

namespace {

// Asked for by name and not through the state table, so PlayIdle plays the same clip name whatever
// the family or its default state.
constexpr const char* kIdleClip = "Idle";
constexpr float kAppearFadeSeconds = 0.1f;
// Hits unlock a fifth into their clip; a change of body is done this long before its end.
constexpr float kUnlockBeHitFraction = 0.2f;
constexpr float kChangeStateDoneBeforeEndSeconds = 0.2f;

// Pairs a state type with the function name its clip event carries; EventFor works out the time.
struct ClipEventRule {
    AnimationStateType type;
    const char* name;
};

// In the order the events are attached: a clip takes the first that applies.
constexpr ClipEventRule kClipEventRules[] = {
    {AnimationStateType::Attack, "AttackDone"},   {AnimationStateType::Throw, "ThrowDone"},
    {AnimationStateType::PowHit, "PowHitDone"},   {AnimationStateType::BeHit, "UnlockBeHit"},
    {AnimationStateType::Dead, "DeadDone"},       {AnimationStateType::ChangeState, "ChangeStateDone"},
};

// Times are in seconds from the clip's start. For a clip of 2 seconds, BeHit fires at 0.4,
// ChangeState at 1.8 and Dead at 0; an attack with attackDonePercent 0.5 fires at 1.0, so that
// field is a fraction, not a number out of 100.
engine::AnimationEvent EventFor(const ClipEventRule& rule, const AnimationStateData& state, float length) {
    engine::AnimationEvent event;
    event.functionName = rule.name;
    switch (rule.type) {
        case AnimationStateType::BeHit:
            event.time = length * kUnlockBeHitFraction;
            break;
        case AnimationStateType::Dead:
            // Fires as the clip begins and passes the full length along, so the receiver learns
            // how long the clip lasts.
            event.time = 0.0f;
            event.floatParameter = length;
            break;
        case AnimationStateType::ChangeState:
            event.time = length - kChangeStateDoneBeforeEndSeconds;
            event.floatParameter = length;
            break;
        default:
            // Attack, Throw and PowHit end up here, each with the fraction of its own state.
            event.time = length * state.attackDonePercent;
            break;
    }
    return event;
}

// Takes a clip position, not a state ID. Both bounds count: 18 and 25 are inside, 17 and 26 are
// not, and neither is the -1 that curAnimID gives without variables.
bool IsUninterrupted(int clipPosition) {
    return clipPosition >= AnimationManager::kFirstUninterruptedClip &&
           clipPosition <= AnimationManager::kLastUninterruptedClip;
}

}  // namespace

AnimationManager::AnimationManager(AnimGlobalState family, engine::GameObject* owner)
    : globalSate(family), owner(owner) {
    AnimationLoader& loader = AnimationLoader::Shared();
    animVars = std::make_unique<AnimationVars>(this, loader.Variables());
    animMap = std::make_unique<AnimationMap>(this->family(), this);
    animStates = std::make_unique<AnimationStates>(this->family(), this);
    // The default state comes from animStates and its time from animMap, so both must exist by
    // now. animTrans does not yet, so SetCurStateID skips the candidates and the
    // UpdateCurTransition call below fills them.
    SetCurStateID(animStates->defaultState());
    // SetCurStateID has just copied the former curStateID here; -1 says that no state came before,
    // and StateAt answers it with null.
    animVars->prevStateID = -1;
    animVars->curDeltaTime = 0.0f;
    animTrans = std::make_unique<AnimationTransitions>(this->family(), this);
    animTrans->UpdateCurTransition(curStateID());
    // Taken as the value already in force, so Step rescales the Move clips only once the variable
    // differs from it.
    curMoveSpeed = MoveSpeed();
    curAnimSpeed = 1.0f;
    leftInfo.stateName.reserve(kStateNameRoom);
    enteredInfo.stateName.reserve(kStateNameRoom);
    AttachClipEvents();
    // Must precede RegisterClips and PlayIdle, which find the component through Player() and do
    // nothing without it.
    SetUpPlayer();
    RegisterClips();
    PlayIdle();
}

// --- variables

void AnimationManager::SetInteger(std::string_view name, int value) {
    // Once Deactive has dropped the variables, a write is ignored and raises no request.
    if (animVars) {
        animVars->SetInteger(name, value);
        isNeedUpdateAnimation = true;
    }
}

void AnimationManager::SetFloat(std::string_view name, float value) {
    if (animVars) {
        animVars->SetFloat(name, value);
        isNeedUpdateAnimation = true;
    }
}

void AnimationManager::SetBool(std::string_view name, bool value) {
    if (animVars) {
        animVars->SetBool(name, value);
        isNeedUpdateAnimation = true;
    }
}

int AnimationManager::GetInteger(std::string_view name) const {
    return animVars ? animVars->GetInteger(name) : 0;
}

float AnimationManager::GetFloat(std::string_view name) const { return animVars ? animVars->GetFloat(name) : 0.0f; }

float AnimationManager::MoveSpeed() const {
    if (!animVars) {
        return 0.0f;
    }
    // Searches the map itself because GetFloat throws for an unknown name.
    const auto found = animVars->floatVar.find(kSpeedVariable);
    return found != animVars->floatVar.end() ? found->second : 0.0f;
}

bool AnimationManager::GetBool(std::string_view name) const { return animVars && animVars->GetBool(name); }

// --- the frame

void AnimationManager::Update() {
    // Counts nested calls, so that only the outermost Update may delete the machine.
    ++updateDepth;
    Step();
    if (--updateDepth == 0 && retired) {
        // By now Retire has released the owning pointer, so this is the one place left to free the
        // machine. No member may be touched after it.
        delete this;
    }
}

// The machine is taken by value: with no Update on the stack it is destroyed when this returns,
// otherwise the retired flag hands the job to Update.
void AnimationManager::Retire(std::unique_ptr<AnimationManager> machine) {
    if (machine && machine->updateDepth > 0) {
        machine->retired = true;
        // Without this the parameter would destroy the machine while its Step is still running.
        machine.release();
    }
}

void AnimationManager::Step() {
    if (!animVars) {
        return;
    }
    // Drops requests made by the setters while such a clip is current. It has to come before the
    // timer, whose own request in the same frame must survive.
    if (IsUninterrupted(curAnimID())) {
        isNeedUpdateAnimation = false;
    }
    // Reached when no appearance was started before the first step: the current clip starts at a
    // random point and the transitions wait for a later frame.
    if (!isSetDefaultState) {
        InitAppearState(AnimAppearType::None);
        return;
    }
    // Counts up to the state's time and then stops, so crossing it raises one request and not one
    // per frame. The step is scaled because curStateTime is the unscaled clip length: with a time
    // of 0.9, a factor of 2 and frames of 0.1 seconds, the timer gains 0.2 a frame and runs out on
    // the fifth.
    if (animVars->curDeltaTime < animVars->curStateTime) {
        animVars->curDeltaTime += engine::Time::deltaTime() * curAnimSpeed;
        if (animVars->curDeltaTime >= animVars->curStateTime) {
            isNeedUpdateAnimation = true;
        }
    }
    if (!isNeedUpdateAnimation) {
        return;
    }
    // Sits behind the request check, so a new speed reaches the clips on a frame that weighs
    // transitions.
    const float speed = MoveSpeed();
    if (speed != curMoveSpeed) {
        curMoveSpeed = speed;
        ApplyMoveSpeeds();
    }
    const int chosen = animTrans->TransEligibleOfCurState(curStateID(), *animVars);
    // With no transition chosen the request is simply used up, and the conditions wait for the
    // next one.
    if (const AnimationTransitionData* transition = animTrans->Transition(chosen)) {
        SwitchState(transition->destStateID);
        // Looked up after SwitchState because its handlers may have dropped the parts or moved to
        // another state. PlayNewState then plays the clip of whatever state is current, with this
        // transition's mode and fade.
        if (!ClipAt(curAnimID())) {
            return;
        }
        PlayNewState(*transition);
    }
    isNeedUpdateAnimation = false;
}

void AnimationManager::SetCurStateID(int stateID) {
    if (!animVars) {
        return;
    }
    // Must run before the new ID is stored. Setting the current state again restarts its timer and
    // leaves both IDs equal.
    animVars->prevStateID = animVars->curStateID;
    animVars->curStateID = stateID;
    animVars->curDeltaTime = 0.0f;
    // A state without a clip gets 0, in which case the timer in Step does not run and only a
    // variable can raise a request.
    animVars->curStateTime = GetStateTime(stateID);
    if (animTrans) {
        animTrans->UpdateCurTransition(stateID);
    }
}

void AnimationManager::SetCurDeltaTime(float seconds) {
    if (animVars) {
        animVars->curDeltaTime = seconds;
    }
}

void AnimationManager::SwitchState(int stateID) {
    // The state is current before any handler runs, so a handler reading curStateID sees the new
    // one.
    SetCurStateID(stateID);
    if (OnStateChanged.empty()) {
        return;
    }
    const AnimationStateData* previous = StateAt(prevStateID());
    const AnimationStateData* current = StateAt(curStateID());
    const AnimationMapData* previousClip = ClipAt(prevAnimID());
    const AnimationMapData* currentClip = ClipAt(curAnimID());
    // Handlers hear of a change only when both states exist and both have a loaded clip; leaving
    // prevStateID -1, for example, is silent.
    if (!previous || !current || !previousClip || !previousClip->clip || !currentClip || !currentClip->clip) {
        return;
    }
    // Reads the speed of the player's own instance of the clip, with 1 when there is no player or
    // no such instance.
    const auto speedOf = [this](const std::string& clipName) {
        const engine::Animation* player = Player();
        const engine::AnimationState* state = player ? player->GetState(clipName) : nullptr;
        return state ? state->speed() : 1.0f;
    };
    const auto raise = [&](AnimationInfo& left, AnimationInfo& entered) {
        left.stateName.assign(previous->name);
        left.speed = speedOf(previousClip->name);
        entered.stateName.assign(current->name);
        entered.speed = speedOf(currentClip->name);
        // Kept above zero while handlers run, so a SwitchState made by one of them fills local
        // infos. Reusing leftInfo and enteredInfo there would change what the outer call's
        // remaining handlers read.
        ++raisingDepth;
        OnStateChanged.Raise(left, entered);
        --raisingDepth;
    };
    if (raisingDepth == 0) {
        raise(leftInfo, enteredInfo);
    } else {
        AnimationInfo left;
        AnimationInfo entered;
        raise(left, entered);
    }
}

// Finds both clips through the current and previous state IDs, so the switch must have happened
// first; the transition supplies only the play mode and the fade.
void AnimationManager::PlayNewState(const AnimationTransitionData& transition) {
    engine::Animation* player = Player();
    const AnimationMapData* next = ClipAt(curAnimID());
    if (!player || !next) {
        return;
    }
    const AnimationMapData* previous = ClipAt(prevAnimID());
    if (previous) {
        if (engine::AnimationState* state = player->GetState(previous->name)) {
            // The old clip goes down before the new one goes up: when both states share a clip,
            // the later call wins and it ends on layer 1.
            state->SetLayer(0);
        }
    }
    engine::AnimationState* nextState = player->GetState(next->name);
    if (nextState) {
        nextState->SetLayer(1);
    }
    if (previous) {
        if (engine::AnimationState* state = player->GetState(previous->name)) {
            // Takes back a Loop set when this clip was entered. It precedes the Loop assignment
            // below, so a clip shared by both states still ends up looping.
            state->SetWrapMode(engine::WrapMode::Default);
        }
        const AnimationStateData* entered = curState();
        // Stops what is playing before a Dead clip starts, so that the two do not mix.
        if (entered && entered->type == AnimationStateType::Dead) {
            player->Stop();
        }
    }
    if (nextState && next->wrapMode == engine::WrapMode::Loop) {
        nextState->SetWrapMode(engine::WrapMode::Loop);
    }
    switch (transition.playMode) {
        case AnimPlayMode::CrossFade:
            // A new instance from the start, so a clip already playing restarts.
            player->CrossFadeQueued(next->name, transition.fadeLength, engine::QueueMode::PlayNow);
            break;
        case AnimPlayMode::Blend:
            player->Blend(next->name, 1.0f, transition.fadeLength);
            break;
        case AnimPlayMode::Play:
            player->Play(next->name, engine::PlayMode::StopAll);
            break;
    }
    // Comes after the clip has been started, so that an instance just made by CrossFadeQueued gets
    // the factor too.
    player->ForEachState([this](engine::AnimationState& state) { state.SetSpeed(curAnimSpeed); });
}

// --- appearance and speed

void AnimationManager::InitAppearState(AnimAppearType apType) {
    // Both paths that start a clip set isSetDefaultState, which keeps Step from starting another.
    // An unsupported type returns without setting it, so the next step falls back to the random
    // start.
    if (globalSate != AnimGlobalState::Walk || apType == AnimAppearType::None) {
        StartCurrentClipAtRandomTime();
        isSetDefaultState = true;
        return;
    }
    AnimationStateType appear = AnimationStateType::None;
    switch (apType) {
        case AnimAppearType::ClimbUp:
            appear = AnimationStateType::AppearClimbUp;
            break;
        case AnimAppearType::CreepOut:
            appear = AnimationStateType::AppearCreepOut;
            break;
        case AnimAppearType::FallDown:
            appear = AnimationStateType::AppearFallDown;
            break;
        case AnimAppearType::JumpLeft:
            appear = AnimationStateType::AppearJumpLeft;
            break;
        case AnimAppearType::JumpRight:
            appear = AnimationStateType::AppearJumpRight;
            break;
        default:
            engine::Log::Error("Appear type not supported!!!");
            return;
    }
    if (animStates) {
        // Only the first state of the type is used; if the family has none, the current state
        // stays and its clip plays. SetCurStateID is called directly, so OnStateChanged handlers
        // are not told.
        const std::vector<int> states = animStates->GetListStateType(appear);
        if (!states.empty()) {
            SetCurStateID(states.front());
        }
    }
    const AnimationMapData* clip = ClipAt(curAnimID());
    if (engine::Animation* player = Player(); player && clip) {
        player->Play(clip->name, engine::PlayMode::StopAll);
    }
    isSetDefaultState = true;
}

void AnimationManager::StartCurrentClipAtRandomTime() {
    const AnimationMapData* clip = ClipAt(curAnimID());
    engine::Animation* player = Player();
    if (!clip || !player) {
        return;
    }
    // The random start keeps machines that begin on the same clip from moving in step. The state
    // timer is not shifted with it and still counts the state's full time.
    if (engine::AnimationState* state = player->GetState(clip->name)) {
        state->SetTime(engine::Random::Range(0.0f, GetClipTime(curAnimID())));
    }
    player->CrossFade(clip->name, kAppearFadeSeconds);
}

void AnimationManager::SetAnimationSpeed(float speed) {
    // The plain factor goes to every clip first and the Move clips are rescaled after; the other
    // way round their scaling would be overwritten.
    curAnimSpeed = speed;
    if (engine::Animation* player = Player()) {
        player->ForEachState([this](engine::AnimationState& state) { state.SetSpeed(curAnimSpeed); });
    }
    ApplyMoveSpeeds();
}

void AnimationManager::ApplyMoveSpeeds() {
    const std::vector<AnimationStateData>* states = stateData();
    // Borrows the kept list, whereas GetListStateType would build a vector on each change of
    // speed.
    const std::vector<int>* moves = animStates ? animStates->KeptListStateType(AnimationStateType::Move) : nullptr;
    if (!states || !moves) {
        return;
    }
    for (const int stateID : *moves) {
        // The ID is used as an index without a check, so the kept list must hold only positions in
        // this family's state table.
        const AnimationStateData& state = (*states)[static_cast<size_t>(stateID)];
        if (const AnimationMapData* clip = ClipAt(state.animID)) {
            // state.speed is the movement speed at which the clip plays at its normal rate: with a
            // factor of 1, a curMoveSpeed of 3 and a state.speed of 2, it plays at 1.5.
            SetClipSpeed(clip->name, curAnimSpeed * curMoveSpeed / state.speed);
        }
    }
}

void AnimationManager::SetClipSpeed(std::string_view clipName, float speed) {
    engine::Animation* player = Player();
    if (!player) {
        return;
    }
    // Walks all instances because a queued copy is matched by its sourceName and may exist beside
    // the registered clip.
    player->ForEachState([&](engine::AnimationState& state) {
        if (state.name() == clipName || (state.isQueuedInstance() && state.sourceName() == clipName)) {
            state.SetSpeed(speed);
        }
    });
}

// --- set-up

void AnimationManager::AttachClipEvents() {
    // The family's clips are shared: their event counts are the family's, not this machine's.
    std::optional<std::vector<AnimationMapData>>& clips = AnimationLoader::Shared().Clips(family()).animData;
    const std::vector<AnimationStateData>* states = stateData();
    if (!clips || !states || !animStates) {
        return;
    }
    std::vector<AnimationMapData>& entries = *clips;
    // With the rules in the outer loop, table order outranks state order: a clip shared by a BeHit
    // and an Attack state gets AttackDone, and its count then keeps UnlockBeHit off.
    for (const ClipEventRule& rule : kClipEventRules) {
        for (const int stateID : animStates->GetListStateType(rule.type)) {
            const AnimationStateData& state = (*states)[static_cast<size_t>(stateID)];
            if (state.animID < 0 || state.animID >= static_cast<int>(entries.size())) {
                continue;
            }
            AnimationMapData& entry = entries[static_cast<size_t>(state.animID)];
            // The count sits in the shared entry, so later machines of the family find it above
            // zero and add nothing. Otherwise each new machine would add the event to the clip
            // again.
            if (!entry.clip || entry.eventCount != 0) {
                continue;
            }
            entry.clip->AddEvent(EventFor(rule, state, entry.clip->length()));
            ++entry.eventCount;
        }
    }
}

void AnimationManager::SetUpPlayer() {
    if (!owner) {
        return;
    }
    // A reused owner keeps the component it has, and the settings below are applied again.
    engine::Animation* player = owner->FindOrAddComponent<engine::Animation>();
    player->SetCullingType(engine::AnimationCullingType::AlwaysAnimate);
    player->SetPlayAutomatically(false);
    player->SetWrapMode(engine::WrapMode::Default);
}

void AnimationManager::RegisterClips() {
    engine::Animation* player = Player();
    const std::vector<AnimationMapData>* clips = animData();
    if (!player || !clips) {
        return;
    }
    for (const AnimationMapData& entry : *clips) {
        // Skipped entries stay in the table, since states refer to clips by position and removing
        // one would shift the rest.
        if (!entry.clip) {
            engine::Log::Info("we");
            continue;
        }
        if (entry.name.empty()) {
            engine::Log::Info("ssw");
            continue;
        }
        player->AddClip(entry.clip, entry.name);
        if (engine::AnimationState* state = player->GetState(entry.name)) {
            state->SetLayer(entry.layer);
            // Applies to looping clips as well until PlayNewState enters them and sets Loop from
            // their data.
            state->SetWrapMode(engine::WrapMode::Once);
        }
    }
}

void AnimationManager::PlayIdle() {
    if (engine::Animation* player = Player()) {
        player->Sample();
        player->Play(kIdleClip);
    }
    // Makes the machine weigh the default state's transitions early, without waiting for a
    // variable or the timer.
    isNeedUpdateAnimation = true;
}

// --- life

void AnimationManager::Deactive() {
    if (engine::Animation* player = Player()) {
        player->Stop();
        // The names are read through animMap, so the clips have to come off before the parts are
        // dropped.
        if (const std::vector<AnimationMapData>* clips = animData()) {
            for (const AnimationMapData& entry : *clips) {
                player->RemoveClip(entry.name);
            }
        }
    }
    animMap.reset();
    // The guards in Step, the setters and the ID getters test this pointer; from here on they do
    // nothing or give their neutral value.
    animVars.reset();
    animStates.reset();
    animTrans.reset();
}

void AnimationManager::Reset(AnimGlobalState family, engine::GameObject* newOwner) {
    globalSate = family;
    owner = newOwner;
    // Stands for all four parts, which Deactive drops together.
    if (!animVars) {
        animVars = std::make_unique<AnimationVars>(this, AnimationLoader::Shared().Variables());
        animMap = std::make_unique<AnimationMap>(this->family(), this);
        animStates = std::make_unique<AnimationStates>(this->family(), this);
        animTrans = std::make_unique<AnimationTransitions>(this->family(), this);
    }
    // Each part is pointed at the new family before a state is chosen, because the default state
    // and its time are read through them.
    animVars->Reset(this);
    animMap->Reset(this->family(), this);
    animStates->Reset(this->family(), this);
    animTrans->Reset(this->family(), this);
    SetCurStateID(animStates->defaultState());
    animVars->prevStateID = -1;
    animTrans->UpdateCurTransition(curStateID());
    curMoveSpeed = MoveSpeed();
    curAnimSpeed = 1.0f;
    // Clips are not registered here, so the new owner must already carry this family's clips for
    // them to play.
    SetUpPlayer();
    PlayIdle();
}

// --- direct clip control

void AnimationManager::Play(std::string_view clipName, float /*fadeLength*/) {
    // Like the other direct calls below, this leaves the current state and its timer alone, so the
    // machine's next transition can replace the clip.
    if (engine::Animation* player = Player()) {
        player->Play(clipName, engine::PlayMode::StopAll);
    }
}

void AnimationManager::PlayQueued(std::string_view clipName, float /*fadeLength*/) {
    if (engine::Animation* player = Player()) {
        // PlayNow starts a new instance at once instead of waiting for the playing clip to end.
        player->PlayQueued(clipName, engine::QueueMode::PlayNow);
    }
}

void AnimationManager::CrossFade(std::string_view clipName, float fadeLength) {
    if (engine::Animation* player = Player()) {
        player->CrossFade(clipName, fadeLength);
    }
}

void AnimationManager::CrossFadeQueued(std::string_view clipName, float fadeLength) {
    if (engine::Animation* player = Player()) {
        player->CrossFadeQueued(clipName, fadeLength, engine::QueueMode::PlayNow);
    }
}

void AnimationManager::Blend(std::string_view clipName, float fadeLength) {
    if (engine::Animation* player = Player()) {
        player->Blend(clipName, 1.0f, fadeLength);
    }
}

// --- data

float AnimationManager::GetClipTime(int clipPosition) const { return animMap ? animMap->GetClipTime(clipPosition) : 0.0f; }

float AnimationManager::GetStateTime(int stateID) const {
    // Goes from state ID to clip position to length: for state 3 with animID 7 the result is the
    // length of clip 7.
    const AnimationStateData* state = StateAt(stateID);
    return state ? GetClipTime(state->animID) : 0.0f;
}

const std::vector<AnimationStateData>* AnimationManager::stateData() const {
    return animStates ? animStates->stateData() : nullptr;
}

const std::vector<AnimationMapData>* AnimationManager::animData() const {
    return animMap ? animMap->animData() : nullptr;
}

const std::vector<AnimationTransitionData>* AnimationManager::transData() const {
    return animTrans ? animTrans->transData() : nullptr;
}

const std::vector<int>* AnimationManager::curListTransID() {
    if (!animTrans || curStateID() < 0) {
        return nullptr;
    }
    // Refreshes the candidates before lending them. The pointer leads into animTrans, so it must
    // not be kept past Deactive, and the list changes with the state.
    animTrans->UpdateCurTransition(curStateID());
    return &animTrans->curListTransID;
}

const AnimationStateData* AnimationManager::curState() const { return StateAt(curStateID()); }

engine::Animation* AnimationManager::Player() const {
    // Looked up on each call and not stored, so a new owner given to Reset takes effect at once.
    return owner ? owner->GetComponent<engine::Animation>() : nullptr;
}

const AnimationMapData* AnimationManager::ClipAt(int clipPosition) const {
    const std::vector<AnimationMapData>* clips = animData();
    // An entry that is found may still have no clip, which is why SwitchState tests its clip as
    // well.
    if (!clips || clipPosition < 0 || clipPosition >= static_cast<int>(clips->size())) {
        return nullptr;
    }
    return &(*clips)[static_cast<size_t>(clipPosition)];
}

const AnimationStateData* AnimationManager::StateAt(int stateID) const {
    const std::vector<AnimationStateData>* states = stateData();
    // With 10 states, IDs 0 to 9 give an entry, while 10 and the -1 of a missing previous state
    // give null.
    if (!states || stateID < 0 || stateID >= static_cast<int>(states->size())) {
        return nullptr;
    }
    return &(*states)[static_cast<size_t>(stateID)];
}

}  // namespace holdout
