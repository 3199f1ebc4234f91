#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

#include <memory>

namespace eng {

class Camera;
class RenderDevice;
class Texture;

enum class Light2DType {
  Global,  // the ambient colour: multiplies the whole lit frame
  Point,   // a soft round light added over the frame after the ambient pass
};

// 2D lighting, drawn after every renderer. The first active, enabled global
// light darkens or tints the scene by multiplying it with its colour (the
// game sets that colour, e.g. by the time of day); without one the scene is
// unlit. Point lights then add a soft disc of their colour times intensity,
// fading from the centre out to radius (world units) at their object.
//
// Template fields: "lightType" ("Global" | "Point"), "color", "intensity",
// "radius".
class Light2D final : public Component {
 public:
  Light2D();

  Light2DType lightType() const { return mType; }
  void SetLightType(Light2DType type) { mType = type; }
  const Color& color() const { return mColor; }
  void SetColor(Color color) { mColor = color; }
  float intensity() const { return mIntensity; }
  void SetIntensity(float intensity) { mIntensity = intensity; }
  float radius() const { return mRadius; }
  void SetRadius(float radius) { mRadius = radius; }

  void ReadFields(const PrefabFields& fields) override;

  // The ambient multiply for a global light, the additive disc for a point light.
  void DrawLight(RenderDevice& device, const Camera& camera) const;

  // A white disc whose alpha falls smoothly from 1 at the centre to 0 at the rim.
  static std::shared_ptr<Texture> SoftDisc();

 private:
  Light2DType mType = Light2DType::Point;
  Color mColor = Color::white();
  float mIntensity = 1.0f;
  float mRadius = 1.0f;
  mutable std::shared_ptr<Texture> mDisc;  // keeps the shared disc (and the device's copy) alive
};

}  // namespace eng
