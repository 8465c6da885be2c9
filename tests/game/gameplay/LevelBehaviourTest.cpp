// The match flow on a small level of real objects: the countdown, the clock and its
// text, the late-match modifier and the tie extension, the environment event, the end
// of the match with its hand-over, pausing and the debug keys. Scores and player flags
// are set directly: the hoop and the players are other behaviours' work.
#include "game/gameplay/LevelBehaviour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioComponent.h"
#include "engine/core/Random.h"
#include "engine/graphics/FontComponent.h"
#include "engine/graphics/GraphicsComponent.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/graphics/TarnCamera.h"
#include "engine/input/Gamepad.h"
#include "engine/physics/PhysicsComponent.h"
#include "tests/game/gameplay/MatchTestWorld.h"
#include "tests/support/ScriptedGamepads.h"

namespace TarnEngine::Testing {
namespace {

// A power of two, so timers step without rounding.
constexpr float kFrame = 1.0f / 64.0f;
// Key codes handed to MatchTestWorld::Press for the escape, left Alt and keypad keys named.
constexpr int32_t kEscape = 0x1B;
constexpr int32_t kLeftAlt = 0xA4;
constexpr int32_t kKeypad1 = 0x61;
constexpr int32_t kKeypad5 = 0x65;
constexpr int32_t kKeypad6 = 0x66;

// Colours the countdown and the timer text are compared against exactly, so they must match the
// component's values bit for bit.
constexpr Vec4 kRed{1, 0, 0, 1};
constexpr Vec4 kOrange{1, 0.647f, 0, 1};
constexpr Vec4 kYellow{1, 1, 0, 1};
constexpr Vec4 kGreen{0, 1, 0, 1};
constexpr Vec4 kWhite{1, 1, 1, 1};
// Three spawn points. The seeding test expects the ball's start to be drawn from exactly these and
// every one of them to be used.
const std::vector<Vec2> kSpawns = {{-5, 2}, {5, 2}, {0, 6}};

// Builds a std::string from the font text's elements one by one, so it can be compared with string
// literals.
std::string Text(const FontComponent& text) { return std::string(text.Text.begin(), text.Text.end()); }

// What the hooks of the end screen and the pause menu were handed.
struct HandOver {
  int shows = 0;
  ObjectHandle endStatsObject = nullHandle;
  MatchRecord record;
  int locks = 0;
  ObjectHandle pauseMenuObject = nullHandle;
};
// The hook lambdas capture nothing, so they record into this namespace-level object. It is shared
// by every test in the file.
HandOver handOver;

// Clears earlier calls, so each MatchLevel counts its own hand-overs from zero.
void InstallHooks() {
  handOver = {};
  matchScreenHooks.showEndStats = [](const ObjectHandle& object, const MatchRecord& record) {
    ++handOver.shows;
    handOver.endStatsObject = object;
    handOver.record = record;
  };
  matchScreenHooks.lockPauseMenu = [](const ObjectHandle& object) {
    ++handOver.locks;
    handOver.pauseMenuObject = object;
  };
}

// Chooses which optional objects a MatchLevel builds and the quake settings written into the level
// before Start.
struct LevelParts {
  bool endStats = true;
  bool pauseMenu = true;
  bool player1 = true;
  bool player2 = true;
  float shakeTimer = 0.0f;
  float shakeIntensity = 0.0f;
};

// The objects a level holds for its match flow, made and started.
class MatchLevel {
 public:
  // Builds the level's objects in this order, installs the hooks first and calls Start last. The
  // quake settings are written before Start so the level sees them from the beginning. Players
  // stand at x = −4 and x = 4, y = −7.
  explicit MatchLevel(LevelParts parts = {}, const BehaviourOrder& order = kGameBehaviourOrder) : w(order) {
    InstallHooks();
    levelObject = &w.Make("LevelBehaviour");
    level = &MatchTestWorld::Add<LevelBehaviour>(*levelObject);
    level->shakeTimer = parts.shakeTimer;
    level->shakeIntensity = parts.shakeIntensity;
    levelAudio = &MatchTestWorld::Add<AudioComponent>(*levelObject);
    timer = &MatchTestWorld::Add<FontComponent>(w.Make("TimerText"));
    win = &MatchTestWorld::Add<FontComponent>(w.Make("WinText"));
    // The win text starts at {0.5, 0.3} and hidden. Later tests check that banners keep this
    // position.
    win->Position = {0.5f, 0.3f};
    win->IsVisible = false;
    hoop = &MatchTestWorld::Add<HoopBehaviour>(w.Make("Hoop"));
    ballObject = &w.Make("Ball", {3, 3});
    ball = &MatchTestWorld::Add<BallComponent>(*ballObject);
    ballBody = &MatchTestWorld::Add<PhysicsComponent>(*ballObject);
    camera = &MatchTestWorld::Add<TarnCamera>(w.Make("MainCamera"));
    camera->Position = {1, 2, -30};
    emitter = &MatchTestWorld::Add<ParticleEmitter>(w.Make("EnviromentEmitter"));
    // Four different particle colours, so the event tests can tell that each one was restored
    // after being painted red.
    emitter->MinminparticleColor = {0.1f, 0.2f, 0.3f, 1};
    emitter->MaxminparticleColor = {0.2f, 0.3f, 0.4f, 1};
    emitter->MinmaxparticleColor = {0.3f, 0.4f, 0.5f, 0.5f};
    emitter->MaxmaxparticleColor = {0.4f, 0.5f, 0.6f, 0};
    countdownVoice = &MatchTestWorld::Add<AudioComponent>(w.Make("Countdown"));
    timerBar = &MatchTestWorld::Add<AudioComponent>(w.Make("TimerBar"));
    for (Vec2 spawn : kSpawns) w.Make("SpawnPoint", spawn);
    const bool wanted[2] = {parts.player1, parts.player2};
    for (int i = 0; i < 2; ++i) {
      if (!wanted[i]) continue;
      GameObject& body = w.Make("Player" + std::to_string(i + 1), {-4.0f + 8.0f * static_cast<float>(i), -7});
      players[i] = &MatchTestWorld::Add<PlayerController>(body);
      playerBodies[i] = &MatchTestWorld::Add<PhysicsComponent>(body);
    }
    if (parts.endStats) {
      w.Make("EndStats");
      endStatsObject = w.scene.FindObjectHandle("EndStats");
    }
    if (parts.pauseMenu) {
      w.Make("PauseMenu");
      pauseMenuObject = w.scene.FindObjectHandle("PauseMenu");
    }
    w.Start();
    // Player indices are written after Start. Player 1 gets 0 and player 2 gets 1.
    for (int i = 0; i < 2; ++i) {
      if (players[i] != nullptr) players[i]->playerIndex = i;
    }
  }

