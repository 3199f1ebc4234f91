#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {
class Collider2D;
class Prefab;
template <class T>
class Handle;
}  // namespace eng

// One line of the final fight's timetable: from mStartDropTime seconds into
// the fight, every mDropGap seconds at least, mEachDropNum zombies of one
// template drop at random points of the drop areas. A drop happens while the
// count done is at most mDropTimes, so a limit of 5 gives 6 drops.
class FinalFightDropZombieProxy {
 public:
  // Loads the zombie's template once; a template id the tables do not know
  // leaves the line without one (logged) and it never drops anything.
  FinalFightDropZombieProxy(std::vector<eng::Handle<eng::Collider2D>> areas, std::string templateID, int eachDropNum,
                            float startDropTime, float dropGap, int dropTimes);
  ~FinalFightDropZombieProxy();

  // t: seconds since the fight began. Drops when the line is due.
  void TickDrop(float t);

  const std::string& templateID() const { return mTemplateID; }
  int dropedNum() const { return mDropedNum; }
  float lastDropTime() const { return mLastDropTime; }

 private:
  void DropOne() const;

  std::vector<eng::Handle<eng::Collider2D>> mDropZombieAreas;
  std::string mTemplateID;
  int mEachDropNum = 0;
  float mStartDropTime = 0.0f;
  float mDropGap = 0.0f;
  int mDropTimes = 0;
  std::shared_ptr<eng::Prefab> mZombieTemplate;
  float mLastDropTime = -1.0f;
  int mDropedNum = 0;
};
