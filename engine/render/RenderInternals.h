#pragma once

// Shared by the render sources only: it brings in SDL.

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

#include <SDL.h>

#include <cstdint>
#include <memory>

namespace eng {

struct Texture::Pixels {
  SDL_Surface* surface = nullptr;  // owned, SDL_PIXELFORMAT_RGBA32
  ~Pixels() {
    if (surface) SDL_FreeSurface(surface);
  }
};

namespace detail {

// Takes ownership of surface (any format; converted to RGBA32). Null when the
// conversion fails (the surface is freed either way).
std::shared_ptr<Texture> TextureFromSurface(SDL_Surface* surface, std::string name);

inline uint8_t ToByte(float component) {
  if (!(component > 0.0f)) return 0;
  if (component >= 1.0f) return 255;
  return static_cast<uint8_t>(component * 255.0f + 0.5f);
}

inline SDL_Color ToSdlColor(Color c) { return SDL_Color{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

}  // namespace detail
}  // namespace eng
