#pragma once

#include <fstream>
#include <string>
#include <string_view>

#include "foundation/common.h"
#include "foundation/framework/quon_string.h"

namespace ringfall {

// While it exists, copies the log into "<name>_Log_<date and time>.txt" in the application's data
// folder. Without such a folder, or when the file cannot be written, it only passes the log on.
class MobileLogHandler : public LogHandler {
 public:
  MobileLogHandler(bool logFormat, bool logException);
  MobileLogHandler(const MobileLogHandler&) = delete;
  MobileLogHandler& operator=(const MobileLogHandler&) = delete;
  ~MobileLogHandler() override;

  void LogFormat(LogLevel level, const Object* context, std::string_view format,
                 const QuonString::Args& args);
  // With `logException` off, an exception is not even passed on.
  void LogException(const std::exception& exception, const Object* context);
  // The file stays open until the handler is destroyed.
  void Dispose() {}

  void Write(LogLevel level, std::string_view line, const Object* context) override;
  void WriteException(const std::exception& error, const Object* context) override;

  // The fifth to the eighth line of a stack trace: the callers beyond the logger's own frames.
  static std::string_view CallerLines(std::string_view trace);

  // Reserved for uploading the file.
  std::string mUri, mUserName, mPassword;

 private:
  LogHandler& mDefaultLogHandler;
  bool mLogFormat;
  bool mLogException;
  std::ofstream mLocalWriter;
};

}  // namespace ringfall
