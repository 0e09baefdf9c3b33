#pragma once

#include <map>
#include <string>

namespace ringfall {

// Named stopwatches that count whole seconds of game time.
class TimeRecords {
 public:
  void Reset(const std::string& name);
  // One that was never started is logged as an error and reads 0.
  int Seconds(const std::string& name) const;

 private:
  std::map<std::string, int> m_Starts;
};

}  // namespace ringfall
