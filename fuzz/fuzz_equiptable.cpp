// Reads any bytes as an equipment table and shows every record the way the
// program does; nothing may crash or read outside the tables.
#include <cstdlib>

#include "ScratchFile.h"
#include "gamedata/EquipmentTable.h"
#include "gamedata/NameTables.h"

using namespace gamedata;

// Keeps the shown values from being optimised away.
volatile std::size_t Sink;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzzing::ScratchDirectory() + "/MAGEQUIP.DAT";
  fuzzing::PutInput(path, data, size);
  // The table is global and outlives a call, so each input must start from an empty one.
  ResetEquipmentTable();
  if (ReadEquipmentTable(path, EquipmentTable) != 0) abort();
  // Computed here independently of the reader: two bytes, then whole records of 74, at most 1000.
  // A size of 160 gives 158 / 74 = 2, the 10 bytes left over being ignored.
  const std::size_t expected = size >= 2 ? std::min<std::size_t>((size - 2) / 74, 1000) : 0;
  if (EquipmentTable.Count != expected || EquipmentTable.Keys.size() != expected) abort();
  std::size_t total = 0;
  // Keys must rise strictly, so a duplicate aborts as well; starting at 1 leaves tables of no or
  // one key unchecked.
  for (std::size_t i = 1; i < EquipmentTable.Keys.size(); ++i) {
    if (!(EquipmentTable.Keys[i - 1] < EquipmentTable.Keys[i])) abort();
  }
  for (const TypeKey& key : EquipmentTable.Keys) {
    if (KeyRecord(key) == nullptr || key.size() != kTypeKeyLength) abort();
    total += static_cast<std::size_t>(KeyClass(key) + 1);
  }
  // Count itself is included, so two records mean indexes 0, 1 and 2; an index without a record is
  // skipped below.
  for (unsigned i = 0; i <= EquipmentTable.Count; ++i) {
    total += TypeText(i).size() + TypeNameText(i).size();
    const TEquipRecord* r = TypeRecord(i);
    if (r == nullptr) continue;
    // These values come from the input, so the name lookups must cope with whatever a field can
    // hold.
    total += ClassName(r->UnitClass).size() + ClassCode(r->UnitClass).size() +
             RaceName(r->Race).size() + MoveModeName(r->MoveMode).size() +
             AlignmentName(r->Alignment).size() + AbilityName(r->Ability1).size() +
             AbilityName(r->Ability2).size() + AbilityName(r->Ability3).size() +
             SpellName(r->Spell).size() + static_cast<unsigned char>(AttackMark(r->MeleeMark)) +
             static_cast<unsigned char>(AttackMark(r->SkirmishMark)) +
             static_cast<unsigned char>(AttackMark(r->MissileMark)) +
             static_cast<unsigned char>(AttackMark(r->SiegeMark));
  }
  Sink = total;
  return 0;
}
