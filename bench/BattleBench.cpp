// The whole battle, headless: mission 1 entered through the start menu and the map as a player
// would, then 40 live zombies of the three walking kinds (walkers, machinists, policemen) that
// walk over the navigation mesh round the cover to the player and attack, while the player
// fires through the battle screen (`aim zombie`, `autotap FireBtn 12`: shots, hits, trails,
// bars). The zombies and the player get hit points enough to outlast the run and the weapon a
// stock that never runs dry, so the battle never ends; a zombie that still dies (a weapon's
// fatal hit) is replaced, so forty stay live. One iteration is one frame at 60 fps, timed in
// the thread's CPU time. The baseline beside it is the same battle with its own first wave alone;
// 80 and 160 walkers show how the frame grows with the crowd (the bar: 160 at most 4.4 times 40).
// Counters: the median, 95th percentile and longest frame in milliseconds (the bar is 1 ms), the
// median over the 40-walker run's, the live zombies, the shots, the hit points shot away and the
// player's lost over the timed frames, errors logged over the whole run, heap allocations a frame
// over the timed frames and over their second half, peak memory (the process's max RSS so far).
// The limbs' bench is the same battle with heads and limbs that one shot takes off, and besides
// the aimed fire a live zombie's limb knocked off every half second through its own DropPart,
// so that limbs drop all along and the crowd is replaced as it dies, for two or ten minutes of game time:
// the limbs in the scene at the end and at most, against the cap, and the peak memory (run each
// length as its own process, since the peak is the process's).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Report.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/input/Script.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UISystem.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigZombie.h"
#include "game/content/Game.h"
#include "game/content/ScriptCommands.h"
#include "game/core/battle/Gameplay.h"
#include "game/core/hub/KvSystem.h"
#include "game/config/tables/ConfigUpgradeWeapon.h"
#include "game/config/tables/GunType.h"
#include "game/enemies/DropPart.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieKinds.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/player/controller/PlayerController.h"
#include "game/player/weapons/GunController.h"
#include "game/ui/battle/Rada.h"
#include "game/ui/map/ControlResult.h"

#include "bench/CountedAllocations.h"

using holdout::bench::allocations;

namespace {

using namespace holdout;
using engine::Vector3;

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kLiveZombies = 40;
// Frames timed: about a minute of battle, from the walk in to the crowd at the player.
constexpr int kTimedFrames = 3600;
// Frames without a new zombie after which the battle's first wave is out.
constexpr int kSteadyFrames = 300;
// Frames after the crowd is released and before timing: the zombies' appearance and first steps.
constexpr int kWarmUpFrames = 120;
constexpr int kMaxFramesToBattle = 12000;
// Hit points that no run of the bench shoots away, for every part.
constexpr int kLastingHitPoints = 100000000;
constexpr int kLastingPlayerHitPoints = 1000000000;
constexpr int kLastingStock = 1000000;
// A head or a limb that one shot takes off.
constexpr int kOneShotPart = 1;
constexpr int kFramesPerMinute = 3600;
// Frames between the limb shots of the limbs' bench.
constexpr int kFramesPerLimbShot = 30;

// The 40-walker run's median frame, for the larger crowds' ratio; the runs go in argument order.
double fortyMedianMs = 0.0;

// The loop's steps as the e2e runs take them, then firing until the bench ends.
constexpr const char* kPlayScript = R"(until gameState GAME_STATE_CHECK_SAVEGAME 600
until startMenu true 600
tap BtnPlay
until gameState GAME_STATE_MAP 3000
wait 15
tap MapItem1
tap BtnStart
tap BtnPlayBattle
until gameState GAME_STATE_ACTION_PHRASE 3000
tap TouchToPlay
aim zombie
autotap FireBtn 12
wait 100000000
)";

// The campaign's walking paces, slow to fast; five, so that each kind walks at each.
const float kPaces[] = {0.76f, 0.95f, 1.1f, 1.4f, 2.0f};

const ZombieModel kKinds[] = {ZombieModel::Homeless, ZombieModel::Machinist, ZombieModel::Policeman};

void Frame() {
    engine::Application::RunFrame(kFrameSeconds, kFrameSeconds);
    engine::Clock::Advance(kFrameSeconds);
}

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

int ZombieIdOf(ZombieModel model) {
    ConfigManager& registry = ConfigManager::instance();
    if (const ConfigZombie* zombies = registry.Filled(registry.configZombie)) {
        for (const ZombieRecord& record : *zombies) {
            if (static_cast<ZombieModel>(record.zombieType) == model) {
                return record.zombieId;
            }
        }
    }
    throw std::runtime_error("no zombie row of kind " + std::to_string(static_cast<int>(model)));
}

