#pragma once

#include <string>
#include <type_traits>

namespace ringfall {

// A number without trailing zeros or rounding noise: 5, 4.5, 0.3.
std::string DecimalText(float value);
std::string DecimalText(double value);

// How a value reads in a text, a log line or an analytics event. An enumeration or a class needs
// a ToString(value) in its own namespace.
template <class T>
std::string ToText(const T& value) {
  if constexpr (std::is_constructible_v<std::string, const T&>) {
    return std::string(value);
  } else if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_same_v<T, char>) {
    return std::string(1, value);
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_string(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return DecimalText(value);
  } else {
    return std::string(ToString(value));
  }
}

}  // namespace ringfall
