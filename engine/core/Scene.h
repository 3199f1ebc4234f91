#pragma once

#include <string>
#include <utility>
#include <vector>

namespace eng {

class GameObject;

// A loaded scene: a name and the root objects that belong to it. The runtime
// owns scenes; the persistent scene "DontDestroyOnLoad" holds objects that
// survive scene loads.
class Scene {
 public:
  Scene(int handle, std::string name) : mHandle(handle), mName(std::move(name)) {}

  int handle() const { return mHandle; }
  const std::string& name() const { return mName; }
  bool isLoaded() const { return mLoaded; }
  // Root objects in creation order, destroying ones included until the end of the frame.
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class Runtime;
  friend class SceneList;
  int mHandle;
  std::string mName;
  bool mLoaded = false;
};

}  // namespace eng
