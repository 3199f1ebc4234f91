/*
 * Keeps one text table per language and looks keys up through a pointer to the current one.
 */
#include "game/framework/QFI18NManger.h"

#include "engine/core/Log.h"

void QFI18NManger::SetTextDic(const TextTable& table, const std::string& language) {
  // A std::map does not move its elements on insertion, so mTextDic stays valid when further
  // languages are added.
  TextTable& stored = mAllLanguageDic[language];
  stored = table;
  mTextDic = &stored;
}

void QFI18NManger::SwitchLanguage(const std::string& language) {
  auto it = mAllLanguageDic.find(language);
  if (it == mAllLanguageDic.end()) {
    eng::Log::Error("Unknow language key : " + language);
    return;
  }
  mTextDic = &it->second;
}

std::string QFI18NManger::GetText(const std::string& key) const {
  if (mTextDic) {
    auto it = mTextDic->find(key);
    if (it != mTextDic->end()) return it->second;
  }
  eng::Log::Error("I18N can't get text with key: " + key);
  return "";
}
