#include "engine/audio/AudioSystem.h"

namespace TarnEngine {

AudioSystem::AudioSystem(Core& core) : System(core) {}

void AudioSystem::HandleMessage(const Message& message) { (void)message; }

void AudioSystem::Initialize() {}

void AudioSystem::Update(float dt) { (void)dt; }

void AudioSystem::Shutdown() {}

}  // namespace TarnEngine
