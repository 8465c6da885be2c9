#include "engine/graphics/GraphicsComponent.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/graphics/GraphicsSystem.h"
#include "engine/serialization/AssetRegistry.h"

namespace TarnEngine {

void GraphicsComponent::Read(Serializer& serializer) {
  FieldComponent::Read(serializer);
  RefreshIndices();
}

void GraphicsComponent::Update(float dt) {
  if (IsPlaying) CurrentFrame += AnimateSpeed * dt;
}

void GraphicsComponent::Activate() {
  FieldComponent::Activate();
  name = "Graphics";
  RefreshIndices();
}

void GraphicsComponent::Shutdown() { onFinished = nullptr; }

void GraphicsComponent::Play(std::function<void()> finished, bool loop) {
  IsPlaying = true;
  onFinished = std::move(finished);
  Loop = loop;
}

void GraphicsComponent::PlayOnce(std::function<void()> finished, bool loop) {
  Play(std::move(finished), loop);
  StopAtEnd = true;
}

void GraphicsComponent::SetClip(const std::string& clip) {
  ClipName = clip;
  RefreshIndices();
}

void GraphicsComponent::SetAlpha(float alpha) { Alpha = std::clamp(alpha, 0.0f, 1.0f); }

int32_t GraphicsComponent::FrameToShow(int32_t first, int32_t last) {
  if (first == last) return first;
  // A play position that is not a number (from a broken AnimateSpeed) starts over.
  if (!std::isfinite(CurrentFrame)) CurrentFrame = 0.0f;
  const int32_t count = last - first + 1;
  // A clip whose last frame comes before its first (a malformed description) has no
  // frames to cycle through: show its first frame.
  if (count <= 0) return first;
  if (CurrentFrame > static_cast<float>(count)) {
    CurrentFrame = Loop ? 0.0f : static_cast<float>(count - 1);
    if (StopAtEnd) {
      IsPlaying = false;
      if (onFinished) {
        // Called through a copy: the callback may replace onFinished (PlayOnce again).
        const std::function<void()> finished = onFinished;
        finished();
      }
      return last;
    }
  }
  // Truncate toward zero, then a non-negative remainder: a play position below zero
  // (a negative AnimateSpeed) stays inside the clip.
  const auto whole = static_cast<int64_t>(std::trunc(CurrentFrame));
  const int64_t wrapped = ((whole % count) + count) % count;
  return first + static_cast<int32_t>(wrapped);
}

void GraphicsComponent::RefreshIndices() {
  // Positions for the inspector's choice lists: every texture name, and the clip
  // names of the chosen texture.
  static const std::vector<std::string> textureNames = ListTextureNames();
  textureIndex = static_cast<int32_t>(AssetIndex(textureNames, TextureName));
  // Looked up in place rather than through ClipNames, which copies the list: this runs
  // on every activation, and spawning a sprite mid-match must not allocate. A texture
  // without clips has only "None", whose index is 0 like any unknown name.
  const auto& clips = GraphicsSystem::LoadedTextureInfo().clipNames;
  const auto it = clips.find(TextureName);
  clipIndex = it == clips.end() ? 0 : static_cast<int32_t>(AssetIndex(it->second, ClipName));
}

}  // namespace TarnEngine
