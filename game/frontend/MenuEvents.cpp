#include "game/frontend/MenuEvents.h"

#include "engine/object/NamedActions.h"
#include "engine/scene/SceneSystem.h"

namespace TarnEngine {

bool LoadScene(std::string_view sceneName) {
  std::string event(kLoadLevelPrefix);
  event += sceneName;
  return CallAction(event);
}

void RegisterMenuEvents() {
  RegisterAction(kReplayLevelEvent, [] {
    if (currentLevelName.empty()) return;
    // Copied: loading the level may change the name while it is being used.
    const std::string level = currentLevelName;
    LoadScene(level);
  });
}

}  // namespace TarnEngine
