/*
 * Holds what the layout groups share: it gathers the children to place, finds the size each one
 * asks for and turns childAlignment into offsets. Derived groups supply SetLayout() and
 * PreferredSize().
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

#include <array>
#include <string_view>

namespace eng {

namespace {
}  // namespace

void LayoutGroup::Awake() { RectTransform::Of(gameObject()); }

void LayoutGroup::LayoutNow() { UISystem::LayoutSubtree(transform()); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  for (Transform* child : transform().children()) {
    GameObject& object = child->gameObject();
    if (!object.activeSelf() || object.IsDestroying()) continue;
    if (auto* rt = object.GetComponent<RectTransform>()) out.push_back(rt);
  }
  return out;
}

// The first enabled group on the child decides, then an enabled text. Disabled ones are passed
// over, so such a child may fall back to its current size.
Vector2 LayoutGroup::PreferredSizeOf(const RectTransform& child) {
  const GameObject& object = child.gameObject();
  for (const LayoutGroup* group : object.GetComponents<LayoutGroup>()) {
    if (group->enabled()) return group->PreferredSize();
  }
  if (const Text* text = object.GetComponent<Text>(); text && text->enabled()) {
    return {text->preferredWidth(), text->preferredHeight()};
  }
  return child.size();
}

// The anchor's number is read as three columns per row, so its remainder by 3 gives 0, half or all
// of the free room. Anchor 5 with 100 available and 40 used gives 60 here and 30 in AlignY().
float LayoutGroup::AlignX(float available, float used) const {
  return (available - used) * static_cast<float>(static_cast<int>(mChildAlignment) % 3) * 0.5f;
}

float LayoutGroup::AlignY(float available, float used) const {
  return (available - used) * static_cast<float>(static_cast<int>(mChildAlignment) / 3) * 0.5f;
}

void LayoutGroup::ReadFields(const PrefabFields& fields) {
  if (fields.Has("padding")) {
    const auto v = fields.GetFloats("padding");
    // With another count of numbers the padding stays as it was.
    if (v.size() == 4) {
      mPadding = {v[0], v[1], v[2], v[3]};
    } else {
      Log::Warning(fields.context() + ": \"padding\" must be [left, right, top, bottom]");
    }
  }
  ReadEnum(fields, "childAlignment", TEXT_ANCHOR_NAMES, mChildAlignment);
  ReadArrangementFields(fields);
}

}  // namespace eng
