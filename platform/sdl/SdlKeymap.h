#pragma once
#include <cstdint>

namespace TarnEngine::Platform {

// Maps an SDL physical scancode to the Windows virtual-key code that bindings and
// behaviours use; 0 for keys the game has no code for.
int32_t ScancodeToVirtualKey(int scancode);

}  // namespace TarnEngine::Platform
