/*
 * Switches on one of five mock-up objects, chosen by type. The prefab fields fill the handles, and
 * Start makes the component reachable through instance().
 */
#include "game/devtools/FakeUIFacade.h"

#include "engine/core/GameObject.h"
#include "engine/res/PrefabFields.h"

namespace {
// A handle rather than a raw pointer, so it reads as null after the component is destroyed.
eng::Handle<FakeUIFacade> gInstance;
}  // namespace

FakeUIFacade* FakeUIFacade::instance() { return gInstance.get(); }

void FakeUIFacade::Start() { gInstance = this; }

void FakeUIFacade::ReadFields(const eng::PrefabFields& fields) {
  fakeSearch = fields.FindObject("fakeSearch");
  fakeBag = fields.FindObject("fakeBag");
  fakeBed = fields.FindObject("fakeBed");
  fakeFood = fields.FindObject("fakeFood");
  fakeWork = fields.FindObject("fakeWork");
}

void FakeUIFacade::OpenFakeUIByType(FAKE_UI_TYPE type) {
  // Stays null for an unknown type or an empty handle.
  eng::GameObject* shown = nullptr;
  switch (type) {
    case FAKE_UI_TYPE::SEARCH: shown = fakeSearch.get(); break;
    case FAKE_UI_TYPE::BAG: shown = fakeBag.get(); break;
    case FAKE_UI_TYPE::BED: shown = fakeBed.get(); break;
    case FAKE_UI_TYPE::FOOD: shown = fakeFood.get(); break;
    case FAKE_UI_TYPE::WORK: shown = fakeWork.get(); break;
  }
  if (shown) shown->SetActive(true);
}
