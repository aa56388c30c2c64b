// The sound manager: channels reused per clip, the two settings, the scene music, the
// head-shot sound, the low-health warning and the loop slots.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EffectsFixture.h"
#include "engine/core/GameObject.h"
#include "game/config/tables/ConfigWeaponAnim.h"
#include "game/core/hub/KvSystem.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/player/weapons/GunController.h"

namespace holdout::testing {
namespace {

// Plays clips through the sound manager and judges the outcome from two sides: the manager's own
// channel groups and slots, and the recording of what was played. EffectRows ties numeric ids to
// clip paths and SetUp makes clips under those paths, so a test can reach a clip by id or by path.
// Tests step time between calls with Frames or Seconds, because reuse, fades and delayed sounds
// depend on how much of a clip has passed. The scene starts as the map, so music tests that leave
// curSceneID alone hear Test/Map.
class SoundManagerTest : public EffectsTest {
protected:
    // A row gives the id, then sound or music, then the clip path, split by TABs. The tests below
    // rely on these ids: 110 is what the weapon row names, and the five clips of 20, 21, 23, 24
    // and 25 are the ones a body hit may choose from.
    std::vector<std::string> EffectRows() override {
        return {"33\tsound\tTest/Heartbeat\tw\t0", "72\tsound\tTest/Headshot\th\t0",
                "98\tsound\tTest/HitWall\tw\t0",   "99\tsound\tTest/HitGround\tg\t0",
                "100\tsound\tTest/HitIron\ti\t0",  "20\tsound\tTest/Inj1\ti\t0",
                "21\tsound\tTest/Inj2\ti\t0",      "23\tsound\tTest/Inj4\ti\t0",
                "24\tsound\tTest/Inj5\ti\t0",      "25\tsound\tTest/Inj6\ti\t0",
                "26\tsound\tTest/InjLeg\ti\t0",    "110\tsound\tTest/Shoot\ts\t0",
                "604\tmusic\tTest/Battle\tb\t0",   "605\tmusic\tTest/Map\tm\t0"};
    }
    void SetUp() override {
        EffectsTest::SetUp();
        for (const char* path : {"Test/HitWall", "Test/HitGround", "Test/HitIron", "Test/Inj1", "Test/Inj2", "Test/Inj4",
                                 "Test/Inj5", "Test/Inj6", "Test/InjLeg", "Test/Shoot", "Test/A", "Test/B", "Test/C",
                                 "Test/D", "Test/E"}) {
            // One second is long enough for the reuse test: five plays six frames apart take half
            // a second, so the first channel is still busy when the sixth play comes.
            Clip(path, 1.0f);
        }
        // With half a second per beat, the 1.75 s of the warning test hold starts at 0, 0.5, 1.0
        // and 1.5 s.
        Clip("Test/Heartbeat", 0.5f);
        // Longer than the six frames (0.1 s) between the two head shots, and shorter than the 60
        // frames waited before the third.
        Clip("Test/Headshot", 0.3f);
        // The music outlasts the 130 frames spent on a scene, so there a channel that still plays
        // proves nothing about looping; the 25 s test does that with the map's clip.
        Clip("Test/Battle", 20.0f);
        Clip("Test/Map", 20.0f);
        hub->curSceneID = SceneID::Map;
    }
    // Counts starts, not channels: a restart of a reused channel adds one, so six plays on five
    // channels give 6.
    int Plays(const std::string& clip) { return Recording().PlayCount(clip); }
    // The holder named as the path, among the manager's children (a name with slashes is no path).
    engine::GameObject* Holder(const std::string& path) {
        for (engine::Transform* child : sounds->transform().Children()) {
            if (child->gameObject().name() == path) {
                return &child->gameObject();
            }
        }
        // Null is a result the tests use: a path without a clip must leave no holder behind.
        return nullptr;
    }
};

TEST_F(SoundManagerTest, SixPlaysOfOneClipMakeOneHolderOfFiveChannelsAndTheSixthRestartsTheFirst) {
    for (int i = 0; i < 5; ++i) {
        // The return value is the clip's length in seconds, and 0 when nothing was played.
        EXPECT_FLOAT_EQ(sounds->PlayAudio2D("Test/A"), 1.0f);
        Frames(6);
    }
    // Held by reference, so the checks after the sixth play see the group as it is then, not a
    // copy of the five.
    const SoundManager::ChannelGroup& group = sounds->dicNameAuPoolAu.at("Test/A");
    ASSERT_EQ(group.size(), 5u);
    const float firstBefore = group[0]->time();
    const float secondBefore = group[1]->time();
    EXPECT_GT(firstBefore, secondBefore) << "the first started earliest";

    sounds->PlayAudio2D("Test/A");
    Frames(1);
    EXPECT_EQ(group.size(), 5u);
    // One frame after a restart the time is about 0.017 s; a channel left running would stand
    // above half a second.
    EXPECT_LT(group[0]->time(), 0.05f) << "the sixth took over the first channel";
    // The second channel kept advancing, so the sixth play took just one channel, the oldest.
    EXPECT_GT(group[1]->time(), secondBefore);
    ASSERT_NE(Holder("Test/A"), nullptr);
    // A group's channels are audio sources on one shared object, which is why five channels still
    // mean one holder.
    EXPECT_EQ(Holder("Test/A")->GetComponents<engine::AudioSource>().size(), 5u);
    EXPECT_EQ(Plays("Test/A"), 6);
}

TEST_F(SoundManagerTest, FiveClipsPlayedAtOnceMakeFiveHoldersOfOneChannelEach) {
    for (const char* path : {"Test/A", "Test/B", "Test/C", "Test/D", "Test/E"}) {
        sounds->PlayAudio2D(path);
    }
    Frames(1);
    for (const char* path : {"Test/A", "Test/B", "Test/C", "Test/D", "Test/E"}) {
        // Stops the test before the pointer is used on the next line.
        ASSERT_NE(Holder(path), nullptr) << path;
        EXPECT_EQ(Holder(path)->GetComponents<engine::AudioSource>().size(), 1u) << path;
        EXPECT_EQ(Plays(path), 1) << path;
    }
}

TEST_F(SoundManagerTest, APathThatNamesNoClipPlaysNothingAndCachesNothing) {
    EXPECT_EQ(sounds->PlayAudio2D("Test/Absent"), 0.0f);
    EXPECT_EQ(sounds->PlayAudio2D(""), 0.0f);
    EXPECT_EQ(sounds->PlayAudio2DHaveControl("Test/Absent", true), nullptr);
    // count looks without inserting, so the check itself cannot add the entry it says is absent.
    EXPECT_EQ(sounds->dicAudioClip.count("Test/Absent"), 0u);
    EXPECT_EQ(Holder("Test/Absent"), nullptr);
}

TEST_F(SoundManagerTest, AControlledChannelLeavesItsGroupForGood) {
    // Passing true hands the channel to the caller and takes it out of the group.
    SoundManager::Channel* kept = sounds->PlayAudio2DHaveControl("Test/A", true);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->isPlaying());
    // Six plays exceed the five channels a group holds, so reuse must happen; if the kept channel
    // were still in the group, it could be restarted under its owner.
    for (int i = 0; i < 6; ++i) {
        sounds->PlayAudio2D("Test/A");
    }
    for (const auto& channel : sounds->dicNameAuPoolAu.at("Test/A")) {
        EXPECT_NE(channel.Get(), kept);
    }
}

TEST_F(SoundManagerTest, TwoHeadShotsATenthOfASecondApartSoundOnce) {
    sounds->PlayHeadShotSound();
    Frames(6);
    // This call comes at 0.1 s of a 0.3 s clip and is dropped, not queued: a second later the
    // count is still 1.
    sounds->PlayHeadShotSound();
    Frames(60);
    EXPECT_EQ(Plays("Test/Headshot"), 1);
    ASSERT_TRUE(sounds->hsAuSourceSound);
    EXPECT_FLOAT_EQ(sounds->hsAuSourceSound->volume(), SoundManager::kHeadShotVolume);
    sounds->PlayHeadShotSound();
    Frames(30);
    EXPECT_EQ(Plays("Test/Headshot"), 2) << "once the last has ended, the next one sounds";
}

TEST_F(SoundManagerTest, TheLowHealthWarningCalledEveryFramePlaysOncePerClipLength) {
    // 105 frames of 1/60 s make 1.75 s, and a fifth beat would be due at 2.0 s.
    for (int frame = 0; frame < 105; ++frame) {
        sounds->UpdateSoundHPPlayer(0.2f);
        Seconds(1.0f / 60.0f);
    }
    const std::vector<engine::AudioPlayRecord> beats = Recording().RecordsOf("Test/Heartbeat");
    ASSERT_EQ(beats.size(), 4u) << "at 0, 0.5, 1.0 and 1.5 s of 1.75 s";
    for (size_t i = 1; i < beats.size(); ++i) {
        // The small allowance is for rounding in the summed frame times.
        EXPECT_GE(beats[i].realTime - beats[i - 1].realTime, 0.5 - 1e-6) << "never overlapping itself";
        // The warning can restart only when it is called, once a frame, so a beat may come up to
        // two frames late.
        EXPECT_LT(beats[i].realTime - beats[i - 1].realTime, 0.5 + 2.0 / 60.0) << "back to back";
    }
}

TEST_F(SoundManagerTest, WithEffectSoundsOffNothingPlaysButTheMusicStillDoes) {
    hub->userData.isEnableSoundEffect = false;
    EXPECT_EQ(sounds->PlayAudio2D("Test/A"), 0.0f);
    EXPECT_EQ(sounds->PlayAudio2DHaveControl("Test/A", false), nullptr);
    sounds->PlayHeadShotSound();
    sounds->UpdateSoundHPPlayer(0.1f);
    sounds->BulletFreeHit(EffectType::Wall);
    sounds->PlayLoopSound(0, "Test/B");
    // A bullet hit sounds a few frames after its call, so checking at once would miss one that was
    // only delayed.
    Frames(30);
    EXPECT_TRUE(Recording().records().empty());

    sounds->SetEnableSoundBG();
    Frames(1);
    ASSERT_TRUE(sounds->bgAuSourceSound) << "the music follows its own setting";
    EXPECT_TRUE(sounds->bgAuSourceSound->isPlaying());
    EXPECT_EQ(sounds->bgAuSourceSound->clip()->name(), "Test/Map");
}

TEST_F(SoundManagerTest, MusicOffFadesTheMusicOutOverTwoSecondsAndKeepsItsChannelPlaying) {
    sounds->SetEnableSoundBG();
    ASSERT_TRUE(sounds->bgAuSourceSound);
    // The setting is changed first, and the call after it acts on the change.
    hub->userData.isEnableSoundBG = false;
    sounds->SetEnableSoundBG();
    Frames(60);
    // 60 frames are one second, half of the two-second fade, so the volume is near 0.5.
    EXPECT_NEAR(sounds->bgAuSourceSound->volume(), 0.5f, 0.05f);
    Frames(70);
    // By now 130 frames (about 2.17 s) have passed, so the fade is over.
    EXPECT_FLOAT_EQ(sounds->bgAuSourceSound->volume(), 0.0f);
    EXPECT_TRUE(sounds->bgAuSourceSound->isPlaying());
}

TEST_F(SoundManagerTest, EachSceneHasItsMusicLoopingAndTheSplashFadesItOut) {
    struct Case {
        SceneID scene;
        const char* clip;
        bool fades;
    };
    // The cases run in order on one manager. The map comes again after the battle scenes to check
    // the way back, and it leaves Test/Map as the clip that the splash fades out.
    const Case cases[] = {
        {SceneID::Map, "Test/Map", false},        {SceneID::Hospital, "Test/Battle", false},
        {SceneID::Bridge, "Test/Battle", false},  {SceneID::Prison, "Test/Battle", false},
        {SceneID::Subway_Station, "Test/Battle", false}, {SceneID::City_Corner, "Test/Battle", false},
        {SceneID::Map, "Test/Map", false},        {SceneID::Splash, "Test/Map", true},
    };
    for (const Case& c : cases) {
        hub->curSceneID = c.scene;
        sounds->SetEnableSoundBG();
        // About 2.17 s, enough for a two-second fade to end before the volume is read.
        Frames(130);
        SoundManager::Channel* music = sounds->bgAuSourceSound.Get();
        ASSERT_NE(music, nullptr);
        EXPECT_EQ(music->clip()->name(), c.clip) << static_cast<int>(c.scene);
        EXPECT_TRUE(music->isPlaying()) << static_cast<int>(c.scene);
        EXPECT_FLOAT_EQ(music->volume(), c.fades ? 0.0f : 1.0f) << static_cast<int>(c.scene);
        // Looping is required only of scenes with music; for the splash either state passes.
        EXPECT_TRUE(music->loop() || c.fades) << static_cast<int>(c.scene);
    }
}

TEST_F(SoundManagerTest, TheFirstMusicOfARunLoopsPastTheEndOfItsClip) {
    sounds->SetEnableSoundBG();
    // 25 s, past the 20 s of the map's clip.
    Frames(50, 0.5);
    SoundManager::Channel* music = sounds->bgAuSourceSound.Get();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->isPlaying());
    const std::vector<engine::AudioPlayRecord> plays = Recording().RecordsOf("Test/Map");
    // A single record over 25 s means the source itself looped; a manager that started the clip
    // again would leave a second one.
    ASSERT_EQ(plays.size(), 1u) << "started once, never restarted";
    EXPECT_TRUE(plays.front().loop);
    EXPECT_TRUE(plays.front().playing());
}

