// The shipped scenes (written by tools/scenes/build.py) against the engine that reads
// them: each reads back and writes out byte for byte, names only registered component
// types, textures, clips, sounds and particle clips that exist, buttons and widgets
// that drive registered names, and holds every object its behaviours look up by name.
//
// Behaviour types get their pools as they are written. Until every type a scene names
// has one, the exact round trip is checked for the components that can be created
// (the blocks of the others are what the reader skips), and the whole-file check says
// which types it is waiting for.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioComponent.h"
#include "engine/core/Core.h"
#include "engine/graphics/GraphicsComponent.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/object/NamedActions.h"
#include "engine/object/TypeNumbers.h"
#include "engine/object/TypeTables.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/AssetRegistry.h"
#include "engine/serialization/Serializer.h"
#include "game/GameSystems.h"
#include "game/frontend/UIButton.h"
#include "game/frontend/UICheckBox.h"
#include "game/frontend/UISlider.h"
#include "tests/fixtures/TempFolder.h"
// Read a scene text, write it again: the round trip the scene fuzzer also checks.
#include "tests/fuzz/SceneFuzzEntry.h"

namespace TarnEngine {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = COURTCLASH_SOURCE_DIR;
const fs::path kScenes = kRoot / "Assets" / "Scenes";

const std::vector<std::string> kLevels = {"Level_Abyss1", "Level_Abyss2", "Level_Icy1",     "Level_Icy2",
                                          "Level_Volcano1", "Level_Volcano2", "Level_Wind1", "Level_Wind2"};
const std::vector<std::string> kScreens = {"Splash", "MainMenu", "Options", "Tutorial", "CharacterScreen", "Credits"};

std::vector<std::string> ShippedScenes() {
  std::vector<std::string> names = kScreens;
  names.insert(names.end(), kLevels.begin(), kLevels.end());
  return names;
}

std::string SceneText(const std::string& name) { return Testing::TempFolder::ReadFile(kScenes / (name + ".scn")); }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// The type names of every "Component" header of a scene text, in order.
std::vector<std::string> ComponentTypes(const std::string& text) {
  std::vector<std::string> types;
  for (const std::string& line : Lines(text)) {
    if (StartsWith(line, "Component ")) types.push_back(line.substr(10));
  }
  return types;
}

bool CanCreate(const std::string& typeName) { return HasCreator(componentTypeIds.Lookup(typeName)); }

// The scene text without the blocks of types that have no creator yet: what the engine
// keeps, and so writes back, when it reads the file today.
std::string WithoutUncreatableBlocks(const std::string& text) {
  std::string kept;
  bool skipping = false;
  for (const std::string& line : Lines(text)) {
    if (StartsWith(line, "Component ")) {
      skipping = !CanCreate(line.substr(10));
    } else if (StartsWith(line, "GameObject ")) {
      skipping = false;
    }
    if (!skipping) kept += line + "\n";
  }
  // Every item starts with a line break and the last has none after it.
  if (!kept.empty()) kept.pop_back();
  return kept;
}

class SceneContentTest : public ::testing::Test {
 protected:
  void SetUp() override { scene.BindHandles(); }

  void Load(const std::string& name) {
    std::istringstream in(SceneText(name));
    Serializer reader(in);
    scene.Read(reader);
  }

  template <typename T>
  std::vector<T*> All(int32_t typeNumber) {
    std::vector<T*> found;
    for (GameObject& object : scene.Objects()) {
      if (!object.IsAlive()) continue;
      for (const ObjectHandle& handle : object.components) {
        if (static_cast<int32_t>(handle.typeId) == typeNumber) found.push_back(&Pooled<T>::Resolve(handle));
      }
    }
    return found;
  }

