#pragma once
// The game's behaviour types: TypeNumber::LevelBehaviour ... TypeNumber::CreditsScreen
// (in the engine's TypeNumber namespace, beside its own types), their TypeCapacity
// entries and kGameTypes, all from game/GameTypes.def. A game component class includes
// this header before TARN_COMPONENT_TYPE names its entry.
#include "engine/object/TypeNumbers.h"

#define TARN_TYPE_LIST_FILE "game/GameTypes.def"
#define TARN_TYPE_LIST_TABLE kGameTypes
#include "engine/object/DeclareTypeList.h"

namespace TarnEngine {

static_assert(IsWellFormedTypeList(kGameTypes, kLastEngineType + 1, kFirstTestType - 1),
              "game type numbers rise, without repeats, from after the engine's up to the tests' range, "
              "skipping kAbsentType");

// Adds the game's type names to the engine's name table, so scene files can name them.
// Called once at start-up by every program that reads scenes (the game, the tests, the
// benchmarks, the fuzz target) before it builds a Core; calling it again changes nothing.
// An explicit call rather than a static initialiser: the linker leaves out an object
// file of a static library that nothing refers to.
void RegisterGameTypes();

}  // namespace TarnEngine