bool Live(const ZombieBase* zombie) {
    return zombie && zombie->isStartedAction && !zombie->isDeadAlready && !zombie->isDespawned;
}

void MakeLasting(ZombieBase& zombie, bool partsComeOff = false) {
    if (zombie.totalHP == kLastingHitPoints) {
        return;
    }
    zombie.totalHP = zombie.curTotalHP = kLastingHitPoints;
    zombie.curHeadHP = zombie.curBodyHP = kLastingHitPoints;
    zombie.curLArmHP = zombie.curRArmHP = zombie.curLLegHP = zombie.curRLegHP = kLastingHitPoints;
    if (partsComeOff) {
        zombie.curHeadHP = kOneShotPart;
        zombie.curLArmHP = zombie.curRArmHP = zombie.curLLegHP = zombie.curRLegHP = kOneShotPart;
    }
}

// The start menu, the map, the mission, the battle screen: until the player has tapped to play.
KvSystem& EnterBattle() {
    engine::Application::Reset();
    engine::Application::SetHeadless(true);
    engine::Log::SetQuiet(true);
    engine::Log::ResetCounts();
    engine::Screen::SetResolution(1280, 720);
    engine::Clock::SetFixed(engine::ParseIsoDate("2026-06-01T12:00:00"));
    engine::Random::InitState(20261230);
    content::RegisterScriptVerbs();
    engine::PlayerPrefs::OpenInMemory();
    engine::Input::Install();
    engine::UISystem::Activate();
    // The script's waits read the run report.
    AddReportMembers();
    InitGame();
    engine::Script::Start(engine::Script::Parse(kPlayScript), false);
    for (int frame = 0; frame < kMaxFramesToBattle; ++frame) {
        Frame();
        if (engine::Script::failed()) {
            throw std::runtime_error("the way to the battle failed: " + engine::Script::error());
        }
        KvSystem* hub = KvSystem::FindInstance();
        if (hub && hub->isGameStarted && hub->gameCurState == GameState::GAME_STATE_ACTION_PHRASE &&
            engine::Script::currentLine() >= 12) {
            return *hub;
        }
    }
    throw std::runtime_error("the battle never started");
}

// The battle entered, with a player and a weapon stock that outlast the run.
KvSystem& EnterLastingBattle() {
    KvSystem& hub = EnterBattle();
    PlayerController& player = *hub.player;
    hub.AddBulletGun(player.gun->gunID, kLastingStock);
    player.SetMaxHP(kLastingPlayerHitPoints);
    player.SetCurHP(kLastingPlayerHitPoints);
    return hub;
}

// Places over the battle place from its far wall to a few steps before the player, on the mesh:
// eight across, five deep, so that some walk in while others already attack.
std::vector<Vector3> SpawnPlaces() {
    std::vector<Vector3> places;
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 8; ++column) {
            const Vector3 wanted{-7.0f + 2.0f * static_cast<float>(column), 0.0f, -23.0f + 4.5f * static_cast<float>(row)};
            engine::NavMeshHit hit;
            places.push_back(engine::NavMesh::SamplePosition(wanted, hit, 1.5f) ? hit.position : wanted);
        }
    }
    return places;
}

// The zombies of the bench: those released, of the three kinds in turn.
struct Crowd {
    int size = 0;
    std::vector<Vector3> places;
    std::vector<ZombieBase*> released;
    bool partsComeOff = false;
};

// Released and not yet gone: a zombie's set-up takes a few physics steps before it starts.
bool Coming(const Crowd& crowd, const ZombieBase* zombie) {
    return zombie && !zombie->isDeadAlready && !zombie->isDespawned &&
           std::find(crowd.released.begin(), crowd.released.end(), zombie) != crowd.released.end();
}

