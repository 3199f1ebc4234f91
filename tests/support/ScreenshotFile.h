#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace eng {
class RenderDevice;
}

namespace zs::test {

class LogCapture;

// <build>/screenshots/<fileName>, with its folder made and any older picture
// of that name removed.
std::filesystem::path FreshScreenshotFile(const std::string& fileName);

// Saves what the device drew as <build>/screenshots/<fileName> and expects a
// picture there of more than minBytes (a blank frame packs smaller); the
// log's lines, when given, go with a failure to save.
void SaveScreenshot(eng::RenderDevice& device, const std::string& fileName, std::uintmax_t minBytes,
                    const LogCapture* log = nullptr);

}  // namespace zs::test
