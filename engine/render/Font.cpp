/*
 * Opens fonts through SDL_ttf, shares them by path and pixel size, and measures or draws text with
 * them. The cache holds weak references, so a font closes when its last user lets go and a later
 * Get opens it again. Measuring and drawing trim the text in the same way, so they agree on the
 * number of lines.
 */
#include "engine/render/Font.h"

#include "engine/core/Log.h"
#include "engine/render/RenderInternals.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <utility>

namespace eng {

// Each open font holds one reference on the font library (TTF_Init counts),
// so fonts may close in any order around the application's own TTF_Quit.
struct Font::Impl {
  TTF_Font* font = nullptr;
  // The font is closed first, since the TTF_Quit that drops the last reference shuts the library
  // down. A null font means opening failed, but the reference still has to be given back.
  ~Impl() {
    if (font) TTF_CloseFont(font);
    TTF_Quit();
  }
};

namespace {

std::map<std::pair<std::string, int>, std::weak_ptr<Font>>& Cache() {
  static std::map<std::pair<std::string, int>, std::weak_ptr<Font>> cache;
  return cache;
}

// Drops newlines at the end only: "a\n\n" becomes "a", and "\n" becomes empty. The copy also
// supplies the terminating zero that SDL_ttf needs and a string_view does not promise.
std::string Lines(std::string_view text) {
  std::string s(text);
  while (!s.empty() && s.back() == '\n') s.pop_back();
  return s;
}

}  // namespace

std::filesystem::path Font::DefaultPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

std::filesystem::path Font::CjkFallbackPath() { return "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"; }

Font::Font(std::filesystem::path file, int pixelSize, std::unique_ptr<Impl> impl)
    : mFile(std::move(file)), mPixelSize(pixelSize), mImpl(std::move(impl)) {}

Font::~Font() = default;

std::shared_ptr<Font> Font::Get(const std::filesystem::path& file, int pixelSize) {
  // Clamped before the key is built, so sizes 0 and 1 share one entry.
  pixelSize = std::clamp(pixelSize, 1, 1000);
  auto key = std::make_pair(file.string(), pixelSize);
  auto& cache = Cache();
  if (auto it = cache.find(key); it != cache.end()) {
    if (auto live = it->second.lock()) return live;
  }
  if (TTF_Init() != 0) {
    Log::Error(std::string("Cannot start the font library: ") + TTF_GetError());
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->font = TTF_OpenFont(key.first.c_str(), pixelSize);
  if (!impl->font) {
    Log::Error("Cannot open font " + key.first + ": " + TTF_GetError());
    return nullptr;  // impl's destructor releases the library reference
  }
  auto font = std::make_shared<Font>(file, pixelSize, std::move(impl));
  // Clears out entries of closed fonts whenever a new one is added, so the map does not keep
  // growing.
  std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
  cache[key] = font;
  return font;
}

int Font::lineHeight() const { return TTF_FontLineSkip(mImpl->font); }

// The width is that of the widest line. The height is one full font height plus a line skip for
// each further line: three lines with height 20 and skip 22 take 20 + 44 = 64.
Vector2 Font::MeasureText(std::string_view text) const {
  const std::string all = Lines(text);
  if (all.empty()) return {};
  int widest = 0;
  int lines = 0;
  size_t start = 0;
  while (start <= all.size()) {
    size_t end = all.find('\n', start);
    if (end == std::string::npos) end = all.size();
    const std::string line = all.substr(start, end - start);
    int w = 0;
    int h = 0;
    // A blank line inside the text adds no width but still counts towards the height.
    if (!line.empty() && TTF_SizeUTF8(mImpl->font, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
    ++lines;
    start = end + 1;
  }
  const int height = TTF_FontHeight(mImpl->font) + (lines - 1) * lineHeight();
  return {static_cast<float>(widest), static_cast<float>(height)};
}

std::shared_ptr<Texture> Font::RenderText(std::string_view text, TextAlignment alignment) const {
  const std::string all = Lines(text);
  if (all.empty()) return nullptr;
  int align = TTF_WRAPPED_ALIGN_LEFT;
  if (alignment == TextAlignment::Center) align = TTF_WRAPPED_ALIGN_CENTER;
  if (alignment == TextAlignment::Right) align = TTF_WRAPPED_ALIGN_RIGHT;
  // The alignment is a setting of the shared TTF_Font, so it is set before each drawing; another
  // user may have left a different one.
  TTF_SetFontWrappedAlign(mImpl->font, align);
  // Wrap length 0 breaks at newlines only.
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(mImpl->font, all.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  if (!surface) {
    Log::Error(std::string("Cannot draw text: ") + TTF_GetError());
    return nullptr;
  }
  return detail::TextureFromSurface(surface, "text:" + all.substr(0, 32));
}

}  // namespace eng
