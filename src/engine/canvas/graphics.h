#pragma once

#include <string>

#include "engine/canvas/canvas.h"
#include "engine/render/drawable.h"
#include "engine/render/font.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace engine {

// Something drawn in its node's UiRect.
class Graphic : public Drawable {
 public:
  // Takes the fingers that land on it, even when it is wholly clear.
  bool blocksTouches = false;

  UiRect& Rect() const;

 protected:
  explicit Graphic(Color color = kWhite) : Drawable(color) {}

 private:
  mutable Handle<UiRect> m_Rect;
};

// A sprite stretched over the rect or, without one, a plain rounded box.
class Image : public Graphic {
 public:
  explicit Image(Color color = kWhite, float cornerRadius = 0, float outline = 0);
  explicit Image(Sprite sprite, Color color = kWhite);

  Sprite sprite;
  bool keepAspect = true;
  float cornerRadius = 0;
  // The width of the box's outline; 0 fills it.
  float outline = 0;

  // Gives the rect the sprite's own size.
  void FitToSprite();

  void Draw(Painter& painter) override;
};

// A graphic made of triangles, which it keeps until something changes. The running MeshEffects of
// its node then rework them in turn.
class MeshGraphic : public Graphic {
 public:
  void MarkMeshChanged() { m_Changed = true; }
  const Mesh& CurrentMesh();

  void Draw(Painter& painter) override;

 protected:
  explicit MeshGraphic(Color color = kWhite) : Graphic(color) {}
  // Fills an empty mesh. Changes of the rect's size and of the colour are noticed.
  virtual void FillMesh(Mesh& mesh) = 0;
  // Lets a subclass notice changes of its own.
  virtual bool IsMeshOutdated() const { return false; }

 private:
  Mesh m_Mesh;
  Bounds m_MeshBounds;
  Color m_MeshColor;
  bool m_Changed = true;
};

// Reworks the mesh of the graphic on its node whenever that is rebuilt.
class MeshEffect : public Component {
 public:
  virtual void ModifyMesh(Mesh& mesh) = 0;

  void OnEnable() override { MarkMeshChanged(); }
  void OnDisable() override { MarkMeshChanged(); }

 protected:
  void MarkMeshChanged() const;
};

enum class Align { Start, Center, End };

// UTF-8 text within the rect. It wraps at blanks and between Chinese characters, and shrinks where
// it would not fit otherwise, so it is never clipped. A rect without width or height sets no
// limit in that direction.
class Text : public MeshGraphic {
 public:
  Text(std::string text, float size, Color color = kWhite);

  const std::string& GetText() const { return m_Text; }
  void SetText(std::string text);

  float size;
  Font::Weight weight = Font::Weight::Regular;
  // Start is the left and the top.
  Align horizontal = Align::Center;
  Align vertical = Align::Center;
  bool wrap = true;

  // The font size after shrinking.
  float FittedSize();

  void Draw(Painter& painter) override;

 protected:
  void FillMesh(Mesh& mesh) override;
  bool IsMeshOutdated() const override;

 private:
  // Everything besides the text, the rect and the colour that the mesh depends on.
  struct Look {
    float size = 0, pixelsPerUnit = 0;
    Font::Weight weight{};
    Align horizontal{}, vertical{};
    bool wrap = false, outlined = false;
    uint64_t textureVersion = 0;

    bool operator==(const Look&) const = default;
  };
  Look CurrentLook() const;

  std::string m_Text;
  float m_PixelsPerUnit = 1;
  Look m_MeshLook;
};

}  // namespace engine
