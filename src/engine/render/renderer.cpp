/*
 * Replays one draw list as GL calls: new atlas pictures go to their textures, vertices go into two
 * streams, and then the batches are drawn in list order, as later ones blend over earlier ones. A
 * batch without a material draws indexed triangles with one of two built-in programs, while one
 * with a material draws unindexed vertices with a program made on first use. Small owning classes
 * hold the GL objects and free them in their destructors. ReadPixels relies on the size that the
 * last Draw stored.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <map>

#include "engine/host/assets.h"
#include "engine/render/atlas.h"
#include "engine/render/material.h"

namespace engine {
namespace {

constexpr int kMaterialPasses = 2;
constexpr char kPlain[] = "plain", kTextured[] = "textured";

// One fragment shader of assets/shaders with the vertex shader that all of them share.
class Program {
 public:
  explicit Program(const std::string& name) {
    Attach(GL_VERTEX_SHADER, "shaders/screen.vert");
    Attach(GL_FRAGMENT_SHADER, fmt::format("shaders/{}.frag", name));
    glLinkProgram(m_Id);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_Id, GL_LINK_STATUS, &linked);
    if (!linked) throw AssetError(fmt::format("shaders/{}.frag: it does not link", name));
    m_Scales = Uniform("u_Scales");
  }
  Program(const Program&) = delete;
  ~Program() { glDeleteProgram(m_Id); }

  // GL gives -1 for a name that the linked shader does not use, and setting a uniform at -1 does
  // nothing, so a material may carry values that its shader ignores.
  GLint Uniform(const char* name) const { return glGetUniformLocation(m_Id, name); }

  void Use(Vec2 screenSize, float textureHeight) const {
    glUseProgram(m_Id);
    // Clip space is 2 units across, so on a screen 800 pixels wide the first factor is 0.0025 per
    // pixel. The last two take texels to the 0 to 1 range of the texture.
    glUniform4f(m_Scales, 2 / screenSize.x, 2 / screenSize.y, 1.f / Atlas::kWidth,
                1 / textureHeight);
  }

 private:
  void Attach(GLenum stage, const std::string& file) {
    const std::string source = Assets::ReadFile(file);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char problem[512] = "";
    glGetShaderInfoLog(shader, sizeof problem, nullptr, problem);
    glAttachShader(m_Id, shader);
    // This only marks the shader for deletion; being attached keeps it alive until the program
    // goes.
    glDeleteShader(shader);
    if (!compiled) throw AssetError(fmt::format("{}: {}", file, problem));
  }

  GLuint m_Id = glCreateProgram();
  GLint m_Scales = -1;
};

// The texture of an atlas. The atlas keeps no copy of what it has handed over, so it starts over
// for each new texture, and again for any older one that outlives it.
class AtlasTexture {
 public:
  explicit AtlasTexture(Atlas& atlas) : m_Atlas(atlas) {
    m_Atlas.StartOver();
    glGenTextures(1, &m_Id);
    Bind();
    // Without a filter set here, GL would expect mipmaps when shrinking and treat the texture as
    // incomplete.
    for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
      glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    }
    for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
      glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    }
  }
  AtlasTexture(const AtlasTexture&) = delete;
  ~AtlasTexture() {
    glDeleteTextures(1, &m_Id);
    m_Atlas.StartOver();
  }

  void Bind() const { glBindTexture(GL_TEXTURE_2D, m_Id); }
  int Height() const { return m_Height; }

  // Takes the pictures that are new.
  void Update() {
    Bind();
    // New storage has undefined contents, so it must be made before the uploads below.
    if (m_Height != m_Atlas.Height()) {
      m_Height = m_Atlas.Height();
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Atlas::kWidth, m_Height, 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, nullptr);
    }
    for (const Atlas::PictureRef& picture : m_Atlas.Pictures()) {
      if (picture->texels.empty()) continue;
      // Moving the texels out leaves the picture's own list empty, which marks it as uploaded for
      // later frames and frees the memory after this pass.
      const std::vector<PackedColor> texels = std::move(picture->texels);
      const Atlas::Region& at = picture->region;
      glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, at.width, at.height, GL_RGBA, GL_UNSIGNED_BYTE,
                      texels.data());
    }
  }

 private:
  Atlas& m_Atlas;
  GLuint m_Id = 0;
  int m_Height = 0;
};

// Buffers of DrawVertex or MaterialVertex, refilled in every frame.
template <class Vertex>
class VertexStream {
 public:
  VertexStream() {
    glGenVertexArrays(1, &m_Array);
    glGenBuffers(2, m_Buffers);
    // The vertex array records the index buffer and attributes bound after it, so it has to come
    // first.
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Buffers[1]);
    // These offsets serve both vertex types, so MaterialVertex must keep position, color and uv
    // where DrawVertex has them.
    Attribute(0, 2, GL_FLOAT, offsetof(DrawVertex, position));
    Attribute(1, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color));
    Attribute(2, 3, GL_FLOAT, offsetof(DrawVertex, uv));
    constexpr bool kForMaterial = std::is_same_v<Vertex, MaterialVertex>;
    Attribute(3, 4, GL_FLOAT,
              kForMaterial ? offsetof(MaterialVertex, uv1) : offsetof(DrawVertex, clearance));
  }
  VertexStream(const VertexStream&) = delete;
  ~VertexStream() {
    glDeleteBuffers(2, m_Buffers);
    glDeleteVertexArrays(1, &m_Array);
  }

  void Bind() const { glBindVertexArray(m_Array); }

  // Binds the vertex array first because the index buffer belongs to it; the GL_ARRAY_BUFFER
  // binding does not, and is set again here.
  void Fill(std::span<const Vertex> vertices, std::span<const uint32_t> indices = {}) const {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
  }

 private:
  static void Attribute(GLuint location, GLint size, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    // Bytes are normalised, so a color byte of 255 reaches the shader as 1; floats pass unchanged.
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<void*>(offset));
  }

  GLuint m_Array = 0;
  GLuint m_Buffers[2] = {};
};

// Rounds the edges rather than the size, so that clips sharing an edge neither overlap nor leave a
// gap: 10.4 to 20.6 becomes 10 to 21, a width of 11.
void Scissor(const Bounds& clip) {
  const GLint x = std::lround(clip.min.x), y = std::lround(clip.min.y);
  glScissor(x, y, std::lround(clip.max.x) - x, std::lround(clip.max.y) - y);
}

// Draws the same vertices once per pass, with u_Pass at 0 and then 1. The program must already be
// in use. Uniforms stay with a program, so a name that this material leaves out keeps the value
// from an earlier batch with the same shader.
void DrawWithMaterial(const DrawBatch& batch, const Program& program) {
  for (const auto& [name, color] : batch.material->colors) {
    glUniform4f(program.Uniform(name.c_str()), color.r, color.g, color.b, color.a);
  }
  for (const auto& [name, number] : batch.material->numbers) {
    glUniform1f(program.Uniform(name.c_str()), number);
  }
  glUniform1f(program.Uniform("u_PixelsPerUnit"), batch.pixelsPerUnit);
  for (int pass = 0; pass < kMaterialPasses; ++pass) {
    glUniform1i(program.Uniform("u_Pass"), pass);
    glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
  }
}

}  // namespace

struct Renderer::State {
  // A material's shader takes precedence over the batch's texture. Programs are built in place in
  // the map, whose entries do not move, so the returned reference stays valid as others are added.
  const Program& ProgramFor(const DrawBatch& batch) {
    if (!batch.material) return batch.texture == DrawBatch::Texture::None ? plain : textured;
    return materialPrograms.try_emplace(batch.material->shader, batch.material->shader)
        .first->second;
  }

  Program plain{kPlain}, textured{kTextured};
  std::map<std::string, Program> materialPrograms;
  AtlasTexture sprites{Atlas::Sprites()}, glyphs{Atlas::Glyphs()};
  VertexStream<DrawVertex> stream;
  VertexStream<MaterialVertex> materialStream;
  int width = 0, height = 0;
};

Renderer::Renderer() : m_State(std::make_unique<State>()) {}

// Defined here because deleting m_State needs the complete State.
Renderer::~Renderer() = default;

void Renderer::WarmUp() {
  constexpr Vec2 kSpeck{4, 4};
  DrawList list{.size = kSpeck};
  for (const Vec2 corner : {Vec2(), Vec2(kSpeck.x, 0), kSpeck}) {
    list.materialVertices.push_back({{corner}});
  }
  for (const auto& file : std::filesystem::directory_iterator(Assets::FullPath("shaders"))) {
    const std::string name = file.path().stem();
    // The two built-in programs already exist and read the other vertex stream, so they are left
    // out.
    if (file.path().extension() != ".frag" || name == kPlain || name == kTextured) continue;
    list.batches.push_back({DrawBatch::Texture::Glyphs,
                            {{}, kSpeck},
                            0,
                            3,
                            std::make_shared<Material>(Material{name})});
  }
  // Going through Draw compiles each program and really uses it, but also leaves the stored size
  // at 4 by 4 until the next Draw.
  Draw(list);
}

void Renderer::Draw(const DrawList& list) {
  State& state = *m_State;
  state.width = static_cast<int>(list.size.x);
  state.height = static_cast<int>(list.size.y);
  state.sprites.Update();
  state.glyphs.Update();
  state.stream.Fill(list.vertices, list.indices);
  state.materialStream.Fill(list.materialVertices);

  glViewport(0, 0, state.width, state.height);
  glDisable(GL_DITHER);
  // Clearing obeys the scissor, and the last batch of the previous frame left its own set.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(list.background.r, list.background.g, list.background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  // Colors are expected premultiplied by their alpha: half-transparent white is 0.5 in all four
  // channels, and over black gives 0.5.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  for (const DrawBatch& batch : list.batches) {
    const AtlasTexture& texture =
        batch.texture == DrawBatch::Texture::Glyphs ? state.glyphs : state.sprites;
    const Program& program = state.ProgramFor(batch);
    texture.Bind();
    program.Use(list.size, texture.Height());
    Scissor(batch.clip);
    if (batch.material) {
      state.materialStream.Bind();
      DrawWithMaterial(batch, program);
    } else {
      state.stream.Bind();
      // GL wants a byte offset here, while `first` counts indices: 6 becomes 24. For material
      // batches it counts vertices.
      glDrawElements(GL_TRIANGLES, batch.count, GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(batch.first * sizeof(uint32_t)));
    }
  }
}

// Before the first Draw the size is 0 and the result is empty.
Pixels Renderer::ReadPixels() const {
  Pixels pixels{m_State->width, m_State->height};
  const size_t rowBytes = static_cast<size_t>(pixels.width) * 4;
  pixels.rgba.resize(rowBytes * pixels.height);
  glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
  // GL returns the bottom row first, so rows are swapped end for end. With 5 rows, 0 trades with 4
  // and 1 with 3, and the middle one stays.
  for (int y = 0; y < pixels.height / 2; ++y) {
    const auto row = pixels.rgba.begin() + y * rowBytes;
    std::swap_ranges(row, row + rowBytes, pixels.rgba.end() - (y + 1) * rowBytes);
  }
  for (size_t i = 3; i < pixels.rgba.size(); i += 4) pixels.rgba[i] = 255;
  return pixels;
}

}  // namespace engine
