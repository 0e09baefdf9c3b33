/*
 * Gives a test a uniquely named folder and file access by relative name, and deletes the whole
 * tree on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace engine {

// A folder of a test's own, removed with everything in it.
class TempFolder {
 public:
  TempFolder() : m_Path(std::filesystem::temp_directory_path() / "ringfall-XXXXXX") {
    // mkdtemp replaces the X's in place, so m_Path holds the real name only after this call.
    if (!mkdtemp(m_Path.data())) throw std::runtime_error("cannot make " + m_Path);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() { std::filesystem::remove_all(m_Path); }

  const std::string& Path() const { return m_Path; }
  std::filesystem::path Path(const std::string& file) const { return m_Path + "/" + file; }

  void Write(const std::string& file, const std::string& text) const {
    std::filesystem::create_directories(Path(file).parent_path());
    // A stream creates no folders, which is why the parents are made first.
    std::ofstream(Path(file), std::ios::binary) << text;
  }
  std::string Read(const std::string& file) const {
    std::ifstream stream(Path(file), std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
  }

 private:
  std::string m_Path;
};

}  // namespace engine
