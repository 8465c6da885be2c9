/*
 * Gives LineRender the handle of the pool slot that holds it.
 */
#include "engine/graphics/LineRender.h"

#include "engine/object/ObjectFactory.h"

namespace TarnEngine {

ObjectHandle LineRender::GetHandle() const { return Pooled<LineRender>::HandleOf(*this); }

}  // namespace TarnEngine