// The battle's own zombies made lasting, and zombies released until forty live or come; when
// the battle releases more of its own, the bench's newest leave.
void KeepCrowd(KvSystem& hub, Crowd& crowd) {
    ZombiePoolManager& pool = *hub.zombilePool;
    int live = 0;
    for (ZombieBase* zombie : pool.Zombies()) {
        if (Live(zombie)) {
            MakeLasting(*zombie, crowd.partsComeOff);
        }
        live += Live(zombie) || Coming(crowd, zombie) ? 1 : 0;
    }
    for (auto newest = crowd.released.rbegin(); live > crowd.size && newest != crowd.released.rend(); ++newest) {
        if (Coming(crowd, *newest)) {
            (*newest)->Despawn();
            --live;
        }
    }
    for (; live < crowd.size; ++live) {
        const ZombieModel model = kKinds[crowd.released.size() % 3];
        pool.LoadZombiePrefab(model, ZombieKinds::Of(model).templatePath, false);
        const Vector3 at = crowd.places[crowd.released.size() % crowd.places.size()];
        engine::GameObject* object = pool.SpawnZombieType(static_cast<int>(model), ZombieIdOf(model),
                                                          Gameplay::ZOMBIE_HIDDEN_PLACE, true, 1.0f);
        if (!object) {
            throw std::runtime_error("no template of kind " + std::to_string(static_cast<int>(model)));
        }
        // As a wave releases one: its pace, its start (after its set-up steps), its radar mark.
        auto* zombie = object->GetComponent<ZombieBase>();
        zombie->SetOriginalSpeed(kPaces[crowd.released.size() % std::size(kPaces)]);
        zombie->StartAction(AppearanceType::Normal, at);
        Rada::instance()->CreateRadaEffect(object);
        MakeLasting(*zombie, crowd.partsComeOff);
        crowd.released.push_back(zombie);
    }
}

// The live zombies the battle released, made lasting; their number.
int MakeBattleLasting(KvSystem& hub) {
    int live = 0;
    for (ZombieBase* zombie : hub.zombilePool->Zombies()) {
        if (Live(zombie)) {
            MakeLasting(*zombie);
            ++live;
        }
    }
    return live;
}

int CountLive(KvSystem& hub) {
    int live = 0;
    for (ZombieBase* zombie : hub.zombilePool->Zombies()) {
        live += Live(zombie) ? 1 : 0;
    }
    return live;
}

int ShotsFired(PlayerController& player) {
    return player.gun ? ControlResult::dicBulShtCo.get()[player.gun->gunID] : 0;
}

// The hit points the lasting zombies have lost to the player's shots.
double CrowdDamage(KvSystem& hub) {
    double lost = 0.0;
    for (const ZombieBase* zombie : hub.zombilePool->Zombies()) {
        if (zombie->totalHP == kLastingHitPoints) {
            lost += kLastingHitPoints - zombie->curTotalHP;
        }
    }
    return lost;
}

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())));
    return values[at];
}

// range(0): the live zombies kept; 0 is the baseline, the battle's own first wave alone.
void BM_BattleFramePlayerFiring(benchmark::State& state) {
    KvSystem& hub = EnterLastingBattle();
    PlayerController& player = *hub.player;
    // The battle's first wave comes out (and is made lasting) before the crowd.
    int steady = 0;
    for (int frame = 0, live = 0; frame < kMaxFramesToBattle && (live == 0 || steady < kSteadyFrames); ++frame) {
        Frame();
        const int now = MakeBattleLasting(hub);
        steady = now == live ? steady + 1 : 0;
        live = now;
    }
    Crowd crowd{static_cast<int>(state.range(0)), SpawnPlaces(), {}};
    crowd.released.reserve(1024);
    KeepCrowd(hub, crowd);
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        Frame();
        KeepCrowd(hub, crowd);
    }
    const int playerHPBefore = player.curHP();
    const int shotsBefore = ShotsFired(player);
    std::vector<double> frames;
    frames.reserve(static_cast<size_t>(kTimedFrames));
    long allocated = 0;
    long allocatedLate = 0;
    int fewestLive = std::numeric_limits<int>::max();
    int mostLive = 0;
    for (auto _ : state) {
        const long allocationsBefore = allocations.load(std::memory_order_relaxed);
        const double start = ThreadCpuSeconds();
        Frame();
        const double spent = ThreadCpuSeconds() - start;
        const long frameAllocations = allocations.load(std::memory_order_relaxed) - allocationsBefore;
        allocated += frameAllocations;
        allocatedLate += frames.size() >= static_cast<size_t>(kTimedFrames / 2) ? frameAllocations : 0;
        state.SetIterationTime(spent);
        frames.push_back(spent * 1e3);
        const int live = CountLive(hub);
        fewestLive = std::min(fewestLive, live);
        mostLive = std::max(mostLive, live);
        KeepCrowd(hub, crowd);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double median = Percentile(frames, 0.5);
    if (state.range(0) == kLiveZombies) {
        fortyMedianMs = median;
    }
    state.counters["median_ms"] = median;
    if (state.range(0) > kLiveZombies && fortyMedianMs > 0.0) {
        state.counters["median_vs_40"] = median / fortyMedianMs;
    }
    state.counters["p95_ms"] = Percentile(frames, 0.95);
    state.counters["max_ms"] = Percentile(frames, 1.0);
    state.counters["fewest_live"] = fewestLive;
    state.counters["most_live"] = mostLive;
    state.counters["released"] = static_cast<double>(crowd.released.size());
    state.counters["shots"] = ShotsFired(player) - shotsBefore;
    state.counters["hits_hp"] = CrowdDamage(hub);
    state.counters["player_hp_lost"] = playerHPBefore - player.curHP();
    state.counters["errors"] = engine::Log::ErrorCount();
    state.counters["warnings"] = engine::Log::WarningCount();
    state.counters["allocs/frame"] = static_cast<double>(allocated) / static_cast<double>(state.iterations());
    state.counters["late_allocs/frame"] =
        static_cast<double>(allocatedLate) / static_cast<double>(state.iterations() - state.iterations() / 2);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    engine::Script::Reset();
    engine::Application::Reset();
    engine::PlayerPrefs::Close();
}

