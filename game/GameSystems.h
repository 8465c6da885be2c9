#pragma once

namespace TarnEngine {

class Core;

// Appends the game's seven systems to `core` in their frame order: Scene, Transform,
// Physics, Collision, Audio, Logic, Graphics. Pass it to the core's constructor:
// `Core engine(AddGameSystems);`.
void AddGameSystems(Core& core);

}  // namespace TarnEngine
