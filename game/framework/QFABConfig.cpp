/*
 * Joins path pieces into the location of a packaged bundle file; callers check whether the file
 * exists.
 */
#include "game/framework/QFABConfig.h"

#include "engine/app/Application.h"

#include <string>

std::filesystem::path QFABConfig::STREAMING_PATH_URL() { return eng::Application::contentPath() / "AssetBundles"; }

std::filesystem::path QFABConfig::PackagedFile(std::string_view file) {
  return STREAMING_PATH_URL() / std::string(PLATFORM) / std::string(file);
}
