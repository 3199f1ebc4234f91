/*
 * Checks the exit sign from two sides: its behaviour when tapped, and its presence in the built
 * scene prefabs. The first test taps a spawned sign and counts the quit notification through a
 * plain listener function. The second reads the prefab files as JSON, without creating any scene,
 * and compares the sign with the player's start.
 */
#include "game/scenes/objects/SceneExitSign.h"

#include "tests/game/scenes/objects/SceneObjectTest.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The listener is a free function without access to a fixture, so its count lives here and the
// test has to reset it before use.
int gQuits = 0;
void OnQuit() { ++gQuits; }

TEST_F(SceneObjectTest, TheExitSignAnnouncesTheQuitBeforeLeavingForTheMap) {
  gQuits = 0;
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::GAME_SCENE_QUIT, &OnQuit);
  eng::GameObject* object = Spawn("Prefab/Building/ExitSign", {30, 0, 0});
  auto* sign = object->GetComponent<SceneExitSign>();
  ASSERT_NE(sign, nullptr);
  EXPECT_FALSE(sign->IsPlayUseInteractiveItemAnimation());
  sign->Interactive(nullptr);
  EXPECT_EQ(gQuits, 1);
  EXPECT_STREQ(SceneExitSign::MAP_SCENE, "MapScene");
}

// Searches depth first and returns the first match, the node itself included. The result points
// into the tree passed in, so that tree must outlive it; null means no such name.
const nlohmann::json* FindNamed(const nlohmann::json& node, const std::string& name) {
  if (node.value("name", "") == name) return &node;
  if (!node.contains("children")) return nullptr;
  for (const nlohmann::json& child : node["children"]) {
    if (const nlohmann::json* found = FindNamed(child, name)) return found;
  }
  return nullptr;
}

// Looks at the node's own components, not at those of its children, so a touch component placed on
// a child would not satisfy the check.
bool HasComponent(const nlohmann::json& node, const std::string& type) {
  if (!node.contains("components")) return false;
  for (const nlohmann::json& component : node["components"]) {
    if (component.value("type", "") == type) return true;
  }
  return false;
}

// Every scene entered from the map or the tutorial can be left: a tappable
// exit sign stands in the street, on the side the player came in from.
TEST(SceneExitSignContent, EveryEnteredSceneHasATappableExitSignBesideThePlayersStart) {
  for (const char* scene : {"MainScene", "StreetScene", "TutorialScene"}) {
    SCOPED_TRACE(scene);
    const auto file = std::filesystem::path(ZS_BINARY_DIR) / "content" / "Resources" / "Prefab" / "Scene" /
                      (std::string(scene) + ".prefab");
    std::ifstream in(file);
    ASSERT_TRUE(in) << file;
    // Kept in a named variable because sign and start point into it.
    const nlohmann::json root = nlohmann::json::parse(in);
    const nlohmann::json* sign = FindNamed(root, "ExitSign");
    const nlohmann::json* start = FindNamed(root, "PlayerStart");
    ASSERT_NE(sign, nullptr);
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(HasComponent(*sign, "SceneExitSign"));
    EXPECT_TRUE(HasComponent(*sign, "GameObjectTouchNotify"));
    EXPECT_TRUE(HasComponent(*sign, "BoxCollider2D"));
    const float signX = (*sign)["position"][0].get<float>();
    const float startX = (*start)["position"][0].get<float>();
    EXPECT_LT(signX, startX);
    // The sign must stand less than 8 units to the left of the start: with a start at x = 0, a
    // sign at -5 passes while -8 and 0 both fail.
    EXPECT_GT(signX, startX - 8.0f);
    EXPECT_FLOAT_EQ((*sign)["position"][1].get<float>(), (*start)["position"][1].get<float>());
  }
}

}  // namespace