// Limbs of the live zombies in turn knocked off as a dropping weapon's hit knocks them off: the
// zombie's own DropPart, which makes the limb, launches it and hands it to the scene.
void ShootALimb(KvSystem& hub, int& turn) {
    static constexpr ZombiePart kLimbs[] = {ZombiePart::LeftArmBelow, ZombiePart::RightArmBelow, ZombiePart::LeftLegBelow,
                                            ZombiePart::RightLegBelow, ZombiePart::Head};
    const std::vector<ZombieBase*>& zombies = hub.zombilePool->Zombies();
    for (size_t tried = 0; tried < zombies.size(); ++tried) {
        ZombieBase* zombie = zombies[static_cast<size_t>(turn++) % zombies.size()];
        if (Live(zombie)) {
            zombie->DropPart(kLimbs[static_cast<size_t>(turn) % std::size(kLimbs)], {0.0f, 0.3f, -1.0f});
            return;
        }
    }
}

// range(0): minutes of game time with the crowd's heads and limbs shot off as they come.
void BM_BattleLimbsShotOff(benchmark::State& state) {
    KvSystem& hub = EnterLastingBattle();
    PlayerController& player = *hub.player;
    // The weapon in the hands drops the parts it takes off.
    UpgradeWeaponRecord dropping = *player.gun->gunConfig;
    dropping.gunEffect = static_cast<uint8_t>(GunEffect::DropPart);
    player.gun->gunConfig = &dropping;
    // The battle's first wave comes out (and is made lasting) before the crowd.
    int steady = 0;
    for (int frame = 0, live = 0; frame < kMaxFramesToBattle && (live == 0 || steady < kSteadyFrames); ++frame) {
        Frame();
        const int now = MakeBattleLasting(hub);
        steady = now == live ? steady + 1 : 0;
        live = now;
    }
    Crowd crowd{kLiveZombies, SpawnPlaces(), {}, true};
    crowd.released.reserve(static_cast<size_t>(kFramesPerMinute) * 20);
    const int frames = static_cast<int>(state.range(0)) * kFramesPerMinute;
    int mostLimbs = 0;
    int mostLying = 0;
    int turn = 0;
    int knocked = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < frames; ++frame) {
            Frame();
            if (frame % kFramesPerLimbShot == 0) {
                ShootALimb(hub, turn);
                ++knocked;
            }
            KeepCrowd(hub, crowd);
            mostLimbs = std::max(mostLimbs, DropPart::InSceneCount());
            mostLying = std::max(mostLying, DropPart::LyingCount());
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["released"] = static_cast<double>(crowd.released.size());
    state.counters["limbs_end"] = DropPart::InSceneCount();
    state.counters["limbs_lying_end"] = DropPart::LyingCount();
    state.counters["limbs_most"] = mostLimbs;
    state.counters["limbs_lying_most"] = mostLying;
    state.counters["live_end"] = CountLive(hub);
    state.counters["limbs_knocked_off"] = knocked;
    state.counters["limb_cap"] = DropPart::LimbCap();
    state.counters["kills"] = ControlResult::zombieKilled.get();
    state.counters["errors"] = engine::Log::ErrorCount();
    state.counters["warnings"] = engine::Log::WarningCount();
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["still_in_battle"] = hub.gameCurState == GameState::GAME_STATE_ACTION_PHRASE && !hub.isGameEnded;
    engine::Script::Reset();
    engine::Application::Reset();
    engine::PlayerPrefs::Close();
}

}  // namespace

BENCHMARK(BM_BattleLimbsShotOff)->ArgName("minutes")->Arg(2)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK(BM_BattleFramePlayerFiring)
    ->ArgName("live")
    ->Arg(0)
    ->Arg(kLiveZombies)
    ->Arg(2 * kLiveZombies)
    ->Arg(4 * kLiveZombies)
    ->Iterations(kTimedFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
