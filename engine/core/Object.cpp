/*
 * Numbers objects from an atomic counter and marks the shared token dead when one is destroyed.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace eng {

namespace {
std::atomic<uint64_t> gNextInstanceId{1};
}  // namespace

Object::Object()
    : mToken(std::make_shared<detail::LiveToken>()), mInstanceId(gNextInstanceId.fetch_add(1)) {}

Object::~Object() { mToken->alive = false; }

}  // namespace eng
