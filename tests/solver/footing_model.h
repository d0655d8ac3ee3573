// Builds solver input text for the tests: a line of nodes, one element per
// span, one material, nodal and element loads.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "solver_run.h"

namespace solver_test {

struct NodalLoad {
  int node;
  double fy, mz;
};
struct ElementLoadCase {
  int element;
  double udly, cony;
};

struct FootingModel {
  std::vector<double> x;  // node coordinates, m
  double E = 2.5e7, I = 0.05, A = 1.0;
  double B = 0.4, D = 0.9;  // connecting beam
  int type = 1;
  double breadth = 2.0, depth = 0.5, sf = 1.5, k = 20000.0;
  double fy = 415, fck = 20, topCover = 50, bottomCover = 75;
  double side1 = 0.8, side2 = 0.8;
  std::vector<NodalLoad> loads;
  std::vector<ElementLoadCase> elementLoads;

  std::string Text() const {
    std::string t = "Test footing\n";
    char buf[512];
    const int n = static_cast<int>(x.size());
    std::snprintf(buf, sizeof buf, "%d %d 0 1\n", n, n - 1);
    t += buf;
    for (int i = 0; i < n; ++i) {
      std::snprintf(buf, sizeof buf, "%d %.17g\n", i + 1, x[i]);
      t += buf;
    }
    for (int e = 1; e < n; ++e) {
      std::snprintf(buf, sizeof buf, "%d %d %d 1\n", e, e, e + 1);
      t += buf;
    }
    std::snprintf(buf, sizeof buf, "%.17g %.17g %.17g %.17g %.17g %.17g %d %.17g %.17g %.17g %.17g\n", E, E / 2.3,
                  I, A, B, D, type, breadth, depth, sf, k);
    t += buf;
    std::snprintf(buf, sizeof buf, "%g %g %g %g\n%g %g\n", fy, fck, topCover, bottomCover, side1, side2);
    t += buf;
    t += std::to_string(loads.size()) + "\n";
    for (const NodalLoad& l : loads) {
      std::snprintf(buf, sizeof buf, "%d 0 %.17g %.17g\n", l.node, l.fy, l.mz);
      t += buf;
    }
    t += std::to_string(elementLoads.size()) + "\n";
    for (const ElementLoadCase& l : elementLoads) {
      std::snprintf(buf, sizeof buf, "%d 0 %.17g 0 %.17g\n", l.element, l.udly, l.cony);
      t += buf;
    }
    return t;
  }

  double kf() const { return k * breadth; }
};

// Evenly spaced nodes from 0 to length.
inline std::vector<double> Nodes(double length, int elements) {
  std::vector<double> x;
  for (int i = 0; i <= elements; ++i) x.push_back(length * i / elements);
  return x;
}

// 80 nodes (the most the restrained-node check lets through), `elements`
// elements: a chain along the footing, then elements over ever longer runs of
// nodes, up to one from the first node to the last (the widest band); a load
// on every node and element loads on the first 400 elements.
inline std::string LargestModel(int elements = 1000) {
  const int nodes = 80;
  std::string t = "Largest model\n";
  char buf[256];
  std::snprintf(buf, sizeof buf, "%d %d 0 1\n", nodes, elements);
  t += buf;
  for (int n = 1; n <= nodes; ++n) {
    std::snprintf(buf, sizeof buf, "%d %.3f\n", n, 0.5 * (n - 1));
    t += buf;
  }
  for (int e = 1; e <= elements; ++e) {
    int i, j;
    if (e < nodes) {
      i = e;
      j = e + 1;
    } else {
      const int k = e - nodes;               // 0, 1, ...
      const int span = 2 + k % (nodes - 2);  // 2 .. 79 node intervals
      i = 1 + (k / (nodes - 2)) % (nodes - span);
      j = i + span;
      if (e == nodes) i = 1, j = nodes;
    }
    std::snprintf(buf, sizeof buf, "%d %d %d 1\n", e, i, j);
    t += buf;
  }
  t += "2.549e+07 1.062e+06 0.0864 0.72 0.6 1.2 1 2.5 0.5 1.5 20000\n";
  t += "415 25 50 75\n0.95 0.95\n";
  t += std::to_string(nodes) + "\n";
  for (int n = 1; n <= nodes; ++n) {
    std::snprintf(buf, sizeof buf, "%d 0 %d %d\n", n, 100 + 10 * (n % 7), (n % 3) - 1);
    t += buf;
  }
  const int loaded = elements < 400 ? elements : 400;
  t += std::to_string(loaded) + "\n";
  for (int e = 1; e <= loaded; ++e) {
    std::snprintf(buf, sizeof buf, "%d 0 %d 0 %d\n", e, 5 + e % 4, 10 * (e % 5));
    t += buf;
  }
  return t;
}

// A short connecting beam under two heavy columns whose top cover is so deep
// that its compression steel cannot be designed: the run forms every
// station's result and then stops.
inline FootingModel InadequateSection() {
  FootingModel m;
  m.x = {0.0, 0.5, 4.5, 5.0};
  m.B = 0.3;
  m.D = 0.4;
  m.topCover = 0.48 * (400 - 75);
  m.loads = {{2, 3000.0, 0.0}, {3, 3000.0, 0.0}};
  return m;
}

inline padsolve::RunOutput Solve(const FootingModel& m) { return padsolve::Analyse(m.Text(), "05-03-2014 09:07:45"); }

}  // namespace solver_test
