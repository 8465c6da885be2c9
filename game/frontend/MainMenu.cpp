#include "game/frontend/MainMenu.h"

#include <algorithm>
#include <array>

#include "engine/core/Random.h"
#include "engine/graphics/GraphicsComponent.h"
#include "engine/input/Input.h"
#include "engine/object/NamedActions.h"
#include "game/gameplay/BehaviourPool.h"

namespace TarnEngine {

TARN_BEHAVIOUR(MainMenu);

namespace {

// One wallpaper per level theme.
constexpr std::array<const char*, 4> kWallpapers = {"abyss", "Icemountain", "volcano", "wind"};

// The default Shoot and Snatch keys of both players, by key code: T, Y, keypad 0 and
// keypad decimal point.
constexpr std::array<int32_t, 4> kCloseKeys = {0x54, 0x59, 0x60, 0x6E};
constexpr uint16_t kAnyButton = 0xFFFF;

}  // namespace

void MainMenu::Initialize() {
  SetWidgets({"PlayGameButton", "HowToPlayButton", "OptionsButton", "CreditButton", "QuitGameButton"});
  howToPlayHandle = FindPicture("HowToPlay");
  wallpaperHandle = FindPicture("Wallpaper");
  wallpaper2Handle = FindPicture("Wallpaper2");
  const ObjectHandle self = GetHandle();
  RegisterAction("ToggleHowToPlay", [self] {
    if (MainMenu* menu = Pooled<MainMenu>::TryResolve(self)) menu->ToggleHowToPlay();
  });
  BaseMenu::Initialize();
}

void MainMenu::Update(float dt) {
  UpdateWallpaper(dt);
  if (!HowToPlayShown()) {
    BaseMenu::Update(dt);
    return;
  }
  if (CloseKeyPressed()) ToggleHowToPlay();
}

bool MainMenu::HowToPlayShown() {
  const GraphicsComponent* panel = PictureOf(howToPlayHandle);
  return panel != nullptr && panel->IsVisible;
}

void MainMenu::ToggleHowToPlay() {
  GraphicsComponent* panel = PictureOf(howToPlayHandle);
  if (panel == nullptr) return;
  panel->IsVisible = !panel->IsVisible;
  ShowWidgets(!panel->IsVisible);
}

bool MainMenu::CloseKeyPressed() {
  for (int32_t key : kCloseKeys) {
    if (input.KeyTriggered(key)) return true;
  }
  return PadButtonTriggered(kAnyButton);
}

void MainMenu::UpdateWallpaper(float dt) {
  GraphicsComponent* front = PictureOf(wallpaperHandle);
  GraphicsComponent* back = PictureOf(wallpaper2Handle);
  if (front == nullptr || back == nullptr || !(changeInterval > 0.0f)) return;
  wallpaperTimer -= dt;
  if (wallpaperTimer >= changeInterval * 0.5f) {
    // First half: the front picture fades in over the back one.
    wallpaperFade += dt / changeInterval;
    front->Alpha = wallpaperFade;
    return;
  }
  if (!wallpaperSwapped) {
    wallpaperSwapped = true;
    front->TextureName = back->TextureName;
    // Every theme equally likely.
    back->TextureName = kWallpapers[cosmeticRandom.Below(static_cast<uint32_t>(kWallpapers.size()))];
  }
  // Second half: the front picture fades out, uncovering the new one behind.
  front->Alpha = std::max(wallpaperTimer, 0.0f) / changeInterval;
  if (wallpaperTimer <= 0.0f) {
    front->TextureName = back->TextureName;
    wallpaperTimer = changeInterval;
    wallpaperFade = 0.0f;
    wallpaperSwapped = false;
  }
}

}  // namespace TarnEngine
