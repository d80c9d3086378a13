#pragma once
// Medians and spreads of interleaved pairs of runs.
#include <string>
#include <vector>

namespace procbench {

double Median(std::vector<double> values);
// The value below which the given fraction of values lies (0.25, 0.75).
double Quantile(std::vector<double> values, double fraction);

// One measured quantity over pairs of runs: the program's and the baseline's.
struct Pairs {
  std::vector<double> program;
  std::vector<double> baseline;
  // "1.23× (1.18–1.30)": the median of the pairs' ratios and the middle half
  // of them.
  std::string Ratio() const;
};

// A duration for the table: "3.1 ms", "174 µs".
std::string Duration(double seconds);

}  // namespace procbench
