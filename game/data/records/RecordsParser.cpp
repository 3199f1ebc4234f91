#include "game/data/records/RecordsParser.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace {

using Json = IJsonSerializable::Json;

class Builder {
 public:
  std::optional<Json> TakeRoot() { return std::move(mRoot); }

  bool null() { return Add(Json(nullptr)); }
  bool boolean(bool value) { return Add(Json(value)); }
  bool number_integer(Json::number_integer_t value) { return Add(Json(value)); }
  bool number_unsigned(Json::number_unsigned_t value) { return Add(Json(value)); }
  bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(Json(value)); }
  bool string(Json::string_t& value) { return Add(Json(std::move(value))); }
  bool binary(Json::binary_t& value) { return Add(Json::binary(std::move(value))); }

  bool start_object(std::size_t) {
    mFrames.push_back(Frame{true, {}, {}, {}});
    return true;
  }
  bool key(Json::string_t& name) {
    mFrames.back().key = std::move(name);
    return true;
  }
  bool end_object() {
    Frame frame = std::move(mFrames.back());
    mFrames.pop_back();
    Json object = Json::object();
    auto& members = object.get_ref<Json::object_t&>();
    members.reserve(frame.members.size());
    for (auto& [name, value] : frame.members) members[std::move(name)] = std::move(value);
    return Add(std::move(object));
  }
  bool start_array(std::size_t) {
    mFrames.push_back(Frame{false, {}, {}, {}});
    return true;
  }
  bool end_array() {
    Frame frame = std::move(mFrames.back());
    mFrames.pop_back();
    Json array = Json::array();
    array.get_ref<Json::array_t&>() = std::move(frame.elements);
    return Add(std::move(array));
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
  struct Frame {
    bool isObject = false;
    std::vector<std::pair<std::string, Json>> members;
    std::vector<Json> elements;
    std::string key;
  };

  bool Add(Json value) {
    if (mFrames.empty()) {
      mRoot = std::move(value);
    } else if (Frame& top = mFrames.back(); top.isObject) {
      top.members.emplace_back(std::move(top.key), std::move(value));
    } else {
      top.elements.push_back(std::move(value));
    }
    return true;
  }

  std::vector<Frame> mFrames;
  std::optional<Json> mRoot;
};

}  // namespace

std::optional<IJsonSerializable::Json> RecordsParser::Parse(std::string_view text) {
  Builder builder;
  if (!Json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true)) return std::nullopt;
  return builder.TakeRoot();
}

std::optional<IJsonSerializable::Json> RecordsParser::ParsePacked(std::string_view bytes) {
  Builder builder;
  if (!Json::sax_parse(bytes, &builder, nlohmann::json::input_format_t::msgpack, true)) return std::nullopt;
  return builder.TakeRoot();
}
