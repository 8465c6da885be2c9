#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace TarnEngine {

// The registered component types. The number is the first field of every handle and the
// index into the per-type function tables; the name is the serialized type name.
namespace TypeNumber {
enum : int32_t {
  GameObject = 0,
  TransformComponent = 1,
  PhysicsComponent = 2,
  GraphicsComponent = 3,
  LineRender = 4,
  CircleRender = 5,
  BoxCollider = 6,
  CircleCollider = 7,
  TarnCamera = 8,
  FontComponent = 9,
  AudioComponent = 10,
  ParticleEmitter = 11,
  UIComponent = 12,
  LevelBehaviour = 13,
  TutBehaviour = 14,
  SplashScreen = 15,
  CharacterScreen = 16,
  PlayerController = 17,
  HoopBehaviour = 18,
  SpawnPoint = 19,
  BallComponent = 20,
  CameraBehaviour = 21,
  Switch = 22,
  UIButton = 23,
  UICheckBox = 24,
  UISlider = 25,
  MainMenu = 26,
  OptionsMenu = 27,
  PauseMenu = 28,
  EndStats = 29,
  QuitMenu = 30,
  HoopColliderBehaviour = 31,
  BallIndicator = 32,
  PlayerName = 33,
  PunchIndicator = 34,
  CreditsScreen = 35,
};
}  // namespace TypeNumber

// Number of registered type numbers; also the number that stands for "no such type".
inline constexpr int32_t kComponentTypeCount = 36;
inline constexpr int32_t kAbsentType = kComponentTypeCount;

// The serialized-name table of the component types (`componentTypeIds`).
class ComponentTypeIds {
 public:
  // The type number registered under exactly this name, or kAbsentType.
  int32_t Lookup(std::string_view name) const;
  // The name registered for a type number; empty for a number outside 0..35.
  const std::string& Name(int32_t typeNumber) const;
  int32_t Count() const { return kComponentTypeCount; }
};

extern const ComponentTypeIds componentTypeIds;

inline const std::string& ComponentTypeName(int32_t typeNumber) { return componentTypeIds.Name(typeNumber); }

// Object tags: the value of a game object's `tag` indexes this table.
namespace ObjectTag {
enum : int32_t {
  Default = 0,
  Player = 1,
  Ball = 2,
  Hoop = 3,
  Platform = 4,
  Switches = 5,
  Wall = 6,
  UI = 7,
  Diaper = 8,
};
}  // namespace ObjectTag

inline constexpr int32_t kObjectTagCount = 9;

// The tag name for a tag value; empty for a value outside 0..8.
const std::string& ObjectTagName(int32_t tag);

}  // namespace TarnEngine
