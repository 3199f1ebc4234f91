/*
 * Tests that take prefab templates from JSON to live objects. Templates come from the fixture
 * resources folder through Resources::Load or from inline text through Prefab::Parse, and
 * Instantiate turns them into a tree of GameObjects. The central rule is the order of work: the
 * whole tree is built, then the fields of every component are read, and only then do active
 * components wake. The components from ResTestComponents.h record those steps in a shared event
 * list that the tests compare. The remaining tests cover templates that must fail to load and the
 * registry that maps type names to component classes.
 */
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "tests/engine/res/ResTestComponents.h"
#include "tests/engine/res/ResTestFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace eng;

namespace {

class PrefabTest : public ResTest {
 protected:
  // The base SetUp goes first because it resets the process. The event list is static and outlives
  // each test, so it is emptied here, or entries from an earlier test would break the exact
  // comparisons below.
  void SetUp() override {
    ResTest::SetUp();
    RegisterResTestComponents();
    ResTestEvents::events.clear();
  }
};

// Compares each axis within 1e-4, since rotations and world positions come back through float
// arithmetic and need not be exact.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace

TEST_F(PrefabTest, InstantiateBuildsTheTreeWithNamesTransformsLayersAndFields) {
  auto prefab = Resources::Load<Prefab>("Actor/Zombie");
  ASSERT_NE(prefab, nullptr) << AllLines();
  EXPECT_EQ(prefab->name(), "Zombie");

  // Instantiate without a position or angles keeps the transform written in the template.
  GameObject* zombie = Instantiate(*prefab);
  ASSERT_NE(zombie, nullptr);
  EXPECT_EQ(zombie->name(), "Zombie");
  EXPECT_EQ(zombie->tag(), "BadGuy");
  EXPECT_EQ(zombie->layer(), ACTOR_LAYER);
  EXPECT_TRUE(zombie->activeSelf());
  ExpectNear(zombie->transform().localPosition(), {1, 2, 0});
  ExpectNear(zombie->transform().localEulerAngles(), {0, 0, 90});
  ExpectNear(zombie->transform().localScale(), {2, 2, 1});

  Transform& t = zombie->transform();
  // Children keep the order they have in the template, so the indexes below are fixed.
  ASSERT_EQ(t.childCount(), 3);
  EXPECT_EQ(t.GetChild(0)->gameObject().name(), "Body");
  EXPECT_EQ(t.GetChild(1)->gameObject().name(), "Hidden");
  EXPECT_EQ(t.GetChild(2)->gameObject().name(), "Shadow");
  ExpectNear(t.GetChild(0)->localPosition(), {0, 1, 0});
  ExpectNear(t.GetChild(2)->localScale(), {1, 0.5f, 1});
  // Body does not take over the layer of its parent: Zombie is on ACTOR_LAYER, while Body has the
  // default layer 0 and the default tag.
  EXPECT_EQ(t.GetChild(0)->gameObject().layer(), 0);
  EXPECT_EQ(t.GetChild(0)->gameObject().tag(), "Untagged");

  Transform* head = t.Find("Body/Head");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->gameObject().tag(), "Head");
  EXPECT_EQ(head->gameObject().layer(), ACTOR_LAYER);

  // Two components on the root, in template order after the Transform.
  const auto& components = zombie->components();
  // Three in all, because the Transform itself takes index 0.
  ASSERT_EQ(components.size(), 3u);
  auto* brain = dynamic_cast<ResTestBrain*>(components[1].get());
  auto* counter = dynamic_cast<ResTestCounter*>(components[2].get());
  ASSERT_NE(brain, nullptr);
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(brain->hp, 30);
  EXPECT_EQ(brain->label, "boss");
  ExpectNear(brain->home, {4, 5, 0});
  EXPECT_FLOAT_EQ(brain->tint.r, 1.0f);
  EXPECT_FLOAT_EQ(brain->tint.g, 0.0f);
  // Alpha was given as a byte, so 128 of 255 is about 0.502 rather than exactly one half.
  EXPECT_NEAR(brain->tint.a, 128.0f / 255.0f, 1e-6f);
  EXPECT_EQ(brain->speeds, (std::vector<float>{1.5f, 2.0f}));
  // Armor sits one level down in the template, under "stats", so this also covers a Child view
  // during Instantiate.
  EXPECT_EQ(brain->armor, 4);
  EXPECT_EQ(counter->start, 7);
  EXPECT_EQ(CountOf(LogType::Error), 0) << AllLines();
}

