#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <string>
#include <utility>

namespace engine {

// Marks a file so that nobody, root included, may remove, rename or replace it, for as long as
// this lives. Only root may set the mark, and not every file system keeps it.
class Undeletable {
 public:
  explicit Undeletable(std::string path) : m_Path(std::move(path)) { m_Marked = Mark(true); }
  ~Undeletable() {
    if (m_Marked) Mark(false);
  }
  Undeletable(const Undeletable&) = delete;
  Undeletable& operator=(const Undeletable&) = delete;

  bool Marked() const { return m_Marked; }

 private:
  bool Mark(bool on) const {
    const int file = open(m_Path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return false;
    int flags = 0;
    bool done = ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
    close(file);
    return done;
  }

  std::string m_Path;
  bool m_Marked = false;
};

inline constexpr char kCannotMarkUndeletable[] =
    "this machine does not let the test make a file undeletable (it takes root, and a file system "
    "that keeps the mark)";

}  // namespace engine
