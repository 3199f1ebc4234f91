/*
 * Turns loosely typed show arguments and template fields into values a dialog can use, with a
 * fallback in place of a failure: empty text, an empty action or a null pointer. An argument of
 * the wrong type is logged under the caller's name and the dialog goes on. No state is kept here;
 * an action taken in by ReadAction can be stored by the dialog and later handed to RunAction.
 */
#include "game/ui/dialogs/DialogUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/res/Prefab.h"
#include "game/framework/QuillframeFacade.h"
#include "game/framework/QFResource.h"

#include <cstddef>
#include <exception>

std::string DialogUtils::ReadText(const std::any& arg, std::string_view who) {
  // The pointer form of any_cast gives null on a mismatch instead of throwing, and it matches the
  // exact type: a const char* held in the std::any would not be read as text.
  if (const auto* text = std::any_cast<std::string>(&arg)) return *text;
  eng::Log::Error(std::string(who) + ": expected a text argument, got " +
                  (arg.has_value() ? std::string(arg.type().name()) : std::string("nothing")));
  return {};
}

DialogUtils::Action DialogUtils::ReadAction(const std::any& arg, std::string_view who) {
  if (!arg.has_value()) return {};
  if (const auto* action = std::any_cast<Action>(&arg)) return *action;
  // The stored function pointer may itself be null; that becomes an empty Action, which RunAction
  // skips.
  if (const auto* function = std::any_cast<void (*)()>(&arg)) return *function ? Action(*function) : Action();
  if (std::any_cast<std::nullptr_t>(&arg)) return {};
  eng::Log::Error(std::string(who) + ": an action must be passed as std::function<void()>, got " +
                  arg.type().name() + "; the button will only close the dialog");
  return {};
}

void DialogUtils::RunAction(const Action& action, std::string_view who) {
  if (!action) return;
  try {
    action();
  } catch (const std::exception& e) {
    eng::Log::Error(std::string(who) + ": the button's action threw: " + e.what());
  } catch (...) {
    eng::Log::Error(std::string(who) + ": the button's action threw");
  }
}

std::shared_ptr<eng::Prefab> DialogUtils::ReadCellTemplate(const eng::PrefabFields& fields, const char* key) {
  if (!fields.Has(key)) return nullptr;
  const std::string path = fields.GetString(key);
  auto loaded = QuillframeFacade::RES().GetRes<eng::Prefab>(path);
  if (!loaded) eng::Log::Error(fields.context() + ": no cell template at \"" + path + "\"");
  return loaded;
}

eng::Transform* DialogUtils::ReadTransform(const eng::PrefabFields& fields, const char* key) {
  eng::GameObject* found = fields.Has(key) ? fields.FindObject(key) : nullptr;
  return found ? &found->transform() : nullptr;
}
