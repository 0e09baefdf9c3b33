#include "foundation/to_text.h"

#include <fmt/format.h>

namespace ringfall {

// Adding zero turns a negative zero into a plain one.
std::string DecimalText(float value) { return fmt::format("{:.7g}", value + 0.f); }
std::string DecimalText(double value) { return fmt::format("{:.15g}", value + 0.0); }

}  // namespace ringfall
