/*
 * Shows the account's coin and diamond counts and keeps them current through the notification bus.
 * OnEnable subscribes and draws once, each change event draws again, and OnDisable unsubscribes;
 * mListening pairs the two calls.
 */
#include "game/ui/dialogs/OutGameCoinsBar.h"

#include "engine/app/Application.h"
#include "engine/res/PrefabFields.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/ShopUi.h"

#include <string>

void OutGameCoinsBar::OnEnable() {
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::OUT_GAME_VO_CHANGE, this, &OutGameCoinsBar::Refresh);
  mListening = true;
  // The event reports only later changes, so the present values must be drawn here.
  Refresh();
}

void OutGameCoinsBar::OnDisable() {
  if (!mListening) return;
  // Cleared before the quitting check, so the flag is right even when the removal is skipped.
  mListening = false;
  // A quitting application hands out a bus that does nothing.
  if (eng::Application::isQuitting()) return;
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::OUT_GAME_VO_CHANGE, this, &OutGameCoinsBar::Refresh);
}

void OutGameCoinsBar::Refresh() {
  ShopUi::SetActive(diamonIcon, true);
  ShopUi::SetActive(coinsIcon, false);
  const AppVo* app = VoManger::instance().appVo.get();
  // Without an account record the icons are already set, but the numbers keep their previous text.
  if (!app) return;
  ShopUi::SetText(coinsNumTF, std::to_string(app->coins));
  ShopUi::SetText(diamdonNumTF, std::to_string(app->diamond));
}

void OutGameCoinsBar::ReadFields(const eng::PrefabFields& fields) {
  diamonBarBg = ShopUi::Object(fields, "diamonBarBg");
  diamonIcon = ShopUi::Object(fields, "diamonIcon");
  coinsIcon = ShopUi::Object(fields, "coinsIcon");
  coinsNumTF = ShopUi::TextField(fields, "coinsNumTF");
  diamdonNumTF = ShopUi::TextField(fields, "diamdonNumTF");
}
