/*
 * Discards both writes and answers each lookup with an empty string, keeping no state.
 */
#include "game/framework/QuillframeI18NDummyWrap.h"

void QuillframeI18NDummyWrap::SetTextDic(const TextTable&, const std::string&) {}

void QuillframeI18NDummyWrap::SwitchLanguage(const std::string&) {}

std::string QuillframeI18NDummyWrap::GetText(const std::string&) const { return ""; }
