/*
 * Fills the one field that matches the chosen kind, from data that may hold another kind.
 */
#include "foundation/framework/vexa_group.h"

#include <fmt/format.h>

#include "foundation/to_text.h"

namespace ringfall {
namespace {

// Turns each kind of data into text for a String group. The exact overloads win over the generic
// one, which is left with text, int and bool.
struct TextForm {
  std::string operator()(Font::Weight font) const {
    return font == Font::Weight::Bold ? "Bold" : "Regular";
  }
  // A sprite that tests false has no name to read and gives an empty text.
  std::string operator()(Sprite sprite) const { return sprite ? std::string(sprite.Name()) : ""; }
  std::string operator()(Vec3 v) const { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }
  std::string operator()(const auto& value) const { return ToText(value); }
};

}  // namespace

VexaGroup::VexaGroup(DataType type, std::string name, const Data& data, std::string tooltip)
    : Name(std::move(name)), Tooltip(std::move(tooltip)), m_Type(type) {
  switch (type) {
    case DataType::String: StrValue = std::visit(TextForm{}, data); break;
    case DataType::Font:
      // get_if returns null for another kind, so the field keeps its empty default instead of
      // throwing as std::get does below.
      if (const auto* font = std::get_if<FontFace>(&data)) Font = *font;
      break;
    case DataType::Sprite:
      if (const auto* sprite = std::get_if<engine::Sprite>(&data)) Sprite = *sprite;
      break;
    case DataType::Int: Int = std::get<int>(data); break;
    case DataType::Bool: Bool = std::get<bool>(data); break;
    case DataType::Vector3: Vector3 = std::get<Vec3>(data); break;
  }
}

void VexaGroup::SetType(DataType type) {
  // Only the kind changes here; the caller must then set the matching field itself.
  m_Type = type;
  Font.reset();
  Sprite = {};
  Int = 0;
  Bool = false;
  Vector3 = {};
}

}  // namespace ringfall
