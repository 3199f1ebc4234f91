/*
 * Checks how tree JSON becomes tasks. One table feeds broken trees to the parser and expects a
 * null asset with a single error line naming the file and the place; the other tests load valid
 * trees and inspect fields, bound variables, the resource cache and the registries. Error places
 * read as a path of class names from the root, with the child's index in brackets, so
 * Sequence/BtFields[1] is the second child of the root sequence.
 */
#include "engine/app/EngineComponents.h"
#include "engine/bt/BehaviorTreeAsset.h"
#include "engine/bt/TaskRegistry.h"
#include "engine/bt/VariableTypes.h"
#include "engine/core/GameObject.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Resources.h"
#include "tests/engine/bt/BtTestFixture.h"

#include <stdexcept>
#include <string>
#include <vector>

using namespace eng;
using namespace eng::bt;

namespace {

class LoadTest : public BtTest {};

// One broken tree: what becomes the test's name, json is the input, and each part in logged must
// occur in the error.
struct BadTree {
  const char* what;
  const char* json;
  std::vector<const char*> logged;  // parts of the one error line
};

class LoadErrorTest : public BtTest, public ::testing::WithParamInterface<BadTree> {};

constexpr const char* PROBE = R"({"task": "BtProbe", "fields": {"label": "x"}})";

}  // namespace

TEST_P(LoadErrorTest, ABrokenTreeDoesNotLoadAndTheErrorNamesFileAndTask) {
  const BadTree& c = GetParam();
  // The asset class is called directly, because the fixture's Parse fails the test on a null
  // result.
  EXPECT_EQ(BehaviorTreeAsset::Parse(c.json, "BD/Broken.tree"), nullptr);
  // With exactly one error logged, every part found below must come from the same line.
  ASSERT_EQ(mLog->Count(LogType::Error), 1) << mLog->Dump();
  std::vector<std::string> parts{"BehaviorTree BD/Broken.tree"};
  for (const char* p : c.logged) parts.emplace_back(p);
  for (const auto& part : parts) EXPECT_TRUE(mLog->Contains(LogType::Error, part)) << part << "\n" << mLog->Dump();
}

// Each input must break a single rule, since two errors would fail the count. Some rules are
// stricter than they look: a leaf may not have even an empty children list, and an enum must be
// given as its number, not its name.
INSTANTIATE_TEST_SUITE_P(
    , LoadErrorTest,
    ::testing::Values(
        BadTree{"malformed", R"({"root": )", {"malformed JSON"}},
        BadTree{"top member", R"({"roots": null})", {"unknown member \"roots\""}},
        BadTree{"unknown class", R"({"root": {"task": "Sequence", "children": [{"task": "Nope"}]}})",
                {"Sequence/Nope[0]", "unknown task class \"Nope\""}},
        BadTree{"unknown field",
                R"({"root": {"task": "Selector", "children": [{"task": "BtProbe", "fields": {"lable": "x"}}]}})",
                {"Selector/BtProbe[0]", "field \"lable\"", "unknown field of BtProbe"}},
        BadTree{"wrong field type", R"({"root": {"task": "BtProbe", "fields": {"results": "fast"}}})",
                {"BtProbe", "field \"results\"", "expected an array"}},
        BadTree{"enum as text", R"({"root": {"task": "BtFields", "fields": {"colour": "Blue"}}})",
                {"BtFields", "field \"colour\"", "enumeration number"}},
        BadTree{"undeclared variable", R"({"root": {"task": "BtAddInt", "fields": {"target": {"var": "hp"}}}})",
                {"BtAddInt", "field \"target\"", "no variable \"hp\""}},
        BadTree{"variable of another type",
                R"({"variables": [{"name": "hp", "type": "Float"}],
                    "root": {"task": "BtAddInt", "fields": {"target": {"var": "hp"}}}})",
                {"BtAddInt", "variable \"hp\" holds Float, the field needs Int"}},
        BadTree{"unknown variable type", R"({"variables": [{"name": "vo", "type": "Nope"}]})",
                {"variable \"vo\"", "unknown variable type \"Nope\""}},
        BadTree{"bad variable value", R"({"variables": [{"name": "n", "type": "Int", "value": "ten"}]})",
                {"variable \"n\"", "whole number"}},
        BadTree{"variable twice",
                R"({"variables": [{"name": "n", "type": "Int"}, {"name": "n", "type": "Int"}]})",
                {"variable \"n\"", "declared twice"}},
        BadTree{"children of a leaf", R"({"root": {"task": "BtProbe", "children": []}})",
                {"BtProbe", "no children"}},
        BadTree{"two children of a decorator",
                R"({"root": {"task": "BtRecorder", "children": [{"task": "BtProbe"}, {"task": "BtProbe"}]}})",
                {"BtRecorder", "at most 1 child"}},
        BadTree{"unknown task member", R"({"root": {"task": "BtProbe", "label": "x"}})",
                {"BtProbe", "unknown member \"label\""}},
        BadTree{"unknown ref", R"({"root": {"task": "BtFields", "fields": {"probe": "brain"}}})",
                {"BtFields", "field \"probe\"", "no task has the ref \"brain\""}},
        BadTree{"ref of another class",
                R"({"root": {"task": "Sequence", "children": [
                    {"task": "BtFlag", "ref": "brain"}, {"task": "BtFields", "fields": {"probe": "brain"}}]}})",
                {"Sequence/BtFields[1]", "task \"brain\" is a BtFlag"}},
        BadTree{"ref twice",
                R"({"root": {"task": "Sequence", "children": [
                    {"task": "BtProbe", "ref": "a"}, {"task": "BtProbe", "ref": "a"}]}})",
                {"Sequence/BtProbe[1]", "the ref \"a\" is used twice"}}),
    [](const ::testing::TestParamInfo<BadTree>& info) {
      std::string name = info.param.what;
      // Test names may hold only letters, digits and underscores, so "enum as text" becomes
      // enum_as_text, and no two entries may end up with the same name. The cast is there because
      // isalnum is undefined for negative char values.
      for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

TEST_F(LoadTest, FieldsAreSetByNameFromTheAsset) {
  BehaviorTree* tree = Spawn(R"({
    "variables": [{"name": "hp", "type": "Int", "value": 40}, {"name": "enemy", "type": "GameObject"}],
    "root": {"task": "Sequence", "children": [
      {"task": "BtProbe", "ref": "first", "fields": {"label": "p"}},
      {"task": "BtFields", "ref": "all", "fields": {
        "flag": true, "count": -3, "speed": 2.5, "text": "ATTACK_FINISH", "colour": 2, "tags": [1, 5],
        "point": [1, 2], "sharedInt": {"var": "hp"}, "target": {"var": "enemy"}, "any": {"var": "enemy"},
        "probe": "first"}}]}})");
  Frames(1);
  // The cast is unchecked, so the ref "all" must stay on a BtFields task.
  auto* f = static_cast<BtFields*>(tree->FindTask("all"));
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->flag);
  EXPECT_EQ(f->count, -3);
  EXPECT_FLOAT_EQ(f->speed, 2.5f);
  EXPECT_EQ(f->text, "ATTACK_FINISH");
  EXPECT_EQ(f->colour, BtColour::Blue);
  EXPECT_EQ(f->tags, (std::vector<int>{1, 5}));
  EXPECT_EQ(f->point, Vector2(1, 2));
  // probe was given as the ref "first" and resolves to the same task object that FindTask returns.
  EXPECT_EQ(f->probe.get(), tree->FindTask("first"));
  EXPECT_TRUE(f->sharedInt.IsShared());
  EXPECT_EQ(f->sharedInt.Value(), 40);
  f->sharedInt.SetValue(41);
  EXPECT_EQ(*tree->GetVariableValue<int>("hp"), 41) << "a shared field writes the tree's variable";
  // enemy is declared without a value, so the handle it holds is empty.
  EXPECT_TRUE(f->target.IsEmpty());
  // any is bound to the variable object itself, not to a copy of its value.
  EXPECT_EQ(f->any.variable(), tree->FindVariable("enemy"));
}

