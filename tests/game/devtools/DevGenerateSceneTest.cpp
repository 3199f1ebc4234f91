/*
 * Checks that building generation repeats exactly for a given random seed. Each test seeds the
 * generator, calls Generate, lets Finish step frames until the work is done, then compares what
 * Counts finds in the scene and in the current building's record. A rebuild from the record must
 * keep the number of records, and requests made while a rebuild runs must leave the result
 * unchanged.
 */
#include "tests/game/devtools/DevToolsTest.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/VoManger.h"
#include "game/devtools/DevGenerateScene.h"
#include "game/devtools/DevScenes.h"

#include <utility>

namespace {

class DevGenerateSceneTest : public DevToolsTest {
 protected:
  static int CountUnder(const eng::Transform& parent) {
    int n = 0;
    for (const eng::Transform* child : parent.children()) {
      // Skipped with its whole subtree, so leftovers of the former building do not add to the new
      // one's count.
      if (child->gameObject().IsDestroying()) continue;
      n += 1 + CountUnder(*child);
    }
    return n;
  }
  // Objects of the building and its actors, and the building's records.
  static std::pair<int, size_t> Counts(DevGenerateScene& tester) {
    int objects = 0;
    for (const char* name : {"BuildingStart", "ActorRoot"}) {
      // A part that is not found adds nothing, so an empty scene shows up as the count 0 that the
      // first test rejects.
      if (const eng::Transform* part = tester.sceneRootTrans->Find(name)) objects += CountUnder(*part);
    }
    const BuildingVo& building = *VoManger::instance().mapVo->currentEnterBuildVo;
    return {objects, building.allActiveCreateStuffList.size() + building.allPassiveCreateStuffList.size()};
  }
  static void Finish(DevGenerateScene& tester) {
    ASSERT_TRUE(StepUntil([&tester] { return !tester.isGenerating(); }));
    Frame(3);  // the new zombies start and record themselves
  }
};

TEST_F(DevGenerateSceneTest, RegeneratingTheDemoBuildingTwiceGivesTheSameBuildingAndRecords) {
  Start(true);
  Load(DevScenes::SCENE_DEMO);
  const std::vector<DevGenerateScene*> testers = FindAll<DevGenerateScene>();
  ASSERT_EQ(testers.size(), 1u) << mLog->Dump();
  DevGenerateScene& tester = *testers.front();

  eng::Random::InitState(11);
  tester.Generate();
  Finish(tester);
  const auto first = Counts(tester);
  EXPECT_GT(first.first, 0) << mLog->Dump();
  EXPECT_GT(first.second, 0u);

  // Without the same seed again, the second run would draw on from where the first one stopped.
  eng::Random::InitState(11);
  tester.Generate();
  Finish(tester);
  EXPECT_EQ(Counts(tester), first);

  // A rebuild from the record brings back what the record holds, once.
  tester.ReCreateFromVo();
  Finish(tester);
  EXPECT_EQ(Counts(tester).second, first.second);
  EXPECT_GT(Counts(tester).first, 0);
}

TEST_F(DevGenerateSceneTest, ASecondRequestDuringARebuildIsIgnored) {
  Start(true);
  Load(DevScenes::SCENE_DEMO);
  DevGenerateScene& tester = *FindAll<DevGenerateScene>().front();
  eng::Random::InitState(5);
  tester.Generate();
  EXPECT_TRUE(tester.isGenerating());
  tester.Generate();
  tester.ReCreateFromVo();
  Finish(tester);
  const auto once = Counts(tester);

  // An undisturbed run with the same seed gives the reference: had one of the extra requests taken
  // effect, the counts could differ.
  eng::Random::InitState(5);
  tester.Generate();
  Finish(tester);
  EXPECT_EQ(Counts(tester), once);
}

}  // namespace
