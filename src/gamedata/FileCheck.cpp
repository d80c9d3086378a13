/*
 * Decides whether the file on disk still matches the game in memory, taking the cheap tests first:
 * identity and size, then one full reading, then the layout, then the bytes. Each early return
 * leaves in the result what was learnt so far.
 */
#include "gamedata/FileCheck.h"

#include "gamedata/FileSnapshot.h"
#include "gamedata/GameFile.h"
#include "gamedata/LittleEndian.h"

namespace gamedata {

namespace {

std::uint16_t U16At(const std::vector<std::uint8_t>& b, std::uint64_t at) {
  return ReadLE<std::uint16_t>(b.data() + at);
}

}  // namespace

bool SameLayout(const TSavedGame& game, const std::vector<std::uint8_t>& bytes) {
  const std::vector<std::uint8_t>& old = game.File.Bytes;
  if (bytes.size() != game.FileSize || old.size() != bytes.size() || bytes.size() < kHeaderSize) return false;
  const std::uint16_t dim1 = U16At(old, kMapDim1Offset);
  const std::uint16_t dim2 = U16At(old, kMapDim2Offset);
  if (U16At(bytes, kMapDim1Offset) != dim1 || U16At(bytes, kMapDim2Offset) != dim2) return false;
  // Widened before multiplying, since two 16-bit sizes can overflow an int.
  const std::uint64_t auxPos = AuxCountPosFor(std::uint64_t{dim1} * dim2);
  // The bound is tested first, so the count is never read past the end.
  if (auxPos + 2 > bytes.size() || U16At(bytes, auxPos) != U16At(old, auxPos)) return false;
  return RangesFitApart(WriteRanges(game.UnitTablePos, game.TurnBlockPos, game.GoldBlockPos, game.CharacterBlockPos,
                                    bytes.size(), game.IsCampaign),
                        bytes.size());
}

TFileCheck CheckFileBeforeWrite(const std::string& path, const TSavedGame& game) {
  TFileCheck check;
  GameFile file;
  std::vector<std::uint8_t>& bytes = check.Bytes;
  // Any failure here returns the initial Unreadable.
  if (file.Open(path) || file.TakeSize()) return check;
  check.Identity = file.Identity();
  // Another file or another size needs no reading: the layout differs.
  if (!file.Identity().SameFile(game.File.Identity) || file.Size() != game.FileSize) {
    check.Result = file.Close() ? FileCheck::Unreadable : FileCheck::Replaced;
    return check;
  }
  const int e = file.ReadAll(&bytes);
  // Close stands first so that the file is closed even after a failed read.
  if (file.Close() || e) return check;
  if (!SameLayout(game, bytes)) {
    check.Result = FileCheck::Replaced;
  } else if (bytes == game.File.Bytes) {
    // The very bytes the program holds: their digest is known.
    check.Result = FileCheck::Unchanged;
    // Equal bytes give an equal digest, so the stored one saves a second pass.
    check.Digest = game.File.Digest;
  } else {
    check.Result = FileCheck::ContentsChanged;
    check.Digest = ContentsDigest(bytes);
  }
  return check;
}

}  // namespace gamedata
