#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class Camera;
class RenderDevice;
class Texture;
class Transform;

// Base of everything the render system draws. Renderers draw back to front by
// sorting layer (see SortingLayers), then sortingOrder, then creation order.
class Renderer : public Component {
 public:
  // An object's world placement: position, z angle in degrees counter-clockwise,
  // scale (negative scale mirrors).
  struct Pose {
    Vector2 position;
    float angle = 0.0f;
    Vector2 scale{1.0f, 1.0f};
  };

  const std::string& sortingLayerName() const { return mSortingLayerName; }
  void SetSortingLayerName(std::string name) { mSortingLayerName = std::move(name); }
  int sortingOrder() const { return mSortingOrder; }
  void SetSortingOrder(int order) { mSortingOrder = order; }

  // Axis-aligned box in world units around what it draws.
  virtual Rect bounds() const = 0;

  // Reads "sortingLayerName" and "sortingOrder", then ReadContentFields.
  void ReadFields(const PrefabFields& fields) final;

 protected:
  Renderer();

  virtual void Draw(RenderDevice& device, const Camera& camera) = 0;

  static Pose WorldPose(const Transform& transform);
  // local: a rectangle in the object's units (before scale), around its origin.
  static void WorldCorners(const Pose& pose, const Rect& local, Vector2 (&out)[4]);
  static Rect WorldBounds(const Pose& pose, const Rect& local);
  // src: texture pixels from its top-left corner, shown over local.
  static void DrawQuad(RenderDevice& device, const Camera& camera, const Pose& pose,
                       const std::shared_ptr<Texture>& texture, const Rect& src, const Rect& local, Color tint);
  // A filled, bordered rectangle over local with label written in it.
  static void DrawPlaceholder(RenderDevice& device, const Camera& camera, const Pose& pose, const Rect& local,
                              std::string_view label, Color tint);

  // A renderer's own template fields (what it draws).
  virtual void ReadContentFields(const PrefabFields& fields) { (void)fields; }

 private:
  friend class RenderSystem;
  std::string mSortingLayerName = "Default";
  int mSortingOrder = 0;
};

}  // namespace eng
