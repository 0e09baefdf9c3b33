/*
 * Renders a scene into an off-window framebuffer and can write the result as a PNG. Photograph
 * makes sure a GL context exists, builds the draw list, redirects drawing to a target of the
 * list's size, then draws and reads back; SaveScreenshot wraps those pixels in a surface for
 * SDL_image. Failures surface as std::runtime_error.
 */
#include "engine/host/screenshot.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <stdexcept>

#include "engine/host/application.h"
#include "engine/host/gl_window.h"

namespace engine {
namespace {

// The context lasts as long as the process: it is slow to make, and graphics drivers leak when
// they are unloaded.
void EnsureContext() {
  static const GlWindow* offscreen = nullptr;
  // A context that is already current, such as a window's, is used as it stands.
  if (!offscreen && !SDL_GL_GetCurrentContext()) {
    offscreen = new GlWindow(GlWindow::Kind::Offscreen, "");
  }
}

// While it lives, drawing goes into a picture of this size instead of the window.
class PictureTarget {
 public:
  explicit PictureTarget(Vec2 size) {
    glGenRenderbuffers(1, &m_Colors);
    glBindRenderbuffer(GL_RENDERBUFFER, m_Colors);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, static_cast<int>(size.x),
                          static_cast<int>(size.y));
    glGenFramebuffers(1, &m_Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_Colors);
  }
  PictureTarget(const PictureTarget&) = delete;
  PictureTarget& operator=(const PictureTarget&) = delete;
  ~PictureTarget() {
    // Deleting a framebuffer that is still bound puts binding 0 back, so later drawing leaves this
    // picture.
    glDeleteFramebuffers(1, &m_Framebuffer);
    glDeleteRenderbuffers(1, &m_Colors);
  }

 private:
  GLuint m_Framebuffer = 0, m_Colors = 0;
};

}  // namespace

Pixels Photograph(Scene& scene) {
  EnsureContext();
  Renderer renderer;
  DrawList list;
  BuildDrawList(scene, list);
  const PictureTarget target(list.size);
  // A zero or oversized picture gets no usable storage and is caught here, before drawing.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error(fmt::format("cannot draw {} by {} pixels", list.size.x, list.size.y));
  }
  renderer.Draw(list);
  return renderer.ReadPixels();
}

void Application::SaveScreenshot(const std::string& file) {
  Pixels pixels = Photograph(m_Scene);
  // The surface borrows the pixel buffer without copying, so `pixels` must outlive it. Rows are
  // tightly packed, four bytes a pixel.
  const Surface picture(SDL_CreateRGBSurfaceWithFormatFrom(pixels.rgba.data(), pixels.width,
                                                           pixels.height, 32, pixels.width * 4,
                                                           SDL_PIXELFORMAT_RGBA32));
  if (!picture || IMG_SavePNG(picture.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("could not save {}: {}", file, IMG_GetError()));
  }
}

}  // namespace engine
