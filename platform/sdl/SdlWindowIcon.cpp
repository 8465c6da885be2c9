// The window icon comes from a PNG in Assets/, decoded with stb_image.
#include <SDL.h>
#include <stb/stb_image.h>

#include "platform/Window.h"

namespace TarnEngine::Platform {

void SetSdlWindowIcon(SDL_Window* window, const std::string& path) {
  if (window == nullptr || path.empty()) return;
  int w = 0, h = 0, channels = 0;
  unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (pixels == nullptr) return;  // No icon is not worth stopping for.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface != nullptr) {
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
  }
  stbi_image_free(pixels);
}

}  // namespace TarnEngine::Platform
