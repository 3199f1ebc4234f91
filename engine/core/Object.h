#pragma once

#include <cstdint>
#include <memory>

namespace eng {

namespace detail {
// Shared by an object and every handle to it; cleared when the object is destroyed.
struct LiveToken {
  bool alive = true;
};
}  // namespace detail

// Base of scene objects and components: an instance id and the liveness token
// that handles test.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  uint64_t GetInstanceID() const { return mInstanceId; }
  const std::shared_ptr<detail::LiveToken>& liveToken() const { return mToken; }

 protected:
  Object();

 private:
  std::shared_ptr<detail::LiveToken> mToken;
  uint64_t mInstanceId;
};

}  // namespace eng
