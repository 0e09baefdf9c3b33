/*
 * Passes commands through a locked queue to a thread that opens the sound card, uses it and
 * destroys it, so no other thread touches it. Problems travel back through a second list under the
 * same mutex.
 */
#include "engine/audio/speaker_thread.h"

#include <dlfcn.h>

#include <chrono>
#include <cstdlib>
#include <utility>

#include "engine/audio/sound_card.h"

namespace engine {
namespace {

// The longest wait between two feedings of the music when no command arrives.
constexpr std::chrono::milliseconds kFeedInterval{25};

// Without a device, OpenAL and the driver below it print a page of errors. One line of ours will
// do.
void QuietenDrivers() {
  // Without overwriting, a level already set in the environment stands.
  setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  // Looked up at run time, so ALSA need not be linked, and is passed over where it is not loaded.
  if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
    struct Ignore {
      static void Error(const char*, int, const char*, int, const char*, ...) {}
    };
    reinterpret_cast<int (*)(Handler)>(setHandler)(Ignore::Error);
  }
}

}  // namespace

SpeakerThread::SpeakerThread() {
  QuietenDrivers();
  m_Thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

void SpeakerThread::Post(Command command) {
  const std::lock_guard lock(m_Mutex);
  if (m_NoDevice) return;
  m_Commands.push_back(std::move(command));
  m_Posted.notify_one();
}

std::vector<std::string> SpeakerThread::TakeProblems() {
  const std::lock_guard lock(m_Mutex);
  return std::exchange(m_Problems, {});
}

void SpeakerThread::Report(std::string problem) {
  const std::lock_guard lock(m_Mutex);
  m_Problems.push_back(std::move(problem));
}

void SpeakerThread::Run(const std::stop_token& stop) {
  const std::unique_ptr<SoundCard> card = SoundCard::OpenSpeakers();
  if (!card) {
    // Report takes the mutex itself, so it must come before the lock below.
    Report("No sound device was found, so there will be no sound.");
    const std::lock_guard lock(m_Mutex);
    m_NoDevice = true;
    return;
  }
  while (!stop.stop_requested()) {
    std::unique_lock lock(m_Mutex);
    m_Posted.wait_for(lock, stop, kFeedInterval, [this] { return !m_Commands.empty(); });
    // The whole queue is taken at once and the lock let go, so Post does not wait while a clip is
    // read.
    const std::vector<Command> commands = std::exchange(m_Commands, {});
    lock.unlock();

    for (const Command& command : commands) {
      // A clip that fails to load costs only its own command; an exception that left the thread
      // would end the program.
      try {
        command(*card);
      } catch (const std::exception& error) {
        Report(error.what());
      }
    }
    card->FeedMusic();
  }
}

}  // namespace engine
