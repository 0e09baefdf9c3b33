#pragma once

#include <string>

namespace ringfall::UtilBase::TimeUitl {

// Named stopwatches in whole seconds of game time. One never started logs an error and reads 0.
void ResetRecTime(const std::string& str);
int GetRecTime(const std::string& str);

// Seconds as "hh:mm:ss", without the sign and without whole days.
std::string IntToHMS(int time);

}  // namespace ringfall::UtilBase::TimeUitl
