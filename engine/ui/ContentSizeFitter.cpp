#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Log.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void ContentSizeFitter::Awake() { RectTransform::Of(gameObject()); }

void ContentSizeFitter::Fit() {
  if (mHorizontal == FitMode::Unconstrained && mVertical == FitMode::Unconstrained) return;
  RectTransform& rt = RectTransform::Of(gameObject());
  const Vector2 preferred = LayoutGroup::PreferredSizeOf(rt);
  if (mHorizontal == FitMode::PreferredSize) rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferred.x);
  if (mVertical == FitMode::PreferredSize) rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferred.y);
}

void ContentSizeFitter::ReadFields(const PrefabFields& fields) {
  auto read = [&](const char* key, FitMode& out) {
    if (!fields.Has(key)) return;
    const std::string name = fields.GetString(key);
    if (name == "Unconstrained") {
      out = FitMode::Unconstrained;
    } else if (name == "PreferredSize") {
      out = FitMode::PreferredSize;
    } else {
      Log::Warning(fields.context() + ": unknown " + key + " \"" + name + "\" (Unconstrained or PreferredSize)");
    }
  };
  read("horizontalFit", mHorizontal);
  read("verticalFit", mVertical);
}

}  // namespace eng