TEST_F(SoundManagerTest, ALoopSlotOutsideTheThreeDoesNothingAndSaysSo) {
    // The valid slots are 0 to 2, so these are the nearest values on each side.
    for (const int slot : {-1, 3}) {
        log.Clear();
        sounds->PlayLoopSound(slot, "Test/A");
        sounds->StopLoopSound(slot);
        // One warning from the play and one from the stop; the log is cleared for each slot so
        // that the counts do not add up.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u) << slot;
    }
    EXPECT_TRUE(Recording().records().empty());
    sounds->PlayLoopSound(2, "Test/A");
    sounds->PlayLoopSound(2, "Test/A");
    Frames(1);
    ASSERT_TRUE(sounds->aSLoopSound[2]);
    EXPECT_EQ(sounds->aSLoopSound[2]->gameObject().name(), "Sound/spin_2");
    EXPECT_TRUE(sounds->aSLoopSound[2]->loop());
    EXPECT_EQ(Plays("Test/A"), 1) << "a playing slot is left alone";
    sounds->StopLoopSound(2);
    // Stopping ends the playback but keeps the source in its slot, so it can still be asked.
    EXPECT_FALSE(sounds->aSLoopSound[2]->isPlaying());
}

// The weapon hands the sound manager its current loader's row.
TEST_F(SoundManagerTest, WeaponSoundsComeFromTheLoadedRowAndAreSilentWithoutAWeapon) {
    GunConfigRecord row;
    row.soundShoot = 110;
    // -1 in a sound column names no sound, so the start and end calls below stay silent.
    row.soundShootStart = -1;
    row.soundShootEnd = -1;
    row.soundReload = 110;
    auto* gun = engine::GameObject::Create("Gun")->AddComponent<GunController>();
    GunLoader loader;
    loader.configAnim = &row;
    // The gun reaches the loader and the row through plain pointers to these locals, so both must
    // outlive the calls that follow.
    gun->gunLoader = &loader;
    sounds->GunShoot(gun);
    sounds->GunShootStart(gun);
    sounds->GunShootEnd(gun);
    sounds->GunShoot(nullptr);
    EXPECT_EQ(sounds->GunReload(nullptr), nullptr);
    SoundManager::Channel* reload = sounds->GunReload(gun);
    ASSERT_NE(reload, nullptr);
    Frames(1);
    // One play from GunShoot and one from GunReload, which share id 110; the -1 columns and the
    // null guns add none.
    EXPECT_EQ(Plays("Test/Shoot"), 2);
    // The reload starts while the shot is still playing, so it needs a second channel.
    EXPECT_EQ(sounds->dicNameAuPoolAu.at("Test/Shoot").size(), 2u) << "the reload channel stays in its group";
}

