/*
 * Lays out the equipment table's unit types as a fixed-column listing and sends it to a
 * destination the user picks. PrintTypeSpecs asks for the destination first, then has
 * TypeSpecsReportText build the paged lines and join them, and hands the result to SendReport. The
 * caller's entries are keys: their order is the listing's order, and each is looked up again for
 * its record.
 */
#include "reports/TypeSpecsReport.h"

#include <string_view>

#include "gamedata/EquipmentTable.h"
#include "gamedata/NameTables.h"
#include "gamedata/NumText.h"
#include "reports/OutputDestination.h"
#include "reports/ReportOutput.h"

namespace reports {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kTypesPerPage = 50;
constexpr std::size_t kNameWidth = 19;
constexpr std::string_view kHeading =
    " Description/Class   COST GRD RACE LIFE ARM MR  MOV MOD SPT ATK MEL SKR RAN SGE";

// The first three characters of a name, blank-padded to three.
std::string Abbreviation(std::string_view name) {
  std::string text(name.substr(0, 3));
  text.resize(3, ' ');
  return text;
}

// The fields follow the order of kHeading, so a column changed here must change there too. The
// four attack values pass their own mark where the other numbers pass a blank.
std::string EntryLine(const gamedata::TEquipRecord& r) {
  using gamedata::AttackMark;
  using gamedata::NumText;
  std::string name = gamedata::TypeNameOf(r).substr(0, kNameWidth);
  name.resize(kNameWidth, ' ');
  return name + std::string(gamedata::ClassCode(r.UnitClass)) + " " + NumText(r.Cost, ' ') + NumText(r.Grade, ' ') +
         " " + Abbreviation(gamedata::RaceName(r.Race)) + " " + NumText(r.Life, ' ') + NumText(r.Armor, ' ') +
         NumText(r.MagicDefense, ' ') + NumText(r.Movement, ' ') + " " + Abbreviation(gamedata::MoveModeName(r.MoveMode)) +
         NumText(r.SearchRange, ' ') + NumText(r.Attacks, ' ') + NumText(r.Melee, AttackMark(r.MeleeMark)) +
         NumText(r.Skirmish, AttackMark(r.SkirmishMark)) + NumText(r.Missile, AttackMark(r.MissileMark)) +
         NumText(r.Siege, AttackMark(r.SiegeMark));
}

}  // namespace

std::vector<std::string> TypeSpecsReportLines(const std::vector<std::string>& entries, const std::string& classHeading,
                                              const std::string& orderHeading, bool paged) {
  std::vector<std::string> lines = {"Fantasy General(TM) Type Specifications", classHeading + " by " + orderHeading, ""};
  // Counts printed records, not entries, so keys without a record do not shorten a page.
  std::size_t listed = 0;
  for (const std::string& entry : entries) {
    const gamedata::TEquipRecord* record = gamedata::KeyRecord(entry);
    if (record == nullptr) continue;  // not a key of the table: nothing to print
    // With 120 records and paging, headings come before records 1, 51 and 101, the last two after
    // a form feed. Unpaged, only the first heading appears; with no record found there is none.
    if (listed == 0 || (paged && listed % kTypesPerPage == 0)) {
      if (listed > 0) lines.emplace_back("\f");
      lines.emplace_back(kHeading);
      lines.emplace_back(80, '-');
    }
    lines.push_back(EntryLine(*record));
    ++listed;
  }
  if (paged) lines.emplace_back("\f");
  return lines;
}

std::string TypeSpecsReportText(const std::vector<std::string>& entries, const std::string& classHeading,
                                const std::string& orderHeading) {
  std::string text;
  for (const std::string& line : TypeSpecsReportLines(entries, classHeading, orderHeading, true))
    text.append(line).append(kLineEnd);
  return text;
}

void PrintTypeSpecs(const std::vector<std::string>& entries, const std::string& classHeading,
                    const std::string& orderHeading) {
  const std::string dest = AskOutputDestination();
  if (NamesNothing(dest)) return;
  // The result can be dropped because SendReport shows its own message when writing fails.
  SendReport(dest, TypeSpecsReportText(entries, classHeading, orderHeading));
}

}  // namespace reports