TEST_F(PrefabTest, ComponentsWakeOnlyAfterTheWholeTreeAndItsFieldsExist) {
  auto prefab = Resources::Load<Prefab>("Actor/Zombie");
  ASSERT_NE(prefab, nullptr) << AllLines();
  GameObject* zombie = Instantiate(*prefab);

  auto* brain = zombie->GetComponent<ResTestBrain>();
  ASSERT_NE(brain, nullptr);
  ASSERT_TRUE(brain->awoken);
  // Shadow comes after the root in the template, Head is two levels down.
  EXPECT_EQ(brain->shadowStartSeenInAwake, 3);
  EXPECT_EQ(brain->headHpSeenInAwake, 5);

  // Every field is read before the first Awake, in tree order: an object's
  // components, then its children.
  const auto& events = ResTestEvents::events;
  // rfind with position 0 can only match at the start, which makes it a prefix test.
  auto firstAwake = std::find_if(events.begin(), events.end(), [](const std::string& e) { return e.rfind("awake", 0) == 0; });
  ASSERT_NE(firstAwake, events.end());
  // Counts from the first awake to the end, so a single component read late would fail here.
  EXPECT_EQ(std::count_if(firstAwake, events.end(), [](const std::string& e) { return e.rfind("read", 0) == 0; }), 0)
      << testing::PrintToString(events);
  // Everything before the first awake, which the check above has shown to be all the reads.
  std::vector<std::string> reads(events.begin(), firstAwake);
  // Zombie appears twice because it carries two components. Head precedes Hidden because the walk
  // finishes Body's children before moving on to its siblings.
  EXPECT_EQ(reads, (std::vector<std::string>{"read Zombie", "read Zombie", "read Body", "read Head", "read Hidden",
                                             "read Shadow"}));

  // The inactive child was built and read, but does not wake.
  GameObject& hidden = zombie->transform().Find("Hidden")->gameObject();
  EXPECT_FALSE(hidden.activeSelf());
  EXPECT_EQ(hidden.GetComponent<ResTestCounter>()->start, 9);
  EXPECT_EQ(std::count(events.begin(), events.end(), "awake Hidden"), 0);
  EXPECT_EQ(std::count(events.begin(), events.end(), "awake Shadow"), 1);
}

TEST_F(PrefabTest, FindObjectResolvesPathsInsideTheInstance) {
  auto prefab = Resources::Load<Prefab>("Actor/Zombie");
  ASSERT_NE(prefab, nullptr) << AllLines();
  GameObject* first = Instantiate(*prefab);
  GameObject* second = Instantiate(*prefab);

  // Two instances of one template are checked so that a target resolved into the wrong copy would
  // show up.
  for (GameObject* zombie : {first, second}) {
    Transform* head = zombie->transform().Find("Body/Head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(zombie->GetComponent<ResTestBrain>()->target, &head->gameObject());
    EXPECT_EQ(head->gameObject().GetComponent<ResTestBrain>()->target, zombie);  // "."
  }

  // A path that leads nowhere does not stop the template from parsing or from being instantiated.
  // It is resolved per instance, leaves target null and logs an error naming the template, object,
  // component, key and path.
  auto bad = Prefab::Parse(R"({"name": "Lost", "components": [
                                 {"type": "ResTest.Brain", "target": "Nowhere/Else"}]})",
                           "inline:Lost");
  ASSERT_NE(bad, nullptr);
  GameObject* lost = Instantiate(*bad);
  EXPECT_EQ(lost->GetComponent<ResTestBrain>()->target, nullptr);
  EXPECT_TRUE(Logged(LogType::Error, {"inline:Lost", "Lost [ResTest.Brain]", "target", "Nowhere/Else"})) << AllLines();
}

TEST_F(PrefabTest, PlacedInstantiateUsesWorldPositionAndAngles) {
  auto prefab = Resources::Load<Prefab>("Actor/Crate");
  ASSERT_NE(prefab, nullptr) << AllLines();
  GameObject* holder = GameObject::Create("Holder");
  // The holder is moved off the origin so that world and local positions differ. The crate is
  // asked for at world x 3 under a parent at x 10, so its local x is 3 - 10 = -7.
  holder->transform().SetPosition({10, 0, 0});

  GameObject* crate = Instantiate(*prefab, Vector3(3, 4, 0), Vector3(0, 0, 45), &holder->transform());
  EXPECT_EQ(crate->transform().parent(), &holder->transform());
  ExpectNear(crate->transform().position(), {3, 4, 0});
  ExpectNear(crate->transform().localPosition(), {-7, 4, 0});
  EXPECT_NEAR(crate->transform().eulerAngles().z, 45.0f, 1e-3f);
  EXPECT_EQ(crate->GetComponent<ResTestCounter>()->start, 2);
  EXPECT_TRUE(crate->activeInHierarchy());
}

