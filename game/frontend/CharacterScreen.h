#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioComponent.h"
#include "engine/graphics/FontComponent.h"
#include "engine/graphics/GraphicsComponent.h"
#include "engine/graphics/TarnCamera.h"
#include "engine/object/Fields.h"
#include "engine/object/Vectors.h"
#include "engine/scene/TransformComponent.h"
#include "game/gameplay/LogicComponent.h"

namespace TarnEngine {

// The character and level choice. Each of the two players steps through the seven
// characters and "Random" and readies up; the pick goes into chosenClass
// (CharacterChoice.h). When both are ready the camera pans down to the level choice,
// where either player steps through the levels of Assets/Scenes/.play and starts one.
// Escape goes back to the main menu from either stage.
//
// Input: a player with a connected pad (pad 0 for player 1, pad 1 for player 2) uses
// it (d-pad or stick, A / Start, B / Back, X for a random level); a player without one
// uses the keys of the player's slot (left, right, shoot, snatch, up or down). Nothing
// is read for the first half second, so the press that opened the screen picks nothing.
//
// Scene objects, found by name when the scene starts (a missing one is left alone):
//   "P1Select1" "P1Select2" / "P2Select1" "P2Select2"  the two portraits of each side,
//       clip "Move" with one frame per selection (frame 7 = Random) and clip "Freeze"
//       (frame 1 is the locked-in card); a new pick slides the back one out and in front
//   "P1Ready" "P2Ready"        ready prompt ("StartA", "StartKey1"/"StartKey2", then
//       "Standby"); its AudioComponent, when it has one, speaks the player's announcer
//       line (else the screen's own AudioComponent does)
//   "P1LeftArrow" "P1RightArrow" "P2LeftArrow" "P2RightArrow"  played once per step
//   "player1Ani" "player2Ani"  preview figures (idle, walk when ready); the audio of
//       "player1Ani" clicks when the level changes
//   "SkillsP1" "SkillsP2", the first and second object named "Star" (the rating panels
//       of players 1 and 2), "Player1Name" "Player2Name": pictures with one frame per
//       selection; a name object with a FontComponent shows the character's name
//       (hidden while the level stage is shown)
//   "Camera"      the scene camera that pans between the stages
//   "LevelText"   text: the level's scene name, shown on the level stage
//   "LevelDisplay" picture of the level ("Level_Abyss1" ... one per entry of .play, up
//       to eight)
//   "LeftArrow" "RightArrow"  played once per level step
class CharacterScreen final : public FieldComponent<CharacterScreen, LogicComponent> {
 public:
  TARN_COMPONENT_TYPE(CharacterScreen)

  static constexpr int32_t kPlayers = 2;
  // The seven characters, then Random.
  static constexpr int32_t kSelectionCount = 8;
  static constexpr int32_t kRandomSelection = 7;
  static constexpr float kInputDelay = 0.5f;
  static constexpr float kSwapTime = 0.2f;
  static constexpr float kPanTime = 1.0f;
  // The level stage lies this far below the character stage.
  static constexpr float kLevelStageDrop = 18.0f;
  // How far a portrait slides out sideways while it swaps.
  static constexpr float kSwapSlide = 5.0f;

  enum Stage : int32_t { kCharacters = 0, kLevels = 1 };

  // One side of the screen.
  struct PlayerObjects {
    std::array<ComponentHandle<GraphicsComponent>, 2> portrait;
    std::array<ComponentHandle<TransformComponent>, 2> portraitPlace;
    ComponentHandle<GraphicsComponent> readyPrompt;
    ComponentHandle<AudioComponent> voice;
    ComponentHandle<GraphicsComponent> leftArrow;
    ComponentHandle<GraphicsComponent> rightArrow;
    ComponentHandle<GraphicsComponent> preview;
    ComponentHandle<GraphicsComponent> skills;
    ComponentHandle<GraphicsComponent> stars;
    ComponentHandle<GraphicsComponent> namePicture;
    ComponentHandle<FontComponent> nameText;
    // The ready prompt's clip while not ready, chosen by the input device.
    const char* promptClip = "";
    // Where the portraits rest, and the draw orders of the front and back one.
    Vec2 portraitRest{0.0f, 0.0f};
    int32_t frontZIndex = 0;
    int32_t backZIndex = 1;
    // Which portrait (0 or 1) is in front, and which one is sliding in.
    int32_t front = 0;
    int32_t incoming = 1;
    // The sliding portrait has gone in front during the current swap.
    bool swapped = false;
  };

  // Resets the choice, finds the objects, sets the prompts and reads the level list.
  void Initialize() override;
  void Update(float dt) override;

  int32_t stage = kCharacters;
  std::array<int32_t, kPlayers> selection{};
  std::array<bool, kPlayers> ready{};
  int32_t levelIndex = 0;
  float inputDelay = kInputDelay;
  std::array<float, kPlayers> swapTimer{};
  float panTimer = 0.0f;
  // The playable levels, without empty entries.
  std::vector<std::string> levelNames;
  // The camera's position when the scene started: the character stage.
  Vec2 cameraRest{0.0f, 0.0f};

  std::array<PlayerObjects, kPlayers> players{};
  ComponentHandle<AudioComponent> screenVoice;
  ComponentHandle<TarnCamera> camera;
  ComponentHandle<FontComponent> levelText;
  ComponentHandle<GraphicsComponent> levelDisplay;
  ComponentHandle<GraphicsComponent> levelLeftArrow;
  ComponentHandle<GraphicsComponent> levelRightArrow;
  ComponentHandle<AudioComponent> levelClick;

  static constexpr auto Fields() {
    using T = CharacterScreen;
    return FieldList(State(&T::stage), State(&T::selection), State(&T::ready), State(&T::levelIndex),
                     State(&T::inputDelay), State(&T::swapTimer), State(&T::panTimer), State(&T::levelNames),
                     State(&T::cameraRest), State(&T::players), State(&T::screenVoice), State(&T::camera),
                     State(&T::levelText), State(&T::levelDisplay), State(&T::levelLeftArrow),
                     State(&T::levelRightArrow), State(&T::levelClick));
  }

 private:
  // What a player asked for this frame.
  enum class Command { kNone, kLeft, kRight, kConfirm, kBack, kRandomLevel };

  void FindObjects();
  void ReadLevelList();
  // Moves the camera along the pan; at its end, settles the stage.
  void Pan(float dt);
  void PlaceCamera(float drop);
  // The first of the stage's commands that player p gave this frame; tests only what
  // the stage and the player's state can use, so other presses stay for later.
  Command ReadCommand(int32_t p);
  // Returns true when the scene was left: nothing of this screen may be touched then.
  bool Act(int32_t p, Command command);

  void StepSelection(int32_t p, int32_t step);
  void Ready(int32_t p);
  void Unready(int32_t p);
  void ShowCharacter(int32_t p);
  void ShowNameTexts(bool shown);
  void StepSwap(int32_t p, float dt);
  void StartSwap(int32_t p);
  void SetPortraits(int32_t p, const char* clip, float frame);

  void StepLevel(int32_t step);
  void PickRandomLevel();
  void ShowLevel();
  void EnterLevelStage();
  void LeaveLevelStage(int32_t p);
};

}  // namespace TarnEngine
