#pragma once
#include <array>
#include <cstdint>

#include "engine/object/TypeNumbers.h"

namespace TarnEngine {

// How many objects of each type can ever exist; every pool is built at this size at
// start-up. 0 for the types that have no factory (GameObject pools belong to scenes).
inline constexpr uint32_t kGameObjectCapacity = 300;

inline constexpr std::array<uint32_t, kComponentTypeCount> kPoolCapacities = {
    0,    // GameObject (per scene: kGameObjectCapacity)
    300,  // TransformComponent
    300,  // PhysicsComponent
    300,  // GraphicsComponent
    300,  // LineRender
    0,    // CircleRender
    300,  // BoxCollider
    300,  // CircleCollider
    300,  // TarnCamera
    300,  // FontComponent
    300,  // AudioComponent
    100,  // ParticleEmitter
    300,  // UIComponent
    1,    // LevelBehaviour
    1,    // TutBehaviour
    2,    // SplashScreen
    1,    // CharacterScreen
    10,   // PlayerController
    10,   // HoopBehaviour
    0,    // SpawnPoint
    10,   // BallComponent
    1,    // CameraBehaviour
    10,   // Switch
    10,   // UIButton
    10,   // UICheckBox
    10,   // UISlider
    1,    // MainMenu
    1,    // OptionsMenu
    1,    // PauseMenu
    1,    // EndStats
    1,    // QuitMenu
    1,    // HoopColliderBehaviour
    2,    // BallIndicator
    2,    // PlayerName
    2,    // PunchIndicator
    1,    // CreditsScreen
};

constexpr uint32_t PoolCapacity(int32_t typeNumber) {
  return typeNumber >= 0 && typeNumber < kComponentTypeCount ? kPoolCapacities[static_cast<size_t>(typeNumber)] : 0;
}

// The capacity of T's pool, from its type number.
template <typename T>
constexpr uint32_t PoolCapacityOf() {
  return T::kTypeId == TypeNumber::GameObject ? kGameObjectCapacity : PoolCapacity(T::kTypeId);
}

}  // namespace TarnEngine
