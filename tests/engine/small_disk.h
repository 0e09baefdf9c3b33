#pragma once

#include <fmt/format.h>
#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace engine {

// A file system of a few blocks and files, mounted for the test where the machine allows it.
class SmallDisk {
 public:
  explicit SmallDisk(const std::filesystem::path& at) : m_At(at) {
    std::filesystem::create_directories(at);
    m_Mounted = mount("tmpfs", at.c_str(), "tmpfs", 0, kOptions) == 0;
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk() {
    if (m_Mounted) umount2(m_At.c_str(), MNT_DETACH);
  }

  bool IsMounted() const { return m_Mounted; }
  // Takes every block and file that is left.
  void Fill() const {
    for (int file = 0;; ++file) {
      std::ofstream stream(m_At / fmt::format("filler{}", file));
      if (!stream || !(stream << std::string(1 << 12, 'x') << std::flush)) break;
    }
  }
  void Empty() const {
    for (int file = 0; std::filesystem::remove(m_At / fmt::format("filler{}", file)); ++file) {
    }
  }
  bool MakeReadOnly() const {
    return mount(nullptr, m_At.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, kOptions) == 0;
  }
  bool MakeWritable() const {
    return mount(nullptr, m_At.c_str(), nullptr, MS_REMOUNT, kOptions) == 0;
  }

 private:
  static constexpr char kOptions[] = "size=64k,nr_inodes=32";
  std::filesystem::path m_At;
  bool m_Mounted = false;
};

inline constexpr char kCannotMount[] =
    "this machine does not let the test mount a small file system";

}  // namespace engine
