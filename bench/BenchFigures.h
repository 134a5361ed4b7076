#pragma once
#include <QElapsedTimer>

#include <algorithm>
#include <vector>

// The figures every benchmark prints: milliseconds since a timer started, and the
// best, the median and the 95th percentile of its runs.
inline double Ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }
inline double Best(const std::vector<double>& a) { return *std::min_element(a.begin(), a.end()); }
inline double Median(std::vector<double> a) {
  std::sort(a.begin(), a.end());
  return a[a.size() / 2];
}
inline double P95(std::vector<double> a) {
  std::sort(a.begin(), a.end());
  return a[std::min(a.size() - 1, a.size() * 95 / 100)];
}
