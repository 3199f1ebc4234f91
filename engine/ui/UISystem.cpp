/*
 * Turns the canvas hierarchies into pixels and pointer targets. Each render first runs Layout,
 * where Fit sizes elements from the leaves up and Arrange places them from the root down, then
 * Draw paints the flat list that Collect builds through Visit. Pointer gestures use that same list
 * walked backwards in RaycastAll, so what is hit matches what was painted last. A press, a drag
 * and the focus live between events in mPressed, mDragging and mFocused, which are handles and are
 * looked up again at each use. Layout has to run before rectangles are read, or hits are judged by
 * old positions.
 */
#include "engine/ui/UISystem.h"

#include "engine/app/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Gestures.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextSpriteAsset.h"
#include "engine/ui/UIPainter.h"

#include <algorithm>
#include <exception>

namespace eng {

namespace {

// Layout runs twice: sizes set by a parent group (a width) change what
// children ask for (a wrapped text's height).
constexpr int LAYOUT_PASSES = 2;

// activeSelf is enough because the walks stop at the first object that fails this test, so nothing
// below an inactive parent is reached.
bool Takes(const GameObject& object) { return object.activeSelf() && !object.IsDestroying(); }

// Children go first, so a fitter on a parent measures contents that have already been fitted.
void Fit(Transform& t) {
  if (!Takes(t.gameObject())) return;
  for (Transform* child : t.children()) Fit(*child);
  for (ContentSizeFitter* fitter : t.gameObject().GetComponents<ContentSizeFitter>()) {
    if (fitter->enabled()) fitter->Fit();
  }
}

// Parents go first: a group places its children before the walk reaches them and arranges their
// own contents within the new size.
void Arrange(Transform& t) {
  GameObject& object = t.gameObject();
  if (!Takes(object)) return;
  if (const auto* rt = object.GetComponent<RectTransform>()) rt->SyncPosition();
  for (LayoutGroup* group : object.GetComponents<LayoutGroup>()) {
    if (group->enabled()) group->SetLayout();
  }
  for (Selectable* s : object.GetComponents<Selectable>()) s->RefreshState();
  for (Transform* child : t.children()) Arrange(*child);
}

// No clip and an empty clip differ: rectangles that miss each other give a zero-sized one, not
// nullopt. With x spans 0..100 and 150..200, x0 is 150, x1 is 100, and the width of -50 becomes 0.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
  if (!a) return b;
  const float x0 = std::max(a->xMin(), b.xMin());
  const float y0 = std::max(a->yMin(), b.yMin());
  const float x1 = std::min(a->xMax(), b.xMax());
  const float y1 = std::min(a->yMax(), b.yMax());
  return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Handed down by value, so what a group or mask changes reaches its own subtree and not its
// siblings.
struct VisitState {
  float alpha = 1.0f;
  bool blocksRaycasts = true;
  std::optional<Rect> clip;
};

void Visit(Transform& t, VisitState state, std::vector<UISystem::DrawItem>& out) {
  GameObject& object = t.gameObject();
  if (!Takes(object)) return;
  for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
    if (!group->enabled()) continue;
    // Drops what the groups above contributed, but not the clip: masks still apply. Under a parent
    // at alpha 0.5, a group at 0.5 yields 0.25, or 0.5 when it ignores its parents.
    if (group->ignoreParentGroups()) {
      state.alpha = 1.0f;
      state.blocksRaycasts = true;
    }
    state.alpha *= group->alpha();
    state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
  }
  for (Graphic* graphic : object.GetComponents<Graphic>()) {
    if (graphic->enabled()) out.push_back({graphic, state.alpha, state.blocksRaycasts, state.clip});
  }
  // Masks come after the graphics, so a mask clips its descendants but not graphics on its own
  // object. Nested masks narrow the clip further.
  for (const RectMask2D* mask : object.GetComponents<RectMask2D>()) {
    if (mask->enabled()) state.clip = Intersect(state.clip, RectTransform::Of(object).WorldRect());
  }
  for (Transform* child : t.children()) Visit(*child, state, out);
}

}  // namespace

