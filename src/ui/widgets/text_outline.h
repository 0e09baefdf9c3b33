#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/graphics.h"
#include "engine/render/material.h"
#include "foundation/common.h"

namespace ringfall {

// Outlines the text on its node. It enlarges every glyph's quad by the outline's width, tells the
// shader where the glyph itself lies in the texture, and gives the text an outline material, of
// which there is one for each colour and width.
class TextOutline : public MeshEffect {
 public:
  Color OutlineColor;
  // In the text's own units; 0 draws no outline.
  int OutlineWidth = 0;
  // Lends its shader to the outline materials.
  MaterialRef OutlineMat = Material::Load("Mats/TextOutline");

  // Takes "RRGGBB" or "RRGGBBAA".
  void ChangeColor(std::string_view color);
  void ChangeColor(Color color);

  void OnEnable() override;
  void OnDisable() override;
  void ModifyMesh(Mesh& mesh) override;

 private:
  void SetShaderChannels() const;
  void SetParams();
  void _Refresh() const { MarkMeshChanged(); }
  void _ProcessVertices() const;

  MaterialRef mOutlineMat;
  static std::vector<MeshVertex> m_VetexList;
  static std::map<std::string, MaterialRef> m_outlineMatDic;
};

}  // namespace ringfall
