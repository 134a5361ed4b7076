#pragma once
#include <QElapsedTimer>

#include <algorithm>
#include <utility>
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

// nBehov runs of fBeh, each giving its figures.
template <class F> auto Behy(int nBehov, F fBeh) {
  std::vector<decltype(fBeh())> a;
  for (int i = 0; i < nBehov; ++i)
    a.push_back(fBeh());
  return a;
}
// The median of one figure (pFigura) of the runs.
template <class T> double Median(const std::vector<T>& aBehy, double T::*pFigura) {
  std::vector<double> a;
  for (const T& b : aBehy)
    a.push_back(b.*pFigura);
  return Median(std::move(a));
}
// The best of one figure (pFigura) of the runs.
template <class T> double Best(const std::vector<T>& aBehy, double T::*pFigura) {
  std::vector<double> a;
  for (const T& b : aBehy)
    a.push_back(b.*pFigura);
  return Best(a);
}
