#pragma once
// The saved game the in-memory benchmarks load, save and compare: about
// 100 KB, with every one of the 200 unit slots in use.
#include <string>

#include "fixtures/Builder.h"

inline fixtures::GameSpec FullGame() {
  fixtures::GameSpec g;
  g.mapDim1 = 60;
  g.mapDim2 = 70;
  g.auxCount = 40;
  for (int r = 0; r < 200; ++r) {
    fixtures::UnitSpec u;
    u.record = r;
    u.name = "Unit " + std::to_string(r);
    u.morale = 50;
    u.experience = 100;
    g.units.push_back(u);
  }
  return g;
}
