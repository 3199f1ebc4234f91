#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class Scene;
class AsyncOperation;

enum class LoadSceneMode { Single, Additive };

// Scenes are builders registered by name. Loading happens at the end of the
// frame: in Single mode every object of the loaded scenes (but the persistent
// ones) is destroyed first, then the builder runs, then the new objects wake
// in creation order, then the scene-loaded listeners are called.
class SceneManager {
 public:
  using SceneBuilder = std::function<void(Scene&)>;
  using SceneLoadedListener = std::function<void(Scene&, LoadSceneMode)>;

  static void RegisterScene(std::string name, SceneBuilder builder);
  static bool HasScene(std::string_view name);

  // An unknown name is logged and nothing happens.
  static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // Null for an unknown name (logged).
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  // Destroys the objects of a loaded scene at the end of the frame; null when not loaded.
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

  // Null until a scene is loaded or an object is made (which makes a default
  // scene, "Untitled").
  static Scene* GetActiveScene();
  static bool SetActiveScene(Scene* scene);
  static Scene* GetSceneByName(std::string_view name);
  // Loaded scenes in load order, the persistent scene excluded.
  static int sceneCount();
  static Scene* GetSceneAt(int index);

  static int AddSceneLoadedListener(SceneLoadedListener listener);
  static void RemoveSceneLoadedListener(int id);
};

}  // namespace eng
