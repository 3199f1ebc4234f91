/*
 * Turns button 0 pointer events into gestures and hands them to tap receivers and listeners.
 * OnPointer runs the recogniser, and Deliver adds world coordinates, the interface flag and a
 * target to what comes back. A Press stores its findings in mStartTarget and mStartOverUi, which
 * later drags and swipes reuse, so it has to be delivered before them.
 */
#include "engine/input/GestureDispatcher.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputEvent.h"
#include "engine/input/TapReceiver.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

#include <exception>

namespace eng {

int GestureDispatcher::AddListener(GestureType type, Listener listener) {
  // Ids count up from 1 and are not handed out again after a removal, so an old id cannot remove a
  // newer listener.
  const int id = mNextId++;
  // Entries are shared, so a removed flag set in RemoveListener also shows in the list copy that
  // Deliver walks.
  mListeners.push_back(std::make_shared<Entry>(Entry{id, type, std::move(listener)}));
  return id;
}

void GestureDispatcher::RemoveListener(int id) {
  std::erase_if(mListeners, [id](const std::shared_ptr<Entry>& e) {
    if (e->id != id) return false;
    e->removed = true;  // a delivery in progress holds its own copy and skips it
    return true;
  });
}

GameObject* GestureDispatcher::PickSprite(Vector3 world) {
  auto* system = Runtime::instance().FindSystem<RenderSystem>();
  if (!system) return nullptr;
  auto renderers = system->SortedRenderers();
  // Walked from the back, so where sprites overlap the one sorted last wins.
  for (auto it = renderers.rbegin(); it != renderers.rend(); ++it) {
    auto* sprite = dynamic_cast<SpriteRenderer*>(*it);
    if (sprite && sprite->sprite() && sprite->bounds().Contains(world.xy())) return &sprite->gameObject();
  }
  return nullptr;
}

GameObject* GestureDispatcher::Pick(Vector3 world) { return mPicker ? mPicker(world) : PickSprite(world); }

void GestureDispatcher::OnPointer(const InputEvent& event, double time) {
  if (event.button != 0) return;
  std::vector<RecognizedGesture> gestures;
  switch (event.type) {
    case InputEvent::Type::PointerDown: gestures = mRecognizer.Press(event.position, time); break;
    case InputEvent::Type::PointerMove: gestures = mRecognizer.Move(event.position, time); break;
    case InputEvent::Type::PointerUp: gestures = mRecognizer.Release(event.position, time); break;
    default: return;
  }
  for (const auto& g : gestures) Deliver(g);
}

void GestureDispatcher::Deliver(const RecognizedGesture& gesture) {
  GestureEvent event;
  event.type = gesture.type;
  event.screenPosition = gesture.position;
  event.startScreenPosition = gesture.start;
  event.delta = gesture.delta;
  event.velocity = gesture.velocity;
  event.direction = gesture.direction;
  event.duration = gesture.duration;
  Camera* camera = Camera::main();
  if (camera) {
    event.worldPosition = camera->ScreenToWorldPoint(Vector3(gesture.position.x, gesture.position.y, 0.0f));
    event.worldPosition.z = 0.0f;
    const float ppu = camera->pixelsPerUnit();
    // Screen y points down and world y up, hence the minus: at 100 pixels per unit a delta of (50,
    // 20) becomes (0.5, -0.2).
    event.worldDelta = Vector3(gesture.delta.x / ppu, -gesture.delta.y / ppu, 0.0f);
  }
  auto overUi = [this](Vector2 at) { return mUiHitTest && mUiHitTest(at); };
  switch (gesture.type) {
    case GestureType::Press:
      mStartOverUi = overUi(gesture.position);
      event.overUi = mStartOverUi;
      event.target = camera && !event.overUi ? Pick(event.worldPosition) : nullptr;
      mStartTarget = event.target;
      break;
    case GestureType::Release:
    case GestureType::Tap:
      // Picked afresh where the pointer went up, but a press that began on the interface still
      // keeps the target null.
      event.overUi = mStartOverUi || overUi(gesture.position);
      event.target = camera && !event.overUi ? Pick(event.worldPosition) : nullptr;
      break;
    default:
      // Drags and swipes stay with what the press found, even after the pointer has left that
      // object.
      event.overUi = mStartOverUi;
      event.target = mStartTarget;
      break;
  }

  if (gesture.type == GestureType::Tap && event.target) {
    // Handles are gathered before the first call because a handler may remove receivers; the loop
    // tests each one again at its turn.
    std::vector<Handle<TapReceiver>> receivers;
    for (TapReceiver* r : event.target->GetComponents<TapReceiver>()) receivers.emplace_back(r);
    for (const auto& r : receivers) {
      if (!r || !r->isActiveAndEnabled() || !r->onTap) continue;
      auto onTap = r->onTap;  // the receiver may go away inside its own call
      try {
        onTap(event);
      } catch (const std::exception& e) {
        Log::Error(std::string("Tap handler failed: ") + e.what());
      }
    }
  }

  // A copy, so listeners added or removed while delivering leave this delivery alone.
  const auto listeners = mListeners;
  for (const auto& entry : listeners) {
    // A listener removed by an earlier one in this same loop is skipped here, while one added
    // meanwhile is not in the copy.
    if (entry->removed || entry->type != gesture.type) continue;
    try {
      entry->listener(event);
    } catch (const std::exception& e) {
      Log::Error(std::string("Gesture listener failed: ") + e.what());
    }
  }
}

}  // namespace eng
