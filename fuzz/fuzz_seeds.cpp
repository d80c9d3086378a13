// Writes the seed corpus: fuzz_seeds DIR makes DIR/savedgame and
// DIR/equiptable with a few fixture files each, and DIR/keydecoder with
// terminal input in the records fuzz_keydecoder reads.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "fixtures/Builder.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds DIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir / "savedgame");
  std::filesystem::create_directories(dir / "equiptable");
  std::filesystem::create_directories(dir / "keydecoder");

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

  // Each read: a header byte (length less one; pause in 4 ms steps in the
  // high bits), then the bytes. 0x80: a pause past the Esc timeout.
  auto record = [](std::string_view bytes, std::uint8_t pauseBits) {
    return std::string(1, static_cast<char>(pauseBits | (bytes.size() - 1))) + std::string(bytes);
  };
  const std::string keySeeds[] = {
      record("aZ5 \t\r\x7F\x01", 0),
      record("\x1B[A\x1B[1;5D\x1BOH", 0) + record("\x1B[3~\x1B[Z", 0x10),
      record("\x1B", 0x80) + record("\x1Bx", 0) + record("\x1BO", 0x80),
      record("\x1B[<0;10;5M", 0) + record("\x1B[<32;11;5M", 0) + record("\x1B[<0;11;5m", 0),
      record("\x1B[<64;3;3M\xC3\xA9", 0) + record("\xE2\x95", 0x80) + record("\x94", 0),
      record("\x1B[1234567890;", 0) + record("123456789012345", 0) + record("A", 0x80),
  };
  for (std::size_t i = 0; i < std::size(keySeeds); ++i) {
    const std::string& seed = keySeeds[i];
    fixtures::WriteFileBytes((dir / "keydecoder" / ("keys" + std::to_string(i))).string(),
                             fixtures::Bytes(seed.begin(), seed.end()));
  }
  return 0;
}
