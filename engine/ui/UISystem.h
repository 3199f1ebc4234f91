#pragma once

#include "engine/core/FrameSystem.h"
#include "engine/core/Handle.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/ui/UIFonts.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace eng {

class Canvas;
class GameObject;
class Graphic;
class InputField;
class RenderDevice;
class ScrollRect;
class Selectable;
class TextSpriteAsset;
class Transform;

// One graphic under a screen point.
struct UIRaycastHit {
  Handle<Graphic> graphic;
  Handle<GameObject> gameObject;
  Handle<Canvas> canvas;
};

// The interface: lays out and draws every active root canvas over the world
// in the render slot (after the RenderSystem, through its device), canvases
// by sortingOrder, graphics in hierarchy order. It takes the pointer from the
// gestures: a press goes to the Selectable on or above the topmost graphic
// under it, a release over the same one clicks it, a drag that starts over a
// ScrollRect scrolls it (and cancels the click). Gestures that start over an
// interface graphic never reach world picking.
class UISystem final : public FrameSystem {
 public:
  UISystem();
  ~UISystem() override;

  // After the RenderSystem (order 0): the interface is drawn over the world.
  int order() const override { return 100; }
  void OnRender() override;

  // The render device's size, else the screen's, in pixels.
  static Vector2 ScreenSize();
  // Fits and arranges the layout groups under root, and writes positions.
  static void LayoutSubtree(Transform& root);

  // Canvases announce themselves when made.
  void Register(Canvas* canvas);
  // Active, enabled root canvases, back to front.
  std::vector<Canvas*> Canvases();
  // Lays out every canvas (done before drawing; call it to read positions at once).
  void Layout();
  void Draw(RenderDevice& device);

  // What a canvas draws, in order, with what the canvas groups and masks above each graphic say.
  struct DrawItem {
    Graphic* graphic = nullptr;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;  // world space
  };
  std::vector<DrawItem> Collect(Canvas& canvas);

  // Graphics with raycastTarget under a screen point (pixels from the
  // top-left, y down), topmost first.
  std::vector<UIRaycastHit> RaycastAll(Vector2 screen);
  bool IsPointerOverUi(Vector2 screen);

  // Pointer steps as the gestures deliver them; screen pixels, y down.
  void PointerDown(Vector2 screen);
  void PointerUp(Vector2 screen);
  void DragStart(Vector2 start);
  void Drag(Vector2 delta);
  void DragEnd();
  Selectable* pressed() const { return mPressed.get(); }
  ScrollRect* dragging() const { return mDragging.get(); }

  InputField* focused() const { return mFocused.get(); }
  // The previous field ends its edit.
  void SetFocus(InputField* field);

  // Inline sprites for texts, by asset name; the first added (or one added
  // as default) serves tags that name no asset.
  void AddSpriteAsset(std::shared_ptr<TextSpriteAsset> asset, bool makeDefault = false);
  std::shared_ptr<TextSpriteAsset> FindSpriteAsset(const std::string& name) const;
  std::shared_ptr<TextSpriteAsset> DefaultSpriteAsset() const { return mDefaultSpriteAsset; }

  // Bumped when the language or the font set changes.
  uint64_t fontGeneration() const { return mFontGeneration; }
  // True the first time a key is seen: for warnings given once per run.
  bool FirstWarning(const std::string& key) { return mWarned.insert(key).second; }

 private:
  friend class UIFonts;
  static Selectable* SelectableAt(GameObject* object);

  std::vector<Handle<Canvas>> mCanvases;  // creation order
  Handle<Selectable> mPressed;
  Handle<ScrollRect> mDragging;
  Handle<InputField> mFocused;
  std::vector<int> mListeners;

  std::string mLanguage = "EN_US";
  FontSet mFonts = FontSet::Default();
  uint64_t mFontGeneration = 1;
  std::map<std::string, std::shared_ptr<TextSpriteAsset>> mSpriteAssets;
  std::shared_ptr<TextSpriteAsset> mDefaultSpriteAsset;
  std::set<std::string> mWarned;
};

}  // namespace eng