TEST_F(LoadTest, ALiteralForASharedFieldIsTheTasksOwn) {
  // The number 10 stands where a variable reference could, so it is kept in the task; one update
  // adds the default step of 1, giving 11.
  BehaviorTree* tree = Spawn(R"({"root": {"task": "BtAddInt", "ref": "add", "fields": {"target": 10}}})");
  Frames(1);
  auto* add = static_cast<BtAddInt*>(tree->FindTask("add"));
  EXPECT_FALSE(add->target.IsShared());
  EXPECT_EQ(add->target.Value(), 11);
}

TEST_F(LoadTest, TreesLoadThroughResourcesAndByTemplate) {
  auto asset = Resources::Load<BehaviorTreeAsset>("Walker");
  ASSERT_NE(asset, nullptr);
  EXPECT_EQ(asset->resourcePath(), "Walker");
  EXPECT_EQ(asset->taskCount(), 1);
  // Comparing the pointers shows that the second load returned the same asset.
  EXPECT_EQ(Resources::Load<BehaviorTreeAsset>("Walker"), asset) << "cached";
}

TEST_F(LoadTest, RegisteringANameTwiceForAnotherClassFailsAtOnce) {
  // SetUp has already registered this pair, so this call is a repeat.
  EXPECT_NO_THROW(RegisterTask<BtProbe>("BtProbe").Field("label", &BtProbe::label)) << "the same pair is ignored";
  try {
    // The name is taken by BtProbe, so a second class must throw; the next line is reached only
    // when it does not.
    RegisterTask<BtFlag>("BtProbe");
    ADD_FAILURE() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("\"BtProbe\" is already registered"), std::string::npos) << e.what();
  }
  // The task name is new, so the error can come only from adding label twice.
  EXPECT_THROW(RegisterTask<BtRecorder>("BtRecorderTwice").Field("label", &BtRecorder::label).Field("label", &BtRecorder::label),
               std::logic_error);
  // Int already names the int type, so binding it to double must throw.
  EXPECT_THROW(VariableTypes::Register<double>("Int"), std::logic_error);
}

TEST_F(LoadTest, TheEnginesComponentListRegistersTheTreeComponent) {
  RegisterEngineComponents();
  EXPECT_TRUE(ComponentRegistry::Has("BehaviorTree"));
  EXPECT_TRUE(TaskRegistry::Has("ExternalBehaviorTree"));
  EXPECT_TRUE(VariableTypes::Has("ExternalTree"));
}
