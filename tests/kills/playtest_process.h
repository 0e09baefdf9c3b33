#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace ringfall {

// The playtester, built beside the tests, run as a program of its own: the real game in a process
// that can be killed or asked to quit. What it prints is collected as it comes.
class PlaytestProcess {
 public:
  using Clock = std::chrono::steady_clock;

  explicit PlaytestProcess(const std::vector<std::string>& arguments);
  PlaytestProcess(const PlaytestProcess&) = delete;
  PlaytestProcess& operator=(const PlaytestProcess&) = delete;
  // Kills it if it still runs.
  ~PlaytestProcess();

  // Reads until the output holds `text`, the program ends or the time is up. Returns whether the
  // text came.
  bool AwaitOutput(const std::string& text, Clock::duration patience);
  void Signal(int signal) const;
  // Reads to the end and returns the wait status; a program still running after `patience` is
  // killed, and the status tells of SIGKILL.
  int Finish(Clock::duration patience);

  const std::string& Output() const { return m_Output; }
  // The lines that begin with `prefix`.
  std::vector<std::string> Lines(const std::string& prefix) const;

 private:
  // Returns false at the end of the output.
  bool ReadSome(Clock::time_point deadline);

  pid_t m_Pid = -1;
  int m_Pipe = -1;
  std::string m_Output;
  bool m_Ended = false;
};

// Whether a wait status is that of a program ended by `signal`, or that of a clean exit.
bool EndedBy(int status, int signal);
bool ExitedCleanly(int status);

}  // namespace ringfall
