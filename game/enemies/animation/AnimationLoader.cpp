/*
 * Reads the zombies' animation tables, turns their text fields into enums, numbers and parsed
 * conditions, and keeps the result per family until it is unloaded. Dependencies run one way:
 * transitions are checked against the family's states and the declared variables, and states
 * against the number of clips. Each step fetches what it needs through AnimationLoader::Shared()
 * and its on-demand accessors, so data may be read in bulk or on first use. Positions carry
 * meaning here, because states point at clips by position and are themselves indexed by id.
 */
#include "game/enemies/animation/AnimationLoader.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/resources/Resources.h"
#include "game/config/tables/AnimationData.h"
#include "game/config/tables/StateData.h"
#include "game/config/tables/TransitionData.h"
#include "game/config/tables/VariableData.h"
#include "game/core/hub/KvSystem.h"
#include "game/enemies/ZombieBase.h"

namespace holdout {

namespace {

// A clip row's fileName is appended to this folder to form the path passed to LoadAnim.
constexpr std::string_view kClipFolder = "Zombies/Animation/";

// This marker means the family has no such file; callers return before ReadTable, so no error is
// logged for it.
bool IsNoFile(std::string_view path) { return path == AnimConfig::kNoFile; }

// The table's records, or none when the file is missing or does not read (logged).
template <class Table>
bool ReadTable(Table& table, std::string_view path) {
    // The try covers the read alone. A FormatError thrown later, while rows are decoded, is not
    // caught here and leaves the loader.
    try {
        table.LoadFromAssetPath(path);
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error(std::string(path) + ": " + error.what());
        return false;
    }
}

// Empty pieces are dropped, so "Attack|0.5" gives two pieces and "Attack|" gives one. The last
// piece ends at text.size(), which moves start one past it and stops the loop. The views point
// into text, which must outlive them.
std::vector<std::string_view> SplitAtBar(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('|', start), text.size());
        if (end > start) {
            pieces.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return pieces;
}

// The number after the bar of "Kind|number".
float NumberAfterBar(std::string_view type) {
    // The second piece alone is parsed: "Attack|0.5" gives 0.5, and "Move|2|3" gives 2. A type
    // with fewer than two pieces throws, since these kinds of state have no default number.
    const std::vector<std::string_view> pieces = SplitAtBar(type);
    if (pieces.size() < 2) {
        throw engine::FormatError("state type \"" + std::string(type) + "\" has no number after \"|\"");
    }
    return engine::text::ParseFloat(pieces[1]);
}

// The layers a family's clips start on: the machine plays a state's clip on 1, the last on 0.
constexpr int kClipLayers = 2;

void Refuse(std::string_view file, const std::string& row, const std::string& why) {
    engine::Log::Warning(std::string(file) + ": " + row + " refused: " + why);
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Returns why the row cannot be used, or an empty string when it can. StateRefusal and
// TransitionRefusal answer the same way, and the first failed check gives the reason.
std::string ClipRefusal(const AnimationDataRecord& row) {
    if (row.wrapMode != "Loop" && row.wrapMode != "Once" && row.wrapMode != "Default") {
        return "its wrap mode " + Quoted(row.wrapMode) + " is none of Loop, Once, Default";
    }
    if (row.layer < 0 || row.layer >= kClipLayers) {
        return "its layer " + std::to_string(row.layer) + " is neither 0 nor 1";
    }
    return {};
}

std::string StateRefusal(const AnimationStateData& state, int clipCount) {
    // With 5 clips the positions 0 to 4 pass and 5 is refused. With no clips every state is
    // refused, because even position 0 is outside.
    if (state.animID < 0 || state.animID >= clipCount) {
        return "its clip " + std::to_string(state.animID) + " is outside the family's " + std::to_string(clipCount) +
               " clips";
    }
    // The isfinite test is needed besides the comparison, because infinity is also above 0.
    if (state.type == AnimationStateType::Move && !(std::isfinite(state.speed) && state.speed > 0.0f)) {
        return "its speed " + engine::text::FormatFloat(state.speed) + " is no number above 0";
    }
    const bool doneAt = state.type == AnimationStateType::Attack || state.type == AnimationStateType::Throw ||
                        state.type == AnimationStateType::PowHit;
    // NaN fails both comparisons, so the negated form refuses it as it does 1.2. The bounds 0 and
    // 1 themselves pass.
    if (doneAt && !(state.attackDonePercent >= 0.0f && state.attackDonePercent <= 1.0f)) {
        return "its done fraction " + engine::text::FormatFloat(state.attackDonePercent) + " is no number from 0 to 1";
    }
    return {};
}

std::string TransitionRefusal(const AnimationTransitionData& transition, int place,
                              const AnimationStatesLoader& states) {
    // Conditions are keyed by id while the rows are kept by position; requiring both to agree lets
    // an accepted id also index transData. A row with id 7 at place 5 is refused.
    if (transition.id != place) {
        return "it stands at place " + std::to_string(place) + " of the file, and a transition's id is its place";
    }
    // The any-state marker is no state id, so it skips the lookup that a real source must pass.
    if (transition.sourceStateID != AnimConst::ANIM_ANY_STATE && !states.IsHeld(transition.sourceStateID)) {
        return "it leaves state " + std::to_string(transition.sourceStateID) + ", which the family does not hold";
    }
    if (!states.IsHeld(transition.destStateID)) {
        return "it enters state " + std::to_string(transition.destStateID) + ", which the family does not hold";
    }
    if (!(std::isfinite(transition.fadeLength) && transition.fadeLength >= 0.0f)) {
        return "its fade time " + engine::text::FormatFloat(transition.fadeLength) + " is no number from 0";
    }
    return {};
}

std::string Counted(int count, const char* what) { return std::to_string(count) + " " + what; }

// Any other word gives Default without a message; ClipRefusal is what reports an unknown mode.
engine::WrapMode DecodeWrapMode(std::string_view wrapMode) {
    if (wrapMode == "Loop") {
        return engine::WrapMode::Loop;
    }
    if (wrapMode == "Once") {
        return engine::WrapMode::Once;
    }
    return engine::WrapMode::Default;
}

// Drops the events of names no zombie answers, with one warning for the clip.
void KeepAnsweredEvents(engine::AnimationClip& clip, std::string_view file) {
    std::vector<engine::AnimationEvent> kept;
    // A set names each dropped event once and in sorted order, however often the clip repeats it.
    std::set<std::string> dropped;
    for (const engine::AnimationEvent& event : clip.events()) {
        if (ZombieBase::AnswersClipEvent(event.functionName)) {
            kept.push_back(event);
        } else {
            dropped.insert(event.functionName);
        }
    }
    // With nothing dropped, the clip's own event list is left as it was.
    if (dropped.empty()) {
        return;
    }
    std::string names;
    for (const std::string& name : dropped) {
        names += (names.empty() ? "" : ", ") + name;
    }
    engine::Log::Warning(std::string(file) + " :: events no zombie answers dropped: " + names);
    clip.SetEvents(std::move(kept));
}

}  // namespace

// --- variables

void AnimationVarsLoader::LoadVariable(std::string_view varFN) {
    VariableData table;
    if (!ReadTable(table, varFN)) {
        return;
    }
    // The maps are set only after a successful read, so unset maps mean the file was not read,
    // while set but empty ones mean it declared nothing of that type.
    boolVar.emplace();
    intVar.emplace();
    floatVar.emplace();
    for (const VariableDataRecord* row : table.GetListRecord()) {
        // Starts true so that a row of an unknown type, which adds nothing, is refused with a
        // warning and not mistaken for a duplicate below.
        bool added = true;
        if (row->type == "bool") {
            // emplace leaves an existing entry alone and returns false for it. Each type has its
            // own map, so one name may be declared once as int and once as float.
            added = boolVar->emplace(row->name, true).second;
        } else if (row->type == "int") {
            added = intVar->emplace(row->name, 0).second;
        } else if (row->type == "float") {
            added = floatVar->emplace(row->name, 0.0f).second;
        } else {
            Refuse(varFN, "variable " + Quoted(row->name), "its type " + Quoted(row->type) + " is none of bool, int, float");
        }
        if (!added) {
            throw engine::FormatError("animation variable \"" + row->name + "\" is declared twice as " + row->type);
        }
    }
    // Checked after the loop, since the row may stand anywhere in the file. An int named "Speed"
    // does not count.
    if (!floatVar->contains(kSpeedVariable)) {
        engine::Log::Warning(std::string(varFN) + ": the float " + Quoted(kSpeedVariable) +
                             " that every machine reads is not declared; it is, starting at 0");
        floatVar->emplace(kSpeedVariable, 0.0f);
    }
}

// Unsets the maps instead of clearing them, returning to the state before LoadVariable; count() is
// then 0.
void AnimationVarsLoader::UnLoad() {
    boolVar.reset();
    intVar.reset();
    floatVar.reset();
}

int AnimationVarsLoader::count() const {
    const auto size = [](const auto& map) { return map ? static_cast<int>(map->size()) : 0; };
    return size(boolVar) + size(intVar) + size(floatVar);
}

// --- clips

void AnimationMapLoader::LoadAllAnimationInFile(std::string_view animFN) {
    if (IsNoFile(animFN)) {
        return;
    }
    AnimationData table;
    // A table without records leaves animData unset, as a failed read does. The clip count is then
    // 0.
    if (!ReadTable(table, animFN) || table.isEmpty()) {
        return;
    }
    animData.emplace();
    for (const AnimationDataRecord* row : table.GetListRecord()) {
        AnimationMapData entry;
        entry.id = row->id;
        entry.name = row->name;
        entry.layer = row->layer;
        entry.wrapMode = DecodeWrapMode(row->wrapMode);
        // A refused clip keeps its place, so that the states' clip positions stay.
        if (const std::string refusal = ClipRefusal(*row); !refusal.empty()) {
            Refuse(animFN, "clip " + std::to_string(row->id) + " (" + row->name + ")", refusal);
            animData->push_back(std::move(entry));
            continue;
        }
        // A missing clip still gets its entry below, with a null pointer, because dropping it
        // would shift the position of every later clip. Users of entry.clip must therefore allow
        // for null.
        entry.clip = LoadAnim(std::string(kClipFolder) + row->fileName);
        if (entry.clip) {
            entry.clip->SetWrapMode(entry.wrapMode);
            entry.clip->SetName(entry.name);
        } else {
            engine::Log::Warning(row->name + " :: " + row->fileName + " is null");
        }
        animData->push_back(std::move(entry));
    }
}

std::shared_ptr<engine::AnimationClip> AnimationMapLoader::LoadAnim(std::string_view animName) {
    std::shared_ptr<engine::AnimationClip> loaded;
    // A path that does not exist gives null without calling Load; the caller logs it with the
    // clip's name.
    if (engine::Resources::Exists(animName)) {
        loaded = engine::AnimationClip::Load(animName);
    }
    if (loaded) {
        KeepAnsweredEvents(*loaded, animName);
    }
    // The member follows every call, so it becomes null after a clip that was not found.
    clip = loaded;
    return loaded;
}

// --- states

AnimationStateData AnimationStatesLoader::DecodeType(AnimationStateData state, std::string_view type) {
    // Values for the kinds that carry no number. The id, name and animID of the state passed in
    // are kept.
    state.speed = 1.0f;
    state.attackDonePercent = 0.0f;
    const auto contains = [&](std::string_view word) { return type.find(word) != std::string_view::npos; };
    // These four kinds match by substring and in this order, so "FastMove|2" is a Move of speed 2
    // and a type holding both "Move" and "Attack" is a Move. Each of them needs a number after the
    // bar.
    if (contains("Move")) {
        state.type = AnimationStateType::Move;
        state.speed = NumberAfterBar(type);
    } else if (contains("Attack")) {
        state.type = AnimationStateType::Attack;
        state.attackDonePercent = NumberAfterBar(type);
    } else if (contains("Throw")) {
        state.type = AnimationStateType::Throw;
        state.attackDonePercent = NumberAfterBar(type);
    } else if (contains("PowHit")) {
        state.type = AnimationStateType::PowHit;
        state.attackDonePercent = NumberAfterBar(type);
    } else {
        // These kinds must match the whole text, so "Dead|1" is not Dead.
        static const std::pair<std::string_view, AnimationStateType> kExact[] = {
            {"BeHit", AnimationStateType::BeHit},
            {"Dead", AnimationStateType::Dead},
            {"AppearClimbUp", AnimationStateType::AppearClimbUp},
            {"AppearCreepOut", AnimationStateType::AppearCreepOut},
            {"AppearFallDown", AnimationStateType::AppearFallDown},
            {"AppearJumpLeft", AnimationStateType::AppearJumpLeft},
            {"AppearJumpRight", AnimationStateType::AppearJumpRight},
            {"ChangeState", AnimationStateType::ChangeState},
        };
        // An unknown type stays None without a warning. Such a state is still held if its clip is
        // in range, but it appears in no list by type.
        state.type = AnimationStateType::None;
        for (const auto& [word, kind] : kExact) {
            if (type == word) {
                state.type = kind;
            }
        }
    }
    return state;
}

void AnimationStatesLoader::LoadAllState(std::string_view stateFN) {
    if (IsNoFile(stateFN)) {
        return;
    }
    StateData table;
    if (ReadTable(table, stateFN) && !table.isEmpty()) {
        const std::vector<StateDataRecord*> rows = table.GetListRecord();
        // Reads the family's clips now if their slot is empty, since the range check in
        // StateRefusal needs their number.
        const int clipCount = AnimationLoader::Shared().Clips(globalSateIdx).count();
        // One slot per row, each numbered in advance, so that a slot no row fills still has its
        // own id. With rows of ids 0, 1 and 1, slot 2 keeps id 2 and animID -1, and IsHeld(2) is
        // false.
        stateData.emplace(rows.size());
        for (size_t id = 0; id < rows.size(); ++id) {
            (*stateData)[id].id = static_cast<int>(id);
        }
        std::vector<bool> given(rows.size(), false);
        for (const StateDataRecord* row : rows) {
            // The table has as many slots as rows, so ids must lie below the row count: with 4
            // rows, id 4 throws. This goes before the use of the id as an index.
            if (row->id < 0 || row->id >= static_cast<int>(rows.size())) {
                throw engine::FormatError("state \"" + row->name + "\" has id " + std::to_string(row->id) +
                                          " outside 0 to " + std::to_string(rows.size() - 1));
            }
            const std::string what = "state " + std::to_string(row->id) + " (" + row->name + ")";
            if (given[static_cast<size_t>(row->id)]) {
                Refuse(stateFN, what, "an earlier row has its id");
                continue;
            }
            // Marked before the row is checked, so a refused first row still claims its id and a
            // later row cannot replace it.
            given[static_cast<size_t>(row->id)] = true;
            AnimationStateData state;
            state.id = row->id;
            state.name = row->name;
            state.animID = row->animID;
            state = DecodeType(std::move(state), row->type);
            if (const std::string refusal = StateRefusal(state, clipCount); !refusal.empty()) {
                Refuse(stateFN, what, refusal);
                // Starting from a fresh state brings back animID -1 and type None, which keeps the
                // slot out of IsHeld and the type lists. The id and name are kept for
                // identification.
                state = AnimationStateData{};
                state.id = row->id;
                state.name = row->name;
            }
            (*stateData)[static_cast<size_t>(row->id)] = std::move(state);
        }
        // Every row has been refused by then, one warning each; this line names the common cause.
        if (clipCount == 0) {
            engine::Log::Warning(std::string(stateFN) + ": the family's " + Counted(static_cast<int>(rows.size()), "states") +
                                 " have no clips");
        }
        defaultState = 0;
    }
    // These run even when the read failed, giving lists that are set but empty. They must follow
    // the filling of stateData, because they are snapshots and do not follow later changes to it.
    stateMoveType = GenListStateType(AnimationStateType::Move);
    stateAttackType = GenListStateType(AnimationStateType::Attack);
    stateThrowType = GenListStateType(AnimationStateType::Throw);
    stateBehitType = GenListStateType(AnimationStateType::BeHit);
    stateDeadType = GenListStateType(AnimationStateType::Dead);
    statePowHitType = GenListStateType(AnimationStateType::PowHit);
}

// An animID below 0 marks a slot that was refused or never filled. A state loaded here and held
// therefore had a clip position in range when it was checked.
bool AnimationStatesLoader::IsHeld(int stateID) const {
    return stateData && stateID >= 0 && stateID < static_cast<int>(stateData->size()) &&
           (*stateData)[static_cast<size_t>(stateID)].animID >= 0;
}

// Null means the type has no kept list. A pointer to an unset optional means it has one that was
// not built yet; the two callers below treat these cases differently.
const std::optional<std::vector<int>>* AnimationStatesLoader::KeptList(AnimationStateType stype) const {
    switch (stype) {
        case AnimationStateType::Move:
            return &stateMoveType;
        case AnimationStateType::Attack:
            return &stateAttackType;
        case AnimationStateType::Throw:
            return &stateThrowType;
        case AnimationStateType::BeHit:
            return &stateBehitType;
        case AnimationStateType::Dead:
            return &stateDeadType;
        case AnimationStateType::PowHit:
            return &statePowHitType;
        default:
            return nullptr;
    }
}

std::vector<int> AnimationStatesLoader::GetListStateType(AnimationStateType stype) const {
    // Types without a kept list, such as the Appear kinds, are searched for on each call. An unset
    // kept list gives an empty vector.
    const std::optional<std::vector<int>>* kept = KeptList(stype);
    if (kept == nullptr) {
        return GenListStateType(stype);
    }
    return kept->value_or(std::vector<int>{});
}

const std::vector<int>* AnimationStatesLoader::KeptListStateType(AnimationStateType stype) const {
    const std::optional<std::vector<int>>* kept = KeptList(stype);
    // The pointer refers to the member itself, so it must not be used after this loader is
    // destroyed or its lists are rebuilt.
    return kept && kept->has_value() ? &kept->value() : nullptr;
}

std::vector<int> AnimationStatesLoader::GenListStateType(AnimationStateType stype) const {
    std::vector<int> ids;
    // None is also the type of refused and unfilled slots, so it is not offered as a group.
    if (stype == AnimationStateType::None || !stateData) {
        return ids;
    }
    for (const AnimationStateData& state : *stateData) {
        if (state.type == stype) {
            ids.push_back(state.id);
        }
    }
    return ids;
}

// --- transitions

AnimPlayMode AnimationTransitionsLoader::DecodePlayMode(std::string_view playMode) {
    if (playMode == "Blend") {
        return AnimPlayMode::Blend;
    }
    if (playMode == "Play") {
        return AnimPlayMode::Play;
    }
    // Any other word, including a misspelt one, becomes CrossFade without a warning.
    return AnimPlayMode::CrossFade;
}

// With the "no file" marker, the conditions and the any-state list stay unset. After a failed read
// or an empty table they are set but empty.
void AnimationTransitionsLoader::LoadAllTransition(std::string_view transFN) {
    if (IsNoFile(transFN)) {
        return;
    }
    TransitionData table;
    if (ReadTable(table, transFN) && !table.isEmpty()) {
        transData.emplace();
        for (const TransitionDataRecord* row : table.GetListRecord()) {
            transData->push_back(AnimationTransitionData{row->id, row->sourceStateID, row->destStateID, row->condition,
                                                         DecodePlayMode(row->playMode), row->fadeLength});
        }
    }
    // The order matters: the any-state list takes in only ids that ParseCondition has put into
    // transCon.
    ParseCondition();
    InitListAnyStateTransID();
    const int stateCount = AnimationLoader::Shared().States(globalSateIdx).count();
    // stateCount includes refused states, so the warning also appears when every transition was
    // refused because its states were.
    if (transCon->empty() && stateCount > 0) {
        engine::Log::Warning(std::string(transFN) + ": none of the family's " + Counted(stateCount, "states") +
                             " has a transition");
    }
}

// A refused transition stays in its place with no conditions, so it is never taken.
void AnimationTransitionsLoader::ParseCondition() {
    // Set even when there are no rows, because LoadAllTransition dereferences it right after this
    // call.
    transCon.emplace();
    if (!transData) {
        return;
    }
    AnimationLoader& loader = AnimationLoader::Shared();
    // May read the states file, and through it the clips, before any transition is checked. The
    // variables on the next line are read on demand in the same way.
    const AnimationStatesLoader& states = loader.States(globalSateIdx);
    const AnimationVarsLoader& declared = loader.Variables();
    const std::string_view file = AnimConst::animCof()[globalSateIdx].animTransFilename;
    for (size_t place = 0; place < transData->size(); ++place) {
        const AnimationTransitionData& transition = (*transData)[place];
        // Parsing comes before the refusal checks, so a condition that does not read throws even
        // on a row that would have been refused. The conditions keep a pointer to this loader and
        // must not outlive it.
        AnimationConditions conditions(transition.condition, transition.fadeLength, this);
        std::string refusal = TransitionRefusal(transition, static_cast<int>(place), states);
        // The condition's terms are weighed only when the row itself passed, so the warning gives
        // one reason per transition.
        if (refusal.empty()) {
            refusal = conditions.Refusal(declared, [&states](int stateID) { return states.IsHeld(stateID); });
        }
        if (!refusal.empty()) {
            Refuse(file, "transition " + std::to_string(transition.id), refusal);
            continue;
        }
        // An accepted id equals its place, so no two accepted rows share a key.
        transCon->insert_or_assign(transition.id, std::move(conditions));
    }
}

void AnimationTransitionsLoader::InitListAnyStateTransID() {
    listAnyStateTransID.emplace();
    if (!transData) {
        return;
    }
    for (const AnimationTransitionData& transition : *transData) {
        // The list keeps file order. The transCon test also covers a call made before the
        // conditions were parsed, which gives an empty list.
        if (transition.sourceStateID == AnimConst::ANIM_ANY_STATE && transCon && transCon->contains(transition.id)) {
            listAnyStateTransID->push_back(transition.id);
        }
    }
}

// Reads the states if their slot is empty, and gives null when they hold no table. The pointer is
// valid until the family's states are loaded again or unloaded, so fetch it again after either.
const std::vector<AnimationStateData>* AnimationTransitionsLoader::stateData() const {
    const auto& states = AnimationLoader::Shared().States(globalSateIdx).stateData;
    return states ? &*states : nullptr;
}

// Gives the clips under the same terms as stateData().
const std::vector<AnimationMapData>* AnimationTransitionsLoader::animData() const {
    const auto& clips = AnimationLoader::Shared().Clips(globalSateIdx).animData;
    return clips ? &*clips : nullptr;
}

// --- the loader

AnimationLoader& AnimationLoader::Shared() {
    // The hub is looked up on every call, so once one exists it is used, and data read earlier
    // into the local loader is not carried over.
    if (KvSystem* hub = KvSystem::FindInstance()) {
        if (!hub->animLoader) {
            hub->animLoader = std::make_unique<AnimationLoader>();
        }
        return *hub->animLoader;
    }
    // Static storage lets the reset hook below clear the pointer without capturing anything.
    // References taken from this loader end with that reset.
    static std::unique_ptr<AnimationLoader> own;
    if (!own) {
        own = std::make_unique<AnimationLoader>();
        engine::Application::AddHook(engine::FramePhase::Reset, "AnimationLoader", [] { own.reset(); });
    }
    return *own;
}

void AnimationLoader::LoadVariables() {
    // The new object replaces the old one, so references from an earlier Variables() call end
    // here. If the read fails, the slot is still filled and Variables() does not try again.
    animVars = std::make_unique<AnimationVarsLoader>();
    animVars->LoadVariable(AnimConst::animVarFilename);
}

void AnimationLoader::LoadAllAnimation() {
    // Two filters apply: the family must lie below kLoadAllBound and be marked isNeedLoaded. The
    // same holds for the states and transitions loops.
    for (int family = 0; family < kLoadAllBound; ++family) {
        if (AnimConst::animCof()[family].isNeedLoaded) {
            LoadAnimation(family);
        }
    }
}

void AnimationLoader::LoadAllStates() {
    for (int family = 0; family < kLoadAllBound; ++family) {
        if (AnimConst::animCof()[family].isNeedLoaded) {
            LoadStates(family);
        }
    }
}

void AnimationLoader::LoadAllTransitions() {
    for (int family = 0; family < kLoadAllBound; ++family) {
        if (AnimConst::animCof()[family].isNeedLoaded) {
            LoadTransitions(family);
        }
    }
}

void AnimationLoader::LoadAll() {
    // Each kind comes after those it is checked against. If the states went first, they would read
    // the clips on demand, and LoadAllAnimation would then read and replace them a second time.
    LoadVariables();
    LoadAllAnimation();
    LoadAllStates();
    LoadAllTransitions();
}

void AnimationLoader::LoadAnimation(int family) {
    // at() throws std::out_of_range for a family outside the table, so the plain index below is in
    // range. Loading again discards the family's old clips.
    animMap.at(family) = std::make_unique<AnimationMapLoader>(family);
    animMap[family]->LoadAllAnimationInFile(AnimConst::animCof()[family].animMapFilename);
}

void AnimationLoader::LoadStates(int family) {
    // The slot is filled before the file is read, so a States() call for this family made during
    // the read finds this object and does not start another load.
    animStates.at(family) = std::make_unique<AnimationStatesLoader>(family);
    animStates[family]->LoadAllState(AnimConst::animCof()[family].animStateFilename);
}

void AnimationLoader::LoadTransitions(int family) {
    // The slot is filled first here as well. If a condition throws, the partly read loader stays
    // in it, and later Transitions() calls return it without reading the file again.
    animTrans.at(family) = std::make_unique<AnimationTransitionsLoader>(family);
    animTrans[family]->LoadAllTransition(AnimConst::animCof()[family].animTransFilename);
}

// Covers all families, whether read at start-up or on first use. Slots become empty, so a later
// accessor call reads the files afresh.
void AnimationLoader::UnLoad() {
    animVars.reset();
    for (int family = 0; family < kFamilies; ++family) {
        UnLoadAnimation(family);
        UnLoadStates(family);
        UnLoadTransitions(family);
    }
}

void AnimationLoader::UnLoadAllAnimation() {
    // Runs to kFamilies, so it also reaches the families from kLoadAllBound on, which the load
    // loops never touch. The same bound is used for states and transitions below.
    for (int family = 0; family < kFamilies; ++family) {
        if (!AnimConst::animCof()[family].isNeedLoaded) {
            UnLoadAnimation(family);
        }
    }
}

void AnimationLoader::UnLoadAllStates() {
    for (int family = 0; family < kFamilies; ++family) {
        if (!AnimConst::animCof()[family].isNeedLoaded) {
            UnLoadStates(family);
        }
    }
}

void AnimationLoader::UnLoadAllTransitions() {
    for (int family = 0; family < kFamilies; ++family) {
        if (!AnimConst::animCof()[family].isNeedLoaded) {
            UnLoadTransitions(family);
        }
    }
}

const AnimationVarsLoader& AnimationLoader::Variables() {
    // An empty slot is the only sign that data is unread, so a file that was missing is not looked
    // for again until UnLoad() or another explicit load.
    if (!animVars) {
        LoadVariables();
    }
    return *animVars;
}

AnimationMapLoader& AnimationLoader::Clips(int family) {
    // The at() call also checks the index used in the return. The reference is good until this
    // family's slot is loaded again or unloaded.
    if (!animMap.at(family)) {
        LoadAnimation(family);
    }
    return *animMap[family];
}

AnimationStatesLoader& AnimationLoader::States(int family) {
    // A first call can read two files, since loading the states asks for the clips.
    if (!animStates.at(family)) {
        LoadStates(family);
    }
    return *animStates[family];
}

AnimationTransitionsLoader& AnimationLoader::Transitions(int family) {
    // A first call can read the variables, clips and states as well, because the conditions are
    // checked against them.
    if (!animTrans.at(family)) {
        LoadTransitions(family);
    }
    return *animTrans[family];
}

}  // namespace holdout
