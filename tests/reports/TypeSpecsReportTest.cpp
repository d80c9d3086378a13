// The type-specifications report: its bytes for worked examples, paging,
// and where it goes.
#include <gtest/gtest.h>

#include <filesystem>

#include "ReportFixture.h"
#include "gamedata/EquipmentTable.h"
#include "platform/system/Fault.h"
#include "platform/system/File.h"
#include "reports/TypeSpecsReport.h"

namespace reportstest {
namespace {

// Record 0 an archer with melee 12 and mark 2; 1 a name of exactly 19
// characters; 2 an archer whose name is longer; 3 a cost above 999; 4 a
// record whose class, race, move mode and mark lie outside their tables.
std::vector<fixtures::TypeSpec> Types() {
  // The position here is the record number that Key takes, not the printing order, which is that
  // of the table's keys. Numbers left out of an entry print as 0, as most columns of the last
  // record show.
  return {
      {.name = "Longbowmen", .unitClass = 3, .cost = 120, .melee = 12, .meleeMark = 2, .skirmish = 3,
       .skirmishMark = 1, .missile = 9, .life = 15, .attacks = 10, .armor = 4, .magicDefense = 30, .movement = 3,
       .searchRange = 2, .race = 0, .grade = 2},
      {.name = "Nineteen Characters", .unitClass = 0, .cost = 95, .melee = 9, .meleeMark = 1, .alignment = 1,
       .life = 15, .attacks = 1, .armor = 12, .movement = 4, .searchRange = 1, .moveMode = 1, .race = 1, .grade = 4},
      {.name = "Archers of the Long Valley", .unitClass = 3, .cost = 60, .melee = 5, .missile = 11,
       .missileMark = 1, .life = 12, .attacks = 2, .armor = 3, .magicDefense = 5, .movement = 3,
       .searchRange = 3, .moveMode = 2, .race = 2, .grade = 1},
      {.name = "Costly", .unitClass = 6, .cost = 1500, .melee = 7, .siege = 255, .siegeMark = 2, .life = 10,
       .attacks = 3, .armor = 6, .magicDefense = 99, .movement = 7, .searchRange = 4, .moveMode = 4,
       .race = 3, .grade = 0},
      {.name = "Damaged", .unitClass = 12, .meleeMark = 5, .moveMode = 7, .race = 9},
  };
}

// Columns:
//          1         2         3         4         5         6         7
// 1234567890123456789012345678901234567890123456789012345678901234567890123456789
const char* const kHeading =
    " Description/Class   COST GRD RACE LIFE ARM MR  MOV MOD SPT ATK MEL SKR RAN SGE\r\n"
    "--------------------------------------------------------------------------------\r\n";
// A mark is one character after its value: melee 12 with mark 2 gives "12#", skirmish 3 with mark
// 1 gives "3*", and mark 0 leaves a blank.
const char* const kLongbowmen =
    "Longbowmen         AR 120   2  Mor  15   4  30   3  Ope  2  10  12#  3*  9   0 \r\n";
// The name fills its 19 columns, so the class code follows with no blank between. Alignment is set
// for this record but has no column.
const char* const kNineteen =
    "Nineteen CharactersHI  95   4  Mag  15  12   0   4  Clo  1   1   9*  0   0   0 \r\n";
// The name is cut at 19 characters, which ends it after "Long".
const char* const kArchers =
    "Archers of the LongAR  60   1  Bea  12   3   5   3  Cav  3   2   5   0  11*  0 \r\n";
// The cost is padded to three columns but never cut: 1500 takes four and pushes the rest of the
// row one column to the right.
const char* const kCostly =
    "Costly             SH 1500   0  Mec  10   6  99   7  Aer  4   3   7   0   0 255#\r\n";
const char* const kDamaged =
    "Damaged            ??   0   0  ?     0   0   0   0  ?    0   0   0?  0   0   0 \r\n";

class TypeSpecsReportTest : public ReportTest {
 protected:
  void SetUp() override {
    // Comes first because it resets the program state, which LoadTypes then fills with the table's
    // path and records.
    ReportTest::SetUp();
    LoadTypes(Types());
  }
  // The key is built from the record and its number, so a test can name a type without knowing
  // where sorting put it in Keys.
  static std::string Key(unsigned record) {
    return gamedata::MakeTypeKey(gamedata::EquipmentTable.Records[record], record);
  }
  // The lambda holds entries by reference, which works because Answer runs the interface before it
  // returns.
  std::string Print(const std::vector<std::string>& entries, std::optional<std::string> dest) {
    return Answer([&] { reports::PrintTypeSpecs(entries, "All", "Description"); }, dest);
  }
};

// The second report keeps the order of its entries: Longbowmen comes before Archers, the reverse
// of the table's order. "Archer" and "Melee" only fill the title line and neither filter nor sort.
TEST_F(TypeSpecsReportTest, WorkedExamples) {
  // Keys in the table's order: by class glyph (2, 26, '?', 247), then name.
  EXPECT_EQ(reports::TypeSpecsReportText(gamedata::EquipmentTable.Keys, "All", "Description"),
            std::string("Fantasy General(TM) Type Specifications\r\n"
                        "All by Description\r\n"
                        "\r\n") +
                kHeading + kNineteen + kArchers + kLongbowmen + kDamaged + kCostly + "\f\r\n");
  // A text that names no record of the table is passed over.
  EXPECT_EQ(reports::TypeSpecsReportText({Key(0), "not a key", Key(2), std::string(21, ' ') + "999"}, "Archer",
                                         "Melee"),
            std::string("Fantasy General(TM) Type Specifications\r\n"
                        "Archer by Melee\r\n"
                        "\r\n") +
                kHeading + kLongbowmen + kArchers + "\f\r\n");
}

TEST_F(TypeSpecsReportTest, FiftyTypesToAPage) {
  const std::string opening = "Fantasy General(TM) Type Specifications\r\nSkirmisher by Cost\r\n\r\n";
  auto lines = [](int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += kLongbowmen;
    return text;
  };
  // The title opens the first page only, while the column heading opens each page that has rows.
  // No types gives a title and a form feed without heading, and exactly 50 must not start an empty
  // second page.
  struct Case {
    int types;
    std::string expected;
  } const cases[] = {
      {0, opening + "\f\r\n"},
      {50, opening + kHeading + lines(50) + "\f\r\n"},
      {51, opening + kHeading + lines(50) + "\f\r\n" + kHeading + lines(1) + "\f\r\n"},
      {101, opening + kHeading + lines(50) + "\f\r\n" + kHeading + lines(50) + "\f\r\n" + kHeading + lines(1) +
                "\f\r\n"},
  };
  for (const Case& c : cases) {
    // One key repeated is enough, since duplicates are printed as often as they are given.
    const std::vector<std::string> entries(static_cast<std::size_t>(c.types), Key(0));
    EXPECT_EQ(reports::TypeSpecsReportText(entries, "Skirmisher", "Cost"), c.expected) << c.types;
  }
}

TEST_F(TypeSpecsReportTest, PrintedToAFileOrTheSpooler) {
  const std::vector<std::string> entries = {Key(1)};
  const std::string expected = std::string("Fantasy General(TM) Type Specifications\r\nAll by Description\r\n\r\n") +
                               kHeading + kNineteen + "\f\r\n";
  // An empty answer means that no message box came up, so the print raised no error.
  EXPECT_TRUE(test::RowsRead(Print(entries, tmp_ / "TYPES.TXT"), ""));
  EXPECT_EQ(test::TempDir::Read(tmp_ / "TYPES.TXT"), expected);
  StandInSpooler("/bin/cat > " + tmp_ / "printed", "lpr");
  EXPECT_TRUE(test::RowsRead(Print(entries, "prn"), ""));
  EXPECT_EQ(test::TempDir::Read(tmp_ / "printed"), expected);
}

// Errors are collected and told once after the close; nothing is opened
// when the question is cancelled or left empty.
TEST_F(TypeSpecsReportTest, FailuresToldOnceAndCancelOpensNothing) {
  // More than a pipe holds, so a spooler that ends without reading breaks
  // the pipe under the write.
  const std::vector<std::string> entries(1000, Key(0));
  // Each row is 81 bytes with its line end, so 1000 rows make over 81,000 bytes, against the
  // 65,536 a Linux pipe holds by default.
  StandInSpooler("exit 0");
  EXPECT_TRUE(test::RowsRead(Print(entries, "PRN"), "Error writing to PRN. lp ended before it took the whole report."));
  // Also takes away the lp written above, which would otherwise still be found.
  NoSpooler();
  EXPECT_TRUE(test::RowsRead(Print(entries, "PRN"), "Error writing to PRN. Neither lp nor lpr was found on PATH."));
  sys::InjectFault(sys::FaultOp::Write, 1, sys::ioWriteError);
  // The last dot is the message's full stop, not part of the file name; it sits inside the literal
  // because / binds tighter than +.
  EXPECT_TRUE(test::RowsRead(Print(entries, tmp_ / "T.TXT"), "Error writing to " + tmp_ / "T.TXT."));
  EXPECT_TRUE(test::RowsRead(Print(entries, common::EquipmentPath),
                             "Error writing to " + common::EquipmentPath + ". It is the equipment table."));
  // The refusal must come before the file is opened for writing, so the table's bytes are compared
  // as well as the message.
  EXPECT_EQ(fixtures::ReadFileBytes(common::EquipmentPath), fixtures::BuildEquipmentTable(Types()));
  // Starts the count afresh, so that the opens checked at the end are those of the two prints
  // below and not of the earlier ones.
  sys::ClearFaults();
  EXPECT_TRUE(test::RowsRead(Print(entries, std::nullopt), ""));
  // For an empty destination Answer sends Backspace first, as Enter alone would accept the "PRN"
  // already in the field.
  EXPECT_TRUE(test::RowsRead(Print(entries, ""), ""));
  EXPECT_EQ(sys::FaultCalls(sys::FaultOp::Open), 0);
}

}  // namespace
}  // namespace reportstest
