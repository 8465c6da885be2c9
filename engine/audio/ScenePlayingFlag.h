#pragma once
// Stand-in for the scene system's process-wide "a scene is playing" flag until the
// scene system declares it; the audio pass runs only while it is set.
namespace TarnEngine::pendingScene {
inline bool scenePlaying = false;
}  // namespace TarnEngine::pendingScene
