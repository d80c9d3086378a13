#pragma once
// What the program knows of the file a game was read from or last written
// to, so that a later write can tell whether the file is still that one.
#include <cstdint>
#include <vector>

#include "platform/system/File.h"

namespace gamedata {

struct TFileSnapshot {
  // Device, inode and size. No modification time: the digest compares the
  // contents themselves, which a time (coarse, or set back by a copy) cannot.
  sys::FileIdentity Identity;
  std::uint64_t Digest = 0;          // of the whole contents
  std::vector<std::uint8_t> Bytes;   // the whole contents as read (or written)
};

// A 64-bit digest of the whole contents: a change of any byte changes it
// for all practical purposes (it guards against other writers, not
// against an adversary).
std::uint64_t ContentsDigest(const std::vector<std::uint8_t>& bytes);

// Fills record from the file's identity and the bytes read.
void RecordGameFile(TFileSnapshot& record, const sys::FileIdentity& identity, std::vector<std::uint8_t> bytes);

}  // namespace gamedata
