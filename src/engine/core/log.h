#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error };

// Where log lines go. The default handler prints them on the standard error stream.
class LogHandler {
 public:
  virtual ~LogHandler() = default;
  virtual void Write(LogLevel level, std::string_view line, const Object* context) = 0;
  virtual void WriteException(const std::exception& error, const Object* context) = 0;
};

namespace Log {

// These are silenced while the log is switched off.
void Write(LogLevel level, std::string_view line, const Object* context = nullptr);
inline void Info(std::string_view line) { Write(LogLevel::Info, line); }
inline void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
inline void Error(std::string_view line) { Write(LogLevel::Error, line); }

// These are printed even then: what the player must be able to find out, and thrown errors.
void Alert(LogLevel level, std::string_view line);
void Exception(const std::exception& error, const Object* context = nullptr);

void SetEnabled(bool enabled);
bool IsEnabled();

LogHandler& Handler();
// The handler is not owned; null restores the default one.
void SetHandler(LogHandler* handler);

// Sees every line, silenced or not. Tests and the playtester listen here.
using Observer = std::function<void(LogLevel, std::string_view)>;
void SetObserver(Observer observer);

}  // namespace Log

// Runs a callback so that an error it throws is logged and ends only that callback.
// Returns whether it ran to its end.
template <class Callback>
bool Guarded(Callback&& callback) {
  try {
    callback();
    return true;
  } catch (const std::exception& error) {
    Log::Exception(error);
    return false;
  }
}

}  // namespace engine
