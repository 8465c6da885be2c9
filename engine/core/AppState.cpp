#include "engine/core/AppState.h"

namespace TarnEngine {

AppState app;

}  // namespace TarnEngine
