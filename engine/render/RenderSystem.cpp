/*
 * Holds handles to registered renderers, cameras and lights and turns them into one frame for each
 * OnRender call. Dead handles are dropped when a list is next read, so nothing has to unregister.
 * A frame picks a camera, clears to its background, draws the renderers that overlap its view in
 * sorted order, then lays the lights over the result.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <exception>

namespace eng {

namespace {

template <class T>
void DropDead(std::vector<Handle<T>>& list) {
  // The callers go on to use the remaining handles without a null check, so this has to run before
  // their loops.
  std::erase_if(list, [](const Handle<T>& h) { return !h; });
}

// Touching edges count as overlap, so a zero-size box still passes when its point lies inside the
// view.
bool Overlaps(const Rect& a, const Rect& b) {
  return a.xMin() <= b.xMax() && b.xMin() <= a.xMax() && a.yMin() <= b.yMax() && b.yMin() <= a.yMax();
}

}  // namespace

void RenderSystem::Register(Renderer* renderer) { mRenderers.emplace_back(renderer); }

void RenderSystem::Register(Camera* camera) { mCameras.emplace_back(camera); }

void RenderSystem::Register(Light2D* light) { mLights.emplace_back(light); }

std::vector<Light2D*> RenderSystem::Lights() {
  DropDead(mLights);
  std::vector<Light2D*> out;
  for (const auto& h : mLights) {
    if (h->isActiveAndEnabled() && !h->gameObject().IsDestroying()) out.push_back(h.get());
  }
  return out;
}

void RenderSystem::DrawLights(const Camera& camera) {
  const auto lights = Lights();
  // Lights() keeps creation order, so the oldest enabled global light wins. Later global ones are
  // passed over, since the loop below draws point lights only.
  auto global = std::find_if(lights.begin(), lights.end(),
                             [](const Light2D* l) { return l->lightType() == Light2DType::Global; });
  if (global != lights.end()) (*global)->DrawLight(*mDevice, camera);
  for (const Light2D* light : lights) {
    if (light->lightType() == Light2DType::Point) light->DrawLight(*mDevice, camera);
  }
  // Puts alpha blending back so that later drawing does not inherit a mode set for a light.
  mDevice->SetBlendMode(BlendMode::Alpha);
}

int RenderSystem::LayerIndex(const Renderer& renderer) {
  const auto& name = renderer.sortingLayerName();
  auto it = std::find(mSortingLayerNames.begin(), mSortingLayerNames.end(), name);
  if (it != mSortingLayerNames.end()) return static_cast<int>(it - mSortingLayerNames.begin());
  // This lookup runs for each enabled renderer in every frame, so without the once-only key one
  // bad name would fill the log.
  if (FirstWarning("sorting layer:" + name)) {
    Log::Warning("Unknown sorting layer \"" + name + "\" (on " + renderer.gameObject().name() +
                 "), drawn in \"Default\"");
  }
  return 0;
}

std::vector<Renderer*> RenderSystem::SortedRenderers() {
  DropDead(mRenderers);
  // The layer is looked up once per renderer and kept here, because the lookup is a linear string
  // search and the sort compares entries many times.
  struct Entry {
    Renderer* renderer;
    int layer;
  };
  std::vector<Entry> entries;
  entries.reserve(mRenderers.size());
  for (const auto& h : mRenderers) {
    Renderer* r = h.get();
    // An object marked for destruction can still have a live handle, so dropping dead handles does
    // not cover this case.
    if (!r->isActiveAndEnabled() || r->gameObject().IsDestroying()) continue;
    entries.push_back({r, LayerIndex(*r)});
  }
  // Stable: equal layer and order keep creation order.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    // Layer outranks order: layer 0 with order 50 is drawn before layer 1 with order -5.
    if (a.layer != b.layer) return a.layer < b.layer;
    return a.renderer->sortingOrder() < b.renderer->sortingOrder();
  });
  std::vector<Renderer*> out;
  out.reserve(entries.size());
  for (const auto& e : entries) out.push_back(e.renderer);
  return out;
}

std::vector<Camera*> RenderSystem::Cameras() {
  DropDead(mCameras);
  std::vector<Camera*> out;
  for (const auto& h : mCameras) {
    if (h->isActiveAndEnabled() && !h->gameObject().IsDestroying()) out.push_back(h.get());
  }
  return out;
}

// The oldest enabled camera with the tag wins, then the oldest enabled camera of any tag. Null
// means there is none.
Camera* RenderSystem::MainCamera() {
  auto cameras = Cameras();
  for (Camera* c : cameras) {
    if (c->CompareTag("MainCamera")) return c;
  }
  return cameras.empty() ? nullptr : cameras.front();
}

void RenderSystem::OnRender() {
  if (!mDevice) return;
  Camera* camera = MainCamera();
  if (!camera) {
    mDevice->Clear(Color::black());
    return;
  }
  mDevice->Clear(camera->backgroundColor());
  const Rect view = camera->viewRect();
  for (Renderer* r : SortedRenderers()) {
    // The try sits inside the loop so that a renderer that throws from bounds() or Draw loses only
    // its own picture; the others and the lights still follow.
    try {
      if (!Overlaps(r->bounds(), view)) continue;
      r->Draw(*mDevice, *camera);
    } catch (const std::exception& e) {
      Log::Error("Drawing " + r->gameObject().name() + " failed: " + e.what());
    }
  }
  DrawLights(*camera);
}

}  // namespace eng