  Core engine{AddGameSystems};
  Scene scene;
};

TEST_F(SceneContentTest, StartSceneAndLevelListNameShippedScenes) {
  EXPECT_EQ(ReadInitialSceneName((kScenes / ".init").string()), "Splash");
  // Read as the level choice reads it: no empty entry after the last name.
  EXPECT_EQ(ReadPlayableLevels((kScenes / ".play").string()), kLevels);
  for (const std::string& name : ShippedScenes()) EXPECT_TRUE(fs::exists(kScenes / (name + ".scn"))) << name;
}

TEST_F(SceneContentTest, EveryComponentTypeNameIsRegistered) {
  for (const std::string& name : ShippedScenes()) {
    for (const std::string& type : ComponentTypes(SceneText(name))) {
      EXPECT_NE(componentTypeIds.Lookup(type), kAbsentType) << name << ": " << type;
    }
  }
}

// What the engine can create today reads back to exactly the bytes the tool wrote.
TEST_F(SceneContentTest, CreatableComponentsReadBackByteForByte) {
  for (const std::string& name : ShippedScenes()) {
    SCOPED_TRACE(name);
    const std::string text = SceneText(name);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(Fuzz::ReadThenWrite(scene, text), WithoutUncreatableBlocks(text));
  }
}

TEST_F(SceneContentTest, EveryShippedSceneReadsBackByteForByte) {
  std::set<std::string> waiting;
  for (const std::string& name : ShippedScenes()) {
    for (const std::string& type : ComponentTypes(SceneText(name))) {
      if (!CanCreate(type)) waiting.insert(type);
    }
  }
  if (!waiting.empty()) {
    std::string list;
    for (const std::string& type : waiting) list += " " + type;
    GTEST_SKIP() << "behaviour types without a pool yet (their blocks are checked once they register):" << list;
  }
  for (const std::string& name : ShippedScenes()) {
    SCOPED_TRACE(name);
    const std::string text = SceneText(name);
    EXPECT_EQ(Fuzz::ReadThenWrite(scene, text), text);
  }
}

TEST_F(SceneContentTest, EveryTextureClipSoundAndParticleClipExists) {
  const TextureInfo textures = LoadTextureInfo();
  const ParticleInfo particles = LoadParticleInfo();
  const std::vector<std::string> sounds = ListAudioNames();
  for (const std::string& name : ShippedScenes()) {
    SCOPED_TRACE(name);
    Load(name);
    for (const GraphicsComponent* sprite : All<GraphicsComponent>(TypeNumber::GraphicsComponent)) {
      ASSERT_TRUE(textures.grids.count(sprite->TextureName)) << sprite->TextureName;
      const auto clips = textures.clips.find(sprite->TextureName);
      if (clips == textures.clips.end() || clips->second.empty()) {
        EXPECT_EQ(sprite->ClipName, "None") << sprite->TextureName;
      } else {
        EXPECT_TRUE(clips->second.count(sprite->ClipName)) << sprite->TextureName << " " << sprite->ClipName;
      }
    }
    for (const AudioComponent* sound : All<AudioComponent>(TypeNumber::AudioComponent)) {
      EXPECT_NE(std::find(sounds.begin(), sounds.end(), sound->AudioName), sounds.end()) << sound->AudioName;
    }
    for (const ParticleEmitter* emitter : All<ParticleEmitter>(TypeNumber::ParticleEmitter)) {
      EXPECT_TRUE(particles.clips.count(emitter->clipname)) << emitter->clipname;
    }
  }
}

// The events and properties widgets name exist: scene loads, quitting and the engine's
// settings now; the menus register their own events ("ToggleHowToPlay", "PromptQuit",
// "CancelQuit") when they start.
TEST_F(SceneContentTest, WidgetsDriveRegisteredNames) {
  const std::set<std::string> menuEvents = {"ToggleHowToPlay", "PromptQuit", "CancelQuit"};
  size_t widgets = 0;
  for (const std::string& name : ShippedScenes()) {
    SCOPED_TRACE(name);
    Load(name);
    for (const UIButton* button : All<UIButton>(TypeNumber::UIButton)) {
      ++widgets;
      EXPECT_TRUE(FindNamed(actions, button->Action) || menuEvents.count(button->Action)) << button->Action;
    }
    for (const UICheckBox* box : All<UICheckBox>(TypeNumber::UICheckBox)) {
      ++widgets;
      EXPECT_TRUE(FindNamed(toggleActions, box->Action) && FindNamed(toggleQueries, box->Action)) << box->Action;
    }
    for (const UISlider* slider : All<UISlider>(TypeNumber::UISlider)) {
      ++widgets;
      EXPECT_TRUE(FindNamed(sliderActions, slider->Action) && FindNamed(sliderQueries, slider->Action)) << slider->Action;
    }
  }
  EXPECT_GT(widgets, 0u);
}

struct NamedObjects {
  std::vector<std::string> scenes;
  std::vector<std::string> names;
};

// Every name a behaviour of that scene looks up.
const std::vector<NamedObjects> kLookups = {
    {kLevels,
     {"Player1",        "Player2",        "Ball",           "Hoop",           "HoopUnder",     "SpawnPoint",
      "MainCamera",     "LevelBehaviour", "TimerText",      "WinText",        "ScoreText1",    "ScoreText2",
      "ModifierText",   "BrawlEff",       "LuckyEff",       "EnviromentEmitter", "Countdown",  "Cheer",
      "TimerBar",       "MiniIndicator",  "Diaper1",        "Diaper2",        "EndStats",      "EndGameWinText",
      "EndScoreText",   "EndShotText",    "EndSnatchText",  "EndMultiText",   "EndPossessText", "EndStatsGfx",
      "player1Ani",     "player2Ani",     "MainMenuButton", "ReplayButton",   "PauseMenu",     "ButtonResume",
      "ButtonMenu",     "ButtonHowToPlay", "QuitGameButton", "HowToPlay",     "MenuIndicator", "QuitNoButton",
      "QuitYesButton"}},
    {{"Splash"}, {"Button"}},
    {{"MainMenu"},
     {"PlayGameButton", "HowToPlayButton", "OptionsButton", "CreditButton", "QuitGameButton", "HowToPlay", "Wallpaper",
      "Wallpaper2", "MenuIndicator", "QuitNoButton", "QuitYesButton"}},
    {{"Options"}, {"BGMVolumeSlider", "SFXVolumeSlider", "ShakeSlider", "SetFullScreen", "BackToMenu", "MenuIndicator"}},
    {{"CharacterScreen"},
     {"P1Select1", "P2Select1", "P1Select2", "P2Select2", "P1Ready", "P2Ready", "Camera", "LevelText", "LeftArrow",
      "RightArrow", "P1LeftArrow", "P1RightArrow", "P2LeftArrow", "P2RightArrow", "SkillsP1", "SkillsP2", "player1Ani",
      "player2Ani", "Player1Name", "Player2Name", "Star", "LevelDisplay"}},
    {{"Credits"}, {"credits", "Logo", "Thankyou", "Environment"}},
};

TEST_F(SceneContentTest, EveryLookedUpObjectIsThere) {
  for (const NamedObjects& lookup : kLookups) {
    for (const std::string& name : lookup.scenes) {
      SCOPED_TRACE(name);
      Load(name);
      for (const std::string& object : lookup.names) EXPECT_NE(scene.FindObject(object), nullptr) << object;
    }
  }
}

// A match needs somewhere for the hoop to go, an aim preview, and the two of each
// per-player piece bound in order (the first instance to Player1).
TEST_F(SceneContentTest, LevelsHoldTheirRepeatedPieces) {
  for (const std::string& name : kLevels) {
    SCOPED_TRACE(name);
    Load(name);
    EXPECT_GE(scene.FindAllObjectHandles("SpawnPoint").size(), 3u);
    EXPECT_GE(scene.FindAllObjectHandles("MiniIndicator").size(), 3u);
    const std::string text = SceneText(name);
    const std::vector<std::string> types = ComponentTypes(text);
    for (const char* perPlayer : {"PlayerController", "BallIndicator", "PunchIndicator", "PlayerName"}) {
      EXPECT_EQ(std::count(types.begin(), types.end(), perPlayer), 2) << perPlayer;
    }
    for (const char* single : {"LevelBehaviour", "BallComponent", "HoopBehaviour", "HoopColliderBehaviour",
                               "CameraBehaviour", "PauseMenu", "QuitMenu", "EndStats"}) {
      EXPECT_EQ(std::count(types.begin(), types.end(), single), 1) << single;
    }
    // Player1 comes first, so its controller takes player index 0.
    EXPECT_LT(text.find("GameObject Player1\n"), text.find("GameObject Player2\n"));
  }
}

}  // namespace
}  // namespace TarnEngine
