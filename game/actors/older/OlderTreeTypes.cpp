/*
 * Makes four variable types known to the behaviour tree and reads ActorAttributeData from a tree
 * asset. The codec's Read chains ReadFloat and ReadInt with &&, so the first field of the wrong
 * kind ends the reading and its message is the one left in error.
 */
#include "game/actors/older/OlderTreeTypes.h"

#include "engine/bt/VariableTypes.h"
#include "game/data/rules/HitInfoData.h"

namespace {

// True means either that the value was read or that the key is absent; out changes only in the
// first case, which is how defaults survive.
bool ReadFloat(const eng::bt::FieldReader& r, const char* key, float& out, std::string& error) {
  if (!r.HasMember(key)) return true;
  const eng::bt::FieldReader v = r.Member(key);
  if (!v.IsNumber()) return (error = std::string("\"") + key + "\" must be a number", false);
  out = static_cast<float>(v.AsDouble());
  return true;
}

// Stricter than ReadFloat: the value has to pass IsInteger, not just IsNumber.
bool ReadInt(const eng::bt::FieldReader& r, const char* key, int& out, std::string& error) {
  if (!r.HasMember(key)) return true;
  const eng::bt::FieldReader v = r.Member(key);
  if (!v.IsInteger()) return (error = std::string("\"") + key + "\" must be a whole number", false);
  out = static_cast<int>(v.AsInt());
  return true;
}

}  // namespace

bool eng::bt::FieldCodec<ActorAttributeData>::Read(const FieldReader& r, ActorAttributeData& out, std::string& error) {
  if (!r.IsObject()) return (error = std::string("expected an object of attributes, found ") + r.typeName(), false);
  // Starts from the current facing, so an absent key writes the same value back.
  int face = static_cast<int>(out.originalFaceTo);
  const bool ok = ReadFloat(r, "attackRange", out.attackRange, error) &&
                  ReadFloat(r, "attackCoolDown", out.attackCoolDown, error) &&
                  ReadFloat(r, "chaseRange", out.chaseRange, error) &&
                  ReadFloat(r, "closeRange", out.closeRange, error) &&
                  ReadInt(r, "currentBlood", out.currentBlood, error) &&
                  ReadFloat(r, "hitPhysicTestRange", out.hitPhysicTestRange, error) &&
                  ReadFloat(r, "moveSpeedX", out.moveSpeedX, error) && ReadInt(r, "originalFaceTo", face, error) &&
                  ReadFloat(r, "viewRange", out.viewRange, error) && ReadInt(r, "bulletNum", out.bulletNum, error);
  // Fields ahead of the failing one have already been written to out.
  if (!ok) return false;
  // Checked before the cast, so a value such as 2 never reaches the enum.
  if (face != 0 && face != 1) return (error = "\"originalFaceTo\" must be 0 (left) or 1 (right)", false);
  out.originalFaceTo = static_cast<GlobalConfig::DIRECTION_2D>(face);
  return true;
}

void older::RegisterTreeTypes() {
  using eng::bt::VariableTypes;
  VariableTypes::Register<ActorCommandPtr>("ActorCommand");
  VariableTypes::Register<ActorCommandStack>("ActorCommandStack");
  VariableTypes::Register<ActorAttributeData>("ActorAttributeData");
  VariableTypes::Register<HitInfoDataList>("HitInfoDataList");
}
