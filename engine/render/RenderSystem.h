#pragma once

#include "engine/core/FrameSystem.h"
#include "engine/core/Handle.h"

#include <set>
#include <string>
#include <vector>

namespace eng {

class Camera;
class Light2D;
class RenderDevice;
class Renderer;

// Draws the frame in the render slot: clears with the main camera's
// background, draws every active, enabled renderer back to front, then the
// lights (the first global light's multiply, then the point lights). With no
// camera the frame is black; with no device nothing is drawn at all.
class RenderSystem final : public FrameSystem {
 public:
  void OnRender() override;

  // Not owned; the owner clears it before destroying the device.
  void SetDevice(RenderDevice* device) { mDevice = device; }
  RenderDevice* device() const { return mDevice; }

  // Renderers and cameras announce themselves when made.
  void Register(Renderer* renderer);
  void Register(Camera* camera);
  void Register(Light2D* light);

  // Active, enabled renderers, back to front.
  std::vector<Renderer*> SortedRenderers();
  Camera* MainCamera();
  // Active, enabled lights in creation order.
  std::vector<Light2D*> Lights();
  // Active, enabled cameras in creation order.
  std::vector<Camera*> Cameras();

  std::vector<std::string>& sortingLayerNames() { return mSortingLayerNames; }
  // True the first time a key is seen: for warnings given once per run.
  bool FirstWarning(const std::string& key) { return mWarned.insert(key).second; }

 private:
  int LayerIndex(const Renderer& renderer);
  void DrawLights(const Camera& camera);

  RenderDevice* mDevice = nullptr;
  std::vector<Handle<Renderer>> mRenderers;  // creation order
  std::vector<Handle<Camera>> mCameras;      // creation order
  std::vector<Handle<Light2D>> mLights;      // creation order
  std::vector<std::string> mSortingLayerNames{"Default"};
  std::set<std::string> mWarned;
};

}  // namespace eng
