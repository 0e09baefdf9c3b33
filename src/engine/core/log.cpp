/*
 * Passes each line first to the observer and then to the current handler. Only Write consults the
 * on/off switch, and it does so after the observer has been called, so silencing the log hides
 * nothing from a listener. Handler, observer and switch are globals shared by all callers.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

class ConsoleHandler : public LogHandler {
 public:
  void Write(LogLevel level, std::string_view line, const Object*) override {
    // Indexed by the level's number, so the order must match LogLevel: Warning is 1 and picks
    // "warning: ".
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    // A string view need not end in a null character, so its length goes along as the precision.
    std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)],
                 static_cast<int>(line.size()), line.data());
  }
  void WriteException(const std::exception& error, const Object* context) override {
    Write(LogLevel::Error, error.what(), context);
  }
};

ConsoleHandler console;
LogHandler* currentHandler = &console;
Log::Observer currentObserver;
bool isEnabled = true;

void Observe(LogLevel level, std::string_view line) {
  // Calling an empty std::function would throw.
  if (currentObserver) currentObserver(level, line);
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line, const Object* context) {
  Observe(level, line);
  if (isEnabled) currentHandler->Write(level, line, context);
}

void Log::Alert(LogLevel level, std::string_view line) {
  Observe(level, line);
  currentHandler->Write(level, line, nullptr);
}

void Log::Exception(const std::exception& error, const Object* context) {
  Observe(LogLevel::Error, error.what());
  currentHandler->WriteException(error, context);
}

void Log::SetEnabled(bool enabled) { isEnabled = enabled; }
bool Log::IsEnabled() { return isEnabled; }
LogHandler& Log::Handler() { return *currentHandler; }
// Null never gets stored, which is why the other functions use the pointer unchecked.
void Log::SetHandler(LogHandler* handler) { currentHandler = handler ? handler : &console; }
void Log::SetObserver(Observer observer) { currentObserver = std::move(observer); }

}  // namespace engine
