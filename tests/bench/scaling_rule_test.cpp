#include "scaling_rule.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace ringfall {
namespace {

constexpr const char* kRates[] = {"kill_rate", "shot_rate", "death_rate", "drop_rate",
                                  "effect_rate"};

struct Figures {
  std::array<double, 3> heavy, bare;  // at one, two and four times the load
  // Each rate is this many times its value at the single load, at two and four times.
  const char* driftingRate = "";
  double driftAtTwo = 1, driftAtFour = 1;
  bool withoutFour = false;
};

Medians MediansOf(const Figures& figures) {
  Medians medians;
  const int loads[] = {1, 2, 4};
  for (size_t i = 0; i < 3; ++i) {
    if (figures.withoutFour && loads[i] == 4) continue;
    const std::string load = std::to_string(loads[i]);
    medians["BareBox2D/" + load].time = figures.bare[i];
    Median& heavy = medians["HeavyFrame/" + load];
    heavy.time = figures.heavy[i];
    for (const char* rate : kRates) {
      const double drift = i == 0                                           ? 1
                           : rate != std::string_view(figures.driftingRate) ? 1
                           : i == 1                                         ? figures.driftAtTwo
                                                                            : figures.driftAtFour;
      heavy.counters[rate] = 0.05 * drift;
    }
  }
  return medians;
}

std::vector<std::string> OutOfLimits(const std::vector<Ratio>& ratios) {
  std::vector<std::string> out;
  for (const Ratio& ratio : ratios) {
    if (!ratio.Within()) out.push_back(ratio.what);
  }
  return out;
}

// At every load the heavy frame may take up to twice what Box2D takes, and each turnover rate may
// drift by up to a quarter from the single load's; nothing limits how either frame grows.
TEST(ScalingRuleTest, HoldsTheHeavyFrameToBox2DAndTheTurnoverToTheSingleLoad) {
  const struct {
    const char* name;
    Figures figures;
    std::vector<std::string> out;
  } cases[] = {
      {"growing faster than twice and four times, as in a fixed arena",
       {{1.49, 3.41, 9.05}, {0.80, 1.98, 6.96}},
       {}},
      {"just twice Box2D", {{1.6, 4, 14}, {0.8, 2, 7}}, {}},
      {"over twice Box2D at one",
       {{1.61, 3.41, 9.05}, {0.80, 1.98, 6.96}},
       {"HeavyFrame/1 / BareBox2D/1"}},
      {"over twice Box2D at two",
       {{1.49, 4.0, 9.05}, {0.80, 1.98, 6.96}},
       {"HeavyFrame/2 / BareBox2D/2"}},
      {"over twice Box2D at four",
       {{1.49, 3.41, 14.0}, {0.80, 1.98, 6.96}},
       {"HeavyFrame/4 / BareBox2D/4"}},
      {"turnover within a quarter both ways",
       {{1.49, 3.41, 9.05}, {0.80, 1.98, 6.96}, "effect_rate", 1.24, 0.76},
       {}},
      {"kills up by more than a quarter at four",
       {{1.49, 3.41, 9.05}, {0.80, 1.98, 6.96}, "kill_rate", 1, 1.26},
       {"kill_rate at HeavyFrame/4 / at HeavyFrame/1"}},
      {"drops down by more than a quarter at two",
       {{1.49, 3.41, 9.05}, {0.80, 1.98, 6.96}, "drop_rate", 0.74, 1},
       {"drop_rate at HeavyFrame/2 / at HeavyFrame/1"}},
      {"four times the load not measured",
       {{1.49, 3.41, 9.05}, {0.80, 1.98, 6.96}, "", 1, 1, true},
       {"HeavyFrame/4 / BareBox2D/4", "kill_rate at HeavyFrame/4 / at HeavyFrame/1",
        "shot_rate at HeavyFrame/4 / at HeavyFrame/1",
        "death_rate at HeavyFrame/4 / at HeavyFrame/1",
        "drop_rate at HeavyFrame/4 / at HeavyFrame/1",
        "effect_rate at HeavyFrame/4 / at HeavyFrame/1", "HeavyFrame/4 / HeavyFrame/1",
        "BareBox2D/4 / BareBox2D/1"}},
  };
  for (const auto& [name, figures, out] : cases) {
    EXPECT_EQ(OutOfLimits(ScalingRatios(MediansOf(figures))), out) << name;
  }
}

// The growth of both frames is printed beside the limits, as it was measured.
TEST(ScalingRuleTest, ShowsTheGrowthOfBothFrames) {
  std::vector<std::string> lines;
  for (const Ratio& ratio : ScalingRatios(MediansOf({{1.49, 3.41, 9.05}, {0.80, 1.98, 6.96}}))) {
    if (!ratio.limited) lines.push_back(ratio.Describe());
  }
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "HeavyFrame/2 / HeavyFrame/1 = 2.29", "BareBox2D/2 / BareBox2D/1 = 2.47",
                       "HeavyFrame/4 / HeavyFrame/1 = 6.07", "BareBox2D/4 / BareBox2D/1 = 8.70"}));
}

// A rate that the single load never reached cannot be compared, which fails the check.
TEST(ScalingRuleTest, ARateMissingAtTheSingleLoadFails) {
  Medians medians = MediansOf({{1.49, 3.41, 9.05}, {0.80, 1.98, 6.96}});
  medians["HeavyFrame/1"].counters["shot_rate"] = 0;
  EXPECT_EQ(OutOfLimits(ScalingRatios(medians)),
            (std::vector<std::string>{"shot_rate at HeavyFrame/2 / at HeavyFrame/1",
                                      "shot_rate at HeavyFrame/4 / at HeavyFrame/1"}));
}

}  // namespace
}  // namespace ringfall
