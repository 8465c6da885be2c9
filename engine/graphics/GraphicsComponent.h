#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/object/Fields.h"
#include "engine/object/Vectors.h"

namespace TarnEngine {

// The material words uploaded with every sprite, in upload order; `Alpha` (the last
// word) lives in the component itself.
struct SpriteMaterial {
  Vec4 emissive{0.0f, 0.0f, 0.0f, 1.0f};
  Vec4 ambient{0.1f, 0.1f, 0.1f, 1.0f};
  Vec4 diffuse{1.0f, 1.0f, 1.0f, 1.0f};
  Vec4 specular{1.0f, 1.0f, 1.0f, 1.0f};
  float specularPower = 128.0f;
  int32_t useTexture = 1;
  // Set by screens whose pictures must show unlit (the credits crawl).
  int32_t flags = 0;
};

// A textured quad on a game object: which texture and clip, how fast the clip plays,
// whether it is shown and how opaque it is.
class GraphicsComponent : public FieldComponent<GraphicsComponent> {
 public:
  TARN_COMPONENT_TYPE(GraphicsComponent)

  // Below this Alpha a sprite is not drawn (and its clip does not end).
  static constexpr float kMinVisibleAlpha = 0.05f;

  GraphicsComponent() = default;

  // The keys, then the inspector positions of the texture and clip names.
  void Read(Serializer& serializer) override;
  // Advances the play position while playing; the clip's end is handled when drawn.
  void Update(float dt) override;
  void Activate() override;
  void Shutdown() override;

  // Starts playing from the current position.
  void Play(std::function<void()> finished = {}, bool loop = true);
  // As Play, and the clip stops at its end and calls `finished`.
  void PlayOnce(std::function<void()> finished = {}, bool loop = true);
  void SetClip(const std::string& clip);
  void SetAlpha(float alpha);
  // The frame of the sheet to show for the clip spanning first..last (inclusive), with
  // the end-of-clip handling (loop, hold, stop and callback).
  int32_t FrameToShow(int32_t first, int32_t last);

  std::string TextureName = "Default";
  bool BoxCollider = false;
  bool CircleCollider = false;
  std::string ClipName = "walk";
  float CurrentFrame = 0.0f;
  float AnimateSpeed = 0.0f;
  bool IsPlaying = false;
  bool IsVisible = true;
  SpriteMaterial material;
  float Alpha = 1.0f;
  // Once set by PlayOnce it stays for the slot's life; Activate leaves it.
  bool StopAtEnd = false;
  std::function<void()> onFinished;
  bool Loop = true;
  int32_t textureIndex = 0;
  int32_t clipIndex = 0;

  static constexpr auto Fields() {
    using T = GraphicsComponent;
    return FieldList(Key("IsVisible", &T::IsVisible), Key("Texture", &T::TextureName),
                     Key("BoxCollider", &T::BoxCollider), Key("CircleCollider", &T::CircleCollider),
                     Key("ClipName", &T::ClipName), Key("AnimateSpeed", &T::AnimateSpeed),
                     Key("IsPlaying", &T::IsPlaying), Key("Alpha", &T::Alpha), Value(&T::CurrentFrame),
                     Value(&T::textureIndex), Value(&T::clipIndex), State(&T::material), State(&T::Loop),
                     // A reused slot must never call back into its previous occupant.
                     State(&T::onFinished));
  }

 private:
  void RefreshIndices();
};

}  // namespace TarnEngine
