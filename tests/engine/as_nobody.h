#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

namespace engine {

// Root reads and writes whatever the permissions say, so a test of them gives that up for as long
// as this lives. For any other user it changes nothing.
class AsNobody {
 public:
  AsNobody() : m_User(geteuid()) {
    // The group first: root's group would still open the folders to it.
    m_Dropped = m_User != 0 || (setegid(kNobody) == 0 && seteuid(kNobody) == 0);
  }
  ~AsNobody() {
    if (m_User == 0) {
      EXPECT_EQ(seteuid(0), 0);
      EXPECT_EQ(setegid(0), 0);
    }
  }
  AsNobody(const AsNobody&) = delete;
  AsNobody& operator=(const AsNobody&) = delete;

  bool Dropped() const { return m_Dropped; }

 private:
  static constexpr uid_t kNobody = 65534;
  uid_t m_User;
  bool m_Dropped;
};

}  // namespace engine
