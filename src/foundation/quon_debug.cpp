/*
 * Writes tagged lines to the engine's log and turns trace lines into links. Info, LogWarning and
 * Error share WriteWithTrace, and Log2 and LogGreen reach it through Info, while LogError goes
 * through the plain Log. GetRealFileName cuts a trace line apart with the help of
 * ParseFileLineStartIndex, which finds where the line number begins.
 */
#include "foundation/quon_debug.h"

#include <fmt/format.h>

#include <charconv>

namespace ringfall::QuonDebug {
namespace {

void WriteWithTrace(LogLevel level, const Message& message, std::string_view stackTrace) {
  engine::Log::Write(level,
                     fmt::format("[QU] {0} \n {1}", message.text, OutLogMessage(stackTrace)));
}

}  // namespace

void Log(const Message& message, const Object& context) {
  engine::Log::Write(LogLevel::Info, message.text, &context);
}

void Log(const Message& message, std::string_view, std::string_view) {
  engine::Log::Info("[QU] " + message.text);
}

void LogError(const Message& message, std::string_view stackTrace) {
  Log(message, "FF0008", stackTrace);
}

void Info(const Message& message, std::string_view, std::string_view stackTrace) {
  WriteWithTrace(LogLevel::Info, message, stackTrace);
}

void Log2(const Message& message, std::string_view colorStr, std::string_view stackTrace) {
  Info(message, colorStr, stackTrace);
}

void LogGreen(const Message& message, std::string_view stackTrace) {
  Log2(message, "228B22", stackTrace);
}

void LogWarning(const Message& message, std::string_view stackTrace) {
  WriteWithTrace(LogLevel::Warning, message, stackTrace);
}

void Error(const Message& message, std::string_view stackTrace) {
  WriteWithTrace(LogLevel::Error, message, stackTrace);
}

std::string OutLogMessage(std::string_view stackTrace) { return fmt::format("\n{0}", stackTrace); }

std::string GetRealFileName(std::string_view fileName) {
  constexpr std::string_view kMarker = "(at ";
  const size_t marker = fileName.find(kMarker);
  if (marker == std::string_view::npos) return std::string(fileName);

  const int pathStart = static_cast<int>(marker + kMarker.size());
  // The colon is taken to be the character just before the last run of digits. In "Foo (at
  // a/b.cs:12)" the path starts at 8 and the digits at 15, so the colon is at 14 and the path is
  // "a/b.cs".
  const int colon = ParseFileLineStartIndex(fileName) - 1;
  // Without digits the colon comes out as -2, and digits ahead of the path also put it before
  // pathStart. Both would make the length passed to substr negative.
  if (colon < pathStart) return std::string(fileName);

  return fmt::format(R"({0}<a href="{1}" line="{2}">{1}:{2}</a>))", fileName.substr(0, pathStart),
                     fileName.substr(pathStart, colon - pathStart),
                     LogFileNameToFileLine(fileName));
}

int ParseFileLineStartIndex(std::string_view fileName) {
  // The first loop steps back over what follows the number, such as a closing bracket, and the
  // second goes on to its first digit. Empty text starts at -1 and skips both.
  int index = static_cast<int>(fileName.size()) - 1;
  while (index >= 0 && !IsNumber(fileName[index])) --index;
  while (index > 0 && IsNumber(fileName[index - 1])) --index;
  return index;
}

int LogFileNameToFileLine(std::string_view fileName) {
  const int start = ParseFileLineStartIndex(fileName);
  int line = 0;
  // Parsing ends at the first character after the run. A number too large for an int leaves the 0
  // in place.
  if (start >= 0) std::from_chars(fileName.data() + start, fileName.data() + fileName.size(), line);
  return line;
}

}  // namespace ringfall::QuonDebug