  // Runs only the level's Update. Other behaviours run only where a test calls them.
  void Frame(float dt = kFrame) { level->Update(dt); }
  void SkipCountdown() {
    while (level->countdown != 0.0f) Frame(0.25f);
  }
  // The frames of `seconds`, with the camera's shake run after each as the graphics
  // system runs it.
  void PlayFor(float seconds) {
    // With kFrame = 1/64, t adds up exactly. For example, PlayFor(0.5) runs 32 frames. The camera
    // shake matters because the event colours come back only once the camera rests.
    for (float t = 0.0f; t < seconds; t += kFrame) {
      Frame();
      camera->UpdateShake(kFrame);
    }
  }
  // Writes the hoop's tallies directly, without going through scoring.
  void SetScores(int32_t one, int32_t two) {
    hoop->scores[0] = one;
    hoop->scores[1] = two;
  }
  // Counts the live objects with this name in the scene.
  size_t Count(const std::string& name) { return w.scene.FindAllObjectHandles(name).size(); }

  MatchTestWorld w;
  GameObject* levelObject = nullptr;
  LevelBehaviour* level = nullptr;
  AudioComponent* levelAudio = nullptr;
  FontComponent* timer = nullptr;
  FontComponent* win = nullptr;
  HoopBehaviour* hoop = nullptr;
  GameObject* ballObject = nullptr;
  BallComponent* ball = nullptr;
  PhysicsComponent* ballBody = nullptr;
  TarnCamera* camera = nullptr;
  ParticleEmitter* emitter = nullptr;
  AudioComponent* countdownVoice = nullptr;
  AudioComponent* timerBar = nullptr;
  PlayerController* players[2] = {nullptr, nullptr};
  PhysicsComponent* playerBodies[2] = {nullptr, nullptr};
  ObjectHandle endStatsObject = nullHandle;
  ObjectHandle pauseMenuObject = nullHandle;
};

// After frame n the countdown is 5 − n/4 and the text is its whole part. For example, frame 4
// gives 4.0 and "4", and frame 5 gives 3.75 and "3". The scale pops to 5 when the colour changes
// and shrinks 0.5 a frame. Frame 17 keeps green, so it only shrinks: 3.5 to 3.0.
TEST(LevelBehaviourTest, TheCountdownTurnsRedOrangeYellowGreenAndPopsAtEachChange) {
  MatchLevel m;
  struct Row {
    int frame;
    Vec4 colour;
    float scale;
    const char* text;
  };
  // Quarter-second frames: the countdown reads 5 - frame / 4 after each.
  const Row rows[] = {
      {1, kRed, 5.0f, "4"},     {2, kRed, 4.5f, "4"},     {4, kRed, 3.5f, "4"},   {5, kOrange, 5.0f, "3"},
      {6, kOrange, 4.5f, "3"},  {9, kYellow, 5.0f, "2"},  {12, kYellow, 3.5f, "2"}, {13, kGreen, 5.0f, "1"},
      {16, kGreen, 3.5f, "1"},  {17, kGreen, 3.0f, "0"},  {19, kGreen, 2.0f, "0"},
  };
  int frame = 0;
  for (const Row& row : rows) {
    while (frame < row.frame) {
      // Moving the ball before every countdown frame shows that each frame puts it back at {0,
      // 30}.
      MatchTestWorld::TransformOf(*m.ballObject).Translate = {1, 1};
      m.Frame(0.25f);
      ++frame;
    }
    EXPECT_EQ(m.win->Color, row.colour) << "frame " << row.frame;
    EXPECT_FLOAT_EQ(m.win->Scale.x, row.scale) << "frame " << row.frame;
    EXPECT_FLOAT_EQ(m.win->Scale.y, row.scale) << "frame " << row.frame;
    EXPECT_EQ(Text(*m.win), row.text) << "frame " << row.frame;
    EXPECT_TRUE(m.win->IsVisible);
    EXPECT_EQ(m.win->Position, (Vec2{0.5f, 0.3f}));
    EXPECT_EQ(m.level->countdownColourChanged, row.scale == 5.0f) << "frame " << row.frame;
    // The ball waits above the arena, and nothing else of the match runs yet.
    EXPECT_EQ(MatchTestWorld::TransformOf(*m.ballObject).Translate, (Vec2{0, 30}));
    EXPECT_EQ(m.level->matchTimer, LevelBehaviour::kCountdownTime);
    EXPECT_EQ(m.level->eventTimer, LevelBehaviour::kCountdownTime);
  }

  // Set so the start of play can be seen clearing it.
  m.ballBody->Acceleration = {3, 4};
  // The 20th quarter-second frame: the countdown hits 0, the clock is set to match time, and the
  // ball is placed at its start with velocity {0.5, 0.5}.
  m.Frame(0.25f);
  // The twentieth frame reaches zero: play starts.
  EXPECT_EQ(m.level->countdown, 0.0f);
  EXPECT_EQ(m.level->matchTimer, LevelBehaviour::kMatchTime);
  EXPECT_EQ(Text(*m.win), "");
  EXPECT_EQ(m.win->Scale, (Vec2{5, 5}));
  EXPECT_EQ(m.win->Color, (Vec4{1, 0, 0, 0}));
  EXPECT_EQ(MatchTestWorld::TransformOf(*m.ballObject).Translate, m.level->ballStart);
  EXPECT_EQ(m.ballBody->Velocity, (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(m.ballBody->Acceleration, (Vec2{0, 0}));
  // The camera is back at its default view with a zero-length shake.
  EXPECT_EQ(m.camera->Position, (Vec3{0, 0, -22}));
  EXPECT_EQ(m.camera->shakeTimer, 0.0f);
  EXPECT_TRUE(m.camera->dirty);
}

TEST(LevelBehaviourTest, TheLevelStartsWithTheCountdownSoundAShakeAndTheHitEffectParked) {
  MatchLevel m;
  EXPECT_TRUE(m.countdownVoice->IsPlaying);
  EXPECT_FLOAT_EQ(m.countdownVoice->AudioVolume, 0.7f);
  EXPECT_EQ(m.camera->shakeTimer, 1.0f);
  EXPECT_FLOAT_EQ(m.camera->shakeMagnitude, 2.0f * 0.04f * screenShakeSetting);
  EXPECT_EQ(m.level->spawnPositions.size(), kSpawns.size());
  EXPECT_EQ(m.level->playerCount, 2);

  // No "BrawlEff" in the level: one is made, hidden and parked.
  ASSERT_EQ(m.Count("BrawlEff"), 1u);
  GameObject& effect = *m.w.scene.FindObject("BrawlEff");
  const auto& sprite = Pooled<GraphicsComponent>::Resolve(effect.FindComponent(TypeNumber::GraphicsComponent));
  EXPECT_EQ(sprite.TextureName, "BashAni");
  EXPECT_FALSE(sprite.IsVisible);
  EXPECT_EQ(sprite.AnimateSpeed, 30.0f);
  const TransformComponent& place = MatchTestWorld::TransformOf(effect);
  EXPECT_EQ(place.Translate, (Vec2{20, 20}));
  EXPECT_EQ(place.ZIndex, -6);
  EXPECT_EQ(place.Scale, (Vec2{2, 2}));

  m.levelAudio->IsPlaying = true;
  // Stopping the scene silences the level's audio and sets its volume to 0.
  m.w.scene.Stop();
  EXPECT_FALSE(m.levelAudio->IsPlaying);
  EXPECT_EQ(m.levelAudio->AudioVolume, 0.0f);
}

TEST(LevelBehaviourTest, TheBallStartsAtASpawnPointDrawnFromTheSeededGameplayStream) {
  std::set<std::pair<float, float>> starts;
  // The same seed must give the same ball start twice, and every start must be a spawn point.
  // Across 24 seeds all three spawn points must appear.
  for (uint32_t seed = 0; seed < 24; ++seed) {
    SeedRandomStreams(seed);
    // Each temporary MatchLevel builds and starts a full level, then is destroyed at the end of
    // the expression.
    const Vec2 first = MatchLevel().level->ballStart;
    SeedRandomStreams(seed);
    EXPECT_EQ(MatchLevel().level->ballStart, first) << "seed " << seed;
    EXPECT_NE(std::find(kSpawns.begin(), kSpawns.end(), first), kSpawns.end()) << "seed " << seed;
    starts.insert({first.x, first.y});
  }
  EXPECT_EQ(starts.size(), kSpawns.size());
}

TEST(LevelBehaviourTest, TheTimerTextShowsMinutesAndTwoDigitSecondsAndBlinksInTheLastTen) {
  MatchLevel m;
  m.SkipCountdown();
  m.SetScores(1, 0);
  // The timer starts white, so the white rows show the colour is left alone until the last
  // seconds.
  m.timer->Color = kWhite;
  struct Row {
    float secondsLeft;
    const char* text;
    Vec4 colour;
  };
  const Row rows[] = {
      {180.0f, "3:00", kWhite}, {125.5f, "2:05", kWhite}, {60.25f, "1:00", kWhite}, {59.75f, "0:59", kWhite},
      {11.0f, "0:11", kWhite},  {10.5f, "0:10", kRed},    {9.5f, "0:09", kYellow},  {0.5f, "0:00", kRed},
  };
  for (const Row& row : rows) {
    // Adding one frame means a single Update lands exactly on the row's value. Seconds are shown
    // whole and in two digits: 125.5 reads "2:05" and 59.75 reads "0:59". Under 11 s the rows give
    // red at 10.5 and 0.5 and yellow at 9.5.
    m.level->matchTimer = row.secondsLeft + kFrame;
    m.Frame();
    EXPECT_EQ(m.level->matchTimer, row.secondsLeft);
    EXPECT_EQ(Text(*m.timer), row.text) << row.secondsLeft;
    EXPECT_EQ(m.timer->Color, row.colour) << row.secondsLeft;
  }
}

TEST(LevelBehaviourTest, EndCountdownPlaysOnceAsTheClockPassesFourSeconds) {
  MatchLevel m;
  m.SkipCountdown();
  m.SetScores(1, 0);
  m.level->matchTimer = 6.0f;
  std::vector<float> playedAt;
  // IsPlaying is cleared after each frame, so only newly started sounds are recorded. The single
  // play comes on the frame that takes the clock from 4.0 to 4 − 1/64.
  while (m.level->matchTimer > 2.0f) {
    m.Frame();
    if (m.levelAudio->IsPlaying && m.levelAudio->AudioName == "EndCountdown") playedAt.push_back(m.level->matchTimer);
    m.levelAudio->IsPlaying = false;
  }
  ASSERT_EQ(playedAt.size(), 1u);
  EXPECT_EQ(playedAt[0], 4.0f - kFrame);
}

TEST(LevelBehaviourTest, TheLowestScoreModifierStartsUnderSixtySecondsAndFades) {
  MatchLevel m;
  m.SkipCountdown();
  // This frame ends at exactly 60 s, and the next one at 60 − 1/64 s turns the modifier on.
  m.level->matchTimer = 60.0f + kFrame;
  m.Frame();
  EXPECT_FALSE(m.level->lowestScoreModActive) << "at 60 s exactly";
  m.Frame();
  ASSERT_TRUE(m.level->lowestScoreModActive);
  EXPECT_EQ(Text(*m.win), "Lowest Score +1 Mod!");
  EXPECT_TRUE(m.win->IsVisible);
  EXPECT_EQ(m.win->Position, (Vec2{0.5f, 0.3f}));
  EXPECT_EQ(m.win->Scale, (Vec2{2.2f, 2.2f}));
  EXPECT_EQ(m.win->Color.w, 1.0f);

  // It fades by a fifth per second and is gone after five.
  m.PlayFor(2.5f);
  EXPECT_NEAR(m.win->Color.w, 0.5f, 0.01f);
  EXPECT_TRUE(m.win->IsVisible);
  m.PlayFor(2.6f);
  EXPECT_FALSE(m.win->IsVisible);
  EXPECT_EQ(m.win->Color.w, 1.0f);
}

TEST(LevelBehaviourTest, AfterTheModifierAThrowByTheTrailingOrLevelPlayerIsWorthOneMore) {
  struct Case {
    const char* name;
    bool modifier;
    int32_t score1;
    int32_t score2;
    int32_t throwerIndex;
    float bonus;
  };
  const Case cases[] = {
      {"before the modifier", false, 2, 5, 0, 0.25f},
      {"player 1 behind", true, 2, 5, 0, 1.0f},
      {"player 2 behind", true, 5, 2, 1, 1.0f},
      {"level", true, 3, 3, 1, 1.0f},
      {"player 1 ahead", true, 5, 2, 0, 0.25f},
      {"player 2 ahead", true, 2, 5, 1, 0.25f},
      {"a thrower without a player slot", true, 2, 5, -1, 0.25f},
  };
  MatchLevel m;
  m.SkipCountdown();
  for (const Case& c : cases) {
    m.level->lowestScoreModActive = c.modifier;
    m.SetScores(c.score1, c.score2);
    m.ball->bonus = 0.25f;
    // The thrower is player 2's controller only for index 1. Otherwise player 1's controller is
    // used and its playerIndex is overwritten, including with −1. It is restored after the check.
    PlayerController& thrower = *m.players[c.throwerIndex == 1 ? 1 : 0];
    thrower.playerIndex = c.throwerIndex;
    m.level->OnShot(thrower);
    // With the modifier on, a trailing or level thrower's bonus becomes 1.0. Otherwise the 0.25
    // set above is left as it was.
    EXPECT_EQ(m.ball->bonus, c.bonus) << c.name;
    thrower.playerIndex = c.throwerIndex == 1 ? 1 : 0;
  }
}

TEST(LevelBehaviourTest, ATieInTheLastSecondPlaysOnForThirtySecondsEachTime) {
  MatchLevel m;
  m.SkipCountdown();
  m.SetScores(2, 2);
  // At 2–2 the clock runs down from 1.25 in 1/64 s steps. The loop stops on the frame where the
  // clock goes up, and this happens twice in a row.
  m.level->matchTimer = 1.25f;
  for (int tie = 1; tie <= 2; ++tie) {
    m.timerBar->IsPlaying = false;
    m.win->IsVisible = false;
    // Run until the clock jumps back up; `before` is where the jumping frame started.
    float before = 0.0f;
    // before keeps the clock's value at the start of the frame that jumped. Any frame that lowers
    // the clock goes round the loop again.
    do {
      before = m.level->matchTimer;
      m.Frame();
    } while (m.level->matchTimer < before);
    EXPECT_EQ(before, 1.0f) << "tie " << tie << ": the first frame to end below 1 s extends";
    EXPECT_EQ(m.level->matchTimer, LevelBehaviour::kExtensionTime) << "tie " << tie;
    EXPECT_FALSE(m.level->ended);
    EXPECT_EQ(Text(*m.win), "Time Extension !");
    EXPECT_EQ(m.win->Color, kYellow);
    EXPECT_TRUE(m.win->IsVisible);
    EXPECT_TRUE(m.timerBar->IsPlaying);
    EXPECT_EQ(m.timerBar->AudioName, "TimeExtend");
    EXPECT_FLOAT_EQ(m.timerBar->AudioVolume, 0.9f);
  }
  // A goal in the extra time decides it: the clock runs out.
  m.SetScores(3, 2);
  m.PlayFor(31.5f);
  EXPECT_TRUE(m.level->ended);
  EXPECT_EQ(Text(*m.timer), "0:00");
}

TEST(LevelBehaviourTest, TheEnvironmentEventShakesPaintsKnocksAndGivesTheColoursBack) {
  struct Player {
    int32_t playerClass;
    bool grounded;
    bool climbing;
  };
  struct Case {
    const char* name;
    float shakeTimer;
    float shakeIntensity;
    Player one;
    Player two;
    uint32_t knocked;
    float shakeTimerAfter;
  };
  // knocked holds one bit per player, bit 0 for player 1. A player is knocked if grounded or
  // climbing, never in class 7, and only when both quake length and strength are non-zero. Only
  // then does the level's shakeTimer grow by 0.3, for example from 2.0 to 2.3.
  const Case cases[] = {
      {"grounded and climbing players are knocked", 2.0f, 0.5f, {1, true, false}, {2, false, true}, 0b11, 2.3f},
      {"a player in the air is not", 2.0f, 0.5f, {1, false, false}, {8, true, false}, 0b10, 2.3f},
      {"class 7 never is", 2.0f, 0.5f, {7, true, false}, {7, true, true}, 0b00, 2.3f},
      {"no quake length: nobody", 0.0f, 0.5f, {1, true, false}, {1, true, false}, 0b00, 0.0f},
      {"no quake strength: nobody", 2.0f, 0.0f, {1, true, false}, {1, true, false}, 0b00, 2.0f},
      {"no quake at all: nobody", 0.0f, 0.0f, {1, true, false}, {1, true, false}, 0b00, 0.0f},
  };
  for (const Case& c : cases) {
    MatchLevel m({.shakeTimer = c.shakeTimer, .shakeIntensity = c.shakeIntensity});
    const Vec4 colours[4] = {m.emitter->MinminparticleColor, m.emitter->MaxminparticleColor,
                             m.emitter->MinmaxparticleColor, m.emitter->MaxmaxparticleColor};
    const Player setup[2] = {c.one, c.two};
    for (int i = 0; i < 2; ++i) {
      m.players[i]->Class = setup[i].playerClass;
      m.players[i]->grounded = setup[i].grounded;
      m.players[i]->touchingSide = setup[i].climbing;
      // Velocities are zeroed, so any x velocity after the event comes from being knocked.
      m.playerBodies[i]->Velocity = {};
    }
    m.SkipCountdown();
    // SkipCountdown never runs the camera shake, so the level-start shake is still pending. A
    // negative timer puts the camera at rest.
    m.camera->shakeTimer = -1.0f;

    // The first event comes once five seconds of play have passed.
    m.PlayFor(5.0f);
    EXPECT_EQ(m.level->knockedByEvent, 0u) << c.name;
    EXPECT_EQ(m.emitter->MinminparticleColor, colours[0]) << c.name;
    m.Frame();
    m.camera->UpdateShake(kFrame);
    EXPECT_EQ(m.level->eventTimer, LevelBehaviour::kEventInterval) << c.name;
    EXPECT_EQ(m.level->knockedByEvent, c.knocked) << c.name;
    EXPECT_FLOAT_EQ(m.level->shakeTimer, c.shakeTimerAfter) << c.name;
    EXPECT_EQ(m.emitter->MinminparticleColor, kRed) << c.name;
    EXPECT_EQ(m.emitter->MaxmaxparticleColor, kRed) << c.name;
    // The players' own knock back pushes the ones the event knocked.
    for (int i = 0; i < 2; ++i) {
      const bool knocked = (c.knocked >> i) & 1u;
      // A knocked player moves at 5 × 1.3 along x, and one not knocked stays at 0.
      EXPECT_FLOAT_EQ(m.playerBodies[i]->Velocity.x, knocked ? 5.0f * 1.3f : 0.0f) << c.name << " player " << i;
    }

    // The red stays while the camera shakes and goes once it rests.
    m.PlayFor(c.shakeTimer + 2 * kFrame);
    EXPECT_LT(m.camera->shakeTimer, 0.0f) << c.name;
    EXPECT_EQ(m.emitter->MinminparticleColor, colours[0]) << c.name;
    EXPECT_EQ(m.emitter->MaxminparticleColor, colours[1]) << c.name;
    EXPECT_EQ(m.emitter->MinmaxparticleColor, colours[2]) << c.name;
    EXPECT_EQ(m.emitter->MaxmaxparticleColor, colours[3]) << c.name;
  }
}

TEST(LevelBehaviourTest, AnEventDuringTheLastOnesRedStillGivesTheOwnColoursBack) {
  MatchLevel m({.shakeTimer = 50.0f, .shakeIntensity = 0.5f});
  const Vec4 own = m.emitter->MinminparticleColor;
  m.SkipCountdown();
  // The first event paints the emitter; the second comes while the quake still runs.
  m.PlayFor(5.0f + 45.0f + 2 * kFrame);
  EXPECT_FLOAT_EQ(m.level->shakeTimer, 50.6f);
  EXPECT_EQ(m.emitter->MinminparticleColor, kRed);
  // Once the camera rests, the colours come back as the level's own, not the red that was showing
  // when the second event began.
  m.camera->shakeTimer = -1.0f;
  m.Frame();
  EXPECT_EQ(m.emitter->MinminparticleColor, own);
}

TEST(LevelBehaviourTest, TheEndOfTheMatchHandsTheRecordOverOnceAndFreezesThePlayers) {
  MatchLevel m;
  m.SkipCountdown();
  m.SetScores(7, 5);
  m.hoop->maxMultiplier = {3.0f, 2.0f};
  m.players[0]->shotsTaken = 4;
  m.players[0]->snatches = 2;
  m.players[0]->possessionTime = 30.5f;
  m.players[1]->shotsTaken = 5;
  m.players[1]->snatches = 1;
  m.players[1]->possessionTime = 20.25f;
  // Set so the end of the match can be seen clearing it.
  m.playerBodies[0]->Acceleration = {40, 0};
  m.level->matchTimer = 0.5f;
  // 32 frames of 1/64 s take the clock from 0.5 to 0, which ends the match.
  m.PlayFor(0.5f);

  ASSERT_TRUE(m.level->ended);
  EXPECT_EQ(handOver.shows, 1);
  EXPECT_EQ(handOver.endStatsObject, m.endStatsObject);
  const MatchRecord& r = handOver.record;
  EXPECT_EQ(r.score1, 7);
  EXPECT_EQ(r.score2, 5);
  EXPECT_EQ(r.shots1, 4);
  EXPECT_EQ(r.shots2, 5);
  EXPECT_EQ(r.snatches1, 2);
  EXPECT_EQ(r.snatches2, 1);
  EXPECT_EQ(r.maxMultiplier1, 3.0f);
  EXPECT_EQ(r.maxMultiplier2, 2.0f);
  EXPECT_EQ(r.possession1, 30.5f);
  EXPECT_EQ(r.possession2, 20.25f);
  EXPECT_EQ(handOver.locks, 1);
  EXPECT_EQ(handOver.pauseMenuObject, m.pauseMenuObject);
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(m.players[i]->IsAlive()) << i;
    EXPECT_EQ(m.playerBodies[i]->Acceleration, (Vec2{0, 0})) << i;
  }
  EXPECT_EQ(m.levelAudio->AudioName, "End");
  EXPECT_TRUE(m.levelAudio->IsPlaying);
  EXPECT_FLOAT_EQ(m.levelAudio->AudioVolume, 1.0f);
  EXPECT_EQ(Text(*m.timer), "0:00");
  EXPECT_FALSE(m.win->IsVisible) << "the modifier's banner does not stay over the end screen";

  // Five fountains of white sparks along the bottom, each on its own beat.
  for (int i = 0; i < 5; ++i) {
    const std::string name = "sprinkler" + std::to_string(i);
    ASSERT_EQ(m.Count(name), 1u) << name;
    GameObject& sprinkler = *m.w.scene.FindObject(name);
    const TransformComponent& place = MatchTestWorld::TransformOf(sprinkler);
    // The five sprinklers sit at x = i × 6.4 − 13, from −13 to 12.6, along y = −9. Their emission
    // periods step 1.0, 1.2 up to 1.8 s.
    EXPECT_FLOAT_EQ(place.Translate.x, static_cast<float>(i) * 32.0f / 5.0f - 13.0f) << name;
    EXPECT_EQ(place.Translate.y, -9.0f) << name;
    EXPECT_EQ(place.ZIndex, -1) << name;
    const auto& sparks = Pooled<ParticleEmitter>::Resolve(sprinkler.FindComponent(TypeNumber::ParticleEmitter));
    EXPECT_EQ(sparks.clipname, "Spark") << name;
    EXPECT_TRUE(sparks.Emitting) << name;
    EXPECT_EQ(sparks.Emissionrate, 20) << name;
    EXPECT_FLOAT_EQ(sparks.Emissionperiod, 1.0f + 0.2f * static_cast<float>(i)) << name;
    EXPECT_EQ(sparks.MinminparticleColor, kWhite) << name;
    EXPECT_EQ(sparks.MaxmaxparticleColor, kWhite) << name;
  }

  // Pushed back above zero and below it again, and level at the whistle: still one end,
  // no extension.
  m.SetScores(5, 5);
  MatchTestWorld::Press(kLeftAlt);
  MatchTestWorld::Press(kKeypad6);
  m.Frame();
  EXPECT_GT(m.level->matchTimer, 25.0f);
  MatchTestWorld::Press(kKeypad5);
  m.Frame();
  m.PlayFor(1.0f);
  EXPECT_LT(m.level->matchTimer, 0.0f);
  EXPECT_EQ(handOver.shows, 1);
  EXPECT_EQ(handOver.locks, 1);
  EXPECT_EQ(m.Count("sprinkler0"), 1u);
  EXPECT_NE(Text(*m.win), "Time Extension !");
}

TEST(LevelBehaviourTest, ALevelMissingTheEndScreenThePauseMenuOrAPlayerStillEnds) {
  struct Case {
    const char* name;
    LevelParts parts;
  };
  const Case cases[] = {
      {"no EndStats", {.endStats = false}},
      {"no PauseMenu", {.pauseMenu = false}},
      {"no Player1", {.player1 = false}},
      {"no Player2", {.player2 = false}},
      {"none of them", {.endStats = false, .pauseMenu = false, .player1 = false, .player2 = false}},
  };
  // Each case drops some of the objects. The match must still end, with hooks called only when
  // their object exists. Player 2's 3 shots reach the record only when player 2 exists.
  for (const Case& c : cases) {
    MatchLevel m(c.parts);
    m.SkipCountdown();
    m.SetScores(1, 0);
    if (m.players[1] != nullptr) m.players[1]->shotsTaken = 3;
    m.level->matchTimer = kFrame;
    m.Frame();
    ASSERT_TRUE(m.level->ended) << c.name;
    EXPECT_EQ(handOver.shows, c.parts.endStats ? 1 : 0) << c.name;
    EXPECT_EQ(handOver.locks, c.parts.pauseMenu ? 1 : 0) << c.name;
    if (c.parts.endStats) {
      EXPECT_EQ(handOver.record.shots2, c.parts.player2 ? 3 : 0) << c.name;
    }
    for (PlayerController* player : m.players) {
      if (player != nullptr) {
        EXPECT_FALSE(player->IsAlive()) << c.name;
      }
    }
    EXPECT_EQ(m.Count("sprinkler4"), 1u) << c.name;
    EXPECT_EQ(m.levelAudio->AudioName, "End") << c.name;
  }
}

// The last slot of the pause menu's pool hears what the core broadcasts.
class PauseListener final : public LogicComponent {
 public:
  static constexpr int32_t kTypeId = 58;
  int32_t GetTypeId() const override { return kTypeId; }
  const std::string& GetTypeName() const override {
    static const std::string kName = "PauseListener";
    return kName;
  }
  void HandleMessage(const Message& message) override {
    if (message.Is(MessageType::Pause)) ++pauses;
  }
  static inline int pauses = 0;
};
TARN_BEHAVIOUR_WITH_CAPACITY(PauseListener, 1);

// The game's order with the listener in the pause menu's place.
constexpr std::array<int32_t, 1> kListenerOnly = {PauseListener::kTypeId};
constexpr BehaviourOrder kPauseOrder{kCreationWith<PauseListener::kTypeId>, GameBehaviourOrder::kGameplay,
                                     kListenerOnly,
                                     GameBehaviourOrder::kAlways,
                                     PauseListener::kTypeId,
                                     TypeNumber::QuitMenu};

TEST(LevelBehaviourTest, EscapeOrStartOnTheFirstTwoPadsPausesTheGame) {
  struct Case {
    const char* name;
    bool escape;
    int32_t padWithStart;
    bool duringCountdown;
    bool withPauseMenu;
    bool pauses;
  };
  const Case cases[] = {
      {"Escape", true, -1, false, true, true},
      {"Escape in the countdown", true, -1, true, true, true},
      {"Start on pad 1", false, 0, false, true, true},
      {"Start on pad 2", false, 1, false, true, true},
      {"Start on pad 3", false, 2, false, true, false},
      {"nothing", false, -1, false, true, false},
      {"Escape in a level without a pause menu to resume from", true, -1, false, false, false},
  };
  for (const Case& c : cases) {
    // Built with the order that puts the listener where the pause menu would be.
    MatchLevel m({.pauseMenu = c.withPauseMenu}, kPauseOrder);
    MatchTestWorld::Add<PauseListener>(m.w.Make("PauseListener"));
    PauseListener::pauses = 0;
    if (!c.duringCountdown) m.SkipCountdown();

    // Swaps in scripted pads and starts input. The first update sees four plugged pads with no
    // buttons, and the second sees Start held on the chosen pad.
    auto devices = std::make_unique<Platform::ScriptedGamepads>();
    Platform::ScriptedGamepads& pads = *devices;
    input.UseGamepads(std::move(devices));
    std::string error;
    ASSERT_TRUE(input.Startup("", "", error)) << error;
    pads.plugged = {true, true, true, true};
    input.Update(kFrame);
    if (c.padWithStart >= 0) pads.states[static_cast<size_t>(c.padWithStart)].buttons = GamepadButton::START;
    input.Update(kFrame);
    if (c.escape) MatchTestWorld::Press(kEscape);

    // Cleared right before the frame, so the check sees only what this frame decided.
    gamePaused = false;
    m.Frame();
    EXPECT_EQ(gamePaused, c.pauses) << c.name;
    EXPECT_EQ(PauseListener::pauses, c.pauses ? 1 : 0) << c.name;
    // Clears the pads and key presses, so the next case starts with no input.
    input.Reset();
  }
}

TEST(LevelBehaviourTest, LeftAltWithKeypadFiveOrSixMovesTheClockByThirtySeconds) {
  struct Case {
    const char* name;
    bool alt;
    std::vector<int32_t> keys;
    float timerAfter;
  };
  const Case cases[] = {
      {"keypad 5 takes 30 s", true, {kKeypad5}, 70.0f},
      {"keypad 6 adds 30 s", true, {kKeypad6}, 130.0f},
      {"both", true, {kKeypad5, kKeypad6}, 100.0f},
      {"without Alt nothing", false, {kKeypad5, kKeypad6}, 100.0f},
  };
  MatchLevel m;
  m.SkipCountdown();
  for (const Case& c : cases) {
    // Adding one frame means a frame without keys ends at exactly 100. Keypad 5 takes 30 off,
    // keypad 6 adds 30, and both together cancel out. Without Alt, neither key does anything.
    m.level->matchTimer = 100.0f + kFrame;
    if (c.alt) MatchTestWorld::Press(kLeftAlt);
    for (int32_t key : c.keys) MatchTestWorld::Press(key);
    m.Frame();
    EXPECT_EQ(m.level->matchTimer, c.timerAfter) << c.name;
    input.Reset();
  }
}

TEST(LevelBehaviourTest, LeftAltWithKeypadOneToFourScoresTenThroughTheHoop) {
  // The points go through the hoop's own scoring, which the hoop's behaviour implements.
  MatchLevel m;
  m.SkipCountdown();
  for (int32_t player = 1; player <= 2; ++player) {
    m.SetScores(0, 0);
    // The hoop is armed and the scores zeroed before each press, so its scoring accepts the
    // points. Keypad 1 scores for player 1 and keypad 2 for player 2.
    m.hoop->armed = true;
    MatchTestWorld::Press(kLeftAlt);
    MatchTestWorld::Press(kKeypad1 + player - 1);
    m.Frame();
    EXPECT_EQ(m.hoop->scores[static_cast<size_t>(player - 1)], 10) << "keypad " << player;
    input.Reset();
  }
}

}  // namespace
}  // namespace TarnEngine::Testing
