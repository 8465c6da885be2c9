#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/object/Fields.h"
#include "engine/object/ObjectHandle.h"
#include "engine/object/Vectors.h"
#include "game/gameplay/LogicComponent.h"

namespace TarnEngine {

class GameObject;
class PlayerController;

// One player character: reads a key set or a gamepad, runs, jumps, dives, climbs
// platform sides, aims and throws the ball, punches the other player (stunning them and
// snatching the ball), plays the character class picked on the select screen with its
// stats and skill, and counts the statistics the end screen shows.
//
// Keys: "Class", "Ball", "Jump" and "Snatch" (gamepad button masks), "JumpHeight",
// "RunSpeed", "ShootRange". The three stats are replaced by the class's values when the
// scene starts.
class PlayerController final : public FieldComponent<PlayerController, LogicComponent> {
 public:
  TARN_COMPONENT_TYPE(PlayerController)

  static constexpr uint16_t kDefaultJumpMask = 0x1000;    // A
  static constexpr uint16_t kDefaultSnatchMask = 0x2000;  // B
  static constexpr uint16_t kDefaultSkillMask = 0x4000;   // X

  // The keys; a level without a button mask (it reads as 0) keeps the default button.
  void Read(Serializer& serializer) override;
  // Claims the first free player index and input slot.
  void Activate() override;
  // Gives both back.
  void Deactivate() override;
  // Finds the ball and the aim dots, applies the class and resets the timers.
  void Initialize() override;
  void Update(float dt) override;
  void OnCollisionEnter(ColliderComponent& other) override;
  void OnCollision(ColliderComponent& other) override;
  void OnCollisionExit(ColliderComponent& other) override;
  void OnTrigger(ColliderComponent& other) override;

  // Pushes the player away from where it was heading (5 × factor units per second),
  // stops its drive and says "Doi" unless it is already crying out "HitPunch". The
  // match flow's environment event uses it too.
  void KnockBack(float factor);

  // Releases the ball along `aim` at ShootRange; nothing unless holding it.
  void Throw();
  // Shows the aim dots and starts from straight up.
  void StartAiming();
  // Hides the aim dots; the ball stays in hand.
  void StopAiming();

  // Serialized.
  int32_t Class = 0;
  std::string Ball;
  uint16_t Jump = kDefaultJumpMask;
  uint16_t Snatch = kDefaultSnatchMask;
  float JumpHeight = 0.0f;
  float RunSpeed = 0.0f;
  float ShootRange = 0.0f;
  // Not serialized.
  uint16_t Skill = kDefaultSkillMask;

  // Slots claimed in Activate, -1 when none was free.
  int32_t playerIndex = -1;
  int32_t inputSlot = -1;

  // Contacts.
  bool grounded = false;
  bool onPlayer = false;
  bool wallLeft = false;
  bool wallRight = false;
  bool touchingSide = false;
  bool sideLeft = false;
  bool sideRight = false;
  bool touchingPlayer = false;
  bool otherHasBall = false;

  // Ball and aim.
  bool holdingBall = false;
  // Set while the hoop has the ball out of play: the ball cannot be picked up.
  bool pickUpBlocked = false;
  bool aiming = false;
  Vec2 aim;
  float aimLength = 0.0f;
  float aimCharge = 0.0f;
  float shootCooldown = 0.0f;
  // A punch went out this frame; the glove takes it and clears it.
  bool punchRequested = false;

  bool stunned = false;
  float stunTimer = 0.0f;
  float stunTime = 0.0f;
  bool diving = false;

  // Skill.
  float skillCooldown = 0.0f;
  float skillCooldownTime = 0.0f;
  bool skillOnCooldown = false;
  bool canBlink = false;
  bool canThrowDiaper = false;
  float diaperTimer = 0.0f;
  float dischargeHoldTime = 0.0f;

  bool usedSwitch = false;
  float switchCooldown = 0.0f;

  // Statistics.
  int32_t shotsTaken = 0;
  int32_t snatches = 0;
  float possessionTime = 0.0f;

