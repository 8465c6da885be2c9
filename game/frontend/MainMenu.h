#pragma once
#include "game/frontend/BaseMenu.h"

namespace TarnEngine {

// The title screen's menu: "PlayGameButton", "HowToPlayButton", "OptionsButton",
// "CreditButton", "QuitGameButton". Serves "ToggleHowToPlay" (the "HowToPlay" panel
// over the menu, closed again with a Shoot or Snatch key or any pad button) and
// cross-fades the two wallpapers "Wallpaper" (in front) and "Wallpaper2" every
// `changeInterval` seconds.
class MainMenu final : public FieldComponent<MainMenu, BaseMenu> {
 public:
  TARN_COMPONENT_TYPE(MainMenu)

  static constexpr float kChangeInterval = 15.0f;

  void Initialize() override;
  void Update(float dt) override;

  // Shows the panel and hides the widgets and the indicator, or the other way round.
  // Nothing without a "HowToPlay" picture.
  void ToggleHowToPlay();
  bool HowToPlayShown();

  // Seconds between two wallpapers.
  float changeInterval = kChangeInterval;
  // Counts down from changeInterval; at half way the front picture takes the back's
  // texture and the back gets a new one.
  float wallpaperTimer = kChangeInterval;
  // The front picture's opacity while the timer is in its first half.
  float wallpaperFade = 0.0f;
  bool wallpaperSwapped = false;
  ObjectHandle howToPlayHandle = nullHandle;
  ObjectHandle wallpaperHandle = nullHandle;
  ObjectHandle wallpaper2Handle = nullHandle;

  static constexpr auto Fields() {
    using T = MainMenu;
    return FieldList(BaseMenu::Fields(), State(&T::changeInterval), State(&T::wallpaperTimer),
                     State(&T::wallpaperFade), State(&T::wallpaperSwapped), State(&T::howToPlayHandle),
                     State(&T::wallpaperHandle), State(&T::wallpaper2Handle));
  }

 private:
  void UpdateWallpaper(float dt);
  bool CloseKeyPressed();
};

}  // namespace TarnEngine
