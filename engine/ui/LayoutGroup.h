#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/render/TextRenderer.h"

#include <vector>

namespace eng {

class RectTransform;

// Base of the components that place their object's children (Vertical,
// Horizontal and Grid layout groups). The UISystem lays out every canvas
// before drawing it; LayoutNow() does it at once. Children taken are the
// active ones with a RectTransform, in sibling order; they are pinned to the
// group's top-left corner. padding is in canvas units; childAlignment places
// the block of children inside the padded area.
class LayoutGroup : public Component {
 public:
  struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
  };

  const Padding& padding() const { return mPadding; }
  void SetPadding(Padding padding) { mPadding = padding; }
  TextAnchor childAlignment() const { return mChildAlignment; }
  void SetChildAlignment(TextAnchor alignment) { mChildAlignment = alignment; }

  // Places the children.
  virtual void SetLayout() = 0;
  // The group's size that holds every child and the padding.
  virtual Vector2 PreferredSize() const = 0;
  // Lays out this group and every group below it.
  void LayoutNow();

  // The size a child asks for: a group's PreferredSize, a text's preferred
  // size, else its current size.
  static Vector2 PreferredSizeOf(const RectTransform& child);

  // Reads "padding" ([left, right, top, bottom]) and "childAlignment", then ReadArrangementFields.
  void ReadFields(const PrefabFields& fields) final;

 protected:
  LayoutGroup() = default;
  void Awake() override;
  std::vector<RectTransform*> LayoutChildren() const;
  // Offset of a block of size `used` inside `available`, by childAlignment (0..1 of the free room).
  float AlignX(float available, float used) const;
  float AlignY(float available, float used) const;
  // A group's own template fields (how it places its children).
  virtual void ReadArrangementFields(const PrefabFields& fields) { (void)fields; }

 private:
  Padding mPadding;
  TextAnchor mChildAlignment = TextAnchor::UpperLeft;
};

}  // namespace eng
