/*
 * Turns benchmark samples into the text of a table: paired runs become a median ratio with its
 * quartiles, and a time gets a unit to suit its size.
 */
#include "Stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace procbench {

double Quantile(std::vector<double> values, double fraction) {
  if (values.empty()) return NAN;
  std::sort(values.begin(), values.end());
  // A position between two sorted values is interpolated: with four values, fraction 0.25 gives
  // 0.75, three quarters of the way from the first to the second.
  const double at = fraction * static_cast<double>(values.size() - 1);
  const auto low = static_cast<std::size_t>(std::floor(at));
  const auto high = std::min(low + 1, values.size() - 1);
  return values[low] + (values[high] - values[low]) * (at - static_cast<double>(low));
}

double Median(std::vector<double> values) { return Quantile(std::move(values), 0.5); }

std::string Pairs::Ratio() const {
  std::vector<double> ratios;
  // Values without a partner and pairs with a zero baseline are left out; if no pair remains, the
  // quantiles are NAN.
  for (std::size_t i = 0; i < program.size() && i < baseline.size(); ++i)
    if (baseline[i] > 0) ratios.push_back(program[i] / baseline[i]);
  char text[64];
  std::snprintf(text, sizeof text, "%.2f× (%.2f–%.2f)", Median(ratios), Quantile(ratios, 0.25),
                Quantile(ratios, 0.75));
  return text;
}

std::string Duration(double seconds) {
  char text[32];
  if (seconds >= 0.1) std::snprintf(text, sizeof text, "%.0f ms", seconds * 1e3);
  else if (seconds >= 1e-3) std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
  else std::snprintf(text, sizeof text, "%.0f µs", seconds * 1e6);
  return text;
}

}  // namespace procbench
