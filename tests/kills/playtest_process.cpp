/*
 * Starts the playtester as a child whose output and errors share one pipe, and gathers them in one
 * string that the searches work on. The pipe is read just while a caller waits in AwaitOutput or
 * Finish, which both loop over ReadSome until a deadline. Signal belongs before Finish, because
 * Finish reaps the child and forgets its pid.
 */
#include "kills/playtest_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace ringfall {
namespace {

// The playtester is built into the folder of the test program.
std::string PlaytestPath() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "playtest";
}

}  // namespace

PlaytestProcess::PlaytestProcess(const std::vector<std::string>& arguments) {
  const std::string path = PlaytestPath();
  std::vector<std::string> words{path};
  words.insert(words.end(), arguments.begin(), arguments.end());
  // Made before the fork: the child of a program with threads may only call what is safe there.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  int ends[2];
  // Other tests start programs at the same time, which must not hold this pipe open.
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  m_Pid = fork();
  if (m_Pid == 0) {
    // The copies that dup2 makes are not close-on-exec, so they outlive execv while the pipe's own
    // ends close.
    dup2(ends[1], STDOUT_FILENO);
    dup2(ends[1], STDERR_FILENO);
    execv(path.c_str(), argv.data());
    // Reached if execv fails; _exit skips the exit handlers and stdio buffers inherited from the
    // test program.
    _exit(127);
  }
  // While the parent held this write end, read could never report the end of the output.
  close(ends[1]);
  m_Pipe = ends[0];
  if (m_Pid < 0) throw std::runtime_error("cannot start " + path);
}

PlaytestProcess::~PlaytestProcess() {
  if (m_Pid > 0) {
    kill(m_Pid, SIGKILL);
    waitpid(m_Pid, nullptr, 0);
  }
  if (m_Pipe >= 0) close(m_Pipe);
}

bool PlaytestProcess::ReadSome(Clock::time_point deadline) {
  if (m_Ended) return false;
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  pollfd ready{.fd = m_Pipe, .events = POLLIN, .revents = 0};
  // True here means only "not ended": with 0.4 ms left the count is 0 and nothing is read, so
  // callers check the clock themselves.
  if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return true;
  char buffer[4096];
  const ssize_t count = read(m_Pipe, buffer, sizeof buffer);
  if (count <= 0) {
    m_Ended = true;
    return false;
  }
  m_Output.append(buffer, count);
  return true;
}

bool PlaytestProcess::AwaitOutput(const std::string& text, Clock::duration patience) {
  const Clock::time_point deadline = Clock::now() + patience;
  // Searching the whole output finds text that came earlier or was split between two reads.
  while (m_Output.find(text) == std::string::npos) {
    if (Clock::now() >= deadline || !ReadSome(deadline))
      return m_Output.find(text) != std::string::npos;
  }
  return true;
}

void PlaytestProcess::Signal(int signal) const { kill(m_Pid, signal); }

int PlaytestProcess::Finish(Clock::duration patience) {
  const Clock::time_point deadline = Clock::now() + patience;
  while (Clock::now() < deadline && ReadSome(deadline)) continue;
  if (!m_Ended) kill(m_Pid, SIGKILL);
  int status = 0;
  waitpid(m_Pid, &status, 0);
  // Keeps the destructor from killing a pid that may since belong to another process.
  m_Pid = -1;
  return status;
}

std::vector<std::string> PlaytestProcess::Lines(const std::string& prefix) const {
  std::vector<std::string> lines;
  std::istringstream stream(m_Output);
  for (std::string line; std::getline(stream, line);) {
    if (line.starts_with(prefix)) lines.push_back(line);
  }
  return lines;
}

bool EndedBy(int status, int signal) { return WIFSIGNALED(status) && WTERMSIG(status) == signal; }
bool ExitedCleanly(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

}  // namespace ringfall
