/*
 * Builds textures from image files, raw bytes or a single colour, and gives back their size, their
 * pixels or a PNG. The sources meet in detail::TextureFromSurface, which guarantees that a texture
 * it makes holds an RGBA32 surface with four bytes per pixel in R, G, B, A order. GetPixel depends
 * on that layout. A failed step yields a null texture, so callers must test the result.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/RenderInternals.h"

#include <SDL_image.h>

#include <atomic>
#include <cstring>

namespace eng {

namespace {
// Starts at 1 and is atomic, so textures built on different threads still get distinct ids.
std::atomic<uint64_t> gNextTextureId{1};
}  // namespace

namespace detail {

// Takes over the surface: it ends up in the new texture or is freed here, so callers must not
// touch it afterwards.
std::shared_ptr<Texture> TextureFromSurface(SDL_Surface* surface, std::string name) {
  if (!surface) return nullptr;
  SDL_Surface* rgba = surface;
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // The conversion makes a separate surface, so the source is freed whether or not it worked.
    SDL_FreeSurface(surface);
    if (!rgba) return nullptr;
  }
  auto pixels = std::make_unique<Texture::Pixels>();
  pixels->surface = rgba;
  auto texture = std::make_shared<Texture>(std::move(pixels));
  texture->SetResourcePath(std::move(name));
  return texture;
}

}  // namespace detail

Texture::Texture(std::unique_ptr<Pixels> pixels) : mPixels(std::move(pixels)), mId(gNextTextureId++) {}

// Defined here because destroying the unique_ptr needs the full Pixels type, which the header only
// declares.
Texture::~Texture() = default;

bool Texture::AcceptsExtension(std::string_view extension) { return extension == ".png"; }

std::shared_ptr<Texture> Texture::LoadFile(const std::filesystem::path& file, const std::string& resourcePath) {
  SDL_Surface* surface = IMG_Load(file.string().c_str());
  if (!surface) {
    Log::Error("Cannot read image " + file.string() + ": " + IMG_GetError());
    return nullptr;
  }
  auto texture = detail::TextureFromSurface(surface, resourcePath);
  if (!texture) Log::Error("Cannot convert image " + file.string() + ": " + SDL_GetError());
  return texture;
}

std::shared_ptr<Texture> Texture::FromRgba(int width, int height, const std::vector<uint8_t>& rgba,
                                           std::string name) {
  // A 2x3 image needs exactly 2 * 3 * 4 = 24 bytes. Widening width first makes the whole product
  // size_t arithmetic.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
    Log::Error("Texture::FromRgba: " + std::to_string(rgba.size()) + " bytes do not make a " +
               std::to_string(width) + "x" + std::to_string(height) + " image");
    return nullptr;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  // Copied row by row because SDL may pad rows, making pitch larger than width * 4.
  for (int row = 0; row < height; ++row) {
    std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(row) * surface->pitch,
                rgba.data() + static_cast<size_t>(row) * width * 4, static_cast<size_t>(width) * 4);
  }
  return detail::TextureFromSurface(surface, std::move(name));
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, Color color, std::string name) {
  // Tested before the vector is sized, since a negative side cast to size_t would ask for a huge
  // buffer.
  if (width <= 0 || height <= 0) return nullptr;
  const SDL_Color c = detail::ToSdlColor(color);
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
  for (size_t i = 0; i < rgba.size(); i += 4) {
    rgba[i] = c.r;
    rgba[i + 1] = c.g;
    rgba[i + 2] = c.b;
    rgba[i + 3] = c.a;
  }
  return FromRgba(width, height, rgba, std::move(name));
}

int Texture::width() const { return mPixels->surface->w; }
int Texture::height() const { return mPixels->surface->h; }

Color Texture::GetPixel(int x, int y) const {
  const SDL_Surface* s = mPixels->surface;
  if (x < 0 || y < 0 || x >= s->w || y >= s->h) return Color::clear();
  // Rows are pitch bytes apart: with a pitch of 16, pixel (2, 1) starts at byte 1 * 16 + 2 * 4 =
  // 24.
  const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch + x * 4;
  return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

bool Texture::SavePng(const std::filesystem::path& file) const {
  if (IMG_SavePNG(mPixels->surface, file.string().c_str()) != 0) {
    Log::Error("Cannot write " + file.string() + ": " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace eng