UISystem::UISystem() {
  mListeners.push_back(
      Gestures::AddListener(GestureType::Press, [this](const GestureEvent& e) { PointerDown(e.screenPosition); }));
  mListeners.push_back(
      Gestures::AddListener(GestureType::Release, [this](const GestureEvent& e) { PointerUp(e.screenPosition); }));
  // A drag starts with the motion that made it one.
  mListeners.push_back(Gestures::AddListener(GestureType::DragStart, [this](const GestureEvent& e) {
    // Uses the point where the gesture began, as the pointer may have left that element by the
    // time the motion counts as a drag.
    DragStart(e.startScreenPosition);
    Drag(e.delta);
  }));
  mListeners.push_back(Gestures::AddListener(GestureType::Drag, [this](const GestureEvent& e) { Drag(e.delta); }));
  mListeners.push_back(Gestures::AddListener(GestureType::DragEnd, [this](const GestureEvent&) { DragEnd(); }));
  Gestures::SetUiHitTest([this](Vector2 screen) { return IsPointerOverUi(screen); });
}

// The input system outlives this one (it is made first), and both go only
// when the runtime is torn down, so the listeners are left to die with it.
UISystem::~UISystem() = default;

// RaycastAll flips y with this height while Draw gives the painter the device's height; the two
// must agree for hits to land on what is seen.
Vector2 UISystem::ScreenSize() {
  if (auto* render = Runtime::instance().FindSystem<RenderSystem>(); render && render->device()) {
    return {static_cast<float>(render->device()->width()), static_cast<float>(render->device()->height())};
  }
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// Duplicates are not checked: a canvas registered twice would be laid out and drawn twice.
void UISystem::Register(Canvas* canvas) { mCanvases.emplace_back(canvas); }

std::vector<Canvas*> UISystem::Canvases() {
  // Dropping dead handles first is what lets the loop below use the pointer without a null check.
  std::erase_if(mCanvases, [](const Handle<Canvas>& c) { return !c; });
  std::vector<Canvas*> out;
  for (const auto& h : mCanvases) {
    Canvas* c = h.get();
    if (c->isActiveAndEnabled() && !c->gameObject().IsDestroying() && c->isRootCanvas()) out.push_back(c);
  }
  // Stable, so canvases with equal sortingOrder keep their creation order and do not swap from
  // frame to frame.
  std::stable_sort(out.begin(), out.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
  return out;
}

void UISystem::LayoutSubtree(Transform& root) {
  if (const auto* rt = root.gameObject().GetComponent<RectTransform>()) rt->SyncPosition(true);
  // The first Fit still sees old widths; Arrange then writes the new ones, and the second pass
  // fits and places by them.
  for (int pass = 0; pass < LAYOUT_PASSES; ++pass) {
    Fit(root);
    Arrange(root);
  }
}

void UISystem::Layout() {
  for (Canvas* canvas : Canvases()) {
    // Caught per canvas, so one that throws is logged and the rest are still laid out.
    try {
      LayoutSubtree(canvas->transform());
    } catch (const std::exception& e) {
      Log::Error("Laying out " + canvas->gameObject().name() + " failed: " + e.what());
    }
  }
}

// The items hold raw Graphic pointers, so use the list at once and do not keep it across frames.
std::vector<UISystem::DrawItem> UISystem::Collect(Canvas& canvas) {
  std::vector<DrawItem> items;
  Visit(canvas.transform(), {}, items);
  return items;
}

void UISystem::Draw(RenderDevice& device) {
  UIPainter painter(device, static_cast<float>(device.height()));
  for (Canvas* canvas : Canvases()) {
    for (const DrawItem& item : Collect(*canvas)) {
      // Skips painting only. RaycastAll does not look at alpha, so a fully faded graphic can still
      // take the pointer unless its group stops blocking raycasts.
      if (item.alpha <= 0.0f) continue;
      // Set for every item, even without a clip, so the previous item's clip does not carry over.
      painter.SetClip(item.clip);
      try {
        item.graphic->Draw(painter, item.alpha);
      } catch (const std::exception& e) {
        Log::Error("Drawing " + item.graphic->gameObject().name() + " failed: " + e.what());
      }
    }
  }
}

void UISystem::OnRender() {
  Layout();
  auto* render = Runtime::instance().FindSystem<RenderSystem>();
  if (render && render->device()) Draw(*render->device());
}

std::vector<UIRaycastHit> UISystem::RaycastAll(Vector2 screen) {
  std::vector<UIRaycastHit> hits;
  // Screen y runs down and world y runs up: on a screen 1080 high, y = 100 becomes 980.
  const Vector2 world{screen.x, ScreenSize().y - screen.y};
  auto canvases = Canvases();
  // Canvases and items are both in painting order, so walking both backwards puts the topmost
  // graphic first.
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    const auto items = Collect(**c);
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
      Graphic* g = it->graphic;
      if (!g->raycastTarget() || !it->blocksRaycasts) continue;
      if (it->clip && !it->clip->Contains(world)) continue;
      if (!g->rectTransform().WorldRect().Contains(world)) continue;
      hits.push_back({g, &g->gameObject(), *c});
    }
  }
  return hits;
}

