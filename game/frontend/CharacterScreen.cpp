// [SECTION] Tables     - the selections, the level pictures, the keys of each side
// [SECTION] Start      - Initialize: objects, prompts, level list
// [SECTION] Frame      - Update, the pan, reading and acting on commands
// [SECTION] Characters - stepping, readying, the portrait swap
// [SECTION] Levels     - stepping, random pick, starting
#include "game/frontend/CharacterScreen.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/serialization/AssetRegistry.h"
#include "game/gameplay/MatchState.h"
#include "game/frontend/ScreenSupport.h"
#include "game/gameplay/BehaviourPool.h"

namespace TarnEngine {

TARN_BEHAVIOUR(CharacterScreen);

// [SECTION] Tables

namespace {

struct Selection {
  // The character class played; 0 for Random, which draws one when the player readies.
  int32_t characterClass;
  const char* preview;
  const char* announcer;
  const char* name;
};

constexpr std::array<Selection, CharacterScreen::kSelectionCount> kSelections = {{
    {1, "AuntieAni", "Kopi-soh", "AUNTIE"},
    {2, "GrannyAni", "AhMaZone", "GRANNY"},
    {3, "MolemanAni", "Moleman", "MOLEMAN"},
    {4, "FishermanAni", "FishAman", "FISHERMAN"},
    {5, "ScarletAni", "Scarlett", "SCARLET"},
    {6, "DischargeAni", "Discharge", "DISCHARGE"},
    {7, "AlpacaAni", "Alpaca", "ALPACA"},
    {0, "RandomAni", "Random", "RANDOM"},
}};

// Pictures of the levels of .play, in its order; later levels have none.
constexpr std::array<const char*, 8> kLevelPictures = {
    "Level_Abyss1", "Level_Abyss2",   "Level_Icy1", "Level_Icy2",
    "Level_Volcano1", "Level_Volcano2", "Level_Wind1", "Level_Wind2",
};

struct SideNames {
  const char* portraits[2];
  const char* ready;
  const char* leftArrow;
  const char* rightArrow;
  const char* preview;
  const char* skills;
  const char* name;
  const char* keyPrompt;
  const char* left;
  const char* right;
  const char* up;
  const char* down;
  const char* confirm;
  const char* back;
};

constexpr std::array<SideNames, CharacterScreen::kPlayers> kSides = {{
    {{"P1Select1", "P1Select2"}, "P1Ready", "P1LeftArrow", "P1RightArrow", "player1Ani", "SkillsP1", "Player1Name",
     "StartKey1", "P1_Left", "P1_Right", "P1_Up", "P1_Down", "P1_Shoot", "P1_Snatch"},
    {{"P2Select1", "P2Select2"}, "P2Ready", "P2LeftArrow", "P2RightArrow", "player2Ani", "SkillsP2", "Player2Name",
     "StartKey2", "P2_Left", "P2_Right", "P2_Up", "P2_Down", "P2_Shoot", "P2_Snatch"},
}};

constexpr const char* kPadPrompt = "StartA";
constexpr const char* kStandbyClip = "Standby";
constexpr const char* kPortraitClip = "Move";
constexpr const char* kLockedClip = "Freeze";
// The locked-in card of the "Freeze" clip.
constexpr float kLockedFrame = 1.0f;
constexpr const char* kIdleClip = "idle";
constexpr const char* kWalkClip = "walk";
constexpr const char* kStarObject = "Star";
constexpr const char* kMenuScene = "MainMenu";
constexpr int32_t kEscapeKey = 0x1B;
constexpr float kVoiceVolume = 1.0f;
constexpr float kClickVolume = 1.0f;
// A swap puts the sliding portrait in front halfway through.
constexpr float kSwapMidpoint = CharacterScreen::kSwapTime * 0.5f;

int32_t Wrap(int32_t value, int32_t count) { return ((value % count) + count) % count; }

void PlayArrow(const ComponentHandle<GraphicsComponent>& arrow) {
  if (GraphicsComponent* picture = Live(arrow)) {
    picture->CurrentFrame = 0.0f;
    // Held on its last frame (the arrow at rest) when done.
    picture->PlayOnce({}, false);
  }
}

void PlayClip(const ComponentHandle<GraphicsComponent>& handle, const char* clip) {
  if (GraphicsComponent* picture = Live(handle)) {
    picture->SetClip(clip);
    picture->Play();
  }
}

void ShowFrame(const ComponentHandle<GraphicsComponent>& handle, int32_t frame) {
  if (GraphicsComponent* picture = Live(handle)) picture->CurrentFrame = static_cast<float>(frame);
}

}  // namespace

// [SECTION] Start

void CharacterScreen::Initialize() {
  stage = kCharacters;
  selection = {0, 0};
  ready = {false, false};
  levelIndex = 0;
  inputDelay = kInputDelay;
  swapTimer = {0.0f, 0.0f};
  panTimer = 0.0f;
  input.RestoreDefaultBindings();
  FindObjects();
  ReadLevelList();

  if (const TarnCamera* eye = Live(camera)) cameraRest = {eye->Position.x, eye->Position.y};
  for (int32_t p = 0; p < kPlayers; ++p) {
    PlayerObjects& side = players[p];
    side.promptClip = PadConnected(p) ? kPadPrompt : kSides[p].keyPrompt;
    PlayClip(side.readyPrompt, side.promptClip);
    PlayClip(side.preview, kIdleClip);
    SetPortraits(p, kPortraitClip, 0.0f);
    ShowCharacter(p);
  }
  if (FontComponent* text = Live(levelText)) text->IsVisible = false;
  ShowLevel();
}

void CharacterScreen::FindObjects() {
  std::vector<ObjectHandle> stars;
  if (currentScene != nullptr) stars = currentScene->FindAllObjectHandles(kStarObject);

  for (int32_t p = 0; p < kPlayers; ++p) {
    const SideNames& names = kSides[p];
    PlayerObjects& side = players[p];
    for (int32_t i = 0; i < 2; ++i) {
      side.portrait[i] = FindNamedComponent<GraphicsComponent>(names.portraits[i]);
      side.portraitPlace[i] = FindNamedComponent<TransformComponent>(names.portraits[i]);
    }
    side.readyPrompt = FindNamedComponent<GraphicsComponent>(names.ready);
    side.voice = FindNamedComponent<AudioComponent>(names.ready);
    side.leftArrow = FindNamedComponent<GraphicsComponent>(names.leftArrow);
    side.rightArrow = FindNamedComponent<GraphicsComponent>(names.rightArrow);
    side.preview = FindNamedComponent<GraphicsComponent>(names.preview);
    side.skills = FindNamedComponent<GraphicsComponent>(names.skills);
    side.namePicture = FindNamedComponent<GraphicsComponent>(names.name);
    side.nameText = FindNamedComponent<FontComponent>(names.name);
    side.stars = {};
    const GameObject* star = static_cast<size_t>(p) < stars.size() ? Pooled<GameObject>::TryResolve(stars[p]) : nullptr;
    if (star != nullptr) {
      side.stars = ComponentHandle<GraphicsComponent>(star->FindComponent(TypeNumber::GraphicsComponent));
    }

    // The front portrait is drawn before the back one whatever the scene gave them.
    side.front = 0;
    side.incoming = 1;
    side.swapped = false;
    TransformComponent* first = Live(side.portraitPlace[0]);
    TransformComponent* second = Live(side.portraitPlace[1]);
    const TransformComponent* placed = first != nullptr ? first : second;
    if (placed == nullptr) continue;
    side.portraitRest = placed->Translate;
    side.frontZIndex = placed->ZIndex;
    side.backZIndex = second != nullptr && second->ZIndex > placed->ZIndex ? second->ZIndex : placed->ZIndex + 1;
    if (second != nullptr) {
      second->Translate = side.portraitRest;
      second->ZIndex = side.backZIndex;
    }
  }

  screenVoice = FindOwnComponent<AudioComponent>(*this);
  camera = FindNamedComponent<TarnCamera>("Camera");
  levelText = FindNamedComponent<FontComponent>("LevelText");
  levelDisplay = FindNamedComponent<GraphicsComponent>("LevelDisplay");
  levelLeftArrow = FindNamedComponent<GraphicsComponent>("LeftArrow");
  levelRightArrow = FindNamedComponent<GraphicsComponent>("RightArrow");
  levelClick = FindNamedComponent<AudioComponent>("player1Ani");
}

void CharacterScreen::ReadLevelList() {
  levelNames = ReadPlayableLevels();
  // An empty entry (a .play that ends in whitespace) names no scene: starting it would
  // leave the players on an empty screen with no way back.
  std::erase_if(levelNames, [](const std::string& name) { return name.empty(); });
}

// [SECTION] Frame

void CharacterScreen::Update(float dt) {
  if (input.KeyTriggered(kEscapeKey)) {
    LoadScene(kMenuScene);
    return;
  }
  if (panTimer > 0.0f) {
    Pan(dt);
    return;
  }
  // Counted once a frame, so the delay lasts its half second whoever is swapping.
  inputDelay -= dt;
  for (int32_t p = 0; p < kPlayers; ++p) {
    if (swapTimer[p] > 0.0f) {
      StepSwap(p, dt);
      continue;
    }
    if (inputDelay > 0.0f) continue;
    if (Act(p, ReadCommand(p))) return;
    // A pan started: the other player waits until it is over.
    if (panTimer > 0.0f) break;
  }
}

void CharacterScreen::Pan(float dt) {
  panTimer -= dt;
  if (panTimer > 0.0f) {
    PlaceCamera(stage == kLevels ? 1.0f - panTimer : panTimer);
    return;
  }
  panTimer = 0.0f;
  if (stage == kLevels) {
    PlaceCamera(1.0f);
    if (FontComponent* text = Live(levelText)) text->IsVisible = true;
  } else {
    PlaceCamera(0.0f);
    ShowNameTexts(true);
  }
}

void CharacterScreen::PlaceCamera(float drop) {
  TarnCamera* eye = Live(camera);
  if (eye == nullptr) return;
  eye->Position.x = cameraRest.x;
  eye->Position.y = cameraRest.y - kLevelStageDrop * drop;
  eye->dirty = true;
}

CharacterScreen::Command CharacterScreen::ReadCommand(int32_t p) {
  const SideNames& keys = kSides[p];
  const bool pad = PadConnected(p);
  auto left = [&] {
    return pad ? PadTriggered(p, GamepadButton::DPAD_LEFT) || StickPushed(p, StickDirection::kLeft)
               : input.KeyTriggered(keys.left);
  };
  auto right = [&] {
    return pad ? PadTriggered(p, GamepadButton::DPAD_RIGHT) || StickPushed(p, StickDirection::kRight)
               : input.KeyTriggered(keys.right);
  };
  auto confirm = [&] {
    return pad ? PadTriggered(p, GamepadButton::A | GamepadButton::START) : input.KeyTriggered(keys.confirm);
  };
  auto back = [&] {
    return pad ? PadTriggered(p, GamepadButton::B | GamepadButton::BACK) : input.KeyTriggered(keys.back);
  };
  auto randomLevel = [&] {
    return pad ? PadTriggered(p, GamepadButton::X) : input.KeyTriggered(keys.up) || input.KeyTriggered(keys.down);
  };

  if (stage == kCharacters) {
    // A ready player can only take it back.
    if (ready[p]) return back() ? Command::kBack : Command::kNone;
    if (left()) return Command::kLeft;
    if (right()) return Command::kRight;
    if (confirm()) return Command::kConfirm;
    return Command::kNone;
  }
  if (left()) return Command::kLeft;
  if (right()) return Command::kRight;
  if (confirm()) return Command::kConfirm;
  if (back()) return Command::kBack;
  if (randomLevel()) return Command::kRandomLevel;
  return Command::kNone;
}

bool CharacterScreen::Act(int32_t p, Command command) {
  if (stage == kCharacters) {
    switch (command) {
      case Command::kLeft:
        StepSelection(p, -1);
        break;
      case Command::kRight:
        StepSelection(p, 1);
        break;
      case Command::kConfirm:
        Ready(p);
        break;
      case Command::kBack:
        Unready(p);
        break;
      default:
        break;
    }
    return false;
  }
  switch (command) {
    // The level list runs the other way round: Left goes on to the next level.
    case Command::kLeft:
      StepLevel(1);
      PlayArrow(levelLeftArrow);
      break;
    case Command::kRight:
      StepLevel(-1);
      PlayArrow(levelRightArrow);
      break;
    case Command::kRandomLevel:
      PickRandomLevel();
      break;
    case Command::kConfirm: {
      if (levelNames.empty()) break;
      currentLevelName = levelNames[static_cast<size_t>(levelIndex)];
      LoadScene(currentLevelName);
      return true;
    }
    case Command::kBack:
      LeaveLevelStage(p);
      break;
    default:
      break;
  }
  return false;
}

// [SECTION] Characters

void CharacterScreen::StepSelection(int32_t p, int32_t step) {
  selection[p] = Wrap(selection[p] + step, kSelectionCount);
  PlayArrow(step < 0 ? players[p].leftArrow : players[p].rightArrow);
  ShowCharacter(p);
  StartSwap(p);
}

void CharacterScreen::Ready(int32_t p) {
  const Selection& picked = kSelections[static_cast<size_t>(selection[p])];
  // Random draws any class, the secret eighth included, with equal chances.
  chosenClass[p] =
      picked.characterClass != 0 ? picked.characterClass : (gameplayRandom.Next15() >> 12) + 1;
  AudioComponent* voice = Live(players[p].voice);
  if (voice == nullptr) voice = Live(screenVoice);
  if (voice != nullptr) {
    voice->SetAudioName(picked.announcer);
    voice->Play(kVoiceVolume);
  }
  ready[p] = true;
  PlayClip(players[p].readyPrompt, kStandbyClip);
  PlayClip(players[p].preview, kWalkClip);
  SetPortraits(p, kLockedClip, kLockedFrame);
  if (ready[1 - p]) EnterLevelStage();
}

void CharacterScreen::Unready(int32_t p) {
  if (!ready[p]) return;
  ready[p] = false;
  PlayClip(players[p].readyPrompt, players[p].promptClip);
  PlayClip(players[p].preview, kIdleClip);
  SetPortraits(p, kPortraitClip, static_cast<float>(selection[p]));
}

void CharacterScreen::ShowCharacter(int32_t p) {
  const PlayerObjects& side = players[p];
  const Selection& picked = kSelections[static_cast<size_t>(selection[p])];
  if (GraphicsComponent* figure = Live(side.preview)) {
    figure->TextureName = picked.preview;
    // Refreshes the clip's place among the new texture's clips.
    figure->SetClip(figure->ClipName);
  }
  ShowFrame(side.skills, selection[p]);
  ShowFrame(side.stars, selection[p]);
  ShowFrame(side.namePicture, selection[p]);
  if (FontComponent* text = Live(side.nameText)) text->SetText(picked.name);
}

void CharacterScreen::ShowNameTexts(bool shown) {
  // Text stays where it is on the screen while the camera pans, so names written as
  // text leave with the character stage and come back with it.
  for (const PlayerObjects& side : players) {
    if (FontComponent* text = Live(side.nameText)) text->IsVisible = shown;
  }
}

void CharacterScreen::SetPortraits(int32_t p, const char* clip, float frame) {
  for (const ComponentHandle<GraphicsComponent>& handle : players[p].portrait) {
    if (GraphicsComponent* picture = Live(handle)) {
      picture->SetClip(clip);
      picture->CurrentFrame = frame;
      picture->IsPlaying = false;
    }
  }
}

void CharacterScreen::StartSwap(int32_t p) {
  PlayerObjects& side = players[p];
  side.incoming = 1 - side.front;
  side.swapped = false;
  // The outgoing portrait keeps the old character until the new one covers it.
  ShowFrame(side.portrait[side.incoming], selection[p]);
  swapTimer[p] = kSwapTime;
}

void CharacterScreen::StepSwap(int32_t p, float dt) {
  PlayerObjects& side = players[p];
  const float t = std::max(0.0f, swapTimer[p] - dt);
  swapTimer[p] = t;
  TransformComponent* incoming = Live(side.portraitPlace[side.incoming]);
  TransformComponent* outgoing = Live(side.portraitPlace[1 - side.incoming]);
  if (!side.swapped && t <= kSwapMidpoint) {
    side.swapped = true;
    if (incoming != nullptr) incoming->ZIndex = side.frontZIndex;
    if (outgoing != nullptr) outgoing->ZIndex = side.backZIndex;
  }
  // Out to the side and back along half a sine: player 1's portrait slides out to the
  // left edge, player 2's to the right.
  const float slide = kSwapSlide * std::sin((kSwapTime - t) / kSwapTime * std::numbers::pi_v<float>);
  if (incoming != nullptr) {
    incoming->Translate = {side.portraitRest.x + (p == 0 ? -slide : slide), side.portraitRest.y};
  }
  if (t > 0.0f) return;
  if (incoming != nullptr) incoming->Translate = side.portraitRest;
  side.front = side.incoming;
  for (const ComponentHandle<GraphicsComponent>& handle : side.portrait) ShowFrame(handle, selection[p]);
}

// [SECTION] Levels

void CharacterScreen::EnterLevelStage() {
  stage = kLevels;
  panTimer = kPanTime;
  ShowLevel();
  ShowNameTexts(false);
}

void CharacterScreen::LeaveLevelStage(int32_t p) {
  Unready(p);
  stage = kCharacters;
  panTimer = kPanTime;
  if (FontComponent* text = Live(levelText)) text->IsVisible = false;
}

void CharacterScreen::StepLevel(int32_t step) {
  if (levelNames.empty()) return;
  levelIndex = Wrap(levelIndex + step, static_cast<int32_t>(levelNames.size()));
  ShowLevel();
  if (AudioComponent* click = Live(levelClick)) {
    // From its start, also when the last click is still sounding.
    click->Rewind();
    click->Play(kClickVolume);
  }
}

void CharacterScreen::PickRandomLevel() {
  if (levelNames.empty()) return;
  // Every level equally likely: N * r / 32768 spreads r in 0..32767 over 0..N-1.
  const auto count = static_cast<int64_t>(levelNames.size());
  levelIndex = static_cast<int32_t>(count * gameplayRandom.Next15() / (Random::kMax15 + 1));
  ShowLevel();
}

void CharacterScreen::ShowLevel() {
  const bool any = !levelNames.empty();
  if (FontComponent* text = Live(levelText)) {
    text->SetText(any ? std::string_view(levelNames[static_cast<size_t>(levelIndex)]) : std::string_view());
  }
  if (GraphicsComponent* picture = Live(levelDisplay)) {
    const bool hasPicture = any && levelIndex < static_cast<int32_t>(kLevelPictures.size());
    picture->IsVisible = hasPicture;
    if (hasPicture) {
      picture->TextureName = kLevelPictures[static_cast<size_t>(levelIndex)];
      picture->SetClip(picture->ClipName);
    }
  }
}

}  // namespace TarnEngine
