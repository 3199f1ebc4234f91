#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class GameObject;
class Transform;
class Coroutine;
class Collision2D;
class Collider2D;
class PrefabFields;
class Runtime;

// Which clock a delayed call or a wait counts on.
enum class TimeBase { Scaled, Realtime };

using CoroutineId = uint64_t;
using InvokeId = uint64_t;

// Base of everything attached to a GameObject. The engine calls the hooks in
// one fixed order; an override never calls its base.
//
//   Awake       once, when the object is first active in the hierarchy
//   OnEnable    after Awake and whenever the component becomes active and enabled
//   Start       once, before the component's first FixedUpdate or Update
//   FixedUpdate every fixed step (0.02 s of scaled time)
//   Update      every frame
//   LateUpdate  every frame, after routines
//   OnDisable   when it stops being active and enabled (also before OnDestroy)
//   OnDestroy   once, when destroyed, if it had woken
class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *mGameObject; }
  Transform& transform() const;
  const std::string& name() const;
  bool CompareTag(std::string_view tag) const;

  bool enabled() const { return mEnabled; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // Routines: C++20 coroutines owned by this component. The routine runs at
  // once up to its first wait. Routines stop when the component is destroyed
  // or its object becomes inactive; disabling the component alone does not
  // stop them.
  CoroutineId StartCoroutine(Coroutine routine);
  void StopCoroutine(CoroutineId id);
  void StopAllCoroutines();

  // Delayed calls, cancelled with the component and when its object becomes
  // inactive (a call is never delivered while the object is inactive). A name
  // lets CancelInvoke and IsInvoking pick calls out; rate <= 0 in
  // InvokeRepeating means every frame.
  InvokeId Invoke(std::function<void()> fn, float delay, TimeBase base = TimeBase::Scaled,
                  std::string name = {});
  InvokeId InvokeRepeating(std::function<void()> fn, float delay, float rate,
                           TimeBase base = TimeBase::Scaled, std::string name = {});
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  void CancelInvoke(InvokeId id);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view name) const;

  // Fields of an object template; called once after the whole template tree is
  // built and before Awake.
  virtual void ReadFields(const PrefabFields& fields);

 protected:
  Component();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
  virtual void OnCollisionStay2D(const Collision2D& collision) { (void)collision; }
  virtual void OnCollisionExit2D(const Collision2D& collision) { (void)collision; }
  virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
  virtual void OnTriggerStay2D(Collider2D& other) { (void)other; }
  virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }

 private:
  friend class GameObject;
  friend class Runtime;
  friend class RuntimeState;
  friend class ContactDispatcher;  // engine/physics: calls the collision and trigger hooks

  GameObject* mGameObject = nullptr;
  bool mEnabled = true;
  bool mAwoken = false;
  bool mStarted = false;
  bool mEnableDelivered = false;  // OnEnable seen without a matching OnDisable
  bool mDestroyRequested = false;
  bool mDestroyStarted = false;  // OnDisable/OnDestroy under way or done
};

}  // namespace eng

// Components are always used together with their object.
#include "engine/core/GameObject.h"
