/*
 * Puts itself in front of the current log handler, so that log lines still reach that one and can
 * also go to a text file with part of the stack trace. The constructor opens the file before
 * taking over, and the destructor hands the log back. LogFormat fills in its text and shares
 * Write; exceptions go through LogException and get no trace.
 */
#include "foundation/framework/mobile_log_handler.h"

#include <execinfo.h>
#include <fmt/chrono.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/type_name.h"
#include "engine/host/application.h"
#include "foundation/framework/path_extension.h"
#include "foundation/framework/string_ext.h"

namespace ringfall {
namespace {

constexpr int kLoggerFrames = 4;
constexpr int kLastFrame = 8;

std::string StackTrace() {
  void* frames[kLastFrame];
  const int count = backtrace(frames, kLastFrame);
  // The names come in one allocated block, so a single free releases them all. On failure the
  // block is null and the trace stays empty.
  const std::unique_ptr<char*[], void (*)(void*)> names(backtrace_symbols(frames, count),
                                                        std::free);
  std::string trace;
  for (int i = 0; names && i < count; ++i) trace.append(names[i]).push_back('\n');
  return trace;
}

const char* LevelName(LogLevel level) {
  // Indexed by the level's number, so the names must keep the enum's order.
  constexpr const char* kNames[] = {"Info", "Warning", "Error"};
  return kNames[static_cast<int>(level)];
}

std::ofstream OpenLogFile(const ApplicationSettings& settings) {
  // Writes to a stream without an open file have no effect, so the writers need no check.
  if (settings.dataFolder.empty()) return {};
  std::error_code ignored;
  std::filesystem::create_directories(settings.dataFolder, ignored);
  const std::string name = fmt::format("{}_Log_{:%Y-%m-%d-%H-%M-%S}.txt", settings.name,
                                       fmt::localtime(std::time(nullptr)));
  return std::ofstream(PathExtension::Combine({settings.dataFolder, name}));
}

}  // namespace

MobileLogHandler::MobileLogHandler(bool logFormat, bool logException)
    : mDefaultLogHandler(Log::Handler()),
      mLogFormat(logFormat),
      mLogException(logException),
      mLocalWriter(OpenLogFile(Application::Current().Settings())) {
  Log::SetHandler(this);
}

MobileLogHandler::~MobileLogHandler() {
  // If another handler has taken over since, it stays in place.
  if (&Log::Handler() == this) Log::SetHandler(&mDefaultLogHandler);
}

void MobileLogHandler::LogFormat(LogLevel level, const Object* context, std::string_view format,
                                 const QuonString::Args& args) {
  Write(level, QuonString::Format(format, args), context);
}

void MobileLogHandler::LogException(const std::exception& exception, const Object* context) {
  if (!mLogException) return;
  mDefaultLogHandler.WriteException(exception, context);
  mLocalWriter << TypeName(typeid(exception)) << ": " << exception.what() << std::endl;
}

void MobileLogHandler::Write(LogLevel level, std::string_view line, const Object* context) {
  mDefaultLogHandler.Write(level, line, context);
  if (!mLogFormat) return;
  // CallerLines returns a view into the temporary trace, which lives until this statement ends.
  mLocalWriter << LevelName(level) << ':' << line << '\n' << CallerLines(StackTrace()) << std::endl;
}

void MobileLogHandler::WriteException(const std::exception& error, const Object* context) {
  LogException(error, context);
}

std::string_view MobileLogHandler::CallerLines(std::string_view trace) {
  const std::vector<int> breaks = StringExt::AllIndexOf(trace, '\n');
  // The tail goes first, which leaves the earlier offsets valid. For "a\nb\nc\nd\ne\n" the fourth
  // break is at 7, so the result is "e\n". With only four lines nothing would be left, and the
  // whole trace is returned.
  if (breaks.size() >= kLastFrame) trace = trace.substr(0, breaks[kLastFrame - 1] + 1);
  if (breaks.size() < kLoggerFrames) return trace;
  const size_t start = breaks[kLoggerFrames - 1] + 1;
  return start < trace.size() ? trace.substr(start) : trace;
}

}  // namespace ringfall
