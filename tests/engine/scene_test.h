#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace engine {

inline constexpr float kFrame = 1.f / 60;

// Listens to the log for the length of a test, and fails it for any error nobody asked about.
class LogWatch {
 public:
  LogWatch() {
    Log::SetEnabled(false);
    Log::SetObserver([this](LogLevel level, std::string_view line) {
      (level == LogLevel::Error ? m_Errors : lines).emplace_back(line);
    });
  }
  ~LogWatch() {
    Log::SetObserver({});
    for (const std::string& error : m_Errors) ADD_FAILURE() << "logged error: " << error;
  }

  std::vector<std::string> TakeErrors() { return std::exchange(m_Errors, {}); }

  // Everything below the error level.
  std::vector<std::string> lines;

 private:
  std::vector<std::string> m_Errors;
};

// An empty scene that is stepped by hand.
class SceneTest : public testing::Test {
 protected:
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) scene.RunFrame(kFrame);
  }
  void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }
  Node& AddNode(Vec3 position = {}) { return scene.Root().AddChild("Node", position); }

  LogWatch log;
  Scene scene;
};

}  // namespace engine
