// Reading a directory for the saved-game list: the order of the entries,
// what is left out, the titles and the entry limit.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "GameFileFixture.h"
#include "filedialogs/GameFileCollection.h"
#include "filedialogs/GameFileListing.h"
#include "platform/system/DirSearch.h"
#include "platform/system/Fault.h"
#include "platform/system/NameCase.h"
#include "platform/system/File.h"

namespace filedialogstest {
namespace {

using filedialogs::ListGameFiles;
using filedialogs::TGameFileRec;

std::vector<std::string> Names(const filedialogs::TGameFileListing& listing) {
  std::vector<std::string> names;
  for (const TGameFileRec& r : *listing.files) names.push_back(r.Name);
  return names;
}

// A name that is not listed is reported as a failure of its own, because the empty string returned
// then would pass wherever an empty title is expected. ADD_FAILURE does not end the test, so the
// checks after it still run.
std::string TitleOf(const filedialogs::TGameFileListing& listing, const std::string& name) {
  for (const TGameFileRec& r : *listing.files)
    if (r.Name == name) return r.Title;
  ADD_FAILURE() << name << " not listed";
  return {};
}

TEST(GameFileListing, FilesByNameThenDirectoriesThenParent) {
  ScratchCwd cwd;
  for (const char* name : {"b.sav", "B.SAV", "A.SAV", "game2.sav", "GAME10.SAV", "_X.SAV", "c.txt"})
    cwd.Game(name, "t");
  for (const char* dir : {"zeta", "ALPHA", "Mid"}) cwd.MakeDir(dir);
  cwd.Game(".hidden.SAV", "t");
  cwd.MakeDir(".config");
  // The pattern takes names of either case, so "b.sav" is listed and "c.txt" is not. Directories
  // are listed whatever their names, but names with a leading dot are left out, for files and
  // directories alike. "_X.SAV" comes last of the files because "_" (0x5F) lies after "Z" (0x5A).
  const auto listing = ListGameFiles("*.SAV");
  // Compared as if upper-cased, equal ones byte-wise: "B.SAV" before "b.sav".
  EXPECT_EQ(Names(listing), (std::vector<std::string>{"A.SAV", "B.SAV", "b.sav", "GAME10.SAV", "game2.sav", "_X.SAV",
                                                      "ALPHA", "Mid", "zeta", ".."}));
  EXPECT_FALSE(listing.capped);
  const TGameFileRec& parent = listing.files->At(listing.files->Count() - 1);
  EXPECT_EQ(parent.Attr, sys::faDirectory);
  EXPECT_TRUE(parent.Title.empty());
}

// Compare is checked for exactly -1, 0 or 1 here, not only for the sign. Files come before
// directories whatever their names, so "Z.SAV" is before the directory "A", and ".." is after
// every other directory. "a.sav" and "A.SAV" are equal when upper-cased, so the bytes decide: 0x61
// is above 0x41 and the result is 1. "\x82" has to count as 130, above "Z" at 90, and not as a
// negative char.
TEST(GameFileListing, CompareOrdersNamesDirectoriesAndParent) {
  const filedialogs::TGameFileCollection c;
  const auto file = [](const char* n) { return TGameFileRec{.Attr = sys::faArchive, .Name = n, .Title = {}}; };
  const auto dir = [](const char* n) { return TGameFileRec{.Attr = sys::faDirectory, .Name = n, .Title = {}}; };
  struct Case {
    TGameFileRec a, b;
    int expected;
  } const cases[] = {
      {file("A.SAV"), file("A.SAV"), 0},   {file("A.SAV"), file("b.sav"), -1}, {file("b.sav"), file("A.SAV"), 1},
      {file("a.sav"), file("A.SAV"), 1},   {file("Z.SAV"), dir("A"), -1},      {dir("A"), file("Z.SAV"), 1},
      {dir(".."), dir("A"), 1},            {dir("A"), dir(".."), -1},          {file("AB"), file("A"), 1},
      {file("\x82.SAV"), file("Z.SAV"), 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.a.Name + " vs " + k.b.Name);
    EXPECT_EQ(c.Compare(k.a, k.b), k.expected);
  }
}

// Every byte against every other, at the beginning of a name, at the end
// of its first eight bytes and past them: only ASCII letters have a case.
TEST(GameFileListing, CompareUpperCasesAsciiLettersOnly) {
  const filedialogs::TGameFileCollection c;
  // std::string::compare promises only a sign, not a size, so both sides are reduced to -1, 0 or 1
  // before they are compared.
  const auto sign = [](int v) { return (v > 0) - (v < 0); };
  // The plain form of the rule: compare the upper-cased copies, and only if these are equal the
  // names as written. std::string compares its bytes as unsigned, so bytes above 127 come after
  // the letters.
  const auto expected = [&sign](const std::string& a, const std::string& b) {
    std::string ua = a, ub = b;
    for (char& ch : ua) ch = sys::UpperAscii(ch);
    for (char& ch : ub) ch = sys::UpperAscii(ch);
    const int upper = ua.compare(ub);
    return sign(upper != 0 ? upper : a.compare(b));
  };
  // In "GAMEDATA.SAV" index 0 is the first byte, 7 the last of the first eight and 8 the first one
  // past them. An error in just one of these stretches thus shows up.
  for (const std::size_t at : {0, 7, 8}) {
    // Starts at 1 because a zero byte is not part of a file name. The pairs with x equal to y are
    // included and must give 0.
    for (int x = 1; x < 256; ++x) {
      for (int y = 1; y < 256; ++y) {
        TGameFileRec a{.Attr = sys::faArchive, .Name = "GAMEDATA.SAV", .Title = {}};
        TGameFileRec b = a;
        a.Name[at] = static_cast<char>(x);
        b.Name[at] = static_cast<char>(y);
        ASSERT_EQ(sign(c.Compare(a, b)), expected(a.Name, b.Name)) << at << ": " << x << " vs " << y;
      }
    }
  }
}

// The keyed sort of InsertAll puts items where Compare puts them, also
// between names that differ only in case or where upper-casing moves a
// letter past "_", and refuses a name already present.
TEST(GameFileListing, InsertAllKeepsCompareOrder) {
  const auto file = [](const char* n) { return TGameFileRec{.Attr = sys::faArchive, .Name = n, .Title = {}}; };
  const auto dir = [](const char* n) { return TGameFileRec{.Attr = sys::faDirectory, .Name = n, .Title = {}}; };
  const std::vector<TGameFileRec> items = {
      dir(".."),      file("b.sav"), dir("Mid"),    file("_X.SAV"), file("A"),   file("\x82.SAV"), file("AB"),
      file("B.SAV"),  dir("ALPHA"),  file("a"),     file("b.sav"),  dir("zeta"), file("Ab"),        file("ab")};
  filedialogs::TGameFileCollection c;
  // The first call fills an empty collection and the second adds to one that has items, so
  // "GAME2.SAV" and "beta" have to end up between the new names. Of the 16 items given in all, the
  // second "b.sav" is refused and 15 remain.
  c.InsertAll({file("GAME2.SAV"), dir("beta")});
  c.InsertAll(items);
  std::vector<std::string> names;
  for (const TGameFileRec& r : c) names.push_back(r.Name);
  EXPECT_EQ(names, (std::vector<std::string>{"A", "a", "AB", "Ab", "ab", "B.SAV", "b.sav", "GAME2.SAV", "_X.SAV",
                                             "\x82.SAV", "ALPHA", "beta", "Mid", "zeta", ".."}));
  // Strictly less for each pair of neighbours, so two equal items side by side would fail here as
  // well as two in the wrong order.
  for (std::size_t i = 1; i < c.Count(); ++i) EXPECT_LT(c.Compare(c[i - 1], c[i]), 0) << c[i].Name;
}

// Many names alike in their first eight bytes, or differing only in case,
// in length or in a byte above 127: InsertAll gives what inserting them one
// by one gives.
TEST(GameFileListing, InsertAllGivesWhatInsertGives) {
  // A fixed seed: std::mt19937 gives the same numbers on each run, so a failure can be repeated.
  std::mt19937 rng(17);
  // The "~" also ends the escape before it. If a hex digit such as "0" came straight after \x82,
  // it would be read as part of the same escape.
  const std::string letters = "aAbB_.\x82~0";
  std::vector<TGameFileRec> items;
  for (int i = 0; i < 1000; ++i) {
    TGameFileRec r;
    // "SAVEGAME" is exactly eight characters, so between two of these names the first eight bytes
    // settle nothing and the 0 to 10 letters added next decide.
    r.Name = i % 3 == 0 ? "SAVEGAME" : "";
    for (std::size_t n = rng() % 11; n > 0; --n) r.Name += letters[rng() % letters.size()];
    // A name left empty, or made of one dot, becomes "..", so the parent's name can come up more
    // than once. The attribute is drawn afterwards, so any name, ".." included, may be a file or a
    // directory.
    if (r.Name.empty() || r.Name == ".") r.Name = "..";
    r.Attr = rng() % 4 == 0 ? sys::faDirectory : sys::faArchive;
    items.push_back(r);
  }
  filedialogs::TGameFileCollection oneByOne;
  for (const TGameFileRec& r : items) oneByOne.Insert(r);
  filedialogs::TGameFileCollection all;
  all.InsertAll(items);
  // Equal counts show that both ways refused equally many duplicates. This has to stop the test on
  // failure, since the loop below uses one index for both collections.
  ASSERT_EQ(all.Count(), oneByOne.Count());
  for (std::size_t i = 0; i < all.Count(); ++i) {
    ASSERT_EQ(all[i].Name, oneByOne[i].Name) << i;
    ASSERT_EQ(all[i].Attr, oneByOne[i].Attr) << all[i].Name;
  }
}

TEST(GameFileListing, NoParentAtTheRoot) {
  ScratchCwd cwd;
  // The root's directories differ from host to host, so only the absence of ".." is checked. The
  // scratch directory below is empty, and there ".." is the one entry.
  const auto root = ListGameFiles("/*.NO-SUCH-EXTENSION");
  for (const TGameFileRec& r : *root.files) EXPECT_NE(r.Name, "..");
  EXPECT_EQ(Names(ListGameFiles(cwd.Slash() + "*.SAV")), std::vector<std::string>{".."});
}

TEST(GameFileListing, AllFilesWildcardListsOtherNamesWithoutOpeningThem) {
  ScratchCwd cwd;
  cwd.Game("GAME1.SAV", "First");
  cwd.Game("NOTES.TXT", "Not a game");
  cwd.Game("README", "Nor this");
  cwd.MakeDir("saves");
  // The calls are counted from here, so that the count below is that of the listing alone.
  sys::ClearFaults();
  const auto listing = ListGameFiles("*.*");
  EXPECT_EQ(Names(listing), (std::vector<std::string>{"GAME1.SAV", "NOTES.TXT", "README", "saves", ".."}));
  EXPECT_EQ(TitleOf(listing, "GAME1.SAV"), "First");
  // The file does hold a title, but its extension is not that of a saved game, so it is listed
  // unopened and its title stays empty.
  EXPECT_EQ(TitleOf(listing, "NOTES.TXT"), "");
  EXPECT_EQ(TitleOf(listing, "README"), "");
  EXPECT_EQ(sys::FaultCalls(sys::FaultOp::Open), 1);  // GAME1.SAV only
}

TEST(GameFileListing, TitlesFromTheFirst29Bytes) {
  ScratchCwd cwd;
  cwd.Game("ZERO.SAV", "Ended by a zero");
  // All 29 bytes are used and none of them is zero. The title is then cut to 28 characters, and
  // "tail" is never part of it.
  cwd.Write("FULL.SAV", std::string(29, 'F') + "tail");
  // One byte less than the title field, so the read comes up short and the file gets no title,
  // though it is still listed.
  cwd.Write("SHORT.SAV", std::string(28, 'S'));
  cwd.Game("lower.sav", "Lower case extension");
  cwd.Game("RO.SAV", "Read-only");
  ::chmod((cwd.Slash() + "RO.SAV").c_str(), 0444);
  const auto listing = ListGameFiles("*.SAV");
  EXPECT_EQ(TitleOf(listing, "ZERO.SAV"), "Ended by a zero");
  EXPECT_EQ(TitleOf(listing, "FULL.SAV"), std::string(28, 'F'));
  EXPECT_EQ(TitleOf(listing, "SHORT.SAV"), "");
  EXPECT_EQ(TitleOf(listing, "lower.sav"), "Lower case extension");
  // Opened for reading and writing, as the game file is: a read-only file
  // gives no title.
  EXPECT_EQ(TitleOf(listing, "RO.SAV"), "");
}

TEST(GameFileListing, FailedOpenReadOrCloseGivesAnEmptyTitle) {
  ScratchCwd cwd;
  cwd.Game("GAME1.SAV", "First");
  // One round for each call made on the file. A failing Close also drops the title, although the
  // bytes have been read by then. In each round the file itself stays in the list.
  for (const sys::FaultOp op : {sys::FaultOp::Open, sys::FaultOp::Read, sys::FaultOp::Close}) {
    SCOPED_TRACE(static_cast<int>(op));
    sys::ClearFaults();
    // The 1 selects the first call of this kind, which is the one for GAME1.SAV, the only file
    // there.
    sys::InjectFault(op, 1, sys::ioReadError);
    const auto listing = ListGameFiles("*.SAV");
    EXPECT_EQ(Names(listing), (std::vector<std::string>{"GAME1.SAV", ".."}));
    EXPECT_EQ(TitleOf(listing, "GAME1.SAV"), "");
  }
}

TEST(GameFileListing, PipesDevicesAndLinksToThemAreNotListed) {
  ScratchCwd cwd;
  cwd.Game("GAME1.SAV", "First");
  ASSERT_EQ(::mkfifo((cwd.Slash() + "X.SAV").c_str(), 0644), 0);
  // A link is judged by what it leads to: those to the pipe and to the device are left out, while
  // the one to GAME1.SAV is listed under its own name with the title of its target.
  std::filesystem::create_symlink(cwd.Slash() + "X.SAV", cwd.Slash() + "LINK.SAV");
  std::filesystem::create_symlink("/dev/null", cwd.Slash() + "NULL.SAV");
  std::filesystem::create_symlink(cwd.Slash() + "GAME1.SAV", cwd.Slash() + "ALIAS.SAV");
  // Would wait for a writer forever if either pipe name were opened.
  const auto listing = ListGameFiles("*.SAV");
  EXPECT_EQ(Names(listing), (std::vector<std::string>{"ALIAS.SAV", "GAME1.SAV", ".."}));
  EXPECT_EQ(TitleOf(listing, "ALIAS.SAV"), "First");
}

TEST(GameFileListing, LinksToDirectoriesCountAsDirectories) {
  ScratchCwd cwd;
  cwd.MakeDir("real");
  // "link" does not match "*.SAV", so it can be listed only as a directory. A link taken for a
  // file would be missing from the result.
  std::filesystem::create_directory_symlink(cwd.Slash() + "real", cwd.Slash() + "link");
  EXPECT_EQ(Names(ListGameFiles("*.SAV")), (std::vector<std::string>{"link", "real", ".."}));
}

TEST(GameFileListing, LimitStopsTheReadingButKeepsTheParent) {
  ScratchCwd cwd;
  for (const char* name : {"A.SAV", "B.SAV", "C.SAV"}) cwd.Game(name, "t");
  cwd.MakeDir("DIR1");
  cwd.MakeDir("DIR2");
  // There are three files and two directories. The files are taken first, so a limit of 4 gives 3
  // files and 1 directory. A limit of 5 fits everything exactly and does not count as capped. The
  // parent is not counted against the limit.
  struct Case {
    std::size_t limit;
    bool capped;
    std::size_t files, dirs;
  } const cases[] = {{2, true, 2, 0}, {3, true, 3, 0}, {4, true, 3, 1}, {5, false, 3, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit);
    const auto listing = ListGameFiles("*.SAV", c.limit);
    EXPECT_EQ(listing.capped, c.capped);
    std::size_t files = 0, dirs = 0;
    // The parent has the directory attribute too, so it has to be skipped here or each count of
    // directories would be one too high.
    for (const TGameFileRec& r : *listing.files)
      if (r.Name != "..") ((r.Attr & sys::faDirectory) != 0 ? dirs : files) += 1;
    EXPECT_EQ(files, c.files);
    EXPECT_EQ(dirs, c.dirs);
    EXPECT_EQ(listing.files->At(listing.files->Count() - 1).Name, "..");
  }
}

// At the cap the reading stops: of cap + 10 saved games only the cap are
// opened, and those are the ones listed, each with its title.
TEST(GameFileListing, FilesPastTheCapAreNotOpened) {
  ScratchCwd cwd;
  const std::size_t cap = filedialogs::kMaxFileEntries;
  for (std::size_t i = 0; i < cap + 10; ++i) cwd.Game("G" + std::to_string(i) + ".SAV", "T" + std::to_string(i));
  // The files alone fill the cap, so this directory must not be listed: the count below is the cap
  // plus one for "..".
  cwd.MakeDir("SUB");
  sys::ClearFaults();
  const auto listing = ListGameFiles("*.SAV");
  EXPECT_EQ(static_cast<std::size_t>(sys::FaultCalls(sys::FaultOp::Open)), cap);
  EXPECT_TRUE(listing.capped);
  ASSERT_EQ(listing.files->Count(), cap + 1);
  for (std::size_t i = 0; i < cap; ++i) {
    const TGameFileRec& r = listing.files->At(i);
    // The 5 is for the "G" and the ".SAV" around the number: "G12.SAV" has 7 characters, so
    // substr(1, 2) gives "12" and the title must be "T12". The order in which the host returns the
    // files does not matter.
    ASSERT_EQ(r.Title, "T" + r.Name.substr(1, r.Name.size() - 5)) << r.Name;
  }
  EXPECT_EQ(listing.files->At(cap).Name, "..");
}

}  // namespace
}  // namespace filedialogstest
