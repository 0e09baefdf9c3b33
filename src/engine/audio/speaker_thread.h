#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class SoundCard;

// Runs the speakers' sound card on a thread of its own, so that opening it and reading clips never
// hold up a frame, and a slow frame never starves the music.
class SpeakerThread {
 public:
  using Command = std::function<void(SoundCard&)>;

  SpeakerThread();

  // Commands run in order. Without a sound device they are dropped.
  void Post(Command command);
  // What has gone wrong since the last call, for the main thread to log.
  std::vector<std::string> TakeProblems();

 private:
  void Run(const std::stop_token& stop);
  void Report(std::string problem);

  std::mutex m_Mutex;
  std::condition_variable_any m_Posted;
  std::vector<Command> m_Commands;
  std::vector<std::string> m_Problems;
  bool m_NoDevice = false;
  std::jthread m_Thread;  // last, so that it ends before the rest is freed
};

}  // namespace engine
