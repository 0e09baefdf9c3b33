#pragma once

#include <map>
#include <string>
#include <vector>

namespace ringfall {

// What a repeated benchmark measured: the medians of its time per frame and of its counters.
struct Median {
  double time = 0;
  std::map<std::string, double> counters;
};
// By name without the iterations, as "HeavyFrame/2".
using Medians = std::map<std::string, Median>;

// One ratio of two medians. Those with a limit decide the check; the rest are shown beside them.
struct Ratio {
  std::string what;
  double value = 0;
  bool known = false;  // both medians were there, and the one below is not 0
  bool limited = false;
  double least = 0, most = 0;

  bool Within() const { return known && (!limited || (least <= value && value <= most)); }
  // The line that the check prints.
  std::string Describe() const;
};

// The heavy frame is held to the physics under it. At one, two and four times the load it takes
// at most twice what Box2D alone takes for the same bodies, and at two and four times each rate
// at which things turn over, for each object, is within a quarter of the rate at one, so that the
// loads differ in size and not in kind. How both frames grow with the load is shown with no
// limit: twice the objects in the same arena meet four times as often, which no fixed limit on
// growth can allow for.
std::vector<Ratio> ScalingRatios(const Medians& medians);

}  // namespace ringfall
