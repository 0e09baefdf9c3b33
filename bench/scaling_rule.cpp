/*
 * Turns medians into ratios, and ratios into lines of text. TimeRatio and RateRatio look up two
 * medians by name and leave the ratio unknown if either is missing or the lower value is not above
 * zero. ScalingRatios sets limits on the first thirteen ratios and adds four without.
 */
#include "scaling_rule.h"

#include <fmt/format.h>

namespace ringfall {
namespace {

constexpr int kLoads[] = {1, 2, 4};
constexpr double kMostOverBox2D = 2;
constexpr double kRateDrift = 0.25;
constexpr const char* kRates[] = {"kill_rate", "shot_rate", "death_rate", "drop_rate",
                                  "effect_rate"};

const Median* Find(const Medians& medians, const std::string& name) {
  const auto found = medians.find(name);
  return found == medians.end() ? nullptr : &found->second;
}

Ratio TimeRatio(const Medians& medians, const std::string& above, const std::string& below) {
  Ratio ratio{.what = above + " / " + below};
  const Median *a = Find(medians, above), *b = Find(medians, below);
  if (a && b && b->time > 0) {
    ratio.value = a->time / b->time;
    ratio.known = true;
  }
  return ratio;
}

Ratio RateRatio(const Medians& medians, const std::string& rate, int load) {
  Ratio ratio{.what = fmt::format("{} at HeavyFrame/{} / at HeavyFrame/1", rate, load)};
  const Median* a = Find(medians, fmt::format("HeavyFrame/{}", load));
  const Median* b = Find(medians, "HeavyFrame/1");
  if (a && b && a->counters.contains(rate) && b->counters.contains(rate) &&
      b->counters.at(rate) > 0) {
    ratio.value = a->counters.at(rate) / b->counters.at(rate);
    ratio.known = true;
  }
  return ratio;
}

}  // namespace

std::string Ratio::Describe() const {
  // An unknown ratio is never within, even without a limit, so a single missing measurement fails
  // the whole check.
  if (!known) return what + ": not measured; run HeavyFrame and BareBox2D with repetitions";
  if (!limited) return fmt::format("{} = {:.2f}", what, value);
  const std::string range = least > 0 ? fmt::format("within {:.2f} to {:.2f}", least, most)
                                      : fmt::format("at most {:.2f}", most);
  return fmt::format("{} = {:.2f}, {}: {}", what, value, range, Within() ? "within" : "OUT");
}

std::vector<Ratio> ScalingRatios(const Medians& medians) {
  std::vector<Ratio> ratios;
  for (const int load : kLoads) {
    Ratio& ratio = ratios.emplace_back(
        TimeRatio(medians, fmt::format("HeavyFrame/{}", load), fmt::format("BareBox2D/{}", load)));
    // The reference holds only until the next emplace_back, which may move the elements, so the
    // limits are set at once.
    ratio.limited = true;
    ratio.most = kMostOverBox2D;
  }
  for (const char* rate : kRates) {
    for (const int load : {2, 4}) {
      Ratio& ratio = ratios.emplace_back(RateRatio(medians, rate, load));
      ratio.limited = true;
      // If the rate at load one is 0.012, then 0.010 gives 0.83 and passes, while 0.016 gives 1.33
      // and is out.
      ratio.least = 1 - kRateDrift;
      ratio.most = 1 + kRateDrift;
    }
  }
  for (const int load : {2, 4}) {
    for (const char* frame : {"HeavyFrame", "BareBox2D"}) {
      ratios.push_back(
          TimeRatio(medians, fmt::format("{}/{}", frame, load), fmt::format("{}/1", frame)));
    }
  }
  return ratios;
}

}  // namespace ringfall