TEST_F(SoundManagerTest, BulletsOnEachMaterialPlayTheirSoundAfterAMoment) {
    const std::pair<EffectType, const char*> cases[] = {
        {EffectType::Wall, "Test/HitWall"}, {EffectType::Ground, "Test/HitGround"}, {EffectType::Iron, "Test/HitIron"}};
    for (const auto& [material, clip] : cases) {
        sounds->BulletFreeHit(material);
        // Nothing may sound yet: the hit is heard only after a short delay, which five frames
        // (about 0.08 s) cover.
        EXPECT_EQ(Plays(clip), 0) << clip;
        Frames(5);
        EXPECT_EQ(Plays(clip), 1) << clip;
    }
}

// The hit-part stand-in gives the sound manager the part that was struck.
TEST_F(SoundManagerTest, AZombieHitSoundsByTheStruckPart) {
    struct Case {
        ZombiePart part;
        std::vector<std::string> clips;  // any one of them
    };
    // An empty list means the part makes no sound; several clips mean that one of them is picked.
    const std::vector<Case> cases = {
        {ZombiePart::BodyUpper, {"Test/Inj1", "Test/Inj2", "Test/Inj4", "Test/Inj5", "Test/Inj6"}},
        {ZombiePart::BodyBelow, {"Test/Inj1", "Test/Inj2", "Test/Inj4", "Test/Inj5", "Test/Inj6"}},
        {ZombiePart::LeftArmUpper, {"Test/Inj1"}},
        {ZombiePart::RightArmBelow, {"Test/Inj1"}},
        {ZombiePart::LeftLegBelow, {"Test/InjLeg"}},
        {ZombiePart::RightLegUpper, {"Test/InjLeg"}},
        {ZombiePart::Head, {}},
        {ZombiePart::Shield, {}},
        {ZombiePart::Hat, {}},
        {ZombiePart::None, {}},
    };
    auto* detector = engine::GameObject::Create("Bone")->AddComponent<ZombiePartDetectOnHit>();
    for (const Case& c : cases) {
        // Cleared for each part, so the count below belongs to this hit alone.
        Recording().Clear();
        detector->part = c.part;
        sounds->ZombieBeHit(detector);
        Frames(1);
        // Exactly one sound, however many clips could be picked. The assert also guards the
        // front() call below.
        ASSERT_EQ(Recording().records().size(), c.clips.empty() ? 0u : 1u) << static_cast<int>(c.part);
        if (!c.clips.empty()) {
            EXPECT_NE(std::find(c.clips.begin(), c.clips.end(), Recording().records().front().clip), c.clips.end())
                << static_cast<int>(c.part);
        }
    }
    Recording().Clear();
    // A hit without a detector must be ignored, not followed through the null pointer.
    sounds->ZombieBeHit(nullptr);
    Frames(1);
    EXPECT_TRUE(Recording().records().empty());
}

}  // namespace
}  // namespace holdout::testing
