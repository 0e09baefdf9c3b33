#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/render/font.h"
#include "engine/render/sprite.h"
#include "foundation/common.h"

namespace ringfall {

// One named value of one of six kinds, with a tooltip.
class VexaGroup {
 public:
  enum class DataType { String, Font, Sprite, Int, Bool, Vector3 };
  using FontFace = engine::Font::Weight;
  using Data = std::variant<std::string, FontFace, engine::Sprite, int, bool, Vec3>;

  // Any data makes a text, and data that is no font or sprite makes none. For the other kinds,
  // data of the wrong kind throws std::bad_variant_access.
  VexaGroup(DataType type, std::string name, const Data& data, std::string tooltip);

  DataType Type() const { return m_Type; }
  // Clears every value but the text.
  void SetType(DataType type);

  std::string Name;
  std::string Tooltip;
  std::optional<FontFace> Font;
  engine::Sprite Sprite;
  std::string StrValue;
  int Int = 0;
  bool Bool = false;
  Vec3 Vector3;
  int DataStatus = 0;

 private:
  DataType m_Type;
};

}  // namespace ringfall
