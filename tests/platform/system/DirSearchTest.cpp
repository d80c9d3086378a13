/*
 * Checks the DOS-style file search on a real temporary directory: wildcard matching, the attribute
 * mask, the fields of an entry and the error numbers. WildcardMatch is tested alone on plain
 * strings. The other tests share a fixture that fills the directory with ordinary, hidden,
 * read-only and special entries, and its Find helper turns a search result into a map from name to
 * attributes, so the order of the listing does not matter there.
 */
#include "platform/system/DirSearch.h"

#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "platform/system/File.h"

namespace sys {
namespace {

// A '?' takes exactly one character, so "GAME?.SAV" refuses both GAME.SAV and GAME10.SAV. A final
// ".*" also matches a name without a dot: "FOO.*" accepts FOO but not FOOD.
TEST(Wildcard, MatchesWholeNameWithoutCase) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  } const cases[] = {
      {"*.SAV", "GAME1.SAV", true},   {"*.SAV", "game1.sav", true},  {"*.sav", "GAME1.SAV", true},
      {"*.SAV", "GAME1.SAVX", false}, {"*.SAV", "GAME1SAV", false},  {"*.SAV", "A.B.SAV", true},
      {"GAME?.SAV", "GAME1.SAV", true}, {"GAME?.SAV", "GAME10.SAV", false}, {"GAME?.SAV", "GAME.SAV", false},
      {"*", "", true},                {"*", "anything.at.all", true}, {"*.*", "SAVES", true},
      {"*.*", "..", true},            {"*.*", "a.b", true},          {"G*.*", "Saves", false},
      {"FOO.*", "FOO", true},         {"FOO.*", "FOOD", false},      {"*1*", "GAME1.SAV", true},
      {"a*b*c", "aXbYbZc", true},     {"a*b*c", "aXbYbZ", false},    {"", "", true},
      {"", "a", false},               {"MY GAME.SAV", "my game.sav", true}, {"*.SAV", ".sav", true},
      {"*.SAV", "SAV", false},
  };
  for (const Case& c : cases) EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

class DirSearchTest : public ::testing::Test {
 protected:
  // Adding an entry here changes the expected maps below wherever its name matches the pattern and
  // its kind passes the mask.
  void SetUp() override {
    dir_.Write("GAME1.SAV", "12345");
    dir_.Write("game2.sav", "");
    dir_.Write(".hidden.sav", "");
    dir_.Write("README", "");
    dir_.MakeDir("Saves");
    dir_.MakeDir(".config");
    ::mkfifo((dir_ / "pipe.sav").c_str(), 0644);
    ::chmod(dir_.Write("RO.SAV", "").c_str(), 0444);
  }
  // name -> attr
  std::map<std::string, int> Find(const std::string& pattern, std::uint8_t mask) {
    std::vector<DirEntry> found;
    EXPECT_EQ(FindFiles(dir_.Path(), pattern, mask, &found), ioOK);
    std::map<std::string, int> byName;
    for (const DirEntry& e : found) byName[e.name] = e.attr;
    // A name listed twice would collapse into one map key, so the sizes must agree.
    EXPECT_EQ(byName.size(), found.size());
    return byName;
  }
  test::TempDir dir_;
};

// The mask adds hidden, system and directory entries; ordinary and read-only files appear even
// with mask 0. Attributes are sums of bits: RO.SAV is 0x20 + 0x01 = 0x21 and .config is 0x10 +
// 0x02 = 0x12. The entry ".." comes with directories and does not count as hidden, despite its
// leading dot.
TEST_F(DirSearchTest, MaskSelectsKindsAndAttributesDescribeThem) {
  using M = std::map<std::string, int>;
  struct Case {
    const char* pattern;
    std::uint8_t mask;
    M expected;
  } const cases[] = {
      {"*.SAV", faReadOnly | faArchive, M{{"GAME1.SAV", 0x20}, {"game2.sav", 0x20}, {"RO.SAV", 0x21}}},
      {"*.SAV", 0, M{{"GAME1.SAV", 0x20}, {"game2.sav", 0x20}, {"RO.SAV", 0x21}}},
      {"*.SAV", faHidden, M{{"GAME1.SAV", 0x20}, {"game2.sav", 0x20}, {"RO.SAV", 0x21}, {".hidden.sav", 0x22}}},
      {"*.SAV", faSysFile, M{{"GAME1.SAV", 0x20}, {"game2.sav", 0x20}, {"RO.SAV", 0x21}, {"pipe.sav", 0x04}}},
      {"*.*", faDirectory,
       M{{"GAME1.SAV", 0x20}, {"game2.sav", 0x20}, {"RO.SAV", 0x21}, {"README", 0x20}, {"Saves", 0x10}, {"..", 0x10}}},
      {"*.*", faDirectory | faHidden,
       M{{"GAME1.SAV", 0x20},
         {"game2.sav", 0x20},
         {"RO.SAV", 0x21},
         {"README", 0x20},
         {"Saves", 0x10},
         {"..", 0x10},
         {".hidden.sav", 0x22},
         {".config", 0x12}}},
      {"saves", faDirectory, M{{"Saves", 0x10}}},
      {"game1.sav", 0, M{{"GAME1.SAV", 0x20}}},
  };
  // The mask is cast because a std::uint8_t would print as a character.
  for (const Case& c : cases) EXPECT_EQ(Find(c.pattern, c.mask), c.expected) << c.pattern << " " << int(c.mask);
}

TEST_F(DirSearchTest, EntryFieldsDotDotFirstAndNoneAtRoot) {
  std::vector<DirEntry> found;
  ASSERT_EQ(FindFiles(dir_.Path() + "/", "*", faDirectory, &found), ioOK);
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(found.front().name, "..");
  const auto game = std::find_if(found.begin(), found.end(), [](const DirEntry& e) { return e.name == "GAME1.SAV"; });
  ASSERT_NE(game, found.end());
  EXPECT_EQ(game->size, 5u);
  EXPECT_GT(game->mtime, 0);

  // The root has no parent to offer. The vector still holds the ".." of the first search, so this
  // also shows that a search replaces old results.
  ASSERT_EQ(FindFiles("/", "*", faDirectory | faHidden, &found), ioOK);
  EXPECT_TRUE(std::none_of(found.begin(), found.end(), [](const DirEntry& e) { return e.name == ".." || e.name == "."; }));
}

TEST_F(DirSearchTest, MissingDirectoryAndAttributesOfOnePath) {
  // Starts with one entry, so that the empty check below proves that a failed search clears the
  // list.
  std::vector<DirEntry> found{DirEntry{}};
  EXPECT_EQ(FindFiles(dir_ / "NOPE", "*", faAnyFile, &found), ioPathNotFound);
  EXPECT_TRUE(found.empty());
  EXPECT_EQ(FindFiles(dir_ / "GAME1.SAV", "*", faAnyFile, &found), ioPathNotFound);

  // Starts with all bits set, so a call that left it unwritten would fail the comparison.
  std::uint8_t attr = 0xFF;
  EXPECT_EQ(GetFileAttr(dir_ / "RO.SAV", &attr), ioOK);
  EXPECT_EQ(attr, faReadOnly | faArchive);
  EXPECT_EQ(GetFileAttr(dir_ / "Saves", &attr), ioOK);
  EXPECT_EQ(attr, faDirectory);
  EXPECT_EQ(GetFileAttr(dir_ / "MISSING.SAV", &attr), ioFileNotFound);
  // A missing last name is "file not found", but a missing directory on the way to it is "path not
  // found".
  EXPECT_EQ(GetFileAttr(dir_ / "NODIR/MISSING.SAV", &attr), ioPathNotFound);
}

}  // namespace
}  // namespace sys
