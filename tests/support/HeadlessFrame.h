#pragma once

#include <memory>
#include <string>

namespace eng {
class RenderDevice;
}

namespace zs::test {

// A software-drawn frame of the given size, attached to the runtime's render
// system for as long as it lives.
class HeadlessFrame {
 public:
  // Null (with the reason in `error`) when the surface cannot be made.
  static std::unique_ptr<HeadlessFrame> Create(int width, int height, std::string* error);
  ~HeadlessFrame();
  HeadlessFrame(const HeadlessFrame&) = delete;
  HeadlessFrame& operator=(const HeadlessFrame&) = delete;

  eng::RenderDevice& device() { return *mDevice; }

 private:
  explicit HeadlessFrame(std::unique_ptr<eng::RenderDevice> device);
  std::unique_ptr<eng::RenderDevice> mDevice;
};

}  // namespace zs::test
