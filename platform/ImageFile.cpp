// PNG decoding and encoding with stb (the library carries the implementations).
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>

#include "platform/Gpu.h"

namespace TarnEngine::Platform {

// Asks stb_image for four channels, so any source layout comes back as 8-bit RGBA; `channels` only
// receives the file's own count. `image` changes only on success.
bool LoadImageFile(const std::string& path, Image& image) {
  int w = 0, h = 0, channels = 0;
  unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (pixels == nullptr || w <= 0 || h <= 0) {
    if (pixels != nullptr) stbi_image_free(pixels);
    return false;
  }
  image.width = w;
  image.height = h;
  image.rgba.resize(static_cast<size_t>(w) * h * 4);
  std::memcpy(image.rgba.data(), pixels, image.rgba.size());
  stbi_image_free(pixels);
  return true;
}

// A short rgba vector is refused; a longer one writes only its first width*height*4 bytes, with
// rows width*4 bytes apart.
bool WritePngFile(const std::string& path, const Image& image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) {
    return false;
  }
  return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) != 0;
}

}  // namespace TarnEngine::Platform