TEST_F(PrefabTest, InactiveTemplateIsBuiltAndReadButNotWoken) {
  auto prefab = Prefab::Parse(R"({"name": "Sleeper", "active": false,
                                  "components": [{"type": "ResTest.Counter", "start": 4}],
                                  "children": [{"name": "Kid", "components": [{"type": "ResTest.Counter"}]}]})",
                              "inline:Sleeper");
  ASSERT_NE(prefab, nullptr) << AllLines();
  GameObject* sleeper = Instantiate(*prefab);
  EXPECT_FALSE(sleeper->activeSelf());
  EXPECT_EQ(sleeper->GetComponent<ResTestCounter>()->start, 4);
  // The exact list shows that both fields were read and nothing woke. Kid is active itself but
  // sits under an inactive parent.
  EXPECT_EQ(ResTestEvents::events, (std::vector<std::string>{"read Sleeper", "read Kid"}));

  // Switching the root on wakes the child too, and the awake that was held back happens once.
  sleeper->SetActive(true);
  EXPECT_EQ(std::count(ResTestEvents::events.begin(), ResTestEvents::events.end(), "awake Kid"), 1);
}

struct BadTemplate {
  const char* path;
  std::vector<std::string> parts;  // all in one error line
};

TEST_F(PrefabTest, BadTemplatesFailToLoadNamingFileObjectAndField) {
  // A bad component is located by object path and list index. A child without a name cannot be
  // named in the path, so its index stands in: Ghoul/children[1].
  const BadTemplate cases[] = {
      {"Bad/UnknownComponent", {"UnknownComponent.prefab", "Ghoul/Arm", "components[1].type", "NoSuchThing"}},
      {"Bad/UnknownLayer", {"UnknownLayer.prefab", "Ghoul/Leg", "\"layer\"", "NoSuchLayer"}},
      {"Bad/Malformed", {"Malformed.prefab", "malformed JSON", "line 3"}},
      {"Bad/WrongType", {"WrongType.prefab", "Ghoul", "\"position\"", "expected"}},
      {"Bad/UnknownMember", {"UnknownMember.prefab", "Ghoul", "\"childern\"", "unknown member"}},
      {"Bad/NamelessChild", {"NamelessChild.prefab", "Ghoul/children[1]", "\"name\""}},
  };
  for (const BadTemplate& c : cases) {
    SCOPED_TRACE(c.path);
    mLines.clear();
    EXPECT_EQ(Resources::Load<Prefab>(c.path), nullptr);
    bool found = false;
    // Searched by hand because Logged takes an initializer_list, which cannot be made from the
    // vector in the table. All the parts have to be in one error line; spread over several they do
    // not count.
    for (const Line& line : mLines) {
      if (line.type != LogType::Error) continue;
      bool all = true;
      for (const std::string& part : c.parts) all = all && line.text.find(part) != std::string::npos;
      found = found || all;
    }
    EXPECT_TRUE(found) << AllLines();
  }
  // None of the failed loads left an entry in the cache.
  EXPECT_EQ(Resources::cachedCount(), 0);
}

TEST_F(PrefabTest, RegistryKeepsTheFirstTypeForAName) {
  // Repeating the same pair has to be accepted, since SetUp registers these types before every
  // test.
  EXPECT_TRUE(ComponentRegistry::Register<ResTestCounter>("ResTest.Counter"));  // same type again: fine
  EXPECT_EQ(CountOf(LogType::Error), 0);
  EXPECT_FALSE(ComponentRegistry::Register<ResTestBrain>("ResTest.Counter"));
  EXPECT_TRUE(Logged(LogType::Error, {"ResTest.Counter", "already registered"})) << AllLines();

  // Shows that the refused registration changed nothing: the name still makes a ResTestCounter.
  auto made = ComponentRegistry::Create("ResTest.Counter");
  EXPECT_NE(dynamic_cast<ResTestCounter*>(made.get()), nullptr);
  // NameOf goes the other way, from a component to its registered name.
  EXPECT_EQ(ComponentRegistry::NameOf(*made), "ResTest.Counter");
  EXPECT_EQ(ComponentRegistry::Create("ResTest.Nothing"), nullptr);
  EXPECT_TRUE(Logged(LogType::Error, {"ResTest.Nothing"}));
  EXPECT_FALSE(ComponentRegistry::Has("ResTest.Nothing"));
}
