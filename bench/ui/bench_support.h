// Shared bits of the program-level harnesses.
#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace quorix::bench {

// The harnesses run headless unless told otherwise, in a folder of their own (Quorix.ini).
inline void PrepareEnvironment() {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("QT_LOGGING_RULES", "*.warning=false", 0);
}

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace quorix::bench