  // What this player works with.
  ObjectHandle physics = nullHandle;
  ObjectHandle graphics = nullHandle;
  ObjectHandle audio = nullHandle;
  ObjectHandle emitter = nullHandle;
  ObjectHandle ballObject = nullHandle;
  ObjectHandle diaperObject = nullHandle;
  // A diaper that hit this player, parked at the next update: moved during the contact
  // pass, the collision system would write its old place back.
  ObjectHandle diaperToPark = nullHandle;
  std::vector<ObjectHandle> miniIndicators;
  std::vector<ObjectHandle> miniIndicatorGraphics;
  // The other player's controller while the two touch.
  ComponentHandle<PlayerController> otherPlayer;

  // Aim preview animation, 0-29.
  int32_t previewFrame = 0;
  // The right trigger counts as pulled between its two thresholds' crossings, so a
  // trigger resting a little above zero, or jittering, neither aims nor throws.
  bool triggerPulled = false;
  // The snatch key's press of input frame `snatchFrame`: read once per frame, because
  // a key press goes to the first query only and both the contacts and Update ask.
  uint64_t snatchFrame = 0;
  bool snatchPressed = false;
  // The emitter's own clip, put back for dust after a punch showed stars.
  std::string dustClip;

  static constexpr auto Fields() {
    using T = PlayerController;
    return FieldList(Key("Class", &T::Class).NotCopied(), Key("Ball", &T::Ball), Key("Jump", &T::Jump).NotCopied(),
                     Key("Snatch", &T::Snatch).NotCopied(), Key("JumpHeight", &T::JumpHeight),
                     Key("RunSpeed", &T::RunSpeed), Key("ShootRange", &T::ShootRange), State(&T::Skill),
                     State(&T::playerIndex), State(&T::inputSlot), State(&T::grounded), State(&T::onPlayer),
                     State(&T::wallLeft), State(&T::wallRight), State(&T::touchingSide), State(&T::sideLeft),
                     State(&T::sideRight), State(&T::touchingPlayer), State(&T::otherHasBall),
                     State(&T::holdingBall), State(&T::pickUpBlocked), State(&T::aiming), State(&T::aim),
                     State(&T::aimLength), State(&T::aimCharge), State(&T::shootCooldown),
                     State(&T::punchRequested), State(&T::stunned), State(&T::stunTimer), State(&T::stunTime),
                     State(&T::diving), State(&T::skillCooldown), State(&T::skillCooldownTime),
                     State(&T::skillOnCooldown), State(&T::canBlink), State(&T::canThrowDiaper),
                     State(&T::diaperTimer), State(&T::dischargeHoldTime), State(&T::usedSwitch),
                     State(&T::switchCooldown), State(&T::shotsTaken), State(&T::snatches),
                     State(&T::possessionTime), State(&T::physics), State(&T::graphics), State(&T::audio),
                     State(&T::emitter), State(&T::ballObject), State(&T::diaperObject), State(&T::diaperToPark),
                     State(&T::miniIndicators), State(&T::miniIndicatorGraphics),
                     State(&T::otherPlayer), State(&T::previewFrame), State(&T::triggerPulled),
                     State(&T::snatchFrame), State(&T::snatchPressed), State(&T::dustClip));
  }

 private:
  void ApplyClass();
  void PrepareDiaper();
  void ReadKeyboard(float dt);
  void ReadGamepad(const Gamepad& pad, float dt);
  // The body's drive along x: `push` already carries the direction.
  void Drive(float push);
  void StartJump();
  void Dive(float divisor);
  void Climb();
  void Blink(float direction);
  void ThrowDiaper(float direction);
  void PlaceAimPreview();
  void PickUp(GameObject& ball);
  // A landed punch on `other`: stun and knock unless it is class 3, and the ball.
  void Punch(PlayerController& other);
  // The other player drops the ball and this one has it.
  void TakeBallFrom(PlayerController& other);
  // The snatch press of this frame, from the pad or the keys (the pad's own mask).
  bool SnatchPressedNow();
  void Face(float direction);
  void PlayClip(std::string_view clip);
  void PlaySound(const std::string& sound, float volume);
  void DustBurst();
};

}  // namespace TarnEngine
