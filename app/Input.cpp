/*
 * Defines the global input object; these methods ignore their arguments and do nothing.
 */
#include "app/Input.h"

#include "platform/Window.h"

namespace TarnEngine {

Input input;

void Input::HandleEvent(const Platform::Event& event) { (void)event; }

void Input::Update(float dt) { (void)dt; }

void Input::Shutdown() {}

}  // namespace TarnEngine
