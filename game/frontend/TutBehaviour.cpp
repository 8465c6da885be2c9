#include "game/frontend/TutBehaviour.h"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/input/Input.h"
#include "game/frontend/ScreenSupport.h"
#include "game/gameplay/BehaviourPool.h"

namespace TarnEngine {

TARN_BEHAVIOUR(TutBehaviour);

namespace {

struct TutorialPage {
  const char* texture;
  const char* clip;
  // Frames in the clip (TextureInfo.txt).
  int32_t length;
};

// The pages in the order they play; after the last comes the first again.
constexpr std::array<TutorialPage, 5> kPages = {{
    {"TutorialAni", "tutorial", 23},
    {"TutorialJAni", "tutorialj", 13},
    {"Tutorial2Ani", "tutorial2", 17},
    {"Tutorial3Ani", "tutorial3", 21},
    {"Tutorial4Ani", "tutorial4", 20},
}};

constexpr const char* kFirstClip = "tutorial";
constexpr const char* kNextScene = "CharacterScreen";

constexpr int32_t kEnterKey = 0x0D;
constexpr int32_t kTKey = 0x54;
constexpr int32_t kKeypad0Key = 0x60;

// The page after the one showing `texture`; a texture that is no page starts over at
// the first.
const TutorialPage& PageAfter(std::string_view texture) {
  for (size_t i = 0; i + 1 < kPages.size(); ++i) {
    if (texture == kPages[i].texture) return kPages[i + 1];
  }
  return kPages[0];
}

}  // namespace

void TutBehaviour::Initialize() {
  sprite = FindOwnComponent<GraphicsComponent>(*this);
  pageLength = kFirstPageLength;
  if (GraphicsComponent* picture = Live(sprite)) {
    picture->SetClip(kFirstClip);
    picture->Play();
  }
}

void TutBehaviour::Update(float dt) {
  (void)dt;
  if (GraphicsComponent* picture = Live(sprite)) {
    // Compared as floats: a play position that is not a number never turns the page.
    if (std::trunc(picture->CurrentFrame) >= static_cast<float>(pageLength - 1)) TurnPage(*picture);
  }
  // Each test takes its own key press; stop at the first that fires.
  if (input.KeyTriggered(kEnterKey) || input.KeyTriggered(kTKey) || input.KeyTriggered(kKeypad0Key) ||
      AnyPadTriggered(GamepadButton::START | GamepadButton::A)) {
    LoadScene(kNextScene);
  }
}

void TutBehaviour::TurnPage(GraphicsComponent& picture) {
  const TutorialPage& next = PageAfter(picture.TextureName);
  picture.TextureName = next.texture;
  // Setting the clip also refreshes the clip's place in the new texture's list.
  picture.SetClip(next.clip);
  picture.CurrentFrame = 0.0f;
  pageLength = next.length;
}

}  // namespace TarnEngine
