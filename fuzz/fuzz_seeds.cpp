// Writes the seed corpus: fuzz_seeds DIR makes DIR/savedgame and
// DIR/equiptable with a few fixture files each.
#include <cstdio>
#include <filesystem>
#include <string>

#include "fixtures/Builder.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds DIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir / "savedgame");
  std::filesystem::create_directories(dir / "equiptable");

  struct Shape {
    const char* name;
    std::uint16_t dim1, dim2, aux;
    bool campaign;
    std::int64_t delta;
  };
  const Shape shapes[] = {
      {"campaign", 0, 0, 0, true, 0},   {"scenario", 0, 5, 1, false, 0},
      {"short", 1, 1, 0, true, -300},   {"mail", 0, 0, 0, true, 1},
      {"map", 4, 3, 2, false, 0},
  };
  for (const Shape& s : shapes) {
    fixtures::GameSpec spec;
    spec.mapDim1 = s.dim1;
    spec.mapDim2 = s.dim2;
    spec.auxCount = s.aux;
    spec.campaign = s.campaign;
    spec.lengthDelta = s.delta;
    spec.slotsP1 = 6;
    spec.slotsP2 = 4;
    spec.regularP1 = 2;
    spec.heroP1 = 2;
    for (int r = 0; r < 12; ++r) {
      fixtures::UnitSpec u;
      u.record = r;
      u.name = "Seed " + std::to_string(r);
      u.typeIndex = static_cast<std::uint16_t>(r * 3);
      u.magicItem = static_cast<std::uint8_t>(r * 5);
      spec.units.push_back(u);
    }
    fixtures::WriteFileBytes((dir / "savedgame" / (std::string(s.name) + ".SAV")).string(),
                             fixtures::BuildGame(spec).bytes);
  }
  const std::size_t counts[] = {0, 3, 40};
  for (std::size_t n : counts) {
    fixtures::WriteFileBytes((dir / "equiptable" / ("types" + std::to_string(n) + ".DAT")).string(),
                             fixtures::BuildEquipmentTable(fixtures::NumberedTypes(n), n % 7));
  }
  return 0;
}