bool UISystem::IsPointerOverUi(Vector2 screen) {
  Layout();
  return !RaycastAll(screen).empty();
}

// Climbs from the object to the nearest enabled Selectable, so pressing a label inside a button
// finds the button. One that is not interactable is still returned and hides those above it;
// PointerUp makes that check before a click.
Selectable* UISystem::SelectableAt(GameObject* object) {
  for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
    for (Selectable* s : t->gameObject().GetComponents<Selectable>()) {
      if (s->enabled()) return s;
    }
  }
  return nullptr;
}

void UISystem::PointerDown(Vector2 screen) {
  Layout();
  const auto hits = RaycastAll(screen);
  // Only the topmost hit counts: a raycast target without a Selectable on or above it blocks
  // whatever lies beneath.
  Selectable* target = hits.empty() ? nullptr : SelectableAt(hits.front().gameObject.get());
  // A press anywhere else, empty space included, takes the focused field out of its edit.
  if (InputField* field = mFocused.get(); field && field != target) field->OnDeselect();
  // A second press without a release in between lets go of the first target, with no click.
  if (Selectable* previous = mPressed.get()) previous->OnPointerUp();
  mPressed = target;
  if (target) target->OnPointerDown();
}

void UISystem::PointerUp(Vector2 screen) {
  Selectable* pressed = mPressed.get();
  // Cleared before the callbacks, so a handler that asks for pressed() already sees none.
  mPressed.reset();
  if (!pressed) return;
  pressed->OnPointerUp();
  // OnPointerUp may have changed the interface, so positions are renewed before checking what lies
  // under the release.
  Layout();
  const auto hits = RaycastAll(screen);
  Selectable* over = hits.empty() ? nullptr : SelectableAt(hits.front().gameObject.get());
  if (over == pressed && pressed->IsInteractable()) pressed->OnPointerClick();
}

void UISystem::DragStart(Vector2 start) {
  const auto hits = RaycastAll(start);
  if (hits.empty()) return;
  // The innermost active ScrollRect wins, so a list nested in another scrolls on its own.
  for (Transform* t = &hits.front().gameObject->transform(); t; t = t->parent()) {
    for (ScrollRect* scroll : t->gameObject().GetComponents<ScrollRect>()) {
      if (!scroll->isActiveAndEnabled()) continue;
      // The list takes the drag; the press under it is no click any more.
      if (Selectable* pressed = mPressed.get()) pressed->OnPointerUp();
      mPressed.reset();
      mDragging = scroll;
      scroll->OnBeginDrag();
      return;
    }
  }
}

void UISystem::Drag(Vector2 delta) {
  if (ScrollRect* scroll = mDragging.get()) scroll->OnDrag(delta);
}

void UISystem::DragEnd() {
  if (ScrollRect* scroll = mDragging.get()) scroll->OnEndDrag();
  mDragging.reset();
}

void UISystem::SetFocus(InputField* field) {
  InputField* old = mFocused.get();
  // Stored before the old field is told, so during its deactivation focused() already gives the
  // new one. Null just clears the focus.
  mFocused = field;
  if (old && old != field) old->DeactivateInputField();
}

void UISystem::AddSpriteAsset(std::shared_ptr<TextSpriteAsset> asset, bool makeDefault) {
  if (!asset) return;
  if (makeDefault || !mDefaultSpriteAsset) mDefaultSpriteAsset = asset;
  // std::move is only a cast here; the pointer is emptied inside the assignment, after name() has
  // been read for the key. A name already present is replaced.
  mSpriteAssets[asset->name()] = std::move(asset);
}

std::shared_ptr<TextSpriteAsset> UISystem::FindSpriteAsset(const std::string& name) const {
  auto it = mSpriteAssets.find(name);
  return it != mSpriteAssets.end() ? it->second : nullptr;
}

}  // namespace eng
