#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class GameObject;
}

// Shows mock-up screens by type; nothing hides them again.
class FakeUIFacade : public eng::Component {
 public:
  enum class FAKE_UI_TYPE { SEARCH = 0, BAG = 1, BED = 2, FOOD = 3, WORK = 4 };

  eng::Handle<eng::GameObject> fakeSearch;
  eng::Handle<eng::GameObject> fakeBag;
  eng::Handle<eng::GameObject> fakeBed;
  eng::Handle<eng::GameObject> fakeFood;
  eng::Handle<eng::GameObject> fakeWork;

  // The one that started last; null once it is destroyed.
  static FakeUIFacade* instance();

  // Another value shows nothing.
  void OpenFakeUIByType(FAKE_UI_TYPE type);

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Start() override;
};
