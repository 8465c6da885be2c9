#pragma once
#include <cstdint>

#include "engine/graphics/GraphicsComponent.h"
#include "engine/object/Fields.h"
#include "game/gameplay/LogicComponent.h"

namespace TarnEngine {

// The how-to-play screen: an animated picture that plays the tutorial pages one after
// another, round and round, until a player moves on to character select with Enter, T,
// keypad 0 (the keyboard players' shoot keys) or A / Start on a pad.
//
// The owner's GraphicsComponent plays the pages; the scene gives it its texture
// ("TutorialAni" for the first page) and its AnimateSpeed.
class TutBehaviour final : public FieldComponent<TutBehaviour, LogicComponent> {
 public:
  TARN_COMPONENT_TYPE(TutBehaviour)

  // Frames of the first page's clip.
  static constexpr int32_t kFirstPageLength = 23;

  // Starts the first page's clip playing.
  void Initialize() override;
  // Turns the page when the current one reaches its last frame, then reads the keys.
  void Update(float dt) override;

  ComponentHandle<GraphicsComponent> sprite;
  // Frames in the current page's clip.
  int32_t pageLength = kFirstPageLength;

  static constexpr auto Fields() {
    using T = TutBehaviour;
    return FieldList(State(&T::sprite), State(&T::pageLength));
  }

 private:
  void TurnPage(GraphicsComponent& picture);
};

}  // namespace TarnEngine
