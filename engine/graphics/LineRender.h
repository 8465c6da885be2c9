#pragma once
#include "engine/object/Component.h"

namespace TarnEngine {

// A component with no fields and no drawing: scene files that name it still load.
class LineRender : public Component {
 public:
  TARN_COMPONENT_TYPE(LineRender)
};

}  // namespace TarnEngine
