#pragma once

#include <string>

class QFDialogBasic;
namespace eng {
class RenderDevice;
}

namespace zs::test {

class LogCapture;

// Screenshots of dialogs in one language, each saved as
// <build>/screenshots/<name>-<language>.png.
class DialogShots {
 public:
  // The log's lines go with a failure.
  DialogShots(eng::RenderDevice& device, std::string language, const LogCapture& log);

  // A main camera at the origin over the slate the dialogs are drawn on.
  static void AddCamera();

  // Steps past the show animation and the panel slides, and saves the frame.
  void Shot(const std::string& name) const;

  // Shot of a dialog that must be shown, every shown part of it checked to
  // lie on its panel; then closes it and steps framesAfterClose frames.
  void ShotAndClose(QFDialogBasic* dialog, const std::string& name, int framesAfterClose = 1) const;

 private:
  eng::RenderDevice& mDevice;
  std::string mLanguage;
  const LogCapture& mLog;
};

}  // namespace zs::test
