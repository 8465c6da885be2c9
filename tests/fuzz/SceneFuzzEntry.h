#pragma once
// One entry shared by the libFuzzer target and the corpus replay in the unit tests:
// the same bytes go through the scene reader and both description-file readers.
//
// Besides "no crash, no hang", each input must satisfy what the rest of the game relies
// on: a scene written after reading reads back to the same text (so a dump is a faithful
// scene file), the pools stay within their capacity, and the description tables stay
// consistent and within their limits.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/serialization/AssetRegistry.h"
#include "engine/serialization/Serializer.h"

namespace TarnEngine::Fuzz {

inline std::string ReadThenWrite(Scene& scene, const std::string& text) {
  std::istringstream in(text);
  Serializer reader(in);
  scene.Read(reader);
  std::ostringstream out;
  Serializer writer(out);
  scene.Write(writer);
  return out.str();
}

inline bool TextureInfoIsConsistent(const TextureInfo& info) {
  if (info.textureOrder.size() > kMaxTextures) return false;
  if (info.grids.size() != info.textureOrder.size() || info.imageFiles.size() != info.textureOrder.size()) return false;
  for (const auto& [texture, names] : info.clipNames) {
    if (names.empty() || names.size() > kMaxClipsPerTexture) return false;
    const auto clips = info.clips.find(texture);
    if (clips == info.clips.end()) return false;
    for (const std::string& name : names) {
      if (!clips->second.contains(name)) return false;
    }
  }
  return info.clips.size() == info.clipNames.size();
}

inline bool ParticleInfoIsConsistent(const ParticleInfo& info) {
  if (info.clipOrder.size() != info.clips.size() || info.clips.size() > kMaxParticleClips) return false;
  size_t frames = 0;
  for (const auto& [name, clip] : info.clips) frames += clip.size();
  return frames <= kMaxParticleFrames;
}

// Returns an empty string when every property held, otherwise what failed. `scene` must
// belong to a world whose component types are registered (the game's core).
inline std::string FuzzSceneData(Scene& scene, const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  const std::string first = ReadThenWrite(scene, text);
  if (scene.LiveCount() > Scene::kCapacity) return "more live objects than the pool holds";
  const std::string second = ReadThenWrite(scene, first);
  if (second != first) return "written scene reads back differently:\n--- first\n" + first + "\n--- second\n" + second;

  std::istringstream textureIn(text);
  if (!TextureInfoIsConsistent(ReadTextureInfo(textureIn))) return "inconsistent TextureInfo tables";
  std::istringstream particleIn(text);
  if (!ParticleInfoIsConsistent(ReadParticleInfo(particleIn))) return "inconsistent ParticleInfo tables";
  return {};
}

}  // namespace TarnEngine::Fuzz
