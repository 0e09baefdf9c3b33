#pragma once

#include <string>
#include <string_view>

#include "foundation/common.h"
#include "foundation/to_text.h"

// The tagged logger. Its lines go to the engine's log and are silenced with it. Colours are
// accepted for consoles that can show them and never written into the line.
namespace ringfall::QuonDebug {

// Any value, in its text form.
struct Message {
  template <class T>
  Message(const T& value) : text(ToText(value)) {}
  std::string text;
};

// Untagged, with the object it is about.
void Log(const Message& message, const Object& context);

// These two leave the stack trace out, and both write at the info level.
void Log(const Message& message, std::string_view colorStr = "FFCC00",
         std::string_view stackTrace = {});
void LogError(const Message& message, std::string_view stackTrace = {});

void Info(const Message& message, std::string_view colorStr = "3CE310",
          std::string_view stackTrace = {});
void Log2(const Message& message, std::string_view colorStr = "FFCC00",
          std::string_view stackTrace = {});
void LogGreen(const Message& message, std::string_view stackTrace = {});
void LogWarning(const Message& message, std::string_view stackTrace = {});
void Error(const Message& message, std::string_view stackTrace = {});

// The text that follows a message which is written with its trace.
std::string OutLogMessage(std::string_view stackTrace);

// Turns a trace line that ends in "(at path:line)" into a link; any other line stays as it is.
std::string GetRealFileName(std::string_view fileName);
// Where the last run of digits begins, or -1.
int ParseFileLineStartIndex(std::string_view fileName);
// The value of that run; 0 without one.
int LogFileNameToFileLine(std::string_view fileName);
constexpr bool IsNumber(char c) { return c >= '0' && c <= '9'; }

}  // namespace ringfall::QuonDebug
