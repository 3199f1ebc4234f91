#pragma once

// The developer scenes and the welcome screen's way into them. Registered
// only while the developer setting is on; each builder checks it again, so a
// scene kept registered builds nothing of the developer's once it is off.
class DevScenes {
 public:
  static constexpr const char* SCENE_DEV_TOOLS = "DevTools";
  static constexpr const char* SCENE_DEMO = "Demo";
  static constexpr const char* SCENE_LOADING_A = "LoadingA";
  static constexpr const char* SCENE_LOADING_B = "LoadingB";

  static constexpr const char* DEV_TOOLS_PREFAB = "Prefab/Dev/DevToolsScene";
  static constexpr const char* DEMO_PREFAB = "Prefab/Dev/DemoScene";
  static constexpr const char* LOADING_A_PREFAB = "Prefab/Dev/LoadingAScene";
  static constexpr const char* LOADING_B_PREFAB = "Prefab/Dev/LoadingBScene";
  static constexpr const char* DEV_ENTRY_PREFAB = "Prefab/Dev/DevEntry";
  static constexpr const char* DEV_ENTRY_NAME = "DevEntry";

  static void Register();
};
