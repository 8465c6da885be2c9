#include "engine/object/TypeNumbers.h"

#include <array>

namespace TarnEngine {

const ComponentTypeIds componentTypeIds;

namespace {

const std::array<std::string, kComponentTypeCount>& TypeNames() {
  static const std::array<std::string, kComponentTypeCount> kNames = {
      "GameObject",      "TransformComponent", "PhysicsComponent", "GraphicsComponent",
      "LineRender",      "CircleRender",       "BoxCollider",      "CircleCollider",
      "TarnCamera",      "FontComponent",      "AudioComponent",   "ParticleEmitter",
      "UIComponent",     "LevelBehaviour",     "TutBehaviour",     "SplashScreen",
      "CharacterScreen", "PlayerController",   "HoopBehaviour",    "SpawnPoint",
      "BallComponent",   "CameraBehaviour",    "Switch",           "UIButton",
      "UICheckBox",      "UISlider",           "MainMenu",         "OptionsMenu",
      "PauseMenu",       "EndStats",           "QuitMenu",         "HoopColliderBehaviour",
      "BallIndicator",   "PlayerName",         "PunchIndicator",   "CreditsScreen"};
  return kNames;
}

const std::string& Empty() {
  static const std::string kEmpty;
  return kEmpty;
}

}  // namespace

int32_t ComponentTypeIds::Lookup(std::string_view name) const {
  const auto& names = TypeNames();
  for (int32_t i = 0; i < kComponentTypeCount; ++i) {
    if (names[static_cast<size_t>(i)] == name) return i;
  }
  return kAbsentType;
}

const std::string& ComponentTypeIds::Name(int32_t typeNumber) const {
  if (typeNumber < 0 || typeNumber >= kComponentTypeCount) return Empty();
  return TypeNames()[static_cast<size_t>(typeNumber)];
}

const std::string& ObjectTagName(int32_t tag) {
  static const std::array<std::string, kObjectTagCount> kTags = {
      "Default", "Player", "Ball", "Hoop", "Platform", "Switches", "Wall", "UI", "Diaper"};
  if (tag < 0 || tag >= kObjectTagCount) return Empty();
  return kTags[static_cast<size_t>(tag)];
}

}  // namespace TarnEngine
