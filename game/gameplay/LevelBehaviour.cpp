// The match flow.
//
// [SECTION] Start       - Initialize, Shutdown and what they prepare
// [SECTION] Frame       - the order of one match frame
// [SECTION] Countdown   - the coloured numbers before play
// [SECTION] Event       - the level's quake and the painted emitter
// [SECTION] End         - confetti, the record and the hand-over
// [SECTION] Late match  - the modifier, the timer text, the last seconds, the extension
// [SECTION] Input       - pause and the debug keys
#include "game/gameplay/LevelBehaviour.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/audio/AudioComponent.h"
#include "engine/core/Core.h"
#include "engine/core/Random.h"
#include "engine/graphics/FontComponent.h"
#include "engine/graphics/GraphicsComponent.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/graphics/TarnCamera.h"
#include "engine/input/Input.h"
#include "engine/object/Message.h"
#include "engine/physics/PhysicsComponent.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransformComponent.h"
#include "game/gameplay/BallComponent.h"
#include "game/gameplay/BehaviourPool.h"
#include "game/gameplay/HoopBehaviour.h"
#include "game/gameplay/PlayerController.h"
#include "game/gameplay/SceneLookups.h"

namespace TarnEngine {

TARN_BEHAVIOUR(LevelBehaviour);

namespace {

constexpr int32_t kEscapeKey = 0x1B;
constexpr int32_t kLeftAltKey = 0xA4;
// Keypad 1 is 0x61; keypad n is 0x60 + n.
constexpr int32_t kKeypad0 = 0x60;
// Points each debug keypad 1-4 press adds, and seconds that keypad 5 or 6 moves the match timer
// by.
constexpr float kDebugPoints = 10.0f;
constexpr float kDebugTimeStep = 30.0f;

// Countdown colours, from red at 4 or more seconds left down to green under 2; see
// CountdownColour.
constexpr Vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Vec4 kOrange{1.0f, 0.647f, 0.0f, 1.0f};
constexpr Vec4 kYellow{1.0f, 1.0f, 0.0f, 1.0f};
constexpr Vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// The countdown text after play starts: emptied, red and fully transparent.
constexpr Vec4 kClearedText{1.0f, 0.0f, 0.0f, 0.0f};
// The countdown digit jumps to this scale on each colour change and shrinks by kCountdownShrink
// per second until the next change.
constexpr Vec2 kCountdownPop{5.0f, 5.0f};
constexpr float kCountdownShrink = 2.0f;

// The ball waits above the arena during the countdown and leaves with a nudge.
constexpr Vec2 kBallWaiting{0.0f, 30.0f};
constexpr Vec2 kBallNudge{0.5f, 0.5f};
// Where the hidden brawl effect waits.
constexpr Vec2 kParked{20.0f, 20.0f};

// The EndCountdown sound plays on the one frame the match timer crosses below this value.
constexpr float kEndCountdownAt = 4.0f;
// The modifier banner's scale, x position and alpha lost per second; from full alpha the banner
// fades out in 1 / 0.2 = 5 s.
constexpr Vec2 kModifierScale{2.2f, 2.2f};
constexpr float kModifierTextX = 0.5f;
constexpr float kModifierFade = 0.2f;
// Below this many seconds the timer text alternates red and yellow on each whole second.
constexpr float kBlinkBelow = 11.0f;
// Added to shakeTimer after each event whose quake is on, so every later quake lasts longer than
// the one before.
constexpr float kEventShakeGrowth = 0.3f;
// A player whose Class equals this is never knocked by the environment event.
constexpr int32_t kQuakeProofClass = 7;

// Camera shakes: one as the countdown starts, one when play starts and one at the end of the
// match.
constexpr float kStartShakeTime = 1.0f;
constexpr float kStartShakeStrength = 0.04f;
constexpr float kPlayShakeStrength = 0.5f;
constexpr float kEndShakeTime = 2.0f;
constexpr float kEndShakeStrength = 0.2f;

constexpr float kCountdownVolume = 0.7f;
constexpr float kExtensionVolume = 0.9f;

// The hit effect the players show on a punch.
constexpr float kBrawlFramesPerSecond = 30.0f;
constexpr int32_t kBrawlDepth = -6;
constexpr Vec2 kBrawlScale{2.0f, 2.0f};

// Confetti: five fountains spread along the bottom of the arena, each on its own beat.
constexpr int32_t kSprinklerCount = 5;
// The fountains stand kSprinklerSpan / kSprinklerCount = 6.4 apart from kSprinklerLeft: x = -13,
// -6.6, -0.2, 6.2, 12.6.
constexpr float kSprinklerSpan = 32.0f;
constexpr float kSprinklerLeft = -13.0f;
constexpr float kSprinklerY = -9.0f;
constexpr int32_t kSprinklerDepth = -1;
// Fountain i's emission period is 1 + 0.2 i, from 1.0 to 1.8, so the bursts fall out of step with
// each other.
constexpr float kSprinklerPeriod = 1.0f;
constexpr float kSprinklerPeriodStep = 0.2f;
constexpr int32_t kSprinklerParticles = 20;
// Each burst sprays up out of the floor and rains back down, spinning.
constexpr Vec3 kSprayVelocityMin{-2.5f, 7.0f, 0.0f};
constexpr Vec3 kSprayVelocityMax{2.5f, 11.0f, 0.0f};
constexpr Vec3 kSprayFall{0.0f, -6.0f, 0.0f};
constexpr float kSprayLifeMin = 2.0f;
constexpr float kSprayLifeMax = 2.8f;
constexpr float kSpraySizeMin = 0.25f;
constexpr float kSpraySizeMax = 0.45f;
constexpr float kSpraySpin = 360.0f;

// Resolves a handle and hands back the component only when it resolves and is alive; null
// otherwise, so callers need one null test.
template <typename T>
T* Live(const ObjectHandle& handle) {
  T* component = Pooled<T>::TryResolve(handle);
  return component != nullptr && component->IsAlive() ? component : nullptr;
}

Vec4 CountdownColour(float remaining) {
  if (remaining >= 4.0f) return kRed;
  if (remaining >= 3.0f) return kOrange;
  if (remaining >= 2.0f) return kYellow;
  return kGreen;
}

// Plays the AudioComponent of the named object; a null sound keeps whatever clip it already holds.
// Nothing happens when the object has no live audio.
void PlayObjectSound(std::string_view objectName, const char* sound, float volume) {
  AudioComponent* voice = Live<AudioComponent>(FindComponentOf<AudioComponent>(objectName));
  if (voice == nullptr) return;
  if (sound != nullptr) voice->SetAudioName(sound);
  voice->Play(volume);
}

}  // namespace

// [SECTION] Start

void LevelBehaviour::Initialize() {
  // Cleared first, so a second Initialize does not append the spawn points again.
  spawnPositions.clear();
  if (currentScene != nullptr) {
    for (const ObjectHandle& spawn : currentScene->FindAllObjectHandles("SpawnPoint")) {
      const GameObject& object = Pooled<GameObject>::Resolve(spawn);
      spawnPositions.push_back(Pooled<TransformComponent>::Resolve(object.transform).Translate);
    }
  }
  mainCamera = FindComponentOf<TarnCamera>("MainCamera");
  environmentEmitter = FindComponentOf<ParticleEmitter>("EnviromentEmitter");

  // All three timers start at the countdown length; StartPlay later sets matchTimer to kMatchTime,
  // while eventTimer keeps its 5 s, so the first event comes 5 s into play.
  matchTimer = countdown = eventTimer = kCountdownTime;
  timerText = FindComponentOf<FontComponent>("TimerText");
  winText = FindComponentOf<FontComponent>("WinText");
  hoop = FindComponentOf<HoopBehaviour>("Hoop");
  ballObject = currentScene != nullptr ? currentScene->FindObjectHandle("Ball") : nullHandle;
  ball = FindComponentOf<BallComponent>("Ball");
  // The win text's position, kept so each countdown frame puts the text back there and the
  // modifier banner can reuse its height.
  if (const FontComponent* text = Pooled<FontComponent>::TryResolve(winText)) textPosition = text->Position;

  // A null sound plays the Countdown object's clip as it is.
  PlayObjectSound("Countdown", nullptr, kCountdownVolume);
  if (TarnCamera* camera = Live<TarnCamera>(mainCamera)) camera->StartShake(kStartShakeTime, kStartShakeStrength);

  PrepareBrawlEffect();

  // Fisher-Yates on the gameplay stream, so a seeded match starts the ball in the
  // same place every time.
  for (size_t i = spawnPositions.size(); i > 1; --i) {
    // With zero or one spawn point the loop makes no draw at all, so the gameplay stream is not
    // advanced.
    const size_t j = gameplayRandom.Below(static_cast<uint32_t>(i));
    std::swap(spawnPositions[i - 1], spawnPositions[j]);
  }
  // The ball starts at the first shuffled spawn point, or at the origin when the level has none.
  ballStart = spawnPositions.empty() ? Vec2{} : spawnPositions.front();
  // Per-match state reset here, so a re-initialised level starts with no modifier, no painted
  // emitter and no knock bits.
  playerCount = 2;
  ended = false;
  lowestScoreModActive = false;
  emitterPainted = false;
  knockedByEvent = 0;

  endStats = currentScene != nullptr ? currentScene->FindObjectHandle("EndStats") : nullHandle;
  players[0] = FindComponentOf<PlayerController>("Player1");
  players[1] = FindComponentOf<PlayerController>("Player2");
  pauseMenu = currentScene != nullptr ? currentScene->FindObjectHandle("PauseMenu") : nullHandle;
  // The level's own audio, played by PlayOwnSound and silenced by Shutdown; empty when the
  // behaviour has no owner.
  audio = owner != nullptr ? ComponentHandle<AudioComponent>(owner->FindComponent(TypeNumber::AudioComponent))
                           : ComponentHandle<AudioComponent>{};
}

// Reuses a scene object named BrawlEff or creates one, adds a sprite if it lacks one, and leaves
// it hidden and parked at kParked.
void LevelBehaviour::PrepareBrawlEffect() {
  if (currentScene == nullptr) return;
  brawlEffect = currentScene->FindObjectHandle("BrawlEff");
  if (brawlEffect.IsNull()) brawlEffect = currentScene->Factory().Create("BrawlEff");
  GameObject* effect = Pooled<GameObject>::TryResolve(brawlEffect);
  if (effect == nullptr) return;
  ObjectHandle sprite = effect->FindComponent(TypeNumber::GraphicsComponent);
  if (sprite.IsNull()) sprite = effect->AddComponent<GraphicsComponent>();
  if (GraphicsComponent* graphics = Pooled<GraphicsComponent>::TryResolve(sprite)) {
    graphics->TextureName = "BashAni";
    graphics->SetClip("pow");
    graphics->IsVisible = false;
    graphics->AnimateSpeed = kBrawlFramesPerSecond;
  }
  TransformComponent& place = Pooled<TransformComponent>::Resolve(effect->transform);
  place.Translate = kParked;
  place.ZIndex = kBrawlDepth;
  place.Scale = kBrawlScale;
}

void LevelBehaviour::Shutdown() {
  // TryResolve rather than Live, so a component that is no longer alive is still stopped and
  // muted.
  if (AudioComponent* voice = Pooled<AudioComponent>::TryResolve(audio)) {
    voice->IsPlaying = false;
    voice->SetVolume(0.0f);
  }
}

// [SECTION] Frame

void LevelBehaviour::Update(float dt) {
  // Pause is checked before anything else, so it also works during the countdown.
  CheckPause();
  // countdown is exactly 0 only after StartPlay sets it; until then the frame runs only the
  // countdown and returns, so the match timer, events and debug keys all wait.
  if (countdown != 0.0f) {
    RunCountdown(dt);
    return;
  }

  // Comparing the timer before and after catches the crossing once whatever dt is: 4.01 then 3.99
  // plays the sound; 3.99 then 3.97 does not.
  const float before = matchTimer;
  matchTimer -= dt;
  if (before >= kEndCountdownAt && matchTimer < kEndCountdownAt) PlayOwnSound("EndCountdown", 1.0f);

  // Once matchTimer is below zero RunEnvironmentEvent returns early, so no event fires under the
  // end screen.
  RunEnvironmentEvent(dt);
  RestoreEmitterWhenCalm();

  // ended makes EndMatch run at most once; matchTimer keeps falling below zero after it.
  if (!ended && matchTimer <= 0.0f) EndMatch();
  // From the frame the match ends, the clock no longer shows or extends anything: a tie
  // at the whistle must not restart a match whose record has gone to the end screen.
  if (!ended) {
    RunModifier(dt);
    ShowTimer();
    RunLastSeconds();
  }
  // Debug keys still work after the end; moving the timer back above zero does not clear ended.
  RunDebugKeys();
}

// A missing hoop or an index outside the scores gives 0, so with no hoop both players read 0,
// which RunLastSeconds treats as a tie.
int32_t LevelBehaviour::ScoreOf(int32_t playerIndex) const {
  const HoopBehaviour* scores = Pooled<HoopBehaviour>::TryResolve(hoop);
  if (scores == nullptr || playerIndex < 0 || playerIndex >= static_cast<int32_t>(scores->scores.size())) return 0;
  return scores->scores[static_cast<size_t>(playerIndex)];
}

// Swaps the clip of the level's own audio and plays it; used for EndCountdown and End.
void LevelBehaviour::PlayOwnSound(const char* sound, float volume) {
  AudioComponent* voice = Live<AudioComponent>(audio);
  if (voice == nullptr) return;
  voice->SetAudioName(sound);
  voice->Play(volume);
}

// [SECTION] Countdown

void LevelBehaviour::RunCountdown(float dt) {
  // The ball is put back above the arena on every countdown frame, so it cannot move before play
  // starts.
  if (GameObject* waiting = Pooled<GameObject>::TryResolve(ballObject)) {
    Pooled<TransformComponent>::Resolve(waiting->transform).Translate = kBallWaiting;
  }
  countdown -= dt;
  const Vec4 colour = CountdownColour(countdown);
  // The colour changes as the count passes 4, 3 and 2; on that frame the digit pops back to
  // kCountdownPop.
  countdownColourChanged = !(colour == lastCountdownColour);
  lastCountdownColour = colour;
  if (FontComponent* text = Pooled<FontComponent>::TryResolve(winText)) {
    text->Color = colour;
    if (countdownColourChanged) {
      text->Scale = kCountdownPop;
    } else {
      // Between changes the scale falls by 2 per second: popped to 5 as the count passes 4, it is
      // near 3 just before 3.
      text->Scale -= Vec2{kCountdownShrink * dt, kCountdownShrink * dt};
    }
    text->IsVisible = true;
    text->Position = textPosition;
    char digits[16];
    // floor shows 4.7 as 4 and 0.3 as 0; a last frame that overshoots below zero would format -1,
    // but StartPlay clears the text in the same frame.
    std::snprintf(digits, sizeof digits, "%d", static_cast<int>(std::floor(countdown)) % 60);
    text->SetText(digits);
  }
  if (countdown <= 0.0f) StartPlay();
}

void LevelBehaviour::StartPlay() {
  // Setting countdown to exactly 0 below is what switches Update from the countdown to the match.
  matchTimer = kMatchTime;
  countdown = 0.0f;
  if (FontComponent* text = Pooled<FontComponent>::TryResolve(winText)) {
    text->SetText("");
    text->Scale = kCountdownPop;
    // The emptied text is left fully transparent; RunModifier sets alpha back to 1 before showing
    // its banner.
    text->Color = kClearedText;
  }
  if (TarnCamera* camera = Live<TarnCamera>(mainCamera)) {
    camera->ResetView();
    camera->dirty = true;
    camera->StartShake(0.0f, kPlayShakeStrength);
  }
  if (GameObject* start = Pooled<GameObject>::TryResolve(ballObject)) {
    Pooled<TransformComponent>::Resolve(start->transform).Translate = ballStart;
    if (PhysicsComponent* body =
            Pooled<PhysicsComponent>::TryResolve(start->FindComponent(TypeNumber::PhysicsComponent))) {
      // The ball leaves the shuffled start with only the nudge, as its acceleration is cleared
      // too.
      body->Velocity = kBallNudge;
      body->Acceleration = {};
    }
  }
}

// [SECTION] Event

void LevelBehaviour::RunEnvironmentEvent(float dt) {
  eventTimer -= dt;
  if (eventTimer >= 0.0f || matchTimer < 0.0f) return;
  // The quake uses the shakeTimer and shakeIntensity keys as they stand, even when they are zero.
  if (TarnCamera* camera = Live<TarnCamera>(mainCamera)) camera->StartShake(shakeTimer, shakeIntensity);
  if (ParticleEmitter* emitter = Live<ParticleEmitter>(environmentEmitter)) {
    // An event that comes while the last one's red still shows keeps the colours saved
    // then; saving again would keep the red for good.
    if (!emitterPainted) {
      emitterColours = {emitter->MinminparticleColor, emitter->MaxminparticleColor, emitter->MinmaxparticleColor,
                        emitter->MaxmaxparticleColor};
    }
    emitter->MinminparticleColor = emitter->MaxminparticleColor = kRed;
    emitter->MinmaxparticleColor = emitter->MaxmaxparticleColor = kRed;
    emitterPainted = true;
  }
  // Cleared on every event, so knockedByEvent describes only the latest one.
  knockedByEvent = 0;
  // Knocking and growth need both keys non-zero; growth comes after this event's shake, so the
  // next quake is the first to last 0.3 longer.
  if (shakeTimer != 0.0f && shakeIntensity != 0.0f) {
    shakeTimer += kEventShakeGrowth;
    for (size_t i = 0; i < players.size(); ++i) {
      PlayerController* player = Live<PlayerController>(players[i]);
      if (player == nullptr || player->Class == kQuakeProofClass) continue;
      // Only players on the ground or against a side are knocked; a player in the air is spared.
      if (!player->grounded && !player->touchingSide) continue;
      player->KnockBack(kEventKnockFactor);
      knockedByEvent |= 1u << i;
    }
  }
  // eventTimer is set rather than added to, so the amount it overshot below zero is dropped.
  eventTimer = kEventInterval;
}

// Runs on every play frame; the saved colours return once the camera's shakeTimer is below zero,
// or at once when there is no live camera.
void LevelBehaviour::RestoreEmitterWhenCalm() {
  if (!emitterPainted) return;
  const TarnCamera* camera = Live<TarnCamera>(mainCamera);
  if (camera != nullptr && camera->shakeTimer >= 0.0f) return;
  // TryResolve rather than Live, so an emitter that is no longer alive still gets its colours
  // back; emitterPainted is cleared either way.
  if (ParticleEmitter* emitter = Pooled<ParticleEmitter>::TryResolve(environmentEmitter)) {
    emitter->MinminparticleColor = emitterColours[0];
    emitter->MaxminparticleColor = emitterColours[1];
    emitter->MinmaxparticleColor = emitterColours[2];
    emitter->MaxmaxparticleColor = emitterColours[3];
  }
  emitterPainted = false;
}

// [SECTION] End

void LevelBehaviour::EndMatch() {
  // Set first, so Update skips the late-match steps from this very frame on.
  ended = true;
  // The clock stops at 0:00, also when a debug key jumped it past the last seconds.
  ShowTimer();
  // A banner caught mid-fade would otherwise stay over the end screen: the fade is part
  // of the late match, which stops here.
  if (FontComponent* banner = Pooled<FontComponent>::TryResolve(winText)) banner->IsVisible = false;
  if (TarnCamera* camera = Live<TarnCamera>(mainCamera)) camera->StartShake(kEndShakeTime, kEndShakeStrength);
  SpawnConfetti();

  // Each hook runs only when it is set and its object was found in the scene.
  const MatchRecord record = BuildRecord();
  if (matchScreenHooks.showEndStats != nullptr && !endStats.IsNull()) matchScreenHooks.showEndStats(endStats, record);
  if (matchScreenHooks.lockPauseMenu != nullptr && !pauseMenu.IsNull()) matchScreenHooks.lockPauseMenu(pauseMenu);

  for (const ComponentHandle<PlayerController>& handle : players) {
    // TryResolve rather than Live, so a player that is no longer alive is still frozen and
    // stopped.
    PlayerController* player = Pooled<PlayerController>::TryResolve(handle);
    if (player == nullptr) continue;
    player->SetAlive(false);
    // A frozen player no longer updates its drive: without this it would run on under
    // the end screen with whatever push it had at the whistle.
    if (player->owner == nullptr) continue;
    const ObjectHandle body = player->owner->FindComponent(TypeNumber::PhysicsComponent);
    if (PhysicsComponent* physics = Pooled<PhysicsComponent>::TryResolve(body)) physics->Acceleration = {};
  }
  PlayOwnSound("End", 1.0f);
}

// Creates objects sprinkler0 to sprinkler4, each with a white Spark emitter; a failed create stops
// the remaining fountains, while a missing emitter only skips that one.
void LevelBehaviour::SpawnConfetti() {
  if (currentScene == nullptr) return;
  for (int32_t i = 0; i < kSprinklerCount; ++i) {
    const ObjectHandle handle = currentScene->Factory().Create("sprinkler" + std::to_string(i));
    GameObject* sprinkler = Pooled<GameObject>::TryResolve(handle);
    if (sprinkler == nullptr) return;
    TransformComponent& place = Pooled<TransformComponent>::Resolve(sprinkler->transform);
    place.Translate = {static_cast<float>(i) * kSprinklerSpan / kSprinklerCount + kSprinklerLeft, kSprinklerY};
    place.ZIndex = kSprinklerDepth;
    ParticleEmitter* emitter = Pooled<ParticleEmitter>::TryResolve(sprinkler->AddComponent<ParticleEmitter>());
    if (emitter == nullptr) continue;
    emitter->clipname = "Spark";
    emitter->MinminparticleColor = emitter->MaxminparticleColor = kWhite;
    emitter->MinmaxparticleColor = emitter->MaxmaxparticleColor = kWhite;
    emitter->Emissionperiod = kSprinklerPeriod + kSprinklerPeriodStep * static_cast<float>(i);
    emitter->Emissionrate = kSprinklerParticles;
    emitter->Emitting = true;
    emitter->MinparticleVelocity = kSprayVelocityMin;
    emitter->MaxparticleVelocity = kSprayVelocityMax;
    emitter->MinparticleAcceleration = emitter->MaxparticleAcceleration = kSprayFall;
    emitter->Minparticlelife = kSprayLifeMin;
    emitter->Maxparticlelife = kSprayLifeMax;
    emitter->Minparticlesize = kSpraySizeMin;
    emitter->Maxparticlesize = kSpraySizeMax;
    emitter->MinDegreeChange = -kSpraySpin;
    emitter->MaxDegreeChange = kSpraySpin;
    // The object is initialised only after every emitter field is filled.
    sprinkler->Initialize();
  }
}

// Reads only slots 0 and 1 of the hoop's scores and maxMultiplier; a missing hoop or player leaves
// those fields at MatchRecord's defaults.
MatchRecord LevelBehaviour::BuildRecord() const {
  MatchRecord record;
  if (const HoopBehaviour* scores = Pooled<HoopBehaviour>::TryResolve(hoop)) {
    record.score1 = scores->scores[0];
    record.score2 = scores->scores[1];
    record.maxMultiplier1 = scores->maxMultiplier[0];
    record.maxMultiplier2 = scores->maxMultiplier[1];
  }
  if (const PlayerController* one = Pooled<PlayerController>::TryResolve(players[0])) {
    record.shots1 = one->shotsTaken;
    record.snatches1 = one->snatches;
    record.possession1 = one->possessionTime;
  }
  if (const PlayerController* two = Pooled<PlayerController>::TryResolve(players[1])) {
    record.shots2 = two->shotsTaken;
    record.snatches2 = two->snatches;
    record.possession2 = two->possessionTime;
  }
  return record;
}

// [SECTION] Late match

void LevelBehaviour::RunModifier(float dt) {
  FontComponent* text = Pooled<FontComponent>::TryResolve(winText);
  if (!lowestScoreModActive) {
    // The first play frame with under kModifierTime left turns the modifier on; each later frame
    // only fades.
    if (matchTimer >= kModifierTime) return;
    // Set even without a win text, so OnShot's bonus still starts.
    lowestScoreModActive = true;
    if (text == nullptr) return;
    text->SetText("Lowest Score +1 Mod!");
    text->Position = {kModifierTextX, textPosition.y};
    text->Scale = kModifierScale;
    // The text was left transparent when play started; the fade below starts from full.
    text->Color.w = 1.0f;
    text->IsVisible = true;
    return;
  }
  // The banner (and later the extension notice) fades out over five seconds.
  if (text == nullptr || !text->IsVisible) return;
  text->Color.w -= kModifierFade * dt;
  // Alpha is reset to 1 once the text is hidden, so the next text shown starts at full.
  if (text->Color.w < 0.0f) {
    text->IsVisible = false;
    text->Color.w = 1.0f;
  }
}

// Minutes and zero-padded seconds of the floored timer: 75.4 shows 1:15, 9.99 shows 0:09.
void LevelBehaviour::ShowTimer() {
  FontComponent* text = Pooled<FontComponent>::TryResolve(timerText);
  if (text == nullptr) return;
  // Time up reads 0:00, never a negative second.
  const int seconds = std::max(0, static_cast<int>(std::floor(matchTimer)));
  char clock[24];
  std::snprintf(clock, sizeof clock, "%d:%02d", seconds / 60, seconds % 60);
  text->SetText(clock);
}

void LevelBehaviour::RunLastSeconds() {
  // Blink by floor parity: 10.5 floors to 10, which is even, so red; 9.5 floors to 9, so yellow;
  // the colour swaps each second.
  if (matchTimer >= kBlinkBelow) return;
  if (FontComponent* text = Pooled<FontComponent>::TryResolve(timerText)) {
    const auto whole = static_cast<int64_t>(std::floor(matchTimer));
    text->Color = whole % 2 == 0 ? kRed : kYellow;
  }
  // The extension needs under 1 s left and equal scores for players 0 and 1; it sets the timer to
  // 31 s, which also ends the blinking, and it repeats each time a tie reaches the last second.
  if (matchTimer >= kExtensionBelow || ScoreOf(0) != ScoreOf(1)) return;
  matchTimer = kExtensionTime;
  if (FontComponent* text = Pooled<FontComponent>::TryResolve(winText)) {
    text->SetText("Time Extension !");
    text->Color = kYellow;
    text->IsVisible = true;
  }
  // Plays TimeExtend on the TimerBar object, replacing that object's clip.
  PlayObjectSound("TimerBar", "TimeExtend", kExtensionVolume);
}

// Sets the ball's bonus to 1 when the thrower's score is above no one else's, so a tie counts as
// lowest for both. With scores 3 and 5, player 0's shot gets it and player 1's does not.
void LevelBehaviour::OnShot(PlayerController& thrower) {
  if (!lowestScoreModActive) return;
  const int32_t index = thrower.playerIndex;
  if (index < 0 || index >= playerCount) return;
  for (int32_t other = 0; other < playerCount; ++other) {
    if (other != index && ScoreOf(index) > ScoreOf(other)) return;
  }
  if (BallComponent* shot = Pooled<BallComponent>::TryResolve(ball)) shot->bonus = 1.0f;
}

// [SECTION] Input

void LevelBehaviour::CheckPause() {
  // Escape on the keyboard, or START on either of the two pads, pauses.
  const bool escape = input.KeyTriggered(kEscapeKey);
  const bool start =
      input.Pad(0).ButtonTriggered(GamepadButton::START) || input.Pad(1).ButtonTriggered(GamepadButton::START);
  // Only the pause menu resumes a paused match: a level without one would stand still
  // for good.
  if ((!escape && !start) || pauseMenu.IsNull()) return;
  gamePaused = true;
  if (core != nullptr) core->Broadcast(Message(MessageType::Pause));
}

void LevelBehaviour::RunDebugKeys() {
  // Left Alt must be held; the keypad digit 1 to 4 itself is what Score receives.
  if (!input.KeyDown(kLeftAltKey)) return;
  for (int32_t player = 1; player <= 4; ++player) {
    if (!input.KeyTriggered(kKeypad0 + player)) continue;
    if (HoopBehaviour* scores = Pooled<HoopBehaviour>::TryResolve(hoop)) scores->Score(player, kDebugPoints);
  }
  // Taking the timer below zero ends the match on the next frame, since this runs last; EndMatch
  // then shows 0:00.
  if (input.KeyTriggered(kKeypad0 + 5)) matchTimer -= kDebugTimeStep;
  if (input.KeyTriggered(kKeypad0 + 6)) matchTimer += kDebugTimeStep;
}

}  // namespace TarnEngine
