/*
 * Turns a font resource into the path of an existing font file, without opening the font itself. A
 * descriptor is followed for one step to the file it names; a font file is taken as it is. Each
 * failure ends in a null asset.
 */
#include "engine/render/FontAsset.h"

#include "engine/core/Log.h"
#include "engine/res/Resources.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <system_error>

namespace eng {

namespace {

bool IsFontFile(std::string_view extension) {
  return extension == ".ttf" || extension == ".ttc" || extension == ".otf";
}

// The font file a descriptor names; empty (logged) when it names none.
std::filesystem::path FromDescriptor(const std::filesystem::path& descriptor, const std::string& resourcePath) {
  std::string text;
  if (!Resources::ReadFile(descriptor, text)) return {};
  // With exceptions off, malformed JSON yields a discarded value, which is not an object and so
  // gets the same error as a wrong layout.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (!root.is_object() || !root.contains("file") || !root["file"].is_string() ||
      root["file"].get_ref<const std::string&>().empty()) {
    Log::Error("Font " + resourcePath + ": expected {\"file\": \"<font file>\"}");
    return {};
  }
  std::filesystem::path named(root["file"].get<std::string>());
  // A descriptor fonts/ui.font naming "a.ttf" leads to fonts/a.ttf.
  if (named.is_relative()) named = descriptor.parent_path() / named;
  return named;
}

}  // namespace

bool FontAsset::AcceptsExtension(std::string_view extension) {
  return IsFontFile(extension) || extension == ".font";
}

std::shared_ptr<FontAsset> FontAsset::LoadFile(const std::filesystem::path& file, const std::string& resourcePath) {
  std::filesystem::path font = file;
  std::string extension = file.extension().string();
  // The cast to unsigned char matters, because tolower is undefined for negative values other than
  // EOF.
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == ".font") {
    font = FromDescriptor(file, resourcePath);
    if (font.empty()) return nullptr;
  }
  std::error_code ec;
  // The error_code form reports file system errors as false here, where the other overload would
  // throw.
  if (!std::filesystem::is_regular_file(font, ec)) {
    Log::Error("Font " + resourcePath + ": no font file " + font.string());
    return nullptr;
  }
  auto asset = std::make_shared<FontAsset>();
  asset->mFile = std::filesystem::absolute(font, ec).lexically_normal().string();
  if (ec) asset->mFile = font.string();
  asset->SetResourcePath(resourcePath);
  return asset;
}

}  // namespace eng
