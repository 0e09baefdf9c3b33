#pragma once

#include <memory>

namespace engine {

// Tells waits and tweens whether their source was cancelled. It may outlive the source; a default
// token is never cancelled.
class CancelToken {
 public:
  CancelToken() {}
  bool IsCancelled() const { return m_Cancelled && *m_Cancelled; }

 private:
  friend class CancelSource;
  std::shared_ptr<bool> m_Cancelled;
};

// Hands out tokens and cancels them all at once. Assigning a new source drops the old one
// without cancelling it.
class CancelSource {
 public:
  CancelSource() { m_Token.m_Cancelled = std::make_shared<bool>(false); }

  CancelToken Token() const { return m_Token; }
  void Cancel() { *m_Token.m_Cancelled = true; }

 private:
  CancelToken m_Token;
};

}  // namespace engine
