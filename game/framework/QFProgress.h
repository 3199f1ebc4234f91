#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Image;
}

// A fill bar: the image's fill amount shows value / maxValue.
class QFProgress : public eng::Component {
 public:
  // Template settings.
  eng::Handle<eng::Image> progress;
  float value = 0.0f;
  float maxValue = 0.0f;

  // Shows value / maxValue (0 while maxValue is not above 0), then
  // OnProgressValueChange(); nothing without the image.
  void Refresh();
  void Refresh(float newValue, float newMaxValue);

  // "progress" (path of the object with the Image), "value", "maxValue".
  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  virtual void OnProgressValueChange() {}
};
