/*
 * Creates a headless render device and lends it to the runtime's render system, which gets a raw
 * pointer while this object keeps ownership.
 */
#include "tests/support/HeadlessFrame.h"

#include "engine/core/Runtime.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"

namespace zs::test {

std::unique_ptr<HeadlessFrame> HeadlessFrame::Create(int width, int height, std::string* error) {
  std::unique_ptr<eng::RenderDevice> device = eng::RenderDevice::CreateHeadless(width, height, error);
  if (!device) return nullptr;
  eng::Runtime::instance().GetSystem<eng::RenderSystem>().SetDevice(device.get());
  // The constructor is private, so make_unique cannot reach it.
  return std::unique_ptr<HeadlessFrame>(new HeadlessFrame(std::move(device)));
}

HeadlessFrame::HeadlessFrame(std::unique_ptr<eng::RenderDevice> device) : mDevice(std::move(device)) {}

HeadlessFrame::~HeadlessFrame() {
  // This runs before mDevice is destroyed, so the render system does not keep a dangling pointer.
  // The lookup may find no system, in which case there is nothing to detach.
  if (auto* render = eng::Runtime::instance().FindSystem<eng::RenderSystem>()) render->SetDevice(nullptr);
}

}  // namespace zs::test
