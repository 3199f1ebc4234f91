/*
 * Covers the typed variables of a behaviour tree: how an asset's declarations become values owned
 * by one tree, how they are read and written by name, and what counts as empty. The fixture
 * registers two extra value types, the COUNTER tree uses them beside an int and an object handle,
 * and the tests reach the values through the pointers that GetVariableValue and Get return. A null
 * pointer from GetVariableValue stands for an empty value as well as for a type that doesn't
 * match.
 */
#include "engine/bt/VariableTypes.h"
#include "engine/core/GameObject.h"
#include "tests/engine/bt/BtTestFixture.h"

#include <memory>
#include <vector>

using namespace eng;
using namespace eng::bt;

namespace {

struct TestHit {
  int attackValue = 0;
};
using TestHitList = std::vector<std::shared_ptr<TestHit>>;
struct TestCommand {
  int type = 0;
};
using TestCommandStack = std::vector<TestCommand>;

class VariableTest : public BtTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first, and both types are registered before a test parses
    // COUNTER, which refers to them by these names.
    BtTest::SetUp();
    VariableTypes::Register<TestHitList>("TestHitList");
    VariableTypes::Register<TestCommandStack>("TestCommandStack");
  }
};

// The task's "target" field is bound to the variable "count"; it has nothing to do with the
// variable that is itself named "target". Each run adds 2 to the count.
constexpr const char* COUNTER = R"({
  "variables": [
    {"name": "count", "type": "Int", "value": 5},
    {"name": "target", "type": "GameObject"},
    {"name": "hits", "type": "TestHitList"},
    {"name": "commands", "type": "TestCommandStack"}
  ],
  "root": {"task": "BtAddInt", "fields": {"target": {"var": "count"}, "step": 2}}})";

}  // namespace

TEST_F(VariableTest, EveryTreeInstanceGetsItsOwnCopyOfTheVariables) {
  auto asset = Parse(COUNTER);
  GameObject* player = GameObject::Create("Player");
  BehaviorTree* a = Spawn(asset);
  BehaviorTree* b = Spawn(asset);
  auto hit = std::make_shared<TestHit>(TestHit{12});
  a->SetVariableValue("target", Handle<GameObject>(player));
  a->SetVariableValue("hits", TestHitList{hit});
  a->SetVariableValue("commands", TestCommandStack{{3}, {6}});
  b->SetVariableValue("target", Handle<GameObject>(player));
  Frames(1);  // only a's count moves twice
  // The restart gives a second run: a goes 5 + 2 + 2 = 9, while b runs once and stops at 7.
  a->Restart();
  Frames(1);

  EXPECT_EQ(*a->GetVariableValue<int>("count"), 9);
  EXPECT_EQ(*b->GetVariableValue<int>("count"), 7);
  EXPECT_EQ(*asset->variables().Find<int>("count")->Get(), 5) << "the asset keeps its own values";

  // The pointer refers to the stored value itself, so the pop changes a's variable and the next
  // read sees one command instead of two.
  a->GetVariableValue<TestCommandStack>("commands")->pop_back();
  EXPECT_EQ(a->GetVariableValue<TestCommandStack>("commands")->size(), 1u);
  EXPECT_EQ(b->GetVariableValue<TestCommandStack>("commands"), nullptr) << "b's stack is still empty";
  EXPECT_EQ(a->GetVariableValue<TestHitList>("hits")->front()->attackValue, 12);

  b->SetVariableValue("target", Handle<GameObject>());
  EXPECT_EQ(a->GetVariableValue<Handle<GameObject>>("target")->get(), player);
  EXPECT_EQ(b->GetVariableValue<Handle<GameObject>>("target"), nullptr) << "an empty handle reads as empty";
}

TEST_F(VariableTest, CopyingAStoreCopiesEachValue) {
  VariableStore store;
  store.Add("hits", std::make_unique<Variable<TestHitList>>(TestHitList{std::make_shared<TestHit>()}));
  store.Add("commands", std::make_unique<Variable<TestCommandStack>>(TestCommandStack{{1}}));
  VariableStore copy = store;
  // Changes the copy's list only, so the original keeps its single element; the null entry is
  // never dereferenced.
  copy.Find<TestHitList>("hits")->Get()->push_back(nullptr);
  copy.Find<TestCommandStack>("commands")->Get()->front().type = 9;
  EXPECT_EQ(store.Find<TestHitList>("hits")->Get()->size(), 1u);
  EXPECT_EQ(store.Find<TestCommandStack>("commands")->Get()->front().type, 1);
  EXPECT_EQ(copy.Find<TestHitList>("hits")->Get()->front(), store.Find<TestHitList>("hits")->Get()->front())
      << "the records themselves are shared, as the list holds shared pointers";
}

TEST_F(VariableTest, ADestroyedObjectReadsAsAnEmptyVariable) {
  BehaviorTree* tree = Spawn(COUNTER);
  GameObject* zombie = GameObject::Create("Zombie");
  tree->SetVariableValue("target", Handle<GameObject>(zombie));
  EXPECT_FALSE(tree->FindVariable("target")->IsEmpty());
  Destroy(zombie);
  // The handle is read again only after a frame has passed since Destroy.
  Frames(1);
  EXPECT_TRUE(tree->FindVariable("target")->IsEmpty());
  EXPECT_EQ(tree->GetVariableValue<Handle<GameObject>>("target"), nullptr);
}

TEST_F(VariableTest, AVariableOfAnotherTypeIsRefusedByName) {
  BehaviorTree* tree = Spawn(COUNTER);
  EXPECT_FALSE(tree->SetVariableValue("count", 1.5f));
  EXPECT_EQ(tree->GetVariableValue<float>("count"), nullptr);
  EXPECT_TRUE(mLog->Contains(LogType::Error, "variable \"count\" holds Int, not Float"));
  // The refused write left the old value in place.
  EXPECT_EQ(*tree->GetVariableValue<int>("count"), 5);
  EXPECT_TRUE(tree->SetVariableValue("fresh", 2.5f)) << "a new name adds a variable";
  EXPECT_EQ(*tree->GetVariableValue<float>("fresh"), 2.5f);
}
