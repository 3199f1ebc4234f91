#pragma once

#include <map>
#include <string>
#include <unordered_map>

// The text tables of every language ("ZH_CN", "EN_US") and the current one.
// Owned by the framework facade for the life of the process.
class QFI18NManger {
 public:
  using TextTable = std::unordered_map<std::string, std::string>;

  QFI18NManger() = default;
  virtual ~QFI18NManger() = default;
  QFI18NManger(const QFI18NManger&) = delete;
  QFI18NManger& operator=(const QFI18NManger&) = delete;

  // Stores the table of a language, replacing an earlier one, and makes it current.
  virtual void SetTextDic(const TextTable& table, const std::string& language);
  // Makes the stored table of a language current; an unknown code is logged
  // and the current table stays.
  virtual void SwitchLanguage(const std::string& language);
  // The text of a key in the current table; "" and an error line when missing.
  virtual std::string GetText(const std::string& key) const;

 private:
  std::map<std::string, TextTable> mAllLanguageDic;
  const TextTable* mTextDic = nullptr;  // points into mAllLanguageDic
};
