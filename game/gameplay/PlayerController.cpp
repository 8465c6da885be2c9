// [SECTION] Classes        - base stats and the eight characters
// [SECTION] Life cycle     - Activate, Deactivate, Initialize
// [SECTION] Update         - the frame, the keyboard path, the gamepad path
// [SECTION] Moves          - jump, dive, climb, drive, blink, diaper, aim, throw
// [SECTION] Contacts       - players, platforms, walls, the ball, diapers, switches
#include "game/gameplay/PlayerController.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/AudioComponent.h"
#include "engine/graphics/GraphicsComponent.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/physics/ColliderComponent.h"
#include "engine/physics/PhysicsComponent.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransformComponent.h"
#include "game/gameplay/BallComponent.h"
#include "game/gameplay/BehaviourPool.h"
#include "game/gameplay/LevelBehaviour.h"
#include "game/gameplay/MatchState.h"
#include "game/gameplay/Switch.h"

namespace TarnEngine {

TARN_BEHAVIOUR(PlayerController);

namespace {

// [SECTION] Classes

constexpr float kBaseJumpHeight = 7.5f;
// Base stats, multiplied by the class factors in ApplyClass: class 2 (GrannyAni, 1.2 and 1.2) gets
// RunSpeed 96 and JumpHeight 9, the latter added straight to the vertical speed by StartJump.
constexpr float kBaseRunSpeed = 80.0f;
// Throw speed at full aim length: Throw sets the ball's velocity to aim times ShootRange, and
// ThrowDiaper sends the diaper sideways at ShootRange, 13.5 for class 7 (0.9).
constexpr float kBaseShootRange = 15.0f;
// Seconds a stun lasts before the class factor; a player who loses the ball also feels the pad
// vibrate for half of it.
constexpr float kBaseStunTime = 1.0f;
constexpr float kBaseSkillCooldown = 1.0f;
// Skill cooldown for the blink and diaper classes, which ApplyClass sets instead of the base 1 s.
constexpr float kSkillClassCooldown = 3.0f;

// Per-class animation set and the factors that scale the four base stats.
struct CharacterClass {
  const char* animationSet;
  float jumpHeight;
  float runSpeed;
  float shootRange;
  float stunTime;
};

// Classes 1 to 8, as factors of the base stats.
constexpr std::array<CharacterClass, 8> kClasses{{
    {"AuntieAni", 1.0f, 1.0f, 1.0f, 1.0f},
    {"GrannyAni", 1.2f, 1.2f, 0.6f, 1.4f},
    {"MolemanAni", 0.9f, 0.8f, 1.0f, 1.0f},
    {"FishermanAni", 0.8f, 0.9f, 1.2f, 1.2f},
    {"ScarletAni", 0.9f, 1.0f, 0.9f, 1.2f},
    {"DischargeAni", 1.0f, 1.0f, 1.0f, 1.3f},
    {"AlpacaAni", 1.1f, 0.9f, 0.9f, 1.0f},
    {"OPManAni", 1.1f, 1.1f, 1.1f, 1.0f},
}};

// Class numbers as in chosenClass (1-based, table row Class - 1): 3 is MolemanAni, whom a punch
// neither knocks back nor stuns.
constexpr int32_t kUnpunchableClass = 3;
// ScarletAni: the skill moves the player kBlinkDistance sideways.
constexpr int32_t kBlinkClass = 5;
// DischargeAni: aims from frame 0 and cannot hold an aim longer than kMaxDischargeHold.
constexpr int32_t kLimitedAimClass = 6;
// AlpacaAni: the skill throws the player's own diaper object.
constexpr int32_t kDiaperClass = 7;

// Timings, in seconds.
constexpr float kShootCooldown = 0.2f;
// After firing a switch the player cannot fire any switch for 15 s.
constexpr float kSwitchCooldown = 15.0f;
// A thrown diaper flies this long before Update moves it off and makes it kinematic again.
constexpr float kDiaperFlightTime = 5.0f;
// Class 6 aiming longer than this loses the aim without throwing; the ball stays held.
constexpr float kMaxDischargeHold = 3.5f;

// Sizes and distances, in world units.
// A player's contact extents: 0.49 of its height, so touching shapes still count.
constexpr float kContactHalfHeight = 0.49f;
// Dust bursts appear this far below the player's centre.
constexpr float kDustDrop = 0.4f;
constexpr float kBlinkDistance = 2.0f;
// Blink is refused when it would land at or beyond x = ±13: from x = 11.5 a right blink would
// reach 13.5 and does nothing, from 10.9 it lands at 12.9.
constexpr float kArenaHalfWidth = 13.0f;
// A thrown ball starts at the player's position plus the aim vector, raised by this much.
constexpr float kThrowLift = 0.2f;
// The aim preview path starts this far along the aim from the player's centre.
constexpr float kPreviewReach = 1.414f;
// Where a held ball waits, hidden and with its physics body not alive.
constexpr Vec2 kParkedBall{0.0f, 25.0f};
// PrepareDiaper places the diaper at this point, while a diaper hit or the end of a flight moves
// it by this much from wherever it is.
constexpr Vec2 kParkOffset{20.0f, 20.0f};
// Scale given to the diaper; ThrowDiaper flips the sign of x to face the throw.
constexpr Vec2 kDiaperScale{0.7f, 1.0f};
// The punch flash (BrawlEff) shows this far above the puncher.
constexpr float kBrawlEffectLift = 1.0f;

// Speeds.
constexpr float kAimSpeed = 2.0f;
// aimCharge grows by this per second while a key steers the aim, capped at 1 after five seconds,
// and drops to 0 on any fresh direction press.
constexpr float kAimChargeRate = 0.2f;
// Sideways speed a punch gives its victim, away from the puncher.
constexpr float kPunchSpeed = 10.0f;
// KnockBack's sideways speed before its factor, set against the current direction of travel.
constexpr float kKnockBackSpeed = 5.0f;
// Climbing holds the vertical speed at this share of JumpHeight: 5.25 for the base 7.5.
constexpr float kClimbFactor = 0.7f;
// A dive only starts while falling slower than this.
constexpr float kDiveLimit = -5.0f;
// A dive takes JumpHeight / divisor off the vertical speed: the full 7.5 from the keys, 1.875 from
// the pad, for the base stats.
constexpr float kKeyboardDiveDivisor = 1.0f;
constexpr float kPadDiveDivisor = 4.0f;

// Animation positions.
constexpr float kRestFrame = 1.0f / 60.0f;
// Sprite frame positions: rest, and aiming for every class but 6, which aims from frame 0.
constexpr float kAimFrame = 1.0f / 300.0f;

// Aim preview: a counter 0..29 moves the dots along the path; dots are 0.1 s apart.
constexpr int32_t kPreviewFrames = 30;
// The first dot's time is previewFrame / 300 s, running from 0 to 29/300 ≈ 0.097 s and wrapping,
// just short of the 0.1 s gap to the next dot, so the dots creep along the path.
constexpr float kPreviewTimeScale = 1.0f / 300.0f;
constexpr float kPreviewDotSpacing = 0.1f;
// Dot scale is half its time but at least 0.2, so every dot before t = 0.4 has the smallest size.
constexpr float kPreviewMinScale = 0.2f;

// Gamepad: a stick direction counts beyond this deflection.
constexpr float kStickPush = 0.6f;
// On the pad the walk clip plays above this push (stick x times magnitude), idle at or below it.
constexpr float kWalkDeflection = 0.2f;
// The trigger is pulled when it passes kTriggerPull and let go below kTriggerRelease:
// the gap keeps a trigger that rests slightly open or wobbles from firing twice.
constexpr float kTriggerPull = 0.25f;
// Example: the trigger at 0.3 counts as pulled, at 0.15 still pulled, at 0.08 let go, which throws
// a running aim.
constexpr float kTriggerRelease = 0.1f;
// The aim follows the stick at this rate per second (fraction of the gap closed), so
// a pad aims as quickly as the stick moves but not jerkily.
constexpr float kAimEaseRate = 12.0f;
// A held trigger makes the aim follow the stick only when it is pushed further than at the last
// poll, is past 0.9, or sits still (squared move under 0.005) past 0.2; a stick springing back
// toward the centre below 0.9 leaves the aim where it was.
constexpr float kStickSettled = 0.005f;
constexpr float kStickSettledMagnitude = 0.2f;
constexpr float kStickFull = 0.9f;
// Both motor strengths for the pad of a player who loses the ball to a snatch.
constexpr float kSnatchVibration = 0.4f;
// On the trigger's pull the aim takes the stick's direction at this share of its push.
constexpr float kAimReachOnPull = 0.4f;

// Sound names set on the player's one audio component, so each play replaces the name before it.
const std::string kJumpSound = "Jump";
const std::string kSnatchSound = "Snatch";
const std::string kHitSound = "HitPunch";
const std::string kKnockSound = "Doi";

// playerSlotMask layout: player indices in bits 0-3, input slots in bits 4-7.
constexpr uint8_t kPlayerBits = 0x0F;
constexpr uint32_t kSlotShift = 4;
constexpr int32_t kSlotCount = 4;

// Keyboard binding names for one input slot, read through the input layer.
struct KeySet {
  std::string_view left, right, down, jump, shoot, snatch, skill;
};
// Two players share the keyboard; slots 3 and 4 name bindings nobody binds, so they
// read as never pressed.
constexpr std::array<KeySet, kSlotCount> kKeySets{{
    {"P1_Left", "P1_Right", "P1_Down", "P1_Jump", "P1_Shoot", "P1_Snatch", "P1_Skill"},
    {"P2_Left", "P2_Right", "P2_Down", "P2_Jump", "P2_Shoot", "P2_Snatch", "P2_Skill"},
    {"P3_Left", "P3_Right", "P3_Down", "P3_Jump", "P3_Shoot", "P3_Snatch", "P3_Skill"},
    {"P4_Left", "P4_Right", "P4_Down", "P4_Jump", "P4_Shoot", "P4_Snatch", "P4_Skill"},
}};

// The lowest clear bit of `bits` among the four from `shift`, claimed; -1 when all four
// are taken.
int32_t ClaimBit(uint8_t& mask, uint32_t shift) {
  // Example: with mask 0x13 (player indices 0 and 1 and input slot 0 taken), a claim from shift 0
  // returns 2 and sets 0x04, a claim from shift 4 returns 1 and sets 0x20.
  for (int32_t i = 0; i < kSlotCount; ++i) {
    const auto bit = static_cast<uint8_t>(1u << (shift + static_cast<uint32_t>(i)));
    if ((mask & bit) == 0) {
      mask = static_cast<uint8_t>(mask | bit);
      return i;
    }
  }
  // With all four taken the caller keeps -1, which ReleaseBit and the keyboard path ignore.
  return -1;
}

// Clears one claimed bit; an index of -1 or any other out-of-range value changes nothing.
void ReleaseBit(uint8_t& mask, uint32_t shift, int32_t index) {
  if (index < 0 || index >= kSlotCount) return;
  mask = static_cast<uint8_t>(mask & ~(1u << (shift + static_cast<uint32_t>(index))));
}

// Pushes are divided by the body's mass; a level written with a zero, negative or
// broken Mass plays as if it said 1 rather than sending the body to infinity.
float SafeMass(const PhysicsComponent& body) {
  // NaN and infinite masses fail isfinite, and any mass at or below 1e-6 also reads as 1.
  return std::isfinite(body.Mass) && body.Mass > 1e-6f ? body.Mass : 1.0f;
}

template <typename T>
T* ComponentOf(GameObject* object) {
  // Resolves the first T on the object to a pointer: nullptr when the object is null, has no T, or
  // the handle no longer resolves.
  return object != nullptr ? Pooled<T>::TryResolve(object->FindComponent(T::kTypeId)) : nullptr;
}

TransformComponent* TransformOf(GameObject* object) {
  return object != nullptr ? Pooled<TransformComponent>::TryResolve(object->transform) : nullptr;
}

GameObject* SceneObject(std::string_view name) {
  // Looked up by name at each call, so each use finds whatever the current scene holds at that
  // moment.
  return currentScene != nullptr ? currentScene->FindObject(name) : nullptr;
}

PlayerController* ControllerOf(GameObject* object) { return ComponentOf<PlayerController>(object); }

// Zero counts as positive, so Face(0) would face right.
float Sign(float value) { return value < 0.0f ? -1.0f : 1.0f; }

}  // namespace

// [SECTION] Life cycle

void PlayerController::Read(Serializer& serializer) {
  // A Jump or Snatch mask left at 0 by the level takes its default; Skill has no such fallback.
  FieldComponent::Read(serializer);
  if (Jump == 0) Jump = kDefaultJumpMask;
  if (Snatch == 0) Snatch = kDefaultSnatchMask;
}

void PlayerController::Activate() {
  FieldComponent::Activate();
  // Player index and input slot are claimed separately, each the lowest free one; ApplyClass and
  // PrepareDiaper read playerIndex, so they see the claimed index only when Initialize runs after
  // this.
  playerIndex = ClaimBit(playerSlotMask, 0);
  inputSlot = ClaimBit(playerSlotMask, kSlotShift);
  name = "PlayerController";
  // Every activation puts the input bindings back to their defaults.
  input.RestoreDefaultBindings();
  // A player coming in clears whoever was recorded as holding the ball.
  ballHolder = kNoBallHolder;
}

void PlayerController::Deactivate() {
  // Bits go back to the mask before the base class deactivates; resetting the indices to -1 makes
  // a second Deactivate release nothing.
  ReleaseBit(playerSlotMask, 0, playerIndex);
  ReleaseBit(playerSlotMask, kSlotShift, inputSlot);
  playerIndex = -1;
  inputSlot = -1;
  FieldComponent::Deactivate();
}

void PlayerController::Initialize() {
  // Without an owner no handle is looked up and the timers are not reset.
  if (owner == nullptr) return;
  // Sibling components are kept as handles and resolved at each use, so one that is gone later is
  // skipped.
  physics = owner->FindComponent(TypeNumber::PhysicsComponent);
  graphics = owner->FindComponent(TypeNumber::GraphicsComponent);
  audio = owner->FindComponent(TypeNumber::AudioComponent);
  emitter = owner->FindComponent(TypeNumber::ParticleEmitter);
  // The emitter's own clip is remembered because Punch switches a victim's emitter to the star
  // clip; DustBurst puts it back.
  if (const ParticleEmitter* dust = Pooled<ParticleEmitter>::TryResolve(emitter)) dustClip = dust->clipname;

  // The ball is always the object named "Ball", whatever the "Ball" key says.
  ballObject = currentScene != nullptr ? currentScene->FindObjectHandle("Ball") : nullHandle;
  // Both lists are emptied first so a second Initialize does not add the dots twice.
  miniIndicators.clear();
  miniIndicatorGraphics.clear();
  if (currentScene != nullptr) miniIndicators = currentScene->FindAllObjectHandles("MiniIndicator");
  miniIndicatorGraphics.reserve(miniIndicators.size());
  // miniIndicatorGraphics stays index-aligned with miniIndicators, holding a null handle where a
  // dot has no sprite, so PlaceAimPreview walks both with one index.
  for (const ObjectHandle& dot : miniIndicators) {
    GameObject* object = Pooled<GameObject>::TryResolve(dot);
    const ObjectHandle sprite = object != nullptr ? object->FindComponent(TypeNumber::GraphicsComponent) : nullHandle;
    miniIndicatorGraphics.push_back(sprite);
    if (GraphicsComponent* g = Pooled<GraphicsComponent>::TryResolve(sprite)) {
      // Dots start hidden, white and opaque; StartAiming shows them.
      g->IsVisible = false;
      g->material.diffuse = Vec4{1.0f, 1.0f, 1.0f, 1.0f};
      g->SetAlpha(1.0f);
    }
  }

  // ApplyClass runs before the timers below because it sets skillCooldownTime, which the skill
  // countdown starts from.
  ApplyClass();

  shootCooldown = 0.0f;
  skillOnCooldown = false;
  skillCooldown = skillCooldownTime;
  usedSwitch = false;
  // Timers restart full; the switch countdown only runs while usedSwitch is set.
  switchCooldown = kSwitchCooldown;
  diaperTimer = 0.0f;
  dischargeHoldTime = 0.0f;
  previewFrame = 0;
  triggerPulled = false;
  if (GraphicsComponent* sprite = Pooled<GraphicsComponent>::TryResolve(graphics)) sprite->CurrentFrame = kRestFrame;
}

void PlayerController::ApplyClass() {
  // A class picked on the select screen overrides the level's Class; 0 (none picked) or a player
  // index outside 0-3 keeps the level's.
  if (playerIndex >= 0 && playerIndex < static_cast<int32_t>(chosenClass.size()) && chosenClass[playerIndex] != 0) {
    Class = chosenClass[playerIndex];
  }
  JumpHeight = kBaseJumpHeight;
  RunSpeed = kBaseRunSpeed;
  ShootRange = kBaseShootRange;
  stunTime = kBaseStunTime;
  skillCooldownTime = kBaseSkillCooldown;
  // Only classes 5 and 7 have a skill, and Class cannot be both, so at most one of these flags is
  // set.
  canBlink = Class == kBlinkClass;
  canThrowDiaper = Class == kDiaperClass;
  if (canBlink || canThrowDiaper) skillCooldownTime = kSkillClassCooldown;

  // A class outside the table keeps the base stats and the sprite the level gave it.
  if (Class >= 1 && Class <= static_cast<int32_t>(kClasses.size())) {
    // Example: Class 4 (FishermanAni) gives JumpHeight 6, RunSpeed 72, ShootRange 18 and stunTime
    // 1.2.
    const CharacterClass& c = kClasses[static_cast<size_t>(Class - 1)];
    JumpHeight *= c.jumpHeight;
    RunSpeed *= c.runSpeed;
    ShootRange *= c.shootRange;
    stunTime *= c.stunTime;
    if (GraphicsComponent* sprite = Pooled<GraphicsComponent>::TryResolve(graphics)) {
      sprite->TextureName = c.animationSet;
      // Re-choosing the clip looks it up among the new set's clips.
      sprite->SetClip(sprite->ClipName);
    }
  }
  // Only the diaper class looks up and sets up its diaper.
  if (canThrowDiaper) PrepareDiaper();
  // The stun countdown starts from the new class's stun time.
  stunTimer = stunTime;
}

void PlayerController::PrepareDiaper() {
  // "Diaper1" for player 1 and so on; a controller without a player index has none.
  if (playerIndex < 0) return;
  // playerIndex 0 gives Diaper1 and 3 gives Diaper4; ClaimBit never returns more than 3.
  char diaperName[] = "Diaper0";
  diaperName[6] = static_cast<char>('1' + playerIndex);
  GameObject* diaper = SceneObject(diaperName);
  // A missing diaper leaves a null handle, so ThrowDiaper finds nothing to throw.
  diaperObject = diaper != nullptr ? Pooled<GameObject>::HandleOf(*diaper) : nullHandle;
  if (diaper == nullptr) return;
  if (GraphicsComponent* sprite = ComponentOf<GraphicsComponent>(diaper)) {
    sprite->TextureName = "AlpacaPunch";
    sprite->SetClip(sprite->ClipName);
    sprite->IsVisible = true;
  }
  if (TransformComponent* t = TransformOf(diaper)) {
    t->Translate = kParkOffset;
    t->Scale = kDiaperScale;
  }
  if (PhysicsComponent* body = ComponentOf<PhysicsComponent>(diaper)) {
    // Kinematic until ThrowDiaper clears it and gives a velocity; gravity is on for the flight.
    body->IsKinematic = true;
    body->IsGravity = true;
  }
  if (AudioComponent* voice = ComponentOf<AudioComponent>(diaper)) voice->SetAudioName("AlpacaSound");
}

// [SECTION] Update

void PlayerController::Update(float dt) {
  if (owner == nullptr) return;

  // A diaper recorded by a diaper hit is moved off by kParkOffset here, in the next update, rather
  // than inside the contact callback that recorded it.
  if (!diaperToPark.IsNull()) {
    if (TransformComponent* t = TransformOf(Pooled<GameObject>::TryResolve(diaperToPark))) t->Translate += kParkOffset;
    diaperToPark = nullHandle;
  }

  // A stunned player reads no input at all, so it cannot move, jump, aim or throw until the timer
  // runs out.
  if (stunned) {
    stunTimer -= dt;
    GraphicsComponent* sprite = Pooled<GraphicsComponent>::TryResolve(graphics);
    // Blinks while stunned: hidden when floor(timer × 100) is a multiple of 4, so at 0.93 s it
    // shows (93) and at 0.92 s it hides (92).
    if (sprite != nullptr) sprite->IsVisible = static_cast<int64_t>(std::floor(stunTimer * 100.0f)) % 4 != 0;
    if (stunTimer <= 0.0f) {
      // The timer is refilled so the next stun lasts the full stunTime.
      stunTimer = stunTime;
      stunned = false;
      if (sprite != nullptr) sprite->IsVisible = true;
    }
  } else {
    // One input path per frame: a pad connected for play takes the place of the slot's keys
    // completely.
    const Gamepad& pad = input.Pad(inputSlot);
    if (pad.ConnectedForPlay()) {
      ReadGamepad(pad, dt);
    } else {
      ReadKeyboard(dt);
    }
    if (holdingBall && aiming) {
      PlaceAimPreview();
      // Only class 6 counts how long it aims; StartAiming and StopAiming zero the count.
      if (Class == kLimitedAimClass) {
        dischargeHoldTime += dt;
        if (dischargeHoldTime > kMaxDischargeHold) {
          dischargeHoldTime = 0.0f;
          StopAiming();
        }
      }
    }
  }

  // The cooldowns below keep running while the player is stunned.
  if (shootCooldown > 0.0f) shootCooldown -= dt;
  if (skillOnCooldown) {
    skillCooldown -= dt;
    if (skillCooldown <= 0.0f) {
      skillOnCooldown = false;
      skillCooldown = skillCooldownTime;
    }
  }
  if (usedSwitch) {
    switchCooldown -= dt;
    if (switchCooldown <= 0.0f) {
      usedSwitch = false;
      switchCooldown = kSwitchCooldown;
    }
  }
  // Possession keeps counting while the holder is stunned.
  if (holdingBall) possessionTime += dt;
  if (diaperTimer > 0.0f) {
    diaperTimer -= dt;
    // At the end of the flight the diaper moves off by kParkOffset and turns kinematic again.
    if (diaperTimer <= 0.0f) {
      GameObject* diaper = Pooled<GameObject>::TryResolve(diaperObject);
      if (TransformComponent* t = TransformOf(diaper)) t->Translate += kParkOffset;
      if (PhysicsComponent* body = ComponentOf<PhysicsComponent>(diaper)) body->IsKinematic = true;
    }
  }
}

void PlayerController::ReadKeyboard(float dt) {
  // A controller without an input slot (all four claimed) has no keys.
  if (inputSlot < 0) return;
  const KeySet& keys = kKeySets[static_cast<size_t>(inputSlot)];
  // Each press is asked for once: the input layer hands a press to its first reader.
  const bool leftPressed = input.KeyTriggered(keys.left);
  const bool rightPressed = input.KeyTriggered(keys.right);
  const bool downPressed = input.KeyTriggered(keys.down);
  const bool jumpPressed = input.KeyTriggered(keys.jump);
  const bool shootPressed = input.KeyTriggered(keys.shoot);
  // Snatch goes through the per-frame cache so the contact callbacks see the same press.
  const bool snatch = SnatchPressedNow();
  const bool leftHeld = input.KeyDown(keys.left);
  const bool rightHeld = input.KeyDown(keys.right);
  const bool downHeld = input.KeyDown(keys.down);
  const bool jumpHeld = input.KeyDown(keys.jump);
  const bool skillHeld = input.KeyDown(keys.skill);

  if (snatch && !aiming && !holdingBall) punchRequested = true;

  // Climb wins over jump, jump over dive; jump reads the held key, so holding it jumps again at
  // the next landing, while StartJump clearing grounded keeps a held key from adding speed every
  // frame.
  if (touchingSide && jumpHeld) {
    Climb();
  } else if (jumpHeld && !aiming && (grounded || onPlayer)) {
    StartJump();
  } else if (downPressed && !aiming && !grounded) {
    Dive(kKeyboardDiveDivisor);
  }

  // Facing changes on a fresh press only; while aiming, the aim's x sets it instead.
  if (leftPressed) Face(-1.0f);
  if (rightPressed) Face(1.0f);

  // Left wins when both are held; while aiming neither moves the player, the else branch plays
  // idle and zeroes the push, and the held keys steer the aim below.
  if (leftHeld && !aiming) {
    if (grounded) PlayClip("walk");
    if (!wallLeft) Drive(-RunSpeed);
    // The skill goes off while its key is held with a direction; a blink that happens and a throw
    // both start the cooldown, so it fires once per cooldown.
    if (skillHeld) {
      if (canBlink && !touchingSide && !skillOnCooldown) Blink(-1.0f);
      if (canThrowDiaper && !skillOnCooldown) ThrowDiaper(-1.0f);
    }
  } else if (rightHeld && !aiming) {
    if (grounded) PlayClip("walk");
    if (!wallRight) Drive(RunSpeed);
    if (skillHeld) {
      if (canBlink && !touchingSide && !skillOnCooldown) Blink(1.0f);
      if (canThrowDiaper && !skillOnCooldown) ThrowDiaper(1.0f);
    }
  } else {
    if (grounded) PlayClip("idle");
    if (PhysicsComponent* body = Pooled<PhysicsComponent>::TryResolve(physics)) body->Acceleration = Vec2{};
  }

  // Shoot toggles: the first press with the ball starts aiming, the next one throws.
  if (holdingBall && shootPressed) {
    if (!aiming) {
      StartAiming();
    } else {
      StopAiming();
      Throw();
    }
  }
  // Snatch while holding drops the aim but keeps the ball.
  if (holdingBall && snatch) StopAiming();

  if (aiming) {
    // A fresh direction press restarts the charge from 0.
    if (jumpPressed || downPressed || leftPressed || rightPressed) aimCharge = 0.0f;
    bool steered = true;
    // One axis per frame, in the order jump, down, left, right, at 2 per second clamped to ±1.
    if (jumpHeld) {
      aim.y = std::min(aim.y + kAimSpeed * dt, 1.0f);
    } else if (downHeld) {
      aim.y = std::max(aim.y - kAimSpeed * dt, -1.0f);
    } else if (leftHeld) {
      aim.x = std::max(aim.x - kAimSpeed * dt, -1.0f);
    } else if (rightHeld) {
      aim.x = std::min(aim.x + kAimSpeed * dt, 1.0f);
    } else {
      steered = false;
    }
    if (steered) aimCharge = std::min(aimCharge + kAimChargeRate * dt, 1.0f);
    // The aim is kept inside the unit circle: one 1/60 s frame of right moves (0, 1) to (0.033,
    // 1), which is scaled back to length 1.
    const float length = Length(aim);
    if (length > 1.0f) aim = aim / length;
    aimLength = Length(aim);
    if (aim.x != 0.0f) Face(aim.x);
  }
}

void PlayerController::ReadGamepad(const Gamepad& pad, float dt) {
  // The pad reads snatch through the same per-frame cache as the keyboard and the contact
  // callbacks.
  const bool snatch = SnatchPressedNow();
  const bool jumpPressed = pad.ButtonTriggered(Jump);
  const bool skillPressed = pad.ButtonTriggered(Skill);
  const GamepadStick& stick = pad.LeftStick();
  const Vec2 now = stick.Vector();
  const Vec2 before = stick.PreviousVector();
  const float magnitude = stick.Magnitude();
  // Directions count past 0.6 on an axis; the newly- flags compare with the previous poll, giving
  // a press edge like KeyTriggered.
  const bool left = now.x < -kStickPush;
  const bool right = now.x > kStickPush;
  const bool newlyLeft = left && !(before.x < -kStickPush);
  const bool newlyRight = right && !(before.x > kStickPush);
  const bool newlyDown = now.y < -kStickPush && !(before.y < -kStickPush);
  const bool up = now.y > kStickPush;

  if (snatch && !aiming && !holdingBall) punchRequested = true;
  // On the pad, a snatch while touching a player who holds the ball, when this one does not, takes
  // it at once through TakeBallFrom.
  if (snatch && otherHasBall) {
    PlayerController* other = Pooled<PlayerController>::TryResolve(otherPlayer);
    if (other != nullptr && other->holdingBall) TakeBallFrom(*other);
  }

  // Jump needs a fresh button press here, unlike the held key on the keyboard; climbing takes the
  // held button or the stick pushed up.
  if (jumpPressed && !aiming && (grounded || onPlayer)) StartJump();
  if (newlyDown && !aiming && !grounded) Dive(kPadDiveDivisor);
  if (touchingSide && (pad.ButtonHeld(Jump) || up)) Climb();

  // The skill goes off when its button comes while the stick points a way, not only
  // when both arrive in the very same poll, which no thumb manages.
  if (newlyLeft) Face(-1.0f);
  if (newlyRight) Face(1.0f);
  if (skillPressed && !skillOnCooldown && (left || right)) {
    const float direction = left ? -1.0f : 1.0f;
    const bool wallAhead = left ? wallRight : wallLeft;
    if (canBlink && !wallAhead && !touchingSide) {
      Blink(direction);
    } else if (canThrowDiaper) {
      ThrowDiaper(direction);
    }
  }

  // The stick that runs also aims: while aiming the player stands, as on the keys.
  const float push = aiming ? 0.0f : now.x * magnitude;
  // Drive runs every frame: with the stick centred or while aiming it pushes 0, zeroing the
  // acceleration; a stick at x 0.5 and magnitude 0.6 pushes 0.3, walks, and drives with 24 at base
  // RunSpeed.
  if (grounded) PlayClip(std::fabs(push) > kWalkDeflection ? "walk" : "idle");
  Drive(push * RunSpeed);

  const float trigger = pad.RightTrigger();
  const bool wasPulled = triggerPulled;
  if (!triggerPulled && trigger >= kTriggerPull) triggerPulled = true;
  if (triggerPulled && trigger <= kTriggerRelease) triggerPulled = false;
  // Without the ball only the trigger state is tracked; a trigger already held when the ball is
  // picked up neither aims nor throws until it is let go and pulled again.
  if (!holdingBall) return;

  if (triggerPulled && !wasPulled) {
    if (!aiming) StartAiming();
    // A fresh pull points the aim along the stick, or keeps StartAiming's straight up when the
    // stick is centred, at 40% of the push.
    if (magnitude > 0.0f) aim = stick.direction;
    aimLength = kAimReachOnPull * magnitude;
  } else if (triggerPulled) {
    const Vec2 moved = now - before;
    const bool follow = magnitude > stick.PreviousMagnitude() || magnitude > kStickFull ||
                        (LengthSquared(moved) < kStickSettled && magnitude > kStickSettledMagnitude);
    if (aiming && follow) {
      // The aim closes 12 × dt of the gap each frame, a fifth at 60 frames per second; it is not
      // normalized here, and aimLength follows the stick's magnitude.
      aim += (now - aim) * std::min(kAimEaseRate * dt, 1.0f);
      aimLength = magnitude;
      if (aim.x != 0.0f) Face(aim.x);
    }
  } else if (wasPulled) {
    // Letting go throws only an aim still running; a snatch or the class 6 time limit before then
    // leaves nothing to throw.
    if (aiming) Throw();
    StopAiming();
  }
  if (aiming && snatch) StopAiming();
}

bool PlayerController::SnatchPressedNow() {
  // Caches per input frame: a press goes to its first reader, and the input paths, OnCollision and
  // OnTrigger all ask, so each sees the same answer within one frame.
  const uint64_t frame = input.Frame();
  if (snatchFrame == frame) return snatchPressed;
  snatchFrame = frame;
  const Gamepad& pad = input.Pad(inputSlot);
  // The pad's Snatch mask when a pad plays this slot, otherwise the slot's snatch key; no slot
  // means no press.
  if (pad.ConnectedForPlay()) {
    snatchPressed = pad.ButtonTriggered(Snatch);
  } else {
    snatchPressed = inputSlot >= 0 && input.KeyTriggered(kKeySets[static_cast<size_t>(inputSlot)].snatch);
  }
  return snatchPressed;
}

// [SECTION] Moves

void PlayerController::Drive(float push) {
  PhysicsComponent* body = Pooled<PhysicsComponent>::TryResolve(physics);
  if (body == nullptr) return;
  // Never into a wall being touched: the push would pin the player against it.
  if ((push < 0.0f && wallLeft) || (push > 0.0f && wallRight)) push = 0.0f;
  // The push weakens with speed and mass: with RunSpeed 80 and mass 1 the acceleration is 80 at
  // rest and 8 at a speed of 9; mass 2 halves both.
  body->Acceleration = Vec2{push / (std::fabs(body->Velocity.x) + 1.0f), 0.0f} / SafeMass(*body);
}

void PlayerController::StartJump() {
  PlayClip("jump");
  PlaySound(kJumpSound, 0.6f);
  // Adds to the vertical speed rather than setting it.
  if (PhysicsComponent* body = Pooled<PhysicsComponent>::TryResolve(physics)) body->Velocity.y += JumpHeight;
  grounded = false;
  DustBurst();
}

void PlayerController::Dive(float divisor) {
  PhysicsComponent* body = Pooled<PhysicsComponent>::TryResolve(physics);
  // Only a player falling slower than 5 gets the extra push; falling at 6 the dive still sets the
  // flag and plays the clip.
  if (body != nullptr && body->Velocity.y >= kDiveLimit) body->Velocity.y -= JumpHeight / divisor;
  grounded = false;
  diving = true;
  PlayClip("dive");
}

void PlayerController::Climb() {
  if (PhysicsComponent* body = Pooled<PhysicsComponent>::TryResolve(physics)) {
    // Set, not added: a held climb keeps a steady upward speed.
    body->Velocity.y = kClimbFactor * JumpHeight;
  }
  PlayClip("Climbing");
}

void PlayerController::Blink(float direction) {
  TransformComponent* t = TransformOf(owner);
  if (t == nullptr) return;
  const float x = t->Translate.x + kBlinkDistance * direction;
  if (x <= -kArenaHalfWidth || x >= kArenaHalfWidth) return;
  t->Translate.x = x;
  // The cooldown starts only when the blink happens, so a refused blink can be tried again at
  // once.
  skillOnCooldown = true;
}

void PlayerController::ThrowDiaper(float direction) {
  GameObject* diaper = Pooled<GameObject>::TryResolve(diaperObject);
  const TransformComponent* self = TransformOf(owner);
  if (diaper == nullptr || self == nullptr) return;
  // Tagged Diaper so any player it touches takes the diaper hit in OnCollision.
  diaper->tag = ObjectTag::Diaper;
  if (TransformComponent* t = TransformOf(diaper)) {
    t->Scale.x = std::fabs(t->Scale.x) * direction;
    // Starts one unit ahead of the thrower at the thrower's height, facing the throw.
    t->Translate = Vec2{self->Translate.x + direction, self->Translate.y};
  }
  if (PhysicsComponent* body = ComponentOf<PhysicsComponent>(diaper)) {
    body->IsKinematic = false;
    body->Velocity = Vec2{direction * ShootRange, 0.0f};
  }
  skillOnCooldown = true;
  // The 5 s flight outlasts the 3 s cooldown, so a new throw can take the diaper back mid-flight
  // and restart the timer.
  diaperTimer = kDiaperFlightTime;
}

void PlayerController::StartAiming() {
  aiming = true;
  // Every aim starts straight up.
  aim = Vec2{0.0f, 1.0f};
  for (const ObjectHandle& dot : miniIndicatorGraphics) {
    if (GraphicsComponent* g = Pooled<GraphicsComponent>::TryResolve(dot)) g->IsVisible = true;
  }
  if (GraphicsComponent* sprite = Pooled<GraphicsComponent>::TryResolve(graphics)) {
    sprite->CurrentFrame = Class == kLimitedAimClass ? 0.0f : kAimFrame;
  }
  if (Class == kLimitedAimClass) dischargeHoldTime = 0.0f;
}

void PlayerController::StopAiming() {
  // Called on many paths and also when not aiming, hiding the dots and restoring the rest frame
  // each time.
  aiming = false;
  for (const ObjectHandle& dot : miniIndicatorGraphics) {
    if (GraphicsComponent* g = Pooled<GraphicsComponent>::TryResolve(dot)) g->IsVisible = false;
  }
  if (GraphicsComponent* sprite = Pooled<GraphicsComponent>::TryResolve(graphics)) sprite->CurrentFrame = kRestFrame;
  if (Class == kLimitedAimClass) dischargeHoldTime = 0.0f;
}

void PlayerController::PlaceAimPreview() {
  const TransformComponent* self = TransformOf(owner);
  if (self == nullptr) return;
  // Advances the preview counter once per call, that is once per aiming frame.
  const float first = static_cast<float>(previewFrame) * kPreviewTimeScale;
  previewFrame = (previewFrame + 1) % kPreviewFrames;
  const Vec2 fall{physicsSettings.Wind, physicsSettings.Gravity};
  const Vec2 start = self->Translate + aim * kPreviewReach;
  for (size_t i = 0; i < miniIndicators.size(); ++i) {
    const float t = first + kPreviewDotSpacing * static_cast<float>(i);
    GameObject* dot = Pooled<GameObject>::TryResolve(miniIndicators[i]);
    if (TransformComponent* place = TransformOf(dot)) {
      // Each dot sits where a body leaving start at aim × ShootRange under the wind and gravity
      // acceleration would be after t seconds; with previewFrame 15, dot 3 has t = 0.35, scale 0.2
      // and alpha 0.65.
      place->Translate = start + aim * (ShootRange * t) + fall * (0.5f * t * t);
      const float scale = std::max(0.5f * t, kPreviewMinScale);
      place->Scale = Vec2{scale, scale};
    }
    if (GraphicsComponent* g = Pooled<GraphicsComponent>::TryResolve(miniIndicatorGraphics[i])) {
      g->IsVisible = true;
      // Dots fade with time; alpha reaches 0 at t = 1, from the eleventh dot on.
      g->SetAlpha(1.0f - t);
    }
  }
}

void PlayerController::Throw() {
  if (!holdingBall) return;
  GameObject* ball = Pooled<GameObject>::TryResolve(ballObject);
  const TransformComponent* self = TransformOf(owner);
  // The holder is cleared even when the ball object can no longer be found.
  ballHolder = kNoBallHolder;
  if (ball != nullptr && self != nullptr) {
    if (TransformComponent* t = TransformOf(ball)) {
      t->Translate = Vec2{self->Translate.x + aim.x, self->Translate.y + aim.y + kThrowLift};
    }
    if (BallComponent* state = ComponentOf<BallComponent>(ball)) {
      // lastThrower is 1-based: player index 0 records 1.
      state->lastThrower = playerIndex + 1;
      state->inFlight = true;
    }
    if (PhysicsComponent* body = ComponentOf<PhysicsComponent>(ball)) {
      // Undoes PickUp: the physics body is alive again and the ball visible, moving at aim ×
      // ShootRange.
      body->SetAlive(true);
      body->IsKinematic = false;
      body->Velocity = aim * ShootRange;
    }
    if (GraphicsComponent* sprite = ComponentOf<GraphicsComponent>(ball)) sprite->IsVisible = true;
  }
  holdingBall = false;
  // Blocks picking up any ball for 0.2 s, the ball just thrown included.
  shootCooldown = kShootCooldown;
  // The level looks at the throw once the ball knows its thrower.
  if (LevelBehaviour* level = ComponentOf<LevelBehaviour>(SceneObject("LevelBehaviour"))) level->OnShot(*this);
  // Counted after OnShot, which therefore sees the count without this shot.
  ++shotsTaken;
}

void PlayerController::KnockBack(float factor) {
  if (PhysicsComponent* body = Pooled<PhysicsComponent>::TryResolve(physics)) {
    // Turns the player against its travel: moving left or standing still gives +5 × factor, moving
    // right −5 × factor.
    body->Velocity.x = body->Velocity.x <= 0.0f ? kKnockBackSpeed * factor : -kKnockBackSpeed * factor;
    body->Acceleration = Vec2{};
  }
  const AudioComponent* voice = Pooled<AudioComponent>::TryResolve(audio);
  // The knock sound is skipped when the hit sound is the voice's current name, so a diaper hit
  // keeps the hit sound it just played.
  if (voice == nullptr || voice->AudioName != kHitSound) PlaySound(kKnockSound, 1.0f);
}

void PlayerController::Face(float direction) {
  if (TransformComponent* t = TransformOf(owner)) t->Scale.x = std::fabs(t->Scale.x) * Sign(direction);
}

void PlayerController::PlayClip(std::string_view clip) {
  GraphicsComponent* sprite = Pooled<GraphicsComponent>::TryResolve(graphics);
  if (sprite == nullptr) return;
  // Only a change of clip is written: the clip names fit the string's own buffer, but
  // the lookup of its index is not free.
  if (sprite->ClipName != clip) sprite->SetClip(std::string(clip));
  sprite->IsPlaying = true;
}

void PlayerController::PlaySound(const std::string& sound, float volume) {
  AudioComponent* voice = Pooled<AudioComponent>::TryResolve(audio);
  if (voice == nullptr) return;
  voice->SetAudioName(sound);
  voice->Play(volume);
}

void PlayerController::DustBurst() {
  ParticleEmitter* dust = Pooled<ParticleEmitter>::TryResolve(emitter);
  const TransformComponent* self = TransformOf(owner);
  if (dust == nullptr || self == nullptr) return;
  // Puts the player's own dust clip back after a punch set the star clip on this emitter.
  if (dust->clipname != dustClip) dust->clipname = dustClip;
  dust->Position.x = self->Translate.x;
  dust->Position.y = self->Translate.y - kDustDrop;
  dust->Burst();
}

// [SECTION] Contacts

void PlayerController::OnCollisionEnter(ColliderComponent& other) {
  // Only player contacts matter on entry; other tags are handled in OnCollision and
  // OnCollisionExit.
  GameObject* them = other.owner;
  if (them == nullptr || them->tag != ObjectTag::Player) return;
  const TransformComponent* self = TransformOf(owner);
  const TransformComponent* theirs = TransformOf(them);
  if (self != nullptr && theirs != nullptr) {
    const float bottom = self->Translate.y - kContactHalfHeight * std::fabs(self->Scale.y);
    const float top = theirs->Translate.y + kContactHalfHeight * std::fabs(theirs->Scale.y);
    // Standing on the other player means bottom at or above their top: own y 2 with scale 1 gives
    // bottom 1.51, above a player at y 1 whose top is 1.49.
    if (bottom >= top) onPlayer = true;
  }
  PlayerController* controller = ControllerOf(them);
  otherPlayer = controller != nullptr ? ComponentHandle<PlayerController>(controller->GetHandle())
                                      : ComponentHandle<PlayerController>();
  touchingPlayer = true;
  // The other's ball only counts while this player has none.
  otherHasBall = controller != nullptr && controller->holdingBall && !holdingBall;
}

void PlayerController::OnCollision(ColliderComponent& other) {
  GameObject* them = other.owner;
  if (them == nullptr || owner == nullptr) return;
  const TransformComponent* self = TransformOf(owner);
  const TransformComponent* theirs = TransformOf(them);

  switch (them->tag) {
    case ObjectTag::Player: {
      PlayerController* controller = ControllerOf(them);
      if (controller == nullptr) return;
      otherHasBall = controller->holdingBall && !holdingBall;
      // A punch needs the contact to have been entered, empty hands and no stun; the snatch press
      // comes from the frame cache.
      if (SnatchPressedNow() && !holdingBall && touchingPlayer && !stunned) Punch(*controller);
      return;
    }
    case ObjectTag::Platform: {
      if (self == nullptr || theirs == nullptr) return;
      const float halfSelf = kContactHalfHeight * std::fabs(self->Scale.y);
      const float halfTheirs = kContactHalfHeight * std::fabs(theirs->Scale.y);
      const float bottom = self->Translate.y - halfSelf;
      const float top = theirs->Translate.y + halfTheirs;
      // Vertical overlap means a side contact, used for climbing: own y 1 against a platform at y
      // 1, both scale 1, gives bottom 0.51 below top 1.49 and own top 1.49 above its bottom 0.51.
      const bool overlap = bottom < top && self->Translate.y + halfSelf > theirs->Translate.y - halfTheirs;
      if (overlap) {
        touchingSide = true;
        sideLeft = theirs->Translate.x < self->Translate.x;
        sideRight = !sideLeft;
      } else if (bottom >= top) {
        // On top of it. A platform overhead (a head bump) is no ground to jump from.
        if (!grounded) DustBurst();
        // grounded is set after the dust check, so dust bursts only on the contact that lands;
        // landing also ends any dive.
        grounded = true;
        diving = false;
      }
      return;
    }
    case ObjectTag::Wall:
      if (self == nullptr || theirs == nullptr) return;
      // A wall at exactly the same x counts as on the right.
      if (theirs->Translate.x >= self->Translate.x) {
        wallRight = true;
      } else {
        wallLeft = true;
      }
      return;
    case ObjectTag::Ball:
      // Pick-up needs empty hands, no block, no holder at all, no throw cooldown and a live
      // collider on the ball.
      if (!holdingBall && !pickUpBlocked && ballHolder == kNoBallHolder && shootCooldown <= 0.0f && other.IsAlive()) {
        PickUp(*them);
      }
      return;
    case ObjectTag::Diaper: {
      stunned = true;
      PlaySound(kHitSound, 1.0f);
      KnockBack(1.0f);
      // A diaper hit stuns, knocks back and throws any held ball along the current aim; the diaper
      // itself is moved off in the next Update.
      if (holdingBall) Throw();
      StopAiming();
      diaperToPark = Pooled<GameObject>::HandleOf(*them);
      return;
    }
    default:
      return;
  }
}

void PlayerController::OnCollisionExit(ColliderComponent& other) {
  const GameObject* them = other.owner;
  if (them == nullptr) return;
  switch (them->tag) {
    case ObjectTag::Player:
      touchingPlayer = false;
      otherHasBall = false;
      onPlayer = false;
      otherPlayer = ComponentHandle<PlayerController>();
      return;
    case ObjectTag::Platform:
      // Leaving any platform clears both the ground and side flags, even while another platform
      // still touches, until a contact with that one sets them again.
      grounded = false;
      touchingSide = false;
      sideLeft = false;
      sideRight = false;
      return;
    case ObjectTag::Wall:
      // Both wall flags clear on leaving any wall.
      wallLeft = false;
      wallRight = false;
      return;
    default:
      return;
  }
}

void PlayerController::OnTrigger(ColliderComponent& other) {
  GameObject* them = other.owner;
  if (them == nullptr || them->tag != ObjectTag::Switches) return;
  // A switch fires on a snatch press while inside its trigger, at most once per 15 s for each
  // player.
  if (usedSwitch || !SnatchPressedNow()) return;
  if (Switch* lever = ComponentOf<Switch>(them)) lever->Fire();
  usedSwitch = true;
}

void PlayerController::PickUp(GameObject& ball) {
  // The ball picked up becomes the one Throw will launch.
  ballObject = Pooled<GameObject>::HandleOf(ball);
  ballHolder = playerIndex;
  // A held ball waits out of sight and out of play until it is thrown.
  if (GraphicsComponent* sprite = ComponentOf<GraphicsComponent>(&ball)) sprite->IsVisible = false;
  // Hidden, with a physics body that is not alive and parked at (0, 25), until Throw undoes each
  // step.
  if (PhysicsComponent* body = ComponentOf<PhysicsComponent>(&ball)) body->SetAlive(false);
  if (TransformComponent* t = TransformOf(&ball)) t->Translate = kParkedBall;
  PlaySound(kSnatchSound, 1.0f);
  holdingBall = true;
}

void PlayerController::Punch(PlayerController& other) {
  punchRequested = true;
  const TransformComponent* self = TransformOf(owner);
  const TransformComponent* theirs = TransformOf(other.owner);
  // Class 3 is neither pushed nor stunned, but still shows stars and loses the ball.
  if (other.Class != kUnpunchableClass) {
    if (PhysicsComponent* body = Pooled<PhysicsComponent>::TryResolve(other.physics)) {
      const bool rightOfUs = self != nullptr && theirs != nullptr && theirs->Translate.x > self->Translate.x;
      // Away from the puncher: a victim exactly level in x goes left.
      body->Velocity.x = rightOfUs ? kPunchSpeed : -kPunchSpeed;
      body->Acceleration = Vec2{};
    }
    other.stunned = true;
  }
  if (ParticleEmitter* stars = Pooled<ParticleEmitter>::TryResolve(other.emitter)) {
    if (stars->clipname != "Star") stars->clipname = "Star";
    stars->Burst();
  }
  if (other.holdingBall) TakeBallFrom(other);
  PlaySound(kHitSound, 1.0f);
  GameObject* effect = SceneObject("BrawlEff");
  // The flash needs the BrawlEff object and the puncher's transform; the punch itself is already
  // done by here.
  if (effect == nullptr || self == nullptr) return;
  if (TransformComponent* t = TransformOf(effect)) {
    t->Translate = Vec2{self->Translate.x, self->Translate.y + kBrawlEffectLift};
  }
  if (GraphicsComponent* sprite = ComponentOf<GraphicsComponent>(effect)) {
    sprite->IsVisible = true;
    if (sprite->ClipName != "pow") sprite->SetClip("pow");
    sprite->CurrentFrame = 0.0f;
    // One blow, one flash: the effect hides again when its clip has played.
    const ObjectHandle handle = Pooled<GraphicsComponent>::HandleOf(*sprite);
    // The callback resolves the kept handle, so a sprite gone by the clip's end is skipped.
    sprite->PlayOnce(
        [handle] {
          if (GraphicsComponent* shown = Pooled<GraphicsComponent>::TryResolve(handle)) shown->IsVisible = false;
        },
        false);
  }
}

void PlayerController::TakeBallFrom(PlayerController& other) {
  // Only holdingBall and ballHolder change hands; the ball object stays parked where PickUp put
  // it.
  other.holdingBall = false;
  // The loser's pad vibrates for half their stun time, 0.5 s at the base stats.
  input.Pad(other.inputSlot).Vibrate(kSnatchVibration, kSnatchVibration, other.stunTime * 0.5f);
  other.StopAiming();
  ballHolder = playerIndex;
  PlaySound(kSnatchSound, 1.0f);
  holdingBall = true;
  ++snatches;
}

}  // namespace TarnEngine
