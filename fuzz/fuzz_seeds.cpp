// Writes the seed corpus: fuzz_seeds DIR makes DIR/savedgame and
// DIR/equiptable with a few fixture files each, DIR/journal with journals
// (without their closing digest, which fuzz_journal adds) for the game it
// keeps, and DIR/keydecoder with terminal input in the records
// fuzz_keydecoder reads.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "JournalGame.h"
#include "fixtures/Builder.h"
#include "gamedata/FileSnapshot.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds DIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir / "savedgame");
  std::filesystem::create_directories(dir / "equiptable");
  std::filesystem::create_directories(dir / "keydecoder");
  std::filesystem::create_directories(dir / "journal");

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

  // The title's old bytes, whole and in two ranges; and a range at the end.
  const fixtures::Bytes before = fuzzing::JournalGameBefore();
  auto put64 = [](fixtures::Bytes& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  const std::pair<std::uint64_t, std::uint64_t> journalRanges[][2] = {
      {{0, 29}, {0, 0}}, {{0, 10}, {10, 19}}, {{0, 29}, {before.size() - 4, 4}}};
  for (std::size_t i = 0; i < std::size(journalRanges); ++i) {
    fixtures::Bytes out = {'V', 'A', 'R', 'N', 'O', 'K', 'J', '1'};
    put64(out, before.size());
    put64(out, gamedata::ContentsDigest(before));
    const std::size_t count = journalRanges[i][1].second == 0 ? 1 : 2;
    put64(out, count);
    for (std::size_t r = 0; r < count; ++r) {
      const auto [pos, n] = journalRanges[i][r];
      put64(out, pos);
      put64(out, n);
      out.insert(out.end(), before.begin() + static_cast<std::ptrdiff_t>(pos),
                 before.begin() + static_cast<std::ptrdiff_t>(pos + n));
    }
    fixtures::WriteFileBytes((dir / "journal" / ("journal" + std::to_string(i))).string(), out);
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
